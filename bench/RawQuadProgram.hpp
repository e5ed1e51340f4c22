#pragma once
// The raw GL ES baselines' programs and stand-in textures, made by hand as a plain GL ES
// program would make them.

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace benchsupport {

// Compiled, linked with the attributes at locations 0, 1, ... in order, and left in use; the
// caller deletes it.
inline GLuint linkRawProgram(const char* vs, const char* fs,
                             std::initializer_list<const char*> attributes) {
    const GLuint program = glCreateProgram();
    for (auto [type, src] : {std::pair{GL_VERTEX_SHADER, vs}, {GL_FRAGMENT_SHADER, fs}}) {
        GLuint sh = glCreateShader(type);
        glShaderSource(sh, 1, &src, nullptr);
        glCompileShader(sh);
        glAttachShader(program, sh);
        glDeleteShader(sh);
    }
    GLuint location = 0;
    for (const char* name : attributes)
        glBindAttribLocation(program, location++, name);
    glLinkProgram(program);
    glUseProgram(program);
    return program;
}

// A texture of the given size in one grey; what it shows does not change what drawing it costs.
inline GLuint blankTexture(int width, int height, unsigned char value) {
    std::vector<unsigned char> pixels(std::size_t(width) * std::size_t(height) * 4, value);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    return texture;
}

// The quads' shader: texture times vertex colour, as the painter's does, with drawing units
// mapped onto the viewport.
inline GLuint rawQuadProgram(float unitsWidth, float unitsHeight) {
    const char* vs =
        "#version 300 es\n"
        "in vec2 aPos; in vec2 aUv; in vec4 aColor; uniform vec4 uProj;\n"
        "out vec2 vUv; out vec4 vColor;\n"
        "void main() { vUv = aUv; vColor = aColor;\n"
        "  gl_Position = vec4(aPos * uProj.xy + uProj.zw, 0.0, 1.0); }\n";
    const char* fs =
        "#version 300 es\nprecision mediump float;\n"
        "in vec2 vUv; in vec4 vColor; uniform sampler2D uTex; out vec4 c;\n"
        "void main() { c = texture(uTex, vUv) * vColor; }\n";
    const GLuint program = linkRawProgram(vs, fs, {"aPos", "aUv", "aColor"});
    glUniform4f(glGetUniformLocation(program, "uProj"), 2.f / unitsWidth, -2.f / unitsHeight, -1.f,
                1.f);
    glUniform1i(glGetUniformLocation(program, "uTex"), 0);
    return program;
}

}  // namespace benchsupport
