#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/audio/Sound.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/view/notification/OverlayParts.hpp"

namespace vuvizodizav::vo {
class NewLevelVO;
}

namespace vuvizodizav::slots::intern::view::notification {

// The level-up celebration in its 480 x 320 box: an explosion clip handing over to a loop, the
// new level in large type and the pairs of titles and amounts (two for a game level, three for
// a player level). It closes itself after 7 s in auto play, else on its close control.
class NewLevelNotificationView : public platform::display::Sprite {
  public:
    static constexpr float WIDTH = 480, HEIGHT = 320;
    static constexpr std::int64_t kAutoCloseMs = 7000;

    NewLevelNotificationView();
    ~NewLevelNotificationView() override;

    void setTextureAtlas(parts::Atlas a) { textureAtlas_ = std::move(a); }
    void setRegistrationAtlas(parts::Atlas a) { registrationAtlas_ = std::move(a); }
    void setLevelGameAtlas1(parts::Atlas a) { game1_ = std::move(a); }
    void setLevelGameAtlas2(parts::Atlas a) { game2_ = std::move(a); }
    void setLevelQuilloAtlas1(parts::Atlas a) { quillo1_ = std::move(a); }
    void setLevelQuilloAtlas2(parts::Atlas a) { quillo2_ = std::move(a); }
    void setGameLevelUpSound(std::shared_ptr<platform::audio::Sound> s) {
        gameSound_ = std::move(s);
    }
    void setQuilloLevelUpSound(std::shared_ptr<platform::audio::Sound> s) {
        quilloSound_ = std::move(s);
    }
    void setClock(std::shared_ptr<platform::display::Juggler> clock) { clock_ = std::move(clock); }

    void init();
    void notificationReceived(bool newGameLevel, bool newPlayerLevel);
    void setTextFields(const vuvizodizav::vo::NewLevelVO& vo);
    void playAnimation(bool sounds = false, bool autoPlay = false);
    void stopClips();
    void adjustTextFields();

    bool newGameLevel() const { return newGameLevel_; }
    bool newPlayerLevel() const { return newPlayerLevel_; }
    // The seven texts: three titles, three amounts, the level.
    const std::array<std::shared_ptr<platform::display::TextField>, 7>& texts() const {
        return texts_;
    }
    const parts::Clip& explosion(bool player) const { return clips_[player ? 2 : 0]; }
    const parts::Clip& loop(bool player) const { return clips_[player ? 3 : 1]; }

    platform::signals::Signal<> closeNotification;

  private:
    void close();
    void reset();
    void onExplosionEnd(bool player);

    parts::Atlas textureAtlas_, registrationAtlas_, game1_, game2_, quillo1_, quillo2_;
    std::shared_ptr<platform::audio::Sound> gameSound_, quilloSound_;
    std::shared_ptr<platform::display::Juggler> clock_;
    // Game explosion, game loop, player explosion, player loop.
    std::array<parts::Clip, 4> clips_;
    std::array<std::shared_ptr<platform::display::TextField>, 7> texts_;
    platform::core::ScopedConnection explosionEnd_;
    parts::Owned owned_;
    parts::Closing closing_{closeNotification};
    bool newGameLevel_ = false, newPlayerLevel_ = false;
    bool built_ = false;
};

}  // namespace vuvizodizav::slots::intern::view::notification
