/*
 * Holds the resources, children and pending steps of a promo-code showing. The atlases have to be
 * set before init(), which makes the clips and texts from them; setTextFields() and then
 * playAnimation() follow for a showing. The type string decides which texts and clips appear, and
 * closeNotification tells the owner when to take the view away.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/audio/Sound.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/view/notification/OverlayParts.hpp"

namespace vuvizodizav::vo {
class PromoCodeNotificationVO;
}

namespace vuvizodizav::slots::intern::view::notification {

// The promo-code celebration in its 480 x 320 box: a congratulation explosion, then a looping
// clip with the credited amount and a line of text. It closes itself after 20 s in auto play,
// else on its close control.
class PromoCodeNotificationView : public platform::display::Sprite {
  public:
    static constexpr float CREDITS_VIEW_WIDTH = 480, CREDITS_VIEW_HEIGHT = 320;
    // In milliseconds, and used only when playAnimation() is called with autoPlay.
    static constexpr std::int64_t kAutoCloseMs = 20000;

    PromoCodeNotificationView();
    ~PromoCodeNotificationView() override;

    void setTextureAtlas(parts::Atlas a) { textureAtlas_ = std::move(a); }
    void setRegistrationAtlas(parts::Atlas a) { registrationAtlas_ = std::move(a); }
    void setPromoCodeAtlas1(parts::Atlas a) { atlas1_ = std::move(a); }
    void setPromoCodeAtlas2(parts::Atlas a) { atlas2_ = std::move(a); }
    void setPromoCodeSound(std::shared_ptr<platform::audio::Sound> s) { sound_ = std::move(s); }
    // Clips are taken off whichever clock is held at that moment, so change it only while they are
    // off the old one.
    void setClock(std::shared_ptr<platform::display::Juggler> clock) { clock_ = std::move(clock); }

    void init();
    // Changes the type alone; the texts follow at the next adjustTextFields().
    void notificationReceived(const std::string& type) { type_ = type; }
    void setTextFields(const vuvizodizav::vo::PromoCodeNotificationVO& vo);
    void adjustTextFields();
    void playAnimation(bool sounds = false, bool autoPlay = false);
    void stopClips();

    // Null until init(), which makes a new field on each call.
    const std::shared_ptr<platform::display::TextField>& amountText() const { return amount_; }
    const std::shared_ptr<platform::display::TextField>& infoText() const { return info_; }
    // Null before init(), and after it when the atlases have no matching frames.
    const parts::Clip& explosion() const { return explosion_; }
    const parts::Clip& loop() const { return loop_; }

    platform::signals::Signal<> closeNotification;

  private:
    void close();
    void onExplosionEnd();

    parts::Atlas textureAtlas_, registrationAtlas_, atlas1_, atlas2_;
    std::shared_ptr<platform::audio::Sound> sound_;
    std::shared_ptr<platform::display::Juggler> clock_;
    parts::Clip explosion_, loop_;
    std::shared_ptr<platform::display::TextField> amount_, info_;
    platform::core::ScopedConnection explosionEnd_;
    // Declared after the texts and clips, so it is destroyed before them and cancels its steps
    // while they still exist.
    parts::Owned owned_;
    // Keeps a reference to closeNotification, which therefore has to be declared earlier.
    parts::Closing closing_{closeNotification};
    std::string header_ = "Promo code valid!";
    std::string type_;
    bool built_ = false;
};

}  // namespace vuvizodizav::slots::intern::view::notification
