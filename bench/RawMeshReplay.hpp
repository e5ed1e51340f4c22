/*
 * Turns the mesh calls of a recording painter into a list of ready GL draws, then plays that list
 * back on demand. The constructor does the slow work once: it uploads each distinct mesh, makes a
 * blank texture for each distinct source and stores a viewport converted to GL's bottom-up pixels.
 * draw() then walks the list in recorded order, setting uniforms, texture and sampler for each
 * entry and clearing depth whenever the viewport changes. The recorded objects are read only
 * during construction; afterwards their addresses serve just as map keys. The GL context must be
 * current for construction, drawing and destruction.
 */
#pragma once
// A recorded 3D frame drawn again with raw GL ES: the same meshes (their vertices and indices
// uploaded once), in the same order, each with its matrix, colour, texture-coordinate transform
// and a texture of the recorded one's size, through a shader that does what the painter's mesh
// shader does, with the same depth test and blending. What the frame costs with no client code
// at all, to set the client's own drawing of the frame against.

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "RawQuadProgram.hpp"

#include "platform/gpu/RecordingPainter.hpp"

namespace benchsupport {

class RawMeshReplay {
  public:
    // The recorder's mesh calls, while the buffers and textures they name live.
    RawMeshReplay(const platform::gpu::RecordingPainter& recorder, int backBufferHeight) {
        program_ = meshProgram();
        mvpLoc_ = glGetUniformLocation(program_, "uMvp");
        colourLoc_ = glGetUniformLocation(program_, "uColour");
        uvLoc_ = glGetUniformLocation(program_, "uUvTransform");
        glGenSamplers(1, &linear_);
        glGenSamplers(1, &nearest_);
        // Filtering sits in two samplers rather than in the textures, so one texture can be drawn
        // smooth in one call and unsmoothed in another.
        for (GLuint s : {linear_, nearest_}) {
            const GLint filter = s == linear_ ? GL_LINEAR : GL_NEAREST;
            glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, filter);
            glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, filter);
            glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        for (const auto& call : recorder.meshCalls()) {
            // The cast is unchecked: the mesh must be one the recording painter made, since its
            // vertices and indices are read back from it.
            const auto& mesh = static_cast<const platform::gpu::RecordedMeshBuffer&>(*call.mesh);
            Draw d{meshFor(mesh), GLsizei(mesh.indexCount()), textureFor(call.state.texture),
                   call.state};
            // The state is kept for its matrix, colour and texture-coordinate transform; the
            // source pointer is dropped because the source may be gone by the time draw() runs.
            d.state.texture = nullptr;
            d.smooth = call.state.smoothing;
            const auto& v = call.viewport;
            d.viewport[0] = GLint(v.x + 0.5f);
            // Recorded y runs down from the top, GL's up from the bottom, so the lower edge
            // becomes the origin: y 100 and height 200 in a 640 pixel buffer give 340. Adding 0.5
            // before the cast rounds to the nearest pixel.
            d.viewport[1] = GLint(float(backBufferHeight) - (v.y + v.height) + 0.5f);
            d.viewport[2] = GLsizei(v.width + 0.5f);
            d.viewport[3] = GLsizei(v.height + 0.5f);
            draws_.push_back(d);
        }
    }
    // Textures and meshes are shared between draws, so they are deleted through the maps, once
    // each, and not through draws_.
    ~RawMeshReplay() {
        for (auto& [source, texture] : textures_)
            glDeleteTextures(1, &texture);
        for (auto& [source, mesh] : meshes_) {
            glDeleteBuffers(2, mesh.buffers);
            glDeleteVertexArrays(1, &mesh.vao);
        }
        glDeleteSamplers(1, &linear_);
        glDeleteSamplers(1, &nearest_);
        glDeleteProgram(program_);
    }
    // A copy would hold the same GL names and delete them a second time.
    RawMeshReplay(const RawMeshReplay&) = delete;
    RawMeshReplay& operator=(const RawMeshReplay&) = delete;

    // One for each recorded mesh call; the depth clears in draw() are not counted.
    std::size_t drawCalls() const { return draws_.size(); }

    void draw() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glUseProgram(program_);
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const GLint* viewport = nullptr;
        for (const Draw& d : draws_) {
            // Compared by value with the previous draw's viewport, so only a change starts a new
            // view: viewports A, A, B, A clear depth at the first, third and fourth draws.
            if (!viewport || !std::equal(viewport, viewport + 4, d.viewport)) {
                // A view's meshes start over a cleared depth in its viewport.
                viewport = d.viewport;
                glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
                // glClear ignores the viewport but obeys the scissor, which keeps the clear off
                // the depth of other views.
                glEnable(GL_SCISSOR_TEST);
                glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
                // Depth is cleared only while depth writes are on, so the mask must be set before
                // glClear.
                glDepthMask(GL_TRUE);
                glClear(GL_DEPTH_BUFFER_BIT);
                glDisable(GL_SCISSOR_TEST);
                glEnable(GL_DEPTH_TEST);
                // Equal depth passes, so of two meshes on the same surface the later one is drawn
                // over the earlier.
                glDepthFunc(GL_LEQUAL);
            }
            glUniformMatrix4fv(mvpLoc_, 1, GL_FALSE, d.state.mvp);
            glUniform4fv(colourLoc_, 1, d.state.colour);
            // Scale goes in xy and offset in zw: with scale 0.5 and offset 0.25, a coordinate of 1
            // becomes 0.75.
            glUniform4f(uvLoc_, d.state.uvScale[0], d.state.uvScale[1], d.state.uvOffset[0],
                        d.state.uvOffset[1]);
            glBindTexture(GL_TEXTURE_2D, d.texture);
            glBindSampler(0, d.smooth ? linear_ : nearest_);
            glBindVertexArray(d.vao);
            glDrawElements(GL_TRIANGLES, d.indices, GL_UNSIGNED_INT, nullptr);
        }
        // Keeps the depth test from carrying over into whatever the context draws next.
        glDisable(GL_DEPTH_TEST);
        glBindVertexArray(0);
    }

  private:
    struct Mesh {
        GLuint vao = 0;
        GLuint buffers[2] = {0, 0};
    };
    // The constructor fills the first four fields by position, so their order matters there.
    struct Draw {
        GLuint vao;
        GLsizei indices;
        GLuint texture;
        platform::gpu::MeshState state;
        bool smooth = true;
        GLint viewport[4] = {0, 0, 0, 0};
    };

    static GLuint meshProgram() {
        const char* vs =
            "#version 300 es\n"
            "in vec3 aPos; in vec2 aUv; uniform mat4 uMvp; uniform vec4 uUvTransform;\n"
            "out vec2 vUv;\n"
            "void main() { vUv = aUv * uUvTransform.xy + uUvTransform.zw;\n"
            "  gl_Position = uMvp * vec4(aPos, 1.0); }\n";
        const char* fs =
            "#version 300 es\nprecision mediump float;\n"
            "in vec2 vUv; uniform sampler2D uTex; uniform vec4 uColour; out vec4 c;\n"
            "void main() { c = texture(uTex, vUv) * uColour; }\n";
        const GLuint program = linkRawProgram(vs, fs, {"aPos", "aUv"});
        // glUniform1i acts on the program in use, which linkRawProgram has just made this one.
        glUniform1i(glGetUniformLocation(program, "uTex"), 0);
        return program;
    }

    // Returns the vertex array for a recorded mesh, uploading it at the first request; later calls
    // that draw the same mesh get the same one back.
    GLuint meshFor(const platform::gpu::RecordedMeshBuffer& recorded) {
        auto it = meshes_.find(&recorded);
        if (it != meshes_.end())
            return it->second.vao;
        Mesh m;
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(2, m.buffers);
        using platform::gpu::MeshVertex;
        glBindBuffer(GL_ARRAY_BUFFER, m.buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(recorded.vertices().size() * sizeof(MeshVertex)),
                     recorded.vertices().data(), GL_STATIC_DRAW);
        // Bound while the vertex array is, which records it; draw() therefore binds only the
        // vertex array before its indexed draw.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     GLsizeiptr(recorded.indices().size() * sizeof(std::uint32_t)),
                     recorded.indices().data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, x)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, u)));
        glBindVertexArray(0);
        meshes_.emplace(&recorded, m);
        return m.vao;
    }

    // A texture of the recorded one's size (none: one white pixel); what it shows does not
    // change what drawing it costs.
    GLuint textureFor(const platform::gpu::TextureSource* source) {
        // Null is a key like any other, so untextured calls share a single 1x1 texture.
        auto it = textures_.find(source);
        if (it != textures_.end())
            return it->second;
        const GLuint texture =
            blankTexture(source ? source->width() : 1, source ? source->height() : 1, 255);
        textures_.emplace(source, texture);
        return texture;
    }

    GLuint program_ = 0, linear_ = 0, nearest_ = 0;
    // GL ignores a uniform set at location -1, so a name the shader lacks raises no error.
    GLint mvpLoc_ = -1, colourLoc_ = -1, uvLoc_ = -1;
    std::map<const platform::gpu::MeshBuffer*, Mesh> meshes_;
    std::map<const platform::gpu::TextureSource*, GLuint> textures_;
    std::vector<Draw> draws_;
};

}  // namespace benchsupport
