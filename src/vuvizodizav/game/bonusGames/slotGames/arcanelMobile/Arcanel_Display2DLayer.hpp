/*
 * Keeps the castle game's rooms, the room in play and the screen's own pieces, and hands them out
 * through read-only accessors. Building, listening and resizing hook into the base layer through
 * overrides, while the public methods switch touch, refresh the hearts, write the bottom line and
 * end tweens. The tween list has the same shared type that a Level takes, so rooms can add to a
 * list that is stopped from here.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Display2DLayer.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/Level.hpp"

namespace platform::display {
class Image;
class Quad;
class TextField;
}  // namespace platform::display

namespace vuvizodizav::game::bonusGames::slotGames {
class Info;
}

namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile {

// The castle game's screen: its six rooms, the message box, the bottom line, the win panel and
// the hearts, in the game's 1280 x 1024 stretched over the bonus layer.
class Arcanel_Display2DLayer : public Display2DLayer {
  public:
    // Level.cpp lays its rooms out with its own kWidth and kHeight of the same 1280 and 1024, so a
    // change here has to be made there too.
    static constexpr float NATIVE_WIDTH = 1280, NATIVE_HEIGHT = 1024;

    Arcanel_Display2DLayer(std::shared_ptr<ArcanelModel> model,
                           std::shared_ptr<ArcanelController> controller);

    void update(GameEvent& event) override;
    // Switches touch for the screen as a whole; each Level has a switch of its own, which this
    // leaves as it is.
    void enableClick() { setTouchable(true); }
    void disableClick() { setTouchable(false); }
    void updateHearts();
    void killTweens();
    void showBottomMessage(const std::string& text);

    const std::vector<std::shared_ptr<Level>>& levels() const { return levels_; }
    const std::shared_ptr<Level>& level() const { return level_; }
    const std::vector<std::shared_ptr<platform::display::Image>>& hearts() const { return hearts_; }
    const std::shared_ptr<platform::display::TextField>& bottomMessage() const {
        return bottomMessage_txt;
    }
    const std::shared_ptr<Info>& info() const { return info_; }
    const std::shared_ptr<Tweens>& tweens() const { return tweens_; }

  protected:
    void init() override;
    void addEventListeners() override;
    void onResize(platform::core::Event& event) override;
    // Deliberately empty: picks are taken by the items inside the rooms, not by the layer.
    void onTouch(platform::core::Event&) override {}
    void createObjects() override;

  private:
    void showLevel(int n, bool resume);
    void toFront(int room);

    // Made together with the object, so the list exists before any room that needs it is
    // constructed.
    std::shared_ptr<Tweens> tweens_ = std::make_shared<Tweens>();
    std::vector<std::shared_ptr<Level>> levels_;
    std::shared_ptr<Level> level_;
    std::vector<std::shared_ptr<platform::display::Image>> hearts_;
    std::shared_ptr<platform::display::TextField> bottomMessage_txt;
    std::shared_ptr<Info> info_;
    std::shared_ptr<platform::display::Sprite> _objectsLayer;
    std::shared_ptr<platform::display::Sprite> _levelContainer;
    std::shared_ptr<platform::display::Quad> _bg;
    platform::signals::ScopedConnection killTweens_;
    bool resizing_ = false;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile
