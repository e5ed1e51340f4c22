/*
 * Draws batches of coloured or textured quads, and depth-tested meshes, through OpenGL ES 3 with
 * premultiplied alpha. setTarget() picks the framebuffer and gives the quad programs their
 * projection, so it comes before draw(), which chooses a program, blending and scissor and streams
 * the vertices into a shared buffer. Meshes keep their own buffers and are drawn between
 * beginMeshes() and endMeshes(). Textures and mesh buffers watch the painter's lifetime, so they
 * may outlive it. The back buffer counts rows from the bottom while callers count from the top, so
 * positions are flipped there but not in render targets.
 */
#include "platform/gpu/GlPainter.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Lifetime.hpp"

namespace platform::gpu {

namespace {

// uProj holds the scale in xy and the offset in zw, as setTarget() computes them: with 800 units
// across, x = 0 lands on -1 and x = 800 on 1.
const char* kVertexShader = R"(#version 300 es
in vec2 aPos;
in vec2 aUv;
in vec4 aColor;
uniform vec4 uProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos * uProj.xy + uProj.zw, 0.0, 1.0);
}
)";

// For a batch of textured quads only, or of plain ones only over the white texel.
const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    fragColor = texture(uTex, vUv) * vColor;
}
)";

// For a batch where plain quads share a texture's draw. Kept apart from the one above: Mesa's
// software rasteriser runs a bare texture-times-colour shader on a faster path.
const char* kMixedFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    // Corners with negative coordinates draw plain colour.
    fragColor = mix(texture(uTex, vUv), vec4(1.0), step(vUv.x, -0.5)) * vColor;
}
)";

// For a batch under a colour matrix: the matrix works on straight colour, the object's own
// alpha (the vertex alpha) applies after it.
const char* kMatrixFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform mat4 uMatrix;
uniform vec4 uOffset;
out vec4 fragColor;
void main() {
    vec4 t = mix(texture(uTex, vUv), vec4(1.0), step(vUv.x, -0.5));
    float a = vColor.a;
    vec3 tint = a > 0.0 ? vColor.rgb / a : vec3(0.0);
    vec4 c = vec4(t.a > 0.0 ? t.rgb / t.a * tint : vec3(0.0), t.a);
    c = clamp(uMatrix * c + uOffset, 0.0, 1.0);
    fragColor = vec4(c.rgb * c.a, c.a) * a;
}
)";

// One axis of a Gaussian blur; a tinted pass turns the gathered alpha into a glow's colour.
const char* kBlurFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec2 uStep;
uniform int uTaps;
uniform float uWeights[17];
uniform vec4 uTint;
uniform float uStrength;
uniform int uTinted;
out vec4 fragColor;
void main() {
    vec4 sum = texture(uTex, vUv) * uWeights[0];
    for (int i = 1; i <= uTaps; ++i) {
        vec2 d = uStep * float(i);
        sum += (texture(uTex, vUv + d) + texture(uTex, vUv - d)) * uWeights[i];
    }
    fragColor = uTinted != 0 ? uTint * clamp(sum.a * uStrength, 0.0, 1.0) : sum;
}
)";

// Any quad of the batch drawing plain colour (all four corners of one carry the mark).
bool hasPlainQuads(std::span<const Vertex> vertices) {
    // Looks at the first corner of each four. The cut-off goes with the step() at -0.5 in the
    // fragment shaders; changing one alone would make marked quads sample the texture.
    for (std::size_t i = 0; i < vertices.size(); i += 4)
        if (vertices[i].u < -0.5f)
            return true;
    return false;
}

// uUvTransform scales by xy and then shifts by zw, so a mesh can use part of a texture without new
// vertices.
const char* kMeshVertexShader = R"(#version 300 es
in vec3 aPos;
in vec2 aUv;
uniform mat4 uMvp;
uniform vec4 uUvTransform;
out vec2 vUv;
void main() {
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

// beginMeshes() blends with a source factor of one, so uColour needs its rgb already multiplied by
// its alpha.
const char* kMeshFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 uColour;
out vec4 fragColor;
void main() {
    fragColor = texture(uTex, vUv) * uColour;
}
)";

