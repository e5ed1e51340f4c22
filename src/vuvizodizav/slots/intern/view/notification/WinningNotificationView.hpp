#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/core/NumberFormatter.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/view/notification/OverlayParts.hpp"

namespace vuvizodizav::slots::intern::view::notification {

// The big and huge win celebration in its 480 x 320 box: the title clip, five particle bursts
// that hand over to five looping clips, and the won amount counting up from 0. A showing closes
// itself after 7.5 s or on its close control; the UI root fades it.
class WinningNotificationView : public platform::display::Sprite {
  public:
    static constexpr float WIDTH = 480, HEIGHT = 320;
    static constexpr std::int64_t kAutoCloseMs = 7500;

    WinningNotificationView();
    ~WinningNotificationView() override;

    void setTextureAtlas(parts::Atlas a) { textureAtlas_ = std::move(a); }
    void setRegistrationAtlas(parts::Atlas a) { registrationAtlas_ = std::move(a); }
    void setBigWinningAtlas(parts::Atlas a) { bigWinningAtlas_ = std::move(a); }
    void setHugeWinningAtlas(parts::Atlas a) { hugeWinningAtlas_ = std::move(a); }
    void setBigWinningParticleAtlas(parts::Atlas a) { bigParticles_ = std::move(a); }
    void setHugeWinningParticleAtlas(parts::Atlas a) { hugeParticles_ = std::move(a); }
    void setClock(std::shared_ptr<platform::display::Juggler> clock) { clock_ = std::move(clock); }

    void init();
    // "big" or "huge": new clips of that class.
    void setWinningType(const std::string& winningType);
    // The amount as text in the German convention ("1.200.000"); ignored before init.
    void setTextFields(const std::string& winningAmount);
    void playAnimation();
    void stopClips();

    bool active() const { return active_; }
    void setActive(bool on) { active_ = on; }
    double amountWonFromZeroToValue() const { return amountWonFromZeroToValue_; }
    void setAmountWonFromZeroToValue(double v);
    double animateWinningToValue() const { return animateWinningToValue_; }
    const std::shared_ptr<platform::display::TextField>& amountText() const { return amount_; }
    const parts::Clip& titleClip() const { return clips_[kTitle]; }
    bool autoCloseRunning() const { return closing_.running(); }

    platform::signals::Signal<> closeNotification;

  private:
    // Bursts 0..4 (top middle, top left, top right, bottom left, bottom right), their loops
    // 5..9, then the title.
    static constexpr std::size_t kTitle = 10;

    void makeClips(const parts::Atlas& title, const std::string& titlePrefix,
                   const parts::Atlas& particles, const std::string& particlePrefix);
    void place();
    void reset();
    void close();
    void onBurstsEnd();

    parts::Atlas textureAtlas_, registrationAtlas_, bigWinningAtlas_, hugeWinningAtlas_,
        bigParticles_, hugeParticles_;
    std::shared_ptr<platform::display::Juggler> clock_;
    std::array<parts::Clip, 11> clips_;
    std::shared_ptr<platform::display::TextField> amount_;
    platform::core::NumberFormatter formatter_{"de_DE"};
    platform::core::ScopedConnection burstEnd_;
    parts::Owned owned_;
    parts::Closing closing_{closeNotification};
    double amountWonFromZeroToValue_ = 0;
    double animateWinningToValue_ = 0;
    bool active_ = false;
    bool built_ = false;
};

}  // namespace vuvizodizav::slots::intern::view::notification
