#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "vuvizodizav/slotreels/intern/model/animation/AnimateVO.hpp"

namespace vuvizodizav::slotreels::intern::model::reel::vo {

// Where the frames of a symbol or background lie on the sprite sheet, in sheet pixels.
class ISpriteSheetFrame {
  public:
    virtual ~ISpriteSheetFrame() = default;
    // Frame numbers past the entry's frames are passed over.
    virtual void setPositionOnSpriteSheetByFrame(const glm::vec2& position, int frame) = 0;
    // Throws when the sheet holds no such frame; the id names the entry in the message.
    virtual glm::vec2 getPositionOnSpriteSheetByFrame(int frame, const std::string& id) const = 0;
    glm::vec2 positionOnSpriteSheet() const { return getPositionOnSpriteSheetByFrame(0, ""); }
};

// A frame list of a fixed length; unset frames are missing from the sheet.
class SpriteSheetFrames : public ISpriteSheetFrame {
  public:
    explicit SpriteSheetFrames(int frames) : positions_(frames > 0 ? frames : 1) {}
    void setPositionOnSpriteSheetByFrame(const glm::vec2& position, int frame) override;
    glm::vec2 getPositionOnSpriteSheetByFrame(int frame, const std::string& id) const override;
    int frameCount() const { return static_cast<int>(positions_.size()); }

  private:
    std::vector<std::optional<glm::vec2>> positions_;
};

// One symbol of the game as the stops name it.
class SymbolVO : public SpriteSheetFrames {
  public:
    SymbolVO(std::string id, std::string name, bool animated, int totalFrames, std::string rhythm,
             double duration, const std::string& beat, const std::string& expanded = "false");

    const std::string& symbolID() const { return symbolID_; }
    const std::string& symbolName() const { return symbolName_; }
    bool isAnimated() const { return isAnimated_; }
    int totalFrames() const { return frameCount(); }
    const std::optional<std::string>& rhythm() const { return rhythm_; }
    const std::optional<double>& duration() const { return duration_; }
    bool expanded() const { return expanded_; }
    int actualFrame() const { return actualFrame_; }
    void setActualFrame(double frame) { actualFrame_ = static_cast<int>(frame); }
    const std::shared_ptr<animation::AnimateVO>& animateVO() const { return animateVO_; }
    void setAnimateVO(std::shared_ptr<animation::AnimateVO> vo) { animateVO_ = std::move(vo); }

  private:
    std::string symbolID_;
    std::string symbolName_;
    bool isAnimated_;
    std::optional<std::string> rhythm_;
    std::optional<double> duration_;
    bool expanded_;
    int actualFrame_ = 0;
    std::shared_ptr<animation::AnimateVO> animateVO_;
};

// A named background frame of the sheet (per-reel backgrounds, blur, specular).
class BackgroundVO : public SpriteSheetFrames {
  public:
    BackgroundVO(std::string id, std::string name, int frames = 1, bool animated = false)
        : SpriteSheetFrames(frames),
          backgroundID_(std::move(id)),
          backgroundName_(std::move(name)),
          animated_(animated) {}
    const std::string& backgroundID() const { return backgroundID_; }
    const std::string& backgroundName() const { return backgroundName_; }
    bool animated() const { return animated_; }

  private:
    std::string backgroundID_;
    std::string backgroundName_;
    bool animated_;
};

}  // namespace vuvizodizav::slotreels::intern::model::reel::vo