// Returns a shader object the caller must delete, or throws GlError with the driver's log after
// deleting the failed one.
GLuint compile(GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Zero-filled, so the message is still a valid string if the driver writes no log. A
        // longer log is cut to fit.
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        throw GlError(std::string("shader does not compile: ") + log);
    }
    return s;
}

// Deletes its GL objects only while the painter (and so the context) is alive.
class GlTexture final : public TextureSource {
  public:
    // Takes ownership of both GL names. A plain texture passes 0 as its framebuffer.
    GlTexture(int w, int h, bool rt, GLuint tex, GLuint fbo, core::LifetimeWatch alive)
        : TextureSource(w, h, rt), tex_(tex), fbo_(fbo), alive_(std::move(alive)) {}
    ~GlTexture() override {
        // Once the painter has ended, the names may mean nothing or belong to another context, so
        // they are left alone.
        if (!alive_)
            return;
        if (fbo_)
            glDeleteFramebuffers(1, &fbo_);
        glDeleteTextures(1, &tex_);
    }
    GLuint tex() const { return tex_; }
    GLuint fbo() const { return fbo_; }

  private:
    GLuint tex_;
    GLuint fbo_;
    core::LifetimeWatch alive_;
};

// Builds a program whose attributes get locations 0, 1, 2 in the order listed. That order must
// match the indices given to glVertexAttribPointer. Throws GlError if compiling or linking fails.
GLuint link(const char* vertex, const char* fragment,
            std::initializer_list<const char*> attributes) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    GLuint location = 0;
    // Must come before glLinkProgram, as bindings take effect only at linking.
    for (const char* a : attributes)
        glBindAttribLocation(program, location++, a);
    glLinkProgram(program);
    // The shaders are still attached, so GL only marks them here and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok)
        throw GlError("shader program does not link");
    return program;
}

// Its own vertex array, so that drawing it leaves the quads' bindings alone.
class GlMeshBuffer final : public MeshBuffer {
  public:
    // Uploads both spans at once, so the caller's arrays are not needed afterwards. It ends with
    // no vertex array bound; createMeshBuffer() binds the quads' one again.
    GlMeshBuffer(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
                 core::LifetimeWatch alive)
        : MeshBuffer(vertices.size(), indices.size()), alive_(std::move(alive)) {
        glGenVertexArrays(1, &vao_);
        // Bound before the buffers, because a vertex array records the index buffer and attribute
        // pointers set while it is bound.
        glBindVertexArray(vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, x)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, u)));
        // Otherwise a later index buffer binding, such as the one in ensureIndices(), would
        // replace this mesh's own.
        glBindVertexArray(0);
    }
    ~GlMeshBuffer() override {
        if (!alive_)
            return;
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteVertexArrays(1, &vao_);
    }
    GLuint vao() const { return vao_; }

  private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    core::LifetimeWatch alive_;
};

}  // namespace

// Holds the GL names, the uniform locations and the settings of the current target. GL ignores
// writes to location -1, so a uniform the driver removed as unused does no harm.
struct GlPainter::Impl {
    GLuint meshProgram = 0;
    GLint meshMvpLoc = -1, meshColourLoc = -1, meshUvLoc = -1;
    GLuint program = 0, mixedProgram = 0;
    GLint projLoc = -1, mixedProjLoc = -1;
    GLuint matrixProgram = 0, blurProgram = 0;
    GLint matrixProjLoc = -1, matrixLoc = -1, offsetLoc = -1;
    GLint blurProjLoc = -1, blurStepLoc = -1, blurTapsLoc = -1, blurWeightsLoc = -1,
          blurTintLoc = -1, blurStrengthLoc = -1, blurTintedLoc = -1;
    GLuint vao = 0, vbo = 0, ibo = 0;
    // Size of the vertex buffer's present storage; drawQuads() replaces the storage when a batch
    // does not fit in the rest.
    std::size_t vboBytes = 0;
    // Where the next batch's vertices go: batches of a frame take successive ranges, so that
    // none overwrites vertices a pending draw still reads.
    std::size_t vboUsed = 0;
    // Number of quads the index buffer already covers. It only grows.
    std::size_t iboQuads = 0;
    std::vector<GLuint> indices;
    // One opaque white texel, bound when a draw has no texture, so that multiplying by it leaves
    // the vertex colour as it is.
    GLuint white = 0;
    GLuint samplerLinear = 0, samplerNearest = 0;
    core::Lifetime life;

