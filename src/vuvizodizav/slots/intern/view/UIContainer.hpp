#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/inject/Mediator.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/viewbridge/DisplayView.hpp"
#include "vuvizodizav/intern/IIdleable.hpp"
#include "vuvizodizav/slots/intern/IHideAndSeek.hpp"
#include "vuvizodizav/slots/intern/view/notification/OverlayParts.hpp"

namespace vuvizodizav::slots::intern::view::counter {
class CreditsCounter;
class WonCounter;
}  // namespace vuvizodizav::slots::intern::view::counter

namespace vuvizodizav::slots::intern::view::notification {
class NotificationView;
class WinningNotificationView;
class NewLevelNotificationView;
class PromoCodeNotificationView;
}  // namespace vuvizodizav::slots::intern::view::notification
namespace platform::audio {
class Sound;
}
namespace vuvizodizav::vo {
class PromoCodeNotificationVO;
}

namespace vuvizodizav::slots::intern::view {

// Everything the game draws on its UI layer, in one sprite named "uiContainer": what the game
// configuration adds, then the dimming rectangle and the lobby's credit store shown inside the
// game. It decides how these are stacked, centred and faded; its mediator decides when.
class UIContainer : public platform::viewbridge::DisplayView<platform::display::Sprite>,
                    public vuvizodizav::intern::IIdleable,
                    public IHideAndSeek {
  public:
    static constexpr float TURN_OFF_LIGHTS_MAX_ALPHA = 0.85f;

    UIContainer();
    ~UIContainer() override;

    // The design size the overlays and the credit store are centred in.
    void setContextView(double stageWidth, double stageHeight);
    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }

    // Both counters go on once both are set: the credits counter over the won counter, which
    // takes its x and starts hidden.
    void setCreditsCounter(std::shared_ptr<counter::CreditsCounter> counter);
    void setWonCounter(std::shared_ptr<counter::WonCounter> counter);
    const std::shared_ptr<counter::CreditsCounter>& creditsCounter() const {
        return creditsCounter_;
    }
    const std::shared_ptr<counter::WonCounter>& wonCounter() const { return wonCounter_; }

