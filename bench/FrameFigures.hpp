/*
 * Gives a bench two figures for a frame drawn through the painter, and a hand-written GL frame to
 * set beside it. measure() calls the frame function repeatedly, reading the painter's draw calls
 * after one frame and averaging allocations over ten, and report() turns the result into benchmark
 * counters. RawQuads goes round the painter: its constructor builds the GL objects and the fixed
 * indices, and draw() uploads the vertices again before one indexed draw. Its GL context must be
 * current from construction to destruction.
 */
#pragma once
// What the frame benches share: draw calls and allocations of a frame, and the raw GL ES
// baseline that draws the same quads in one call.

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "RawQuadProgram.hpp"

#include "platform/gpu/Painter.hpp"
#include "support/AllocationCounter.hpp"

namespace benchsupport {

namespace gpu = platform::gpu;

struct Figures {
    std::uint64_t drawCalls = 0;
    double allocationsPerFrame = 0;
};

template <class DrawFrame>
Figures measure(gpu::Painter& painter, DrawFrame drawFrame) {
    // Two frames run uncounted, so that work done only on the first frames stays out of both
    // figures.
    drawFrame();
    drawFrame();
    painter.resetDrawCalls();
    drawFrame();
    Figures f;
    f.drawCalls = painter.drawCalls();
    constexpr int kFrames = 10;
    support::AllocationScope scope;
    for (int i = 0; i < kFrames; ++i)
        drawFrame();
    // An average, so it can be a fraction: 25 allocations over the ten frames give 2.5.
    f.allocationsPerFrame = double(scope.count()) / kFrames;
    return f;
}

inline void report(benchmark::State& state, const Figures& f) {
    state.counters["draw_calls"] = double(f.drawCalls);
    // -1: not counted in this build.
    state.counters["allocs_per_frame"] =
        support::allocationCountingAvailable ? f.allocationsPerFrame : -1;
}

// The same quads drawn by hand: one program, one buffer, the vertices uploaded and drawn in one
// call per frame. Vertices are in drawing units spanning the width x height pixels (by default
// one unit a pixel), so that the baseline covers the pixels the scene covers.
class RawQuads {
  public:
    RawQuads(std::vector<gpu::Vertex> vertices, GLuint texture, int width, int height,
             float unitsWidth = 0, float unitsHeight = 0)
        : vertices_(std::move(vertices)), texture_(texture), width_(width), height_(height) {
        // Zero or less means one unit a pixel; 568 units over 1136 pixels make a unit two pixels
        // wide.
        if (unitsWidth <= 0)
            unitsWidth = float(width);
        if (unitsHeight <= 0)
            unitsHeight = float(height);
        program_ = rawQuadProgram(unitsWidth, unitsHeight);
        glGenVertexArrays(1, &vao_);
        glBindVertexArray(vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(gpu::Vertex)), nullptr,
                     GL_STREAM_DRAW);
        const std::size_t quads = vertices_.size() / 4;
        std::vector<GLuint> indices(quads * 6);
        for (std::size_t q = 0; q < quads; ++q) {
            const GLuint b = GLuint(q * 4);
            // Two triangles sharing the edge between corners 1 and 2; the second quad (b = 4)
            // gives 4, 5, 6, 5, 7, 6.
            const GLuint corners[6] = {b, b + 1, b + 2, b + 1, b + 3, b + 2};
            std::copy(corners, corners + 6, &indices[q * 6]);
        }
        // This binding is kept in the vertex array, so it must be made while vao_ is bound; draw()
        // relies on it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)),
                     indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(gpu::Vertex),
                              reinterpret_cast<void*>(offsetof(gpu::Vertex, x)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(gpu::Vertex),
                              reinterpret_cast<void*>(offsetof(gpu::Vertex, u)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(gpu::Vertex),
                              reinterpret_cast<void*>(offsetof(gpu::Vertex, r)));
        glBindVertexArray(0);
        glGenSamplers(1, &sampler_);
        // The default minifying filter reads mip levels; GL_LINEAR needs the base level alone.
        glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    ~RawQuads() {
        glDeleteSamplers(1, &sampler_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteVertexArrays(1, &vao_);
        glDeleteProgram(program_);
    }
    void draw() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width_, height_);
        glUseProgram(program_);
        glBindVertexArray(vao_);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glBindSampler(0, sampler_);
        // The vertex array does not restore this binding, and the upload below writes to whichever
        // buffer is bound.
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices_.size() * sizeof(gpu::Vertex)),
                        vertices_.data());
        glDrawElements(GL_TRIANGLES, GLsizei(vertices_.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
    }

  private:
    std::vector<gpu::Vertex> vertices_;
    // Owned by the caller; the destructor leaves it alone.
    GLuint texture_;
    int width_, height_;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, sampler_ = 0;
};

}  // namespace benchsupport