    int backW = 0, backH = 0;
    // In GL's bottom-up window pixels, and the same top row first.
    std::vector<std::array<GLint, 4>> limits;
    // Entry i describes the same rectangle as limits[i]; draw() relies on the matching order.
    std::vector<Rect> limitsTopDown;
    // Per-draw scratch for a limited frame: each quad's pixel bounds, and the quads that touch
    // one rectangle of the limit.
    std::vector<Rect> quadBounds;
    std::vector<Vertex> touching;
    // Not owned; null means the back buffer. The texture must stay alive while it is the target,
    // since readTarget() and createRenderTarget() read from it.
    const GlTexture* target = nullptr;
    Rect viewport;
    // Never zero or negative, because setTarget() puts 1 in place of such sizes; the pixel scales
    // divide by them.
    float unitsW = 1, unitsH = 1;

    // Makes the index buffer cover at least this many quads. It at least doubles on growth, so 300
    // quads after 256 give room for 512 and slowly growing batches seldom cause a new upload.
    void ensureIndices(std::size_t quads) {
        if (quads <= iboQuads)
            return;
        std::size_t n = std::max<std::size_t>(quads, iboQuads * 2);
        indices.resize(n * 6);
        for (std::size_t q = 0; q < n; ++q) {
            // Two triangles share the edge between corners 1 and 2. Quad 1 starts at vertex 4 and
            // gets 4, 5, 6 and 5, 7, 6.
            GLuint b = GLuint(q * 4);
            GLuint* p = &indices[q * 6];
            p[0] = b;
            p[1] = b + 1;
            p[2] = b + 2;
            p[3] = b + 1;
            p[4] = b + 3;
            p[5] = b + 2;
        }
        // This binding is stored in the bound vertex array, so the quads' array has to be bound
        // here. The constructor and draw() both see to that.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)),
                     indices.data(), GL_STATIC_DRAW);
        iboQuads = n;
    }

    // Pixel rectangle of a unit-space rectangle, in GL's bottom-up window coordinates.
    void toGlPixels(const Rect& r, GLint& x, GLint& y, GLsizei& w, GLsizei& h) const {
        // Rounds the edges rather than the size, so neighbours share a border. At 1.5 pixels per
        // unit, the spans 0 to 1 and 1 to 2 become pixels 0 to 2 and 2 to 3, with no gap or
        // overlap.
        float sx = viewport.width / unitsW, sy = viewport.height / unitsH;
        float l = std::round(viewport.x + r.x * sx), rr = std::round(viewport.x + r.right() * sx);
        float t = std::round(viewport.y + r.y * sy), b = std::round(viewport.y + r.bottom() * sy);
        x = GLint(l);
        w = GLsizei(std::max(0.f, rr - l));
        h = GLsizei(std::max(0.f, b - t));
        // Render targets keep the top row first, so y stays. In a back buffer 600 high, a
        // rectangle whose bottom is at 100 starts at 500.
        y = target ? GLint(t) : GLint(float(backH) - b);
    }

    // An empty list means no limit, and drawing into a texture ignores the list.
    bool limited() const { return !limits.empty() && !target; }

    // Scissors a draw or clear to the clip (when clipped) and to one rectangle of the back
    // buffer's limit (when given); off when neither applies. False: nothing is left to draw.
    bool scissor(bool clipped, GLint x, GLint y, GLsizei w, GLsizei h,
                 const std::array<GLint, 4>* limit = nullptr) const {
        if (limit) {
            const auto& l = *limit;
            if (!clipped) {
                x = l[0];
                y = l[1];
                w = l[2];
                h = l[3];
            } else {
                // Intersects by edges: a clip from 10 with width 50 and a limit from 40 with width
                // 100 leave 40 to 60, a width of 20.
                const GLint left = std::max(x, l[0]), bottom = std::max(y, l[1]);
                const GLint right = std::min(x + w, l[0] + l[2]);
                const GLint top = std::min(y + h, l[1] + l[3]);
                x = left;
                y = bottom;
                // Rectangles that do not meet give a negative size, which glScissor would reject,
                // leaving the previous scissor in force.
                w = std::max(0, right - left);
                h = std::max(0, top - bottom);
            }
            // A limit needs the scissor test even when the caller has no clip.
            clipped = true;
        }
        if (!clipped) {
            glDisable(GL_SCISSOR_TEST);
            return true;
        }
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        return w > 0 && h > 0;
    }

    // Uploads a batch's quads into a range of the vertex buffer no pending draw reads, and draws
    // them with the state already set.
    void drawQuads(std::span<const Vertex> vertices) {
        // Vertices left over after the last full four are not drawn.
        const std::size_t quads = vertices.size() / 4;
        ensureIndices(quads);
        std::size_t bytes = quads * 4 * sizeof(Vertex);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        if (vboUsed + bytes > vboBytes) {
            // Fresh storage; the old one stays with the draws that read it.
            vboBytes = std::max({bytes, vboBytes, std::size_t(64 * 1024)});
            // Leaves room for at least two batches of this size. A first batch of 40 KB starts
            // from 64 KB and doubles it to 128 KB, so the next one fits without new storage.
            if (bytes * 2 > vboBytes)
                vboBytes *= 2;
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vboBytes), nullptr, GL_STREAM_DRAW);
            vboUsed = 0;
        }
        // Unsynchronised: the range is one no pending draw reads, and a synchronised write would
        // wait for every draw queued on the buffer so far.
        void* to = glMapBufferRange(
            GL_ARRAY_BUFFER, GLintptr(vboUsed), GLsizeiptr(bytes),
            GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
        // Mapping can fail and return null; the plain upload then writes the same range, though it
        // may wait for the GPU.
        if (to) {
            std::memcpy(to, vertices.data(), bytes);
            glUnmapBuffer(GL_ARRAY_BUFFER);
        } else {
            glBufferSubData(GL_ARRAY_BUFFER, GLintptr(vboUsed), GLsizeiptr(bytes), vertices.data());
        }
        const std::size_t base = vboUsed;
        vboUsed += bytes;
        // The shared indices count from 0 for each batch, so the pointers are moved to where this
        // batch starts. Without the base, later batches would draw the first one's vertices.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(base + offsetof(Vertex, x)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(base + offsetof(Vertex, u)));
        // Normalised: a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<void*>(base + offsetof(Vertex, r)));
        glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
    }
};