    // What the overlays draw from, all set before the credit store is handed over: the store's
    // two atlases (frames, close buttons, backdrops), the coin's frames and the frame clock
    // their clips run on.
    void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        textureAtlas_ = std::move(atlas);
    }
    void setRegistrationAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        registrationAtlas_ = std::move(atlas);
    }
    void setCoinTexture(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        coinTexture_ = std::move(atlas);
    }
    void setClock(std::shared_ptr<platform::display::Juggler> clock) { clock_ = std::move(clock); }
    using Atlas = std::shared_ptr<platform::display::TextureAtlas>;
    void setLevelUpGame1Atlas(Atlas a) { levelUpGame1Atlas_ = std::move(a); }
    void setLevelUpGame2Atlas(Atlas a) { levelUpGame2Atlas_ = std::move(a); }
    void setLevelUpQuillo1Atlas(Atlas a) { levelUpQuillo1Atlas_ = std::move(a); }
    void setLevelUpQuillo2Atlas(Atlas a) { levelUpQuillo2Atlas_ = std::move(a); }
    void setPromoCodeAtlas1(Atlas a) { promoCodeAtlas1_ = std::move(a); }
    void setPromoCodeAtlas2(Atlas a) { promoCodeAtlas2_ = std::move(a); }
    void setGameLevelUpSound(std::shared_ptr<platform::audio::Sound> s) {
        gameLevelUpSound_ = std::move(s);
    }
    void setQuilloLevelUpSound(std::shared_ptr<platform::audio::Sound> s) {
        quilloLevelUpSound_ = std::move(s);
    }
    void setBigWinningAtlas(std::shared_ptr<platform::display::TextureAtlas> a) {
        bigWinningAtlas_ = std::move(a);
    }
    void setHugeWinningAtlas(std::shared_ptr<platform::display::TextureAtlas> a) {
        hugeWinningAtlas_ = std::move(a);
    }
    void setBigWinningParticleAtlas(std::shared_ptr<platform::display::TextureAtlas> a) {
        bigWinningParticleAtlas_ = std::move(a);
    }
    void setHugeWinningParticleAtlas(std::shared_ptr<platform::display::TextureAtlas> a) {
        hugeWinningParticleAtlas_ = std::move(a);
    }

    // The lobby's credit store, handed over closed: the dimming rectangle and the store go on
    // top, the store centred by its size now, then the overlays, built and hidden.
    void setCreditsContainer(std::shared_ptr<platform::display::DisplayObject> view);
    const std::shared_ptr<platform::display::DisplayObject>& creditsContainer() const {
        return creditsContainer_;
    }
    // Takes the store back out (the lobby keeps its view when the game ends).
    void removeCreditsContainer();
    bool creditsMenuActive() const { return creditsMenuActive_; }
    const std::shared_ptr<platform::display::Quad>& turnOffLightsBackground() const {
        return turnOffLightsBackground_;
    }

    // Opens the credit store when it is closed, closes it when it is open.
    void tweenCreditsMenu();
    void tweenME() override { tweenCreditsMenu(); }

    // Opens the dialog; nothing while the same type is on screen, or before the store is handed
    // over (there is no dialog yet).
    void showNotification(bool showButton = false, bool showCloseButton = false,
                          const std::string& notificationText = "",
                          const std::string& buttonCode = "",
                          const std::string& notificationType = "");
    void onCloseNotification();
    // A full-screen bonus draws only its own layer: the dimming rectangle and the dialog are lent
    // to its view, on top, and come back here whole, on top, when it ends.
    void lendDialog(const std::shared_ptr<platform::display::DisplayObjectContainer>& host);
    void returnDialog();
    const std::shared_ptr<notification::NotificationView>& notificationView() const {
        return notificationView_;
    }

    // The big or huge win: its class and amount, then the showing; nothing before the store is
    // handed over.
    void setWinningNotificationType(const std::string& winningType);
    void setWinningNotificationTextFields(const std::string& winningAmount);
    void showWinningNotification();
    const std::shared_ptr<notification::WinningNotificationView>& winningNotificationView() const {
        return winningNotificationView_;
    }
    // The level-up and the promo celebrations; nothing before the store is handed over.
    void showNewLevelNotification(bool sounds = false, bool autoPlay = false);
    void showPromoCodeNotification(bool sounds = false, bool autoPlay = false);
    void setPromoCodeNotificationText(const vuvizodizav::vo::PromoCodeNotificationVO& vo);
    const std::shared_ptr<notification::NewLevelNotificationView>& newLevelNotificationView()
        const {
        return newLevelNotificationView_;
    }
    const std::shared_ptr<notification::PromoCodeNotificationView>& promoCodeNotificationView()
        const {
        return promoCodeNotificationView_;
    }
    // After a level-up's or a promo's fade-out, with which of them closed: each pays its own
    // credits.
    enum class Closed { LevelUp, PromoCode };
    platform::signals::Signal<Closed>& notificationClosed() { return notificationClosed_; }
    // After the win overlay's fade-out.
    platform::signals::Signal<>& winningNotificationClosed() { return winningNotificationClosed_; }

    // The win pops up under the credits counter, then flies into it while the credits count up.
    void showWinnings();
    void tweenWinning(double seconds);
    // A running fly-in ends at once, hidden.
    void finishCounterTween();

    platform::signals::Signal<bool>& idleableSignal() override { return idleable_; }

  private:
    void addCounters();
    void buildOverlays();
    // The overlay's fade-in, with the dimming rectangle's when the store is closed.
    void fadeIn(const std::shared_ptr<platform::display::DisplayObject>& overlay, float dim);
    void fadeOut(const std::shared_ptr<platform::display::DisplayObject>& overlay);
    void onWinningNotificationClosed();
    void onCelebrationClosed(const std::shared_ptr<platform::display::DisplayObject>& overlay,
                             Closed which);
    void toTop(const std::weak_ptr<platform::display::DisplayObject>& overlay);

    std::shared_ptr<counter::CreditsCounter> creditsCounter_;
    std::shared_ptr<counter::WonCounter> wonCounter_;
    std::shared_ptr<platform::display::DisplayObject> creditsContainer_;
    std::shared_ptr<platform::display::Quad> turnOffLightsBackground_;
    std::shared_ptr<platform::display::TextureAtlas> textureAtlas_, registrationAtlas_,
        coinTexture_;
    std::shared_ptr<platform::display::Juggler> clock_;
    std::shared_ptr<platform::display::TextureAtlas> bigWinningAtlas_, hugeWinningAtlas_,
        bigWinningParticleAtlas_, hugeWinningParticleAtlas_;
    std::shared_ptr<notification::NotificationView> notificationView_;
    std::shared_ptr<notification::WinningNotificationView> winningNotificationView_;
    std::shared_ptr<notification::NewLevelNotificationView> newLevelNotificationView_;
    std::shared_ptr<notification::PromoCodeNotificationView> promoCodeNotificationView_;
    Atlas levelUpGame1Atlas_, levelUpGame2Atlas_, levelUpQuillo1Atlas_, levelUpQuillo2Atlas_,
        promoCodeAtlas1_, promoCodeAtlas2_;
    std::shared_ptr<platform::audio::Sound> gameLevelUpSound_, quilloLevelUpSound_;
    platform::signals::Signal<Closed> notificationClosed_;
    bool levelUpOpen_ = false, promoOpen_ = false;
    platform::signals::Signal<> winningNotificationClosed_;
    // The overlays' delayed steps, cancelled with the root.
    notification::parts::Owned owned_;
    double stageWidth_ = 0, stageHeight_ = 0;
    // Where the dimming and the dialog sit here, kept while a bonus's view holds them.
    struct Placement {
        float x = 0, y = 0, scaleX = 1, scaleY = 1;
        static Placement of(const platform::display::DisplayObject& o) {
            return {o.x(), o.y(), o.scaleX(), o.scaleY()};
        }
        void apply(platform::display::DisplayObject& o) const {
            o.setX(x);
            o.setY(y);
            o.setScaleX(scaleX);
            o.setScaleY(scaleY);
        }
    };
    struct {
        Placement dim, dialog;
    } lentFrom_;
    float creditsContainerX_ = 0;
    bool creditsMenuActive_ = false;
    platform::signals::Signal<bool> idleable_;
    // An open overlay keeps the game busy until it is closed.
    vuvizodizav::intern::BusyPart levelUpBusy_, promoBusy_, dialogBusy_;
};

}  // namespace vuvizodizav::slots::intern::view
