/*
 * Tracks one playback by arithmetic on the clock, without asking the backend where it is. While
 * playing, the position follows from the start time; ended then freezes it and clears playing_,
 * after which later stops and ends do nothing. Stopping and output changes go through the engine,
 * which is held weakly and may be gone.
 */
#include "platform/audio/SoundChannel.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioEngine.hpp"

namespace platform::audio {

SoundChannel::SoundChannel(std::weak_ptr<AudioEngine> engine, int index, double lengthMs,
                           double startMs, int loops, SoundTransform transform,
                           std::int64_t startedAtMs)
    : engine_(std::move(engine)),
      index_(index),
      lengthMs_(lengthMs),
      startMs_(startMs),
      loops_(loops),
      transform_(transform),
      startedAtMs_(startedAtMs) {}

void SoundChannel::stop() {
    if (!playing_)
        return;
    if (auto engine = engine_.lock()) {
        engine->stop(*this);
    } else {
        playing_ = false;
    }
}

double SoundChannel::position() const {
    if (!playing_)
        return endPosition_;
    auto engine = engine_.lock();
    return engine ? positionAt(engine->scheduler_.nowMs()) : startMs_;
}

double SoundChannel::positionAt(std::int64_t nowMs) const {
    const double pass = lengthMs_ - startMs_;
    const double elapsed = static_cast<double>(nowMs - startedAtMs_);
    // Past the last pass the position stays at the length, and an empty pass is caught here before
    // fmod would divide by zero.
    if (pass <= 0 || elapsed >= pass * (loops_ + 1))
        return lengthMs_;
    // With length 1000, start 200 and 2 loops, 1000 ms elapsed is 200 ms into the second 800 ms
    // pass, so the position is 400.
    return startMs_ + std::fmod(std::max(elapsed, 0.0), pass);
}

void SoundChannel::ended(std::int64_t nowMs, bool complete) {
    if (!playing_)
        return;
    endPosition_ = complete ? lengthMs_ : positionAt(nowMs);
    playing_ = false;
}

void SoundChannel::setSoundTransform(SoundTransform transform) {
    transform_.volume = std::clamp(transform.volume, 0.0, 1.0);
    transform_.pan = std::clamp(transform.pan, -1.0, 1.0);
    if (!playing_ || index_ < 0)
        return;
    if (auto engine = engine_.lock())
        engine->applyOutput(*this);
}

}  // namespace platform::audio
