#pragma once
// The raw GL ES baselines' one shader: texture times vertex colour, as the painter's does, with
// drawing units mapped onto the viewport. Left in use; the caller deletes it.

#include <GLES3/gl3.h>

#include <utility>

namespace benchsupport {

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
    const GLuint program = glCreateProgram();
    for (auto [type, src] : {std::pair{GL_VERTEX_SHADER, vs}, {GL_FRAGMENT_SHADER, fs}}) {
        GLuint sh = glCreateShader(type);
        glShaderSource(sh, 1, &src, nullptr);
        glCompileShader(sh);
        glAttachShader(program, sh);
        glDeleteShader(sh);
    }
    glBindAttribLocation(program, 0, "aPos");
    glBindAttribLocation(program, 1, "aUv");
    glBindAttribLocation(program, 2, "aColor");
    glLinkProgram(program);
    glUseProgram(program);
    glUniform4f(glGetUniformLocation(program, "uProj"), 2.f / unitsWidth, -2.f / unitsHeight, -1.f,
                1.f);
    glUniform1i(glGetUniformLocation(program, "uTex"), 0);
    return program;
}

}  // namespace benchsupport
