/*
 * Describes a castle room as a view that builds itself from its id, holds its clickable items and
 * is then driven by start and end. Visibility and touch are separate switches, since a room is
 * seen moving before it may be picked from. The private builders share the small helpers for
 * pictures, clips, items and outcomes. Endless tweens go to a list received from outside, so its
 * owner can stop them.
 */
#pragma once

#include <memory>
#include <vector>

#include "vuvizodizav/game/bonusGames/slotGames/View.hpp"

namespace platform::display {
class Image;
class MovieClip;
class Quad;
class Texture;
class TextureAtlas;
}  // namespace platform::display
namespace platform::tween {
class Tween;
}

namespace vuvizodizav::game::bonusGames::slotGames {
class ClickableObject;
}

namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile {

class ArcanelModel;
class ArcanelController;

using Tweens = std::vector<std::shared_ptr<platform::tween::Tween>>;

// One room of the castle with its items, its looping decorations and the way it is entered and
// left. Rooms are laid out in the game's 1280 x 1024 and start hidden.
class Level : public View {
  public:
    // The id selects the builder: 1 to 5 have their own case and any other value builds the star
    // room. The tween list must not be null, since the looping decorations are pushed straight
    // into it.
    Level(std::shared_ptr<ArcanelModel> model, std::shared_ptr<ArcanelController> controller,
          int id, std::shared_ptr<Tweens> tweens);

    void start(bool animate);
    void end(bool animate);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void enableClick() { setTouchable(true); }
    void disableClick() { setTouchable(false); }

    int id() const { return id_; }
    const std::vector<std::shared_ptr<ClickableObject>>& items() const { return items_; }

    // The parts that move when a room is left. Each is set only by the builder of its room,
    // level2DoorImage in 2, level3floorImage in 3, bars and quad in 4 and 5, and is null in the
    // others.
    std::shared_ptr<platform::display::Image> level2DoorImage;
    std::shared_ptr<platform::display::Image> level3floorImage;
    std::shared_ptr<platform::display::Image> bars;
    std::shared_ptr<platform::display::Quad> quad;

  protected:
    void construct() override;

  private:
    // Called when an animated start has completed, not when a room appears at once.
    void shown();
    void buildDoors();
    void buildCloths();
    void buildPans();
    void buildBarredRoom(float darkness);
    void buildStars();

    std::shared_ptr<platform::display::Image> picture(const std::string& name, float w = 64,
                                                      float h = 64);
    std::shared_ptr<platform::display::MovieClip> clip(const std::string& prefix, float fps,
                                                       float w = 64, float h = 64);
    std::shared_ptr<platform::display::Image> hitArea(float w, float h);
    std::shared_ptr<ClickableObject> item(int id, float hitW, float hitH,
                                          std::shared_ptr<platform::display::MovieClip> clip,
                                          bool loop = false);
    // An outcome view with a text field, and in rooms 2 to 6 a heart and the doom clip.
    std::shared_ptr<View> outcomeFor(const std::shared_ptr<ClickableObject>& item, bool textOnly);
    void loop(const std::shared_ptr<platform::display::DisplayObject>& object, double down,
              double seconds);
    void stretch(const std::shared_ptr<platform::display::DisplayObject>& object);
    void placeAtCentre(float scale);

    int id_;
    std::shared_ptr<Tweens> tweens_;
    // Either may be null after a failed load; picture and clip check for that.
    std::shared_ptr<platform::display::TextureAtlas> atlas_, backgrounds_;
    std::shared_ptr<platform::display::Texture> blank_;
    // Filled while the room is built, in rising id order. Ids run on across the rooms, from 1 at
    // the first door to 40 at the last star, so an index here is not an id.
    std::vector<std::shared_ptr<ClickableObject>> items_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile
