/*
 * Turns the back-buffer calls of a recording painter into a list of self-contained draws and plays
 * it back with plain GL. The constructor copies each call's state and vertices, converts its clip
 * to a pixel scissor, makes a blank texture for each distinct source, and sizes one vertex buffer
 * and one index buffer for the largest call. draw() goes through the list in recorded order,
 * setting blend, scissor, texture and sampler, then uploading that call's vertices to the start of
 * the shared buffer. The recorder is read only during construction, while its texture sources must
 * still live. The GL context must be current throughout the object's life.
 */
#pragma once
// A recorded 2D frame drawn again with raw GL ES: the same draw calls in the same order, each
// with its blend mode, scissor, vertices and a texture of the same size, through a shader that
// does what the painter's does (texture times vertex colour). What a frame costs with no client
// code at all, to set the client's own drawing of the frame against.

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "RawQuadProgram.hpp"

#include "platform/gpu/RecordingPainter.hpp"

namespace benchsupport {

class RawReplay {
  public:
    // The recorder's back-buffer calls; units: the drawing units the viewport spans.
    RawReplay(const platform::gpu::RecordingPainter& recorder, int width, int height,
              float unitsWidth, float unitsHeight)
        : width_(width), height_(height) {
        program_ = rawQuadProgram(unitsWidth, unitsHeight);
        // Pixels per drawing unit, needed because clips are recorded in units while glScissor
        // takes pixels; 1136 pixels over 568 units give 2.
        const float sx = float(width) / unitsWidth, sy = float(height) / unitsHeight;
        std::size_t most = 0;
        for (const auto& call : recorder.calls()) {
            // Calls with a target drew into a texture, not the back buffer, and are left out of
            // the replay.
            if (call.target != nullptr)
                continue;
            Draw d;
            d.texture = textureFor(call.state.texture);
            d.blend = call.state.blend;
            d.smoothing = call.state.smoothing;
            d.clipped = call.state.clipped;
            if (d.clipped) {
                const auto& c = call.state.clip;
                d.scissor[0] = GLint(c.x * sx);
                // Flipped to GL's bottom-left origin: with 640 pixels of height and sy 2, a clip
                // at y 20 of height 50 ends at pixel 140 from the top, so its scissor starts at
                // 500 and is 100 high.
                d.scissor[1] = GLint(float(height) - (c.y + c.height) * sy);
                d.scissor[2] = GLsizei(c.width * sx);
                d.scissor[3] = GLsizei(c.height * sy);
            }
            for (const auto& q : recorder.quads(call))
                d.vertices.insert(d.vertices.end(), q.v, q.v + 4);
            // The largest call decides the buffer sizes, so every other call's vertices fit as
            // well.
            most = std::max(most, d.vertices.size());
            draws_.push_back(std::move(d));
        }
        glGenVertexArrays(1, &vao_);
        glBindVertexArray(vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(most * sizeof(platform::gpu::Vertex)), nullptr,
                     GL_STREAM_DRAW);
        // One index list serves every call, as each draws only its beginning: calls of 3 and 5
        // quads make 30 indices, of which the first uses 18. With nothing recorded, most is 0 and
        // the list is empty.
        std::vector<GLuint> indices(most / 4 * 6);
        for (std::size_t q = 0; q < most / 4; ++q) {
            const GLuint b = GLuint(q * 4);
            const GLuint corners[6] = {b, b + 1, b + 2, b + 1, b + 3, b + 2};
            std::copy(corners, corners + 6, &indices[q * 6]);
        }
        // The vertex array records this binding, so it has to be made before vao_ is unbound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)),
                     indices.data(), GL_STATIC_DRAW);
        using platform::gpu::Vertex;
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, x)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, u)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, r)));
        glBindVertexArray(0);
        glGenSamplers(1, &sampler_);
        // blankTexture fills the base level only, so neither sampler may use a filter that reads
        // mip levels.
        glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glGenSamplers(1, &nearest_);
        glSamplerParameteri(nearest_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(nearest_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    ~RawReplay() {
        // Each texture appears once in the map however many draws use it, so it is deleted once.
        for (auto& [source, texture] : textures_)
            glDeleteTextures(1, &texture);
        glDeleteSamplers(1, &sampler_);
        glDeleteSamplers(1, &nearest_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteVertexArrays(1, &vao_);
        glDeleteProgram(program_);
    }
    // A copy would delete the same GL names again.
    RawReplay(const RawReplay&) = delete;
    RawReplay& operator=(const RawReplay&) = delete;

    // Counts back-buffer calls only, matching what draw() issues.
    std::size_t drawCalls() const { return draws_.size(); }

    void draw() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width_, height_);
        glUseProgram(program_);
        glBindVertexArray(vao_);
        glActiveTexture(GL_TEXTURE0);
        glBindSampler(0, sampler_);
        // Binding the vertex array does not bring this back, and glBufferSubData below writes to
        // the bound buffer.
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        for (const Draw& d : draws_) {
            using platform::gpu::BlendMode;
            if (d.blend == BlendMode::None) {
                glDisable(GL_BLEND);
            } else {
                glEnable(GL_BLEND);
                // Every mode but None and Add blends as premultiplied alpha. A source of 0.3 with
                // alpha 0.5 over 0.6 gives 0.9 with Add and 0.3 + 0.3 = 0.6 otherwise.
                glBlendFunc(GL_ONE, d.blend == BlendMode::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            }
            if (d.clipped) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(d.scissor[0], d.scissor[1], d.scissor[2], d.scissor[3]);
            } else {
                // Needed for an unclipped call that follows a clipped one, which would otherwise
                // keep its scissor.
                glDisable(GL_SCISSOR_TEST);
            }
            glBindTexture(GL_TEXTURE_2D, d.texture);
            glBindSampler(0, d.smoothing ? sampler_ : nearest_);
            // Each call overwrites the buffer from offset 0. GL carries out commands in order, so
            // an earlier draw still reads the vertices it was issued with.
            glBufferSubData(GL_ARRAY_BUFFER, 0,
                            GLsizeiptr(d.vertices.size() * sizeof(platform::gpu::Vertex)),
                            d.vertices.data());
            glDrawElements(GL_TRIANGLES, GLsizei(d.vertices.size() / 4 * 6), GL_UNSIGNED_INT,
                           nullptr);
        }
        // glClear obeys the scissor, so a clip left on by the last call would cut short a later
        // clear.
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
    }

  private:
    struct Draw {
        GLuint texture = 0;
        platform::gpu::BlendMode blend = platform::gpu::BlendMode::Normal;
        bool smoothing = true;
        bool clipped = false;
        // In pixels from the bottom left: x, y, width, height; read only when clipped is set.
        GLint scissor[4] = {0, 0, 0, 0};
        std::vector<platform::gpu::Vertex> vertices;
    };

    // A texture of the recorded one's size (a plain colour draws from a white pixel); what it
    // shows does not change what drawing it costs.
    GLuint textureFor(const platform::gpu::TextureSource* source) {
        // Looked up by address, with null as the shared key of calls that have no texture.
        auto it = textures_.find(source);
        if (it != textures_.end())
            return it->second;
        const GLuint texture =
            blankTexture(source ? source->width() : 1, source ? source->height() : 1, 200);
        textures_.emplace(source, texture);
        return texture;
    }

    int width_, height_;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, sampler_ = 0, nearest_ = 0;
    std::map<const platform::gpu::TextureSource*, GLuint> textures_;
    std::vector<Draw> draws_;
};

}  // namespace benchsupport