// Needs a current GL context, since nearly every step calls GL. Throws GlError if a shader does
// not compile or a program does not link.
GlPainter::GlPainter() : impl_(std::make_unique<Impl>()) {
    auto& m = *impl_;
    m.meshProgram = link(kMeshVertexShader, kMeshFragmentShader, {"aPos", "aUv"});
    m.meshMvpLoc = glGetUniformLocation(m.meshProgram, "uMvp");
    m.meshColourLoc = glGetUniformLocation(m.meshProgram, "uColour");
    m.meshUvLoc = glGetUniformLocation(m.meshProgram, "uUvTransform");
    // glUniform1i writes to the program in use, so each program is selected before its sampler is
    // pointed at unit 0, where the draws bind their texture.
    glUseProgram(m.meshProgram);
    glUniform1i(glGetUniformLocation(m.meshProgram, "uTex"), 0);
    m.mixedProgram = link(kVertexShader, kMixedFragmentShader, {"aPos", "aUv", "aColor"});
    m.mixedProjLoc = glGetUniformLocation(m.mixedProgram, "uProj");
    glUseProgram(m.mixedProgram);
    glUniform1i(glGetUniformLocation(m.mixedProgram, "uTex"), 0);
    m.matrixProgram = link(kVertexShader, kMatrixFragmentShader, {"aPos", "aUv", "aColor"});
    m.matrixProjLoc = glGetUniformLocation(m.matrixProgram, "uProj");
    m.matrixLoc = glGetUniformLocation(m.matrixProgram, "uMatrix");
    m.offsetLoc = glGetUniformLocation(m.matrixProgram, "uOffset");
    glUseProgram(m.matrixProgram);
    glUniform1i(glGetUniformLocation(m.matrixProgram, "uTex"), 0);
    m.blurProgram = link(kVertexShader, kBlurFragmentShader, {"aPos", "aUv", "aColor"});
    m.blurProjLoc = glGetUniformLocation(m.blurProgram, "uProj");
    m.blurStepLoc = glGetUniformLocation(m.blurProgram, "uStep");
    m.blurTapsLoc = glGetUniformLocation(m.blurProgram, "uTaps");
    m.blurWeightsLoc = glGetUniformLocation(m.blurProgram, "uWeights");
    m.blurTintLoc = glGetUniformLocation(m.blurProgram, "uTint");
    m.blurStrengthLoc = glGetUniformLocation(m.blurProgram, "uStrength");
    m.blurTintedLoc = glGetUniformLocation(m.blurProgram, "uTinted");
    glUseProgram(m.blurProgram);
    glUniform1i(glGetUniformLocation(m.blurProgram, "uTex"), 0);
    m.program = link(kVertexShader, kFragmentShader, {"aPos", "aUv", "aColor"});
    m.projLoc = glGetUniformLocation(m.program, "uProj");
    glUseProgram(m.program);
    glUniform1i(glGetUniformLocation(m.program, "uTex"), 0);

    glGenVertexArrays(1, &m.vao);
    // Stays bound through the setup below, so it records the index buffer and the three enabled
    // attributes; draw() then only has to bind the array.
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    m.ensureIndices(256);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m.white);
    glBindTexture(GL_TEXTURE_2D, m.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);

    // A bound sampler overrides a texture's own filters. The textures here set none, and GL's
    // default minifying filter expects mipmaps they lack, so a draw without a sampler would not
    // read them properly.
    glGenSamplers(1, &m.samplerLinear);
    glGenSamplers(1, &m.samplerNearest);
    for (GLuint s : {m.samplerLinear, m.samplerNearest}) {
        GLint f = s == m.samplerLinear ? GL_LINEAR : GL_NEAREST;
        glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, f);
        glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, f);
        // Coordinates outside 0 to 1 repeat the edge texel, so linear filtering at a border does
        // not mix in the opposite side.
        glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // Quads cover each other in the order drawn, not by depth. Culling is off because a mirrored
    // quad has its winding reversed and would vanish.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

