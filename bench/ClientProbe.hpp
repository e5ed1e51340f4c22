#pragma once
// What bench_idle shares with the probe it preloads into the client: a small file both map,
// through which the client's presents are counted and the bench's taps reach its event queue.

#include <atomic>
#include <cstdint>

namespace benchsupport {

struct ClientProbe {
    // Finished presents of the client's window.
    std::atomic<std::uint64_t> presents;
    // A tap at (tapX, tapY) window pixels is pushed while tapsAsked is ahead of tapsDone.
    std::atomic<std::int32_t> tapX;
    std::atomic<std::int32_t> tapY;
    std::atomic<std::uint32_t> tapsAsked;
    std::atomic<std::uint32_t> tapsDone;
    // The window's back buffer, rows bottom first, is read into shot while shotsAsked is ahead
    // of shotsDone.
    std::atomic<std::uint32_t> shotsAsked;
    std::atomic<std::uint32_t> shotsDone;
    std::int32_t shotWidth;
    std::int32_t shotHeight;
    static constexpr int kMaxShotSide = 2048;
    std::uint8_t shot[kMaxShotSide * kMaxShotSide * 4];
};

// Names the shared file for the probe.
inline constexpr const char* kClientProbeFile = "ML_CLIENT_PROBE";

}  // namespace benchsupport
