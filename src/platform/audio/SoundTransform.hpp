#pragma once

namespace platform::audio {

// Volume 0..1 and pan -1 (left) .. 1 (right) of one sound channel.
struct SoundTransform {
    double volume = 1.0;
    double pan = 0.0;
};

}  // namespace platform::audio
