#include "platform/gpu/GlPainter.hpp"

#include <GLES3/gl3.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Lifetime.hpp"

namespace platform::gpu {

namespace {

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

GLuint compile(GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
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
    GlTexture(int w, int h, bool rt, GLuint tex, GLuint fbo, core::LifetimeWatch alive)
        : TextureSource(w, h, rt), tex_(tex), fbo_(fbo), alive_(std::move(alive)) {}
    ~GlTexture() override {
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

}  // namespace

struct GlPainter::Impl {
    GLuint program = 0;
    GLint projLoc = -1;
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::size_t vboBytes = 0;
    std::size_t iboQuads = 0;
    std::vector<GLuint> indices;
    GLuint white = 0;
    GLuint samplerLinear = 0, samplerNearest = 0;
    core::Lifetime life;

    int backW = 0, backH = 0;
    const GlTexture* target = nullptr;
    Rect viewport;
    float unitsW = 1, unitsH = 1;

    void ensureIndices(std::size_t quads) {
        if (quads <= iboQuads)
            return;
        std::size_t n = std::max<std::size_t>(quads, iboQuads * 2);
        indices.resize(n * 6);
        for (std::size_t q = 0; q < n; ++q) {
            GLuint b = GLuint(q * 4);
            GLuint* p = &indices[q * 6];
            p[0] = b;
            p[1] = b + 1;
            p[2] = b + 2;
            p[3] = b + 1;
            p[4] = b + 3;
            p[5] = b + 2;
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)),
                     indices.data(), GL_STATIC_DRAW);
        iboQuads = n;
    }

    // Pixel rectangle of a unit-space rectangle, in GL's bottom-up window coordinates.
    void toGlPixels(const Rect& r, GLint& x, GLint& y, GLsizei& w, GLsizei& h) const {
        float sx = viewport.width / unitsW, sy = viewport.height / unitsH;
        float l = std::round(viewport.x + r.x * sx), rr = std::round(viewport.x + r.right() * sx);
        float t = std::round(viewport.y + r.y * sy), b = std::round(viewport.y + r.bottom() * sy);
        x = GLint(l);
        w = GLsizei(std::max(0.f, rr - l));
        h = GLsizei(std::max(0.f, b - t));
        y = target ? GLint(t) : GLint(float(backH) - b);
    }
};

GlPainter::GlPainter() : impl_(std::make_unique<Impl>()) {
    auto& m = *impl_;
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    m.program = glCreateProgram();
    glAttachShader(m.program, vs);
    glAttachShader(m.program, fs);
    glBindAttribLocation(m.program, 0, "aPos");
    glBindAttribLocation(m.program, 1, "aUv");
    glBindAttribLocation(m.program, 2, "aColor");
    glLinkProgram(m.program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m.program, GL_LINK_STATUS, &ok);
    if (!ok)
        throw GlError("shader program does not link");
    m.projLoc = glGetUniformLocation(m.program, "uProj");
    glUseProgram(m.program);
    glUniform1i(glGetUniformLocation(m.program, "uTex"), 0);

    glGenVertexArrays(1, &m.vao);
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

    glGenSamplers(1, &m.samplerLinear);
    glGenSamplers(1, &m.samplerNearest);
    for (GLuint s : {m.samplerLinear, m.samplerNearest}) {
        GLint f = s == m.samplerLinear ? GL_LINEAR : GL_NEAREST;
        glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, f);
        glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, f);
        glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

GlPainter::~GlPainter() {
    auto& m = *impl_;
    m.life.end();
    glDeleteSamplers(1, &m.samplerLinear);
    glDeleteSamplers(1, &m.samplerNearest);
    glDeleteTextures(1, &m.white);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    glDeleteVertexArrays(1, &m.vao);
    glDeleteProgram(m.program);
}

void GlPainter::setBackBufferSize(int width, int height) {
    impl_->backW = width;
    impl_->backH = height;
}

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
    auto* current = impl_->target;
    glBindFramebuffer(GL_FRAMEBUFFER, current ? current->fbo() : 0);
    auto result = std::make_shared<GlTexture>(width, height, true, tex, fbo, impl_->life.watch());
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw GlError("render target is incomplete");
    return result;
}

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
    m.toGlPixels({0, 0, m.unitsW, m.unitsH}, x, y, w, h);
    glViewport(x, y, w, h);
    glUseProgram(m.program);
    // Textures have their first row at v = 0, so drawing into one keeps units' y pointing to
    // increasing rows; the back buffer is bottom-up and needs the flip.
    if (m.target)
        glUniform4f(m.projLoc, 2.f / m.unitsW, 2.f / m.unitsH, -1.f, -1.f);
    else
        glUniform4f(m.projLoc, 2.f / m.unitsW, -2.f / m.unitsH, -1.f, 1.f);
}

void GlPainter::clearTarget(float r, float g, float b, float a) {
    auto& m = *impl_;
    GLint x, y;
    GLsizei w, h;
    m.toGlPixels({0, 0, m.unitsW, m.unitsH}, x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void GlPainter::draw(const DrawState& state, std::span<const Vertex> vertices) {
    auto& m = *impl_;
    std::size_t quads = vertices.size() / 4;
    if (quads == 0)
        return;
    countDrawCall();
    glUseProgram(m.program);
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
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
    if (state.clipped) {
        GLint x, y;
        GLsizei w, h;
        m.toGlPixels(state.clip, x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glActiveTexture(GL_TEXTURE0);
    auto* tex = static_cast<const GlTexture*>(state.texture);
    glBindTexture(GL_TEXTURE_2D, tex ? tex->tex() : m.white);
    glBindSampler(0, state.smoothing ? m.samplerLinear : m.samplerNearest);

    m.ensureIndices(quads);
    std::size_t bytes = quads * 4 * sizeof(Vertex);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    if (bytes > m.vboBytes) {
        m.vboBytes = std::max(bytes, m.vboBytes * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.vboBytes), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices.data());
    glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
    glDisable(GL_SCISSOR_TEST);
}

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
        int src = m.target ? y : h - 1 - y;
        std::copy_n(&raw[std::size_t(src) * row], row, &out.rgba[std::size_t(y) * row]);
    }
    return out;
}

}  // namespace platform::gpu
