#pragma once
// A client frame timed beside its raw GL ES replay on one context: process CPU (every thread)
// and wall time of each, drawn in turns so that both meet the same load.

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace benchsupport {

// CPU time of every thread of the process, so that the driver's raster threads count too.
inline double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Seconds per frame; side 0 is the client's frame, side 1 the replay.
struct SideBySide {
    double cpu[2] = {0, 0};
    double wall[2] = {0, 0};
    double frames = 0;
    double cpuRatio() const { return cpu[1] > 0 ? cpu[0] / cpu[1] : 0; }
    double wallRatio() const { return wall[1] > 0 ? wall[0] / wall[1] : 0; }
};

// `frame(side)` clears and draws one frame of that side; each is finished before its time is
// taken. Five of each warm up, then `restart()` runs (to reset counters) and every iteration
// draws both, the first side turning each time.
template <class Frame, class Restart>
SideBySide timeSideBySide(benchmark::State& state, Frame&& frame, Restart&& restart) {
    SideBySide s;
    auto timed = [&](int side) {
        const double startCpu = processSeconds();
        const auto start = std::chrono::steady_clock::now();
        frame(side);
        glFinish();
        s.wall[side] +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        s.cpu[side] += processSeconds() - startCpu;
    };
    for (int i = 0; i < 5; ++i) {
        timed(0);
        timed(1);
    }
    s = {};
    restart();
    std::int64_t n = 0;
    for (auto _ : state) {
        const int first = int(n++ % 2);
        timed(first);
        timed(1 - first);
    }
    s.frames = double(std::max<std::int64_t>(n, 1));
    for (int side = 0; side < 2; ++side) {
        s.cpu[side] /= s.frames;
        s.wall[side] /= s.frames;
    }
    return s;
}

}  // namespace benchsupport