// The context must still be current, as the deletions below are GL calls.
GlPainter::~GlPainter() {
    auto& m = *impl_;
    // From here on, textures and mesh buffers that are still held skip their own GL deletions.
    m.life.end();
    glDeleteSamplers(1, &m.samplerLinear);
    glDeleteSamplers(1, &m.samplerNearest);
    glDeleteTextures(1, &m.white);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    glDeleteVertexArrays(1, &m.vao);
    glDeleteProgram(m.program);
    glDeleteProgram(m.mixedProgram);
    glDeleteProgram(m.matrixProgram);
    glDeleteProgram(m.blurProgram);
    glDeleteProgram(m.meshProgram);
}

// Only stores the size. Call it before setTarget(), limitBackBuffer() and beginMeshes(), which
// flip y with the height known at that moment; results already computed do not follow a later
// change.
void GlPainter::setBackBufferSize(int width, int height) {
    impl_->backW = width;
    impl_->backH = height;
}

// Uploads tightly packed RGBA rows. GL reads width * height * 4 bytes without knowing the vector's
// size, so a 3x2 image must hold at least 24. An empty size throws GlError.
std::shared_ptr<TextureSource> GlPainter::createTexture(const Pixels& pixels) {
    if (pixels.width <= 0 || pixels.height <= 0)
        throw GlError("cannot create a texture of " + std::to_string(pixels.width) + "x" +
                      std::to_string(pixels.height));
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.rgba.data());
    return std::make_shared<GlTexture>(pixels.width, pixels.height, false, tex, 0,
                                       impl_->life.watch());
}

// Makes a texture with a framebuffer around it. Its contents are undefined until it is cleared or
// drawn to.
std::shared_ptr<TextureSource> GlPainter::createRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0)
        throw GlError("cannot create a render target of " + std::to_string(width) + "x" +
                      std::to_string(height));
    GLuint tex = 0, fbo = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Checking the new framebuffer meant binding it, so the current target's is bound again;
    // otherwise later draws would land in the new texture.
    auto* current = impl_->target;
    glBindFramebuffer(GL_FRAMEBUFFER, current ? current->fbo() : 0);
    // Wrapped before the status is tested, so that the throw below frees the texture and
    // framebuffer through the destructor.
    auto result = std::make_shared<GlTexture>(width, height, true, tex, fbo, impl_->life.watch());
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw GlError("render target is incomplete");
    return result;
}

