#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/viewbridge/DisplayView.hpp"
#include "vuvizodizav/intern/IIdleable.hpp"
#include "vuvizodizav/slots/intern/model/info/vo/InfoVO.hpp"
#include "vuvizodizav/slots/intern/view/IButtonClickable.hpp"

namespace kx7::zorvek::scale3Image {
class Scale3Background;
}
namespace platform::inject {
class Logger;
}
namespace vuvizodizav::slots::intern::model {
class SlotsUITextureAtlas;
}

namespace vuvizodizav::slots::intern::view::info {

class InfoState;

// A navigation button of the paytable: its label on a stretched bar.
class InfoButton : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    explicit InfoButton(model::info::vo::InfoButtonVO vo);
    const std::string& id() const { return vo_.id; }
    const model::info::vo::InfoButtonVO& vo() const { return vo_; }
    void setBackground(std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background> background);
    // The label, and the bar stretched under it.
    void initTF();
    const std::shared_ptr<platform::display::TextField>& label() const { return label_; }
    const std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background>& background() const {
        return background_;
    }

  private:
    model::info::vo::InfoButtonVO vo_;
    std::shared_ptr<platform::display::TextField> label_;
    std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background> background_;
};

// The whole stage behind the paytable, from the middle of the gradient picture.
class InfoBackground : public platform::display::Sprite {
  public:
    InfoBackground(const model::SlotsUITextureAtlas& atlas,
                   const model::info::vo::InfoBackgroundVO& vo, float stageWidth,
                   float stageHeight);
    const std::shared_ptr<platform::display::Image>& image() const { return image_; }

  private:
    std::shared_ptr<platform::display::Image> image_;
};

// The paytable screen: background, the page on show, an optional frame and the navigation
// buttons. Made fresh for each opening; it slides in, and after an exit request slides out,
// removes itself and is disposed with the pages it built.
class InfoUIContainer : public platform::viewbridge::DisplayView<platform::display::Sprite>,
                        public vuvizodizav::intern::IIdleable,
                        public IButtonClickable {
  public:
    static constexpr const char* NOT_READY_ERROR =
        "Trying to initialize InfoUIContainer when textureAtlas or infoVO are null";

    InfoUIContainer();
    ~InfoUIContainer() override;

    void setTextureAtlas(std::shared_ptr<model::SlotsUITextureAtlas> atlas) {
        atlas_ = std::move(atlas);
    }
    void setInfoVO(std::shared_ptr<const model::info::vo::InfoVO> vo) { infoVO_ = std::move(vo); }
    void setMultiplier(std::int32_t m) { multiplier_ = m; }
    std::int32_t multiplier() const { return multiplier_; }
    void setLineId(std::string id) { lineId_ = std::move(id); }
    void setLogger(std::shared_ptr<platform::inject::Logger> logger) {
        logger_ = std::move(logger);
    }

    // Builds, aligns and starts the intro; throws NOT_READY_ERROR without atlas or description.
    void initializeInfo(double designWidth, double designHeight);
    // Shows the page, built on its first showing with the multiplier and lines of that moment.
    void changeInfoState(int index);
    void startTween();
    // An unknown side leaves like "bottom", so that the screen always goes.
    void exitTween();

    platform::signals::Signal<std::string>& buttonClicked() { return buttonClicked_; }
    platform::signals::Signal<bool>& idleableSignal() override { return idleable_; }
    // "37" previous, "39" next, "73" exit.
    void doClick(const std::string& key = {}) override;
    bool isEnabled() const override { return visible(); }

    const std::shared_ptr<InfoBackground>& background() const { return background_; }
    const std::shared_ptr<platform::display::Sprite>& pageContainer() const { return pages_; }
    const std::shared_ptr<platform::display::Sprite>& frameContainer() const { return frame_; }
    const std::vector<std::shared_ptr<InfoButton>>& buttons() const { return buttons_; }
    std::shared_ptr<InfoState> cachedPage(int index) const;
    // The side's movement as it applies to this screen: seconds and the off-stage point.
    struct Slide {
        bool horizontal = false;
        float offStage = 0;
        double seconds = 0;
    };
    std::optional<Slide> slideFor(const std::string& side) const;

  private:
    void createFrame();
    void positionInfo();
    void move(const Slide& slide, float target, bool exiting);
    void onMovementEnded(bool exiting);

    std::shared_ptr<InfoBackground> background_;
    std::shared_ptr<model::SlotsUITextureAtlas> atlas_;
    std::shared_ptr<platform::display::Sprite> pages_;
    std::shared_ptr<const model::info::vo::InfoVO> infoVO_;
    std::int32_t multiplier_ = 0;
    double designWidth_ = 0, designHeight_ = 0;
    std::shared_ptr<platform::display::Sprite> frame_;
    std::string lineId_;
    std::map<int, std::shared_ptr<InfoState>> cache_;
    std::vector<std::shared_ptr<InfoButton>> buttons_;
    std::shared_ptr<platform::inject::Logger> logger_;
    platform::signals::Signal<std::string> buttonClicked_;
    platform::signals::Signal<bool> idleable_;
    std::shared_ptr<platform::tween::Tween> movement_;
    vuvizodizav::intern::BusyPart moving_;
    float homeX_ = 0, homeY_ = 0;
};

}  // namespace vuvizodizav::slots::intern::view::info
