#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/inject/View.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/intern/IIdleable.hpp"

namespace platform::core {
class NumberFormatter;
}
namespace platform::tween {
class Tween;
}
namespace vuvizodizav::slots::intern::model::credits {
class CreditModel;
}
namespace kx7::zorvek::scale3Image {
class Scale3Background;
}

// The credits and won counters over the reels.
namespace vuvizodizav::slots::intern::view::counter {

// A number on a background with an optional icon; it runs the count-up of the credit model.
class BaseCounter : public platform::display::Sprite,
                    public platform::inject::View,
                    public vuvizodizav::intern::IIdleable {
  public:
    static constexpr float kMargin = 10;

    BaseCounter();
    ~BaseCounter() override;

    void init();
    void setPosition();
    // Always the bottom-most child; it stretches to the width the text asks for.
    void setBackground(std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background> background);
    const std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background>& background() const {
        return background_;
    }
    void setIcon(std::shared_ptr<platform::display::DisplayObject> icon);
    const std::shared_ptr<platform::display::DisplayObject>& icon() const { return icon_; }
    void enableTouch(bool on, std::shared_ptr<platform::signals::Signal<>> tap);
    void setFont(const std::string& name) { text_->setFontName(name); }
    void setFontSize(float size);
    void setOffsetY(float y) { text_->setY(y); }
    void setHAlign(std::string a) { hAlign_ = std::move(a); }
    platform::display::TextField& textField() { return *text_; }
    // Recorded from the configuration; the layout keeps its own margin and scale.
    void setMarginLeft(double v) { marginLeft_ = v; }
    void setMarginRight(double v) { marginRight_ = v; }
    void setRecordedScale(double v) { recordedScale_ = v; }
    double marginLeft() const { return marginLeft_; }
    double marginRight() const { return marginRight_; }
    double recordedScale() const { return recordedScale_; }

    // Tweens the model's won credits to 0 and credits to the target, eased out.
    void tweenCredits(const std::shared_ptr<model::credits::CreditModel>& credits, double seconds,
                      double responseCredits);
    // Every running tween of the model jumps to its end: last update and completion run.
    static void finishTween(const std::shared_ptr<model::credits::CreditModel>& credits);
    const std::shared_ptr<platform::tween::Tween>& creditTween() const { return creditTween_; }

    platform::signals::Signal<>& tweenUpdate() { return tweenUpdate_; }
    platform::signals::Signal<>& tweenComplete() { return tweenComplete_; }
    platform::signals::Signal<bool>& idleableSignal() override { return idleable_; }

  protected:
    // The background's width follows the text; the pivot keeps the alignment's edge in place.
    void resizeTo(float width);
    std::shared_ptr<platform::display::TextField> text_;
    float backgroundWidth_ = 0;

  private:
    std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background> background_;
    std::shared_ptr<platform::display::DisplayObject> icon_;
    std::shared_ptr<platform::signals::Signal<>> tap_;
    std::shared_ptr<platform::tween::Tween> creditTween_;
    std::uint32_t updates_ = 0;
    std::string hAlign_;
    double marginLeft_ = 0, marginRight_ = 0, recordedScale_ = 1;
    bool touchListening_ = false;
    platform::signals::Signal<> tweenUpdate_, tweenComplete_;
    platform::signals::Signal<bool> idleable_;
};

// The balance in bet units, whole and grouped by the credit model's formatter.
class CreditsCounter : public BaseCounter {
  public:
    void init();
    void setCreditFormatter(platform::core::NumberFormatter* formatter) { formatter_ = formatter; }
    void setCredits(const std::string& value);
    const std::optional<std::string>& credits() const { return shown_; }

  private:
    platform::core::NumberFormatter* formatter_ = nullptr;
    std::optional<std::string> shown_;
};

// The last spin's win; a change from "0" tells the game it is busy.
class WonCounter : public BaseCounter {
  public:
    void init();
    void setWon(const std::string& value);
    const std::optional<std::string>& won() const { return shown_; }

  private:
    std::optional<std::string> shown_;
};

}  // namespace vuvizodizav::slots::intern::view::counter