// Directs later draws to a texture, or to the back buffer when target is null, and maps the given
// units onto the viewport. The target must be a render target made by this class, because it is
// cast without a check.
void GlPainter::setTarget(const TextureSource* target, const Rect& viewportPx, float unitsWidth,
                          float unitsHeight) {
    auto& m = *impl_;
    m.target = static_cast<const GlTexture*>(target);
    m.viewport = viewportPx;
    m.unitsW = unitsWidth > 0 ? unitsWidth : 1;
    m.unitsH = unitsHeight > 0 ? unitsHeight : 1;
    glBindFramebuffer(GL_FRAMEBUFFER, m.target ? m.target->fbo() : 0);
    GLint x, y;
    GLsizei w, h;
    // Uses the target, viewport and units stored above, so those assignments have to come first.
    m.toGlPixels({0, 0, m.unitsW, m.unitsH}, x, y, w, h);
    glViewport(x, y, w, h);
    // Textures have their first row at v = 0, so drawing into one keeps units' y pointing to
    // increasing rows; the back buffer is bottom-up and needs the flip.
    const float flip = m.target ? 1.f : -1.f;
    // Uniform values belong to a program, so each quad program needs the new projection; one left
    // out would keep drawing with the previous target's.
    for (auto [program, loc] :
         {std::pair{m.mixedProgram, m.mixedProjLoc}, std::pair{m.matrixProgram, m.matrixProjLoc},
          std::pair{m.blurProgram, m.blurProjLoc}}) {
        glUseProgram(program);
        // With 600 units down, the back buffer maps y = 0 to 1 and y = 600 to -1; a texture maps
        // them to -1 and 1.
        glUniform4f(loc, 2.f / m.unitsW, flip * 2.f / m.unitsH, -1.f, -flip);
    }
    glUseProgram(m.program);
    glUniform4f(m.projLoc, 2.f / m.unitsW, flip * 2.f / m.unitsH, -1.f, -flip);
}

