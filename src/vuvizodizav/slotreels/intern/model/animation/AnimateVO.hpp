#pragma once

#include <map>
#include <optional>
#include <string>

namespace vuvizodizav::slotreels::intern::model::animation {

struct AnimateVOID {
    static constexpr const char* STANDARD = "standard";
    static constexpr const char* REEL = "reel";
};

struct AnimationOrder {
    static constexpr const char* ALL = "all";
    static constexpr const char* FIRST = "first";
    static constexpr const char* LAST = "last";
};

// A frame range written "first-last"; unset when the text is not of that form.
struct FrameRange {
    std::optional<int> firstFrame, lastFrame;
    static FrameRange parse(const std::string& frames);
};

// One reel's frame range of a symbol animated per reel.
struct AniReelVO {
    AniReelVO(std::string reel, const std::string& frames, bool freeSpins)
        : reel(std::move(reel)), range(FrameRange::parse(frames)), freeSpins(freeSpins) {}
    std::string reel;
    FrameRange range;
    bool freeSpins;
};

// How a symbol animates: id "standard" (one range), "reel" (a range per reel and background)
// or anything else (all frames); the order says which reels of a line animate it.
struct AnimateVO {
    AnimateVO(std::string id, const std::string& frames, std::string order)
        : id(std::move(id)), range(FrameRange::parse(frames)), order(std::move(order)) {}
    std::string id;
    FrameRange range;
    std::string order;
    // Keyed by the reel number followed by "true" or "false" (free-spin backgrounds).
    std::map<std::string, AniReelVO> aniReelCollection;
};

}  // namespace vuvizodizav::slotreels::intern::model::animation