// Clears only the viewport. glClear ignores glViewport, so the scissor has to hold it back.
void GlPainter::clearTarget(float r, float g, float b, float a) {
    auto& m = *impl_;
    GLint x, y;
    GLsizei w, h;
    m.toGlPixels({0, 0, m.unitsW, m.unitsH}, x, y, w, h);
    glClearColor(r, g, b, a);
    if (m.limited()) {
        for (const auto& limit : m.limits)
            if (m.scissor(true, x, y, w, h, &limit))
                glClear(GL_COLOR_BUFFER_BIT);
    } else {
        m.scissor(true, x, y, w, h);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Draws quads of four vertices each, placed in the units given to setTarget(). Less than one full
// quad returns early and is not counted as a draw call.
void GlPainter::draw(const DrawState& state, std::span<const Vertex> vertices) {
    auto& m = *impl_;
    std::size_t quads = vertices.size() / 4;
    if (quads == 0)
        return;
    countDrawCall();
    auto* tex = static_cast<const GlTexture*>(state.texture);
    // Blur is tested first, so a state with both a blur and a colour matrix gets only the blur.
    if (state.blur) {
        const BlurPass& b = *state.blur;
        glUseProgram(m.blurProgram);
        // One step is one texel along the blurred axis: 1/256 across for a texture 256 wide, and 0
        // on the other axis.
        const float w = tex ? float(tex->width()) : 1.f, h = tex ? float(tex->height()) : 1.f;
        glUniform2f(m.blurStepLoc, b.vertical ? 0.f : 1.f / w, b.vertical ? 1.f / h : 0.f);
        // The shader uses the tap number as an index into uWeights, so it must not pass the end of
        // that array.
        glUniform1i(m.blurTapsLoc, std::clamp(b.taps, 0, BlurPass::kMaxTaps));
        glUniform1fv(m.blurWeightsLoc, GLsizei(b.weights.size()), b.weights.data());
        glUniform4fv(m.blurTintLoc, 1, b.tint.data());
        glUniform1f(m.blurStrengthLoc, b.strength);
        glUniform1i(m.blurTintedLoc, b.tinted ? 1 : 0);
    } else if (state.colorMatrix) {
        glUseProgram(m.matrixProgram);
        // Column-major, the offsets apart.
        const auto& cm = state.colorMatrix->m;
        float columns[16];
        // The source has four rows of five, the fifth column being the offset. Entry 5, row 1
        // column 0, goes to columns[1], and entry 4 goes to uOffset.x.
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col)
                columns[col * 4 + row] = cm[std::size_t(row * 5 + col)];
        glUniformMatrix4fv(m.matrixLoc, 1, GL_FALSE, columns);
        glUniform4f(m.offsetLoc, cm[4], cm[9], cm[14], cm[19]);
    } else {
        // The mixed shader is needed only when a texture is bound and some quads are marked plain.
        // Without a texture, even marked corners read the white texel.
        glUseProgram(tex && hasPlainQuads(vertices) ? m.mixedProgram : m.program);
    }
    glBindVertexArray(m.vao);
    switch (state.blend) {
        case BlendMode::None:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Add:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        case BlendMode::Normal:
            glEnable(GL_BLEND);
            // Premultiplied source: half-transparent red (0.5, 0, 0, 0.5) over opaque blue gives
            // (0.5, 0, 0.5, 1).
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex ? tex->tex() : m.white);
    glBindSampler(0, state.smoothing ? m.samplerLinear : m.samplerNearest);
    GLint x = 0, y = 0;
    GLsizei w = 0, h = 0;
    if (state.clipped)
        m.toGlPixels(state.clip, x, y, w, h);
    if (!m.limited()) {
        m.scissor(state.clipped, x, y, w, h);
        m.drawQuads(vertices);
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Each rectangle of the limit gets the quads that touch it, so that a quad far from every
    // change costs no pixels.
    const float sx = m.viewport.width / m.unitsW, sy = m.viewport.height / m.unitsH;
    // Bounds are in pixels with the top row first, like limitsTopDown, so the two can be compared
    // without a flip.
    m.quadBounds.resize(quads);
    for (std::size_t q = 0; q < quads; ++q) {
        const Vertex* v = &vertices[q * 4];
        float l = v[0].x, t = v[0].y, r = l, b = t;
        // Takes the extremes of the corners, since a rotated or mirrored quad need not begin at
        // its top left.
        for (int k = 1; k < 4; ++k) {
            l = std::min(l, v[k].x);
            t = std::min(t, v[k].y);
            r = std::max(r, v[k].x);
            b = std::max(b, v[k].y);
        }
        m.quadBounds[q] = {m.viewport.x + l * sx, m.viewport.y + t * sy, (r - l) * sx,
                           (b - t) * sy};
    }
    for (std::size_t i = 0; i < m.limits.size(); ++i) {
        const Rect& area = m.limitsTopDown[i];
        m.touching.clear();
        for (std::size_t q = 0; q < quads; ++q) {
            const Rect& box = m.quadBounds[q];
            // Strict comparisons leave out a quad that merely shares an edge with the area.
            if (box.x < area.right() && box.right() > area.x && box.y < area.bottom() &&
                box.bottom() > area.y)
                m.touching.insert(m.touching.end(), &vertices[q * 4], &vertices[q * 4 + 4]);
        }
        if (m.touching.empty() || !m.scissor(state.clipped, x, y, w, h, &m.limits[i]))
            continue;
        // The scissor trims these quads to the rectangle. A quad touching two rectangles is
        // uploaded and drawn for both, while the whole batch counts as one draw call.
        m.drawQuads(m.touching);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Restricts later clears and quad draws on the back buffer to these rectangles; an empty span
// lifts the limit. They should not overlap, because a translucent quad is drawn once per rectangle
// and would blend twice in the common part.
void GlPainter::limitBackBuffer(std::span<const Rect> pixels) {
    auto& m = *impl_;
    m.limits.clear();
    m.limitsTopDown.clear();
    for (const Rect& p : pixels) {
        // Rounds outwards so that partly covered pixels are included: 10.4 to 20.2 becomes 10 to
        // 21.
        const GLint left = GLint(std::floor(p.x)), top = GLint(std::floor(p.y));
        const GLint right = GLint(std::ceil(p.right()));
        const GLint bottom = GLint(std::ceil(p.bottom()));
        m.limits.push_back(
            {left, m.backH - bottom, std::max(0, right - left), std::max(0, bottom - top)});
        m.limitsTopDown.push_back(
            {float(left), float(top), float(right - left), float(bottom - top)});
    }
}

std::shared_ptr<MeshBuffer> GlPainter::createMeshBuffer(std::span<const MeshVertex> vertices,
                                                        std::span<const std::uint32_t> indices) {
    // Runs before any GL object exists, so nothing needs undoing if it throws.
    checkMeshIndices(vertices.size(), indices);
    auto buffer = std::make_shared<GlMeshBuffer>(vertices, indices, impl_->life.watch());
    glBindVertexArray(impl_->vao);
    return buffer;
}

// Starts a run of meshes on the back buffer, which drawMesh() relies on for its program, depth
// test and blending. The limit set by limitBackBuffer() is not applied here.
void GlPainter::beginMeshes(const Rect& viewportPx) {
    auto& m = *impl_;
    // Keeps the stored target in step with the framebuffer bound next, as readTarget() sizes its
    // result by it.
    m.target = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint x = GLint(std::round(viewportPx.x));
    GLint y = GLint(std::round(float(m.backH) - viewportPx.bottom()));
    GLsizei w = GLsizei(std::max(0.f, std::round(viewportPx.width)));
    GLsizei h = GLsizei(std::max(0.f, std::round(viewportPx.height)));
    glViewport(x, y, w, h);
    // Confines the depth clear to this viewport, so depth elsewhere survives.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    // A depth clear has no effect while depth writes are off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    // At equal depth the mesh drawn later wins. Translucent meshes also write depth, so they need
    // to be drawn from far to near.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(m.meshProgram);
    glActiveTexture(GL_TEXTURE0);
}

// Call it only between beginMeshes() and endMeshes(), with no quad draw in between: the uniforms
// go to whichever program is in use.
void GlPainter::drawMesh(const MeshBuffer& mesh, const MeshState& state) {
    auto& m = *impl_;
    if (mesh.indexCount() == 0)
        return;
    countDrawCall();
    glUniformMatrix4fv(m.meshMvpLoc, 1, GL_FALSE, state.mvp);
    glUniform4fv(m.meshColourLoc, 1, state.colour);
    // A scale of 0.5 with an offset of 0.5 maps coordinates 0 to 1 onto 0.5 to 1, the second half
    // of the texture.
    glUniform4f(m.meshUvLoc, state.uvScale[0], state.uvScale[1], state.uvOffset[0],
                state.uvOffset[1]);
    auto* tex = static_cast<const GlTexture*>(state.texture);
    glBindTexture(GL_TEXTURE_2D, tex ? tex->tex() : m.white);
    glBindSampler(0, state.smoothing ? m.samplerLinear : m.samplerNearest);
    glBindVertexArray(static_cast<const GlMeshBuffer&>(mesh).vao());
    glDrawElements(GL_TRIANGLES, GLsizei(mesh.indexCount()), GL_UNSIGNED_INT, nullptr);
}

// Restores what quads need except the viewport and target, which stay as beginMeshes() set them;
// call setTarget() before drawing quads elsewhere.
void GlPainter::endMeshes() {
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(impl_->vao);
    glUseProgram(impl_->program);
}

// Copies the whole target, not just its viewport, with the top row first. glReadPixels waits for
// the queued drawing to finish, so this is slow within a frame.
Pixels GlPainter::readTarget() const {
    auto& m = *impl_;
    int w = m.target ? m.target->width() : m.backW;
    int h = m.target ? m.target->height() : m.backH;
    Pixels out(w, h);
    if (w <= 0 || h <= 0)
        return out;
    std::vector<std::uint8_t> raw(out.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // Back buffer rows come bottom-up; render targets are stored top row first.
    std::size_t row = std::size_t(w) * 4;
    for (int y = 0; y < h; ++y) {
        // In a back buffer three rows high, output row 0 comes from row 2 of the raw data.
        int src = m.target ? y : h - 1 - y;
        std::copy_n(&raw[std::size_t(src) * row], row, &out.rgba[std::size_t(y) * row]);
    }
    return out;
}

}  // namespace platform::gpu
