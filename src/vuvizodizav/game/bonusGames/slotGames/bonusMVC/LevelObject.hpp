#pragma once

#include <memory>
#include <string>

#include "platform/core/Scheduler.hpp"
#include "platform/display/Filters.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"

namespace platform::display {
class Juggler;
class TouchEvent;
}  // namespace platform::display

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {

// A pickable item: takes one touch, tells the controller, shakes until the server's outcome is
// known and 900 ms have passed, then reveals the outcome with its clip (or, for a picture item,
// by showing its text), and plays the match when a won value names its text.
class LevelObject : public View {
  public:
    static constexpr std::int64_t kShakeTickMs = 90;
    static constexpr std::int64_t kShakeAtLeastMs = 900;

    LevelObject(int id, std::shared_ptr<platform::display::Image> startImg = nullptr,
                std::shared_ptr<platform::display::MovieClip> clip = nullptr, bool loop = false,
                std::shared_ptr<platform::display::TextField> textField = nullptr,
                std::shared_ptr<Model> model = nullptr,
                std::shared_ptr<Controller> controller = nullptr);
    ~LevelObject() override;

    int id() const { return _id; }
    void setId(int id) { _id = id; }
    bool clickedOnce() const { return _clickedOnce; }
    void setClickedOnce(bool on) { _clickedOnce = on; }
    const std::shared_ptr<platform::display::TextField>& textField() const { return _textField; }
    const std::shared_ptr<platform::display::MovieClip>& movieClip() const { return _movieClip; }
    const std::shared_ptr<platform::display::Image>& startImg() const { return _startImg; }
    bool outcomeAvailable() const { return _outcomeAvailable; }
    // Shown on the part a pointer hovers over.
    const std::shared_ptr<platform::display::ColorMatrixFilter>& brightnessFilter() const {
        return _brightnessFilter;
    }
    // A picture item's glow once its outcome shows; none for a clip item.
    const std::shared_ptr<platform::display::GlowFilter>& colorFilter() const {
        return _colorFilter;
    }
    bool shaking() const { return shakeTimer_ != 0; }
    // Whether a touch on it counts now.
    bool clickable() const { return listening_; }

    void addBg(float = 1280, float = 1024) override {}
    void enableClick() override;
    void disableClick() override;
    // Plays the reveal clip from its first frame; the text shows when it ends.
    virtual void animate();
    void reset();
    // The touch that picks the item, as a finger lifted on it gives it.
    void tap();
    // Stops a shaking that no outcome will end.
    void stopShake() { stopShaking(); }

    static int randomNumber(int low = 0, int high = 1);

  protected:
    void init() override;
    void addListeners() override;
    void end() override;
    virtual void createText();
    virtual void setTextValue(const std::string& value);
    virtual void updateScore(const std::string& value);
    virtual void hideObject(const std::string& value);
    virtual void matched();
    virtual void playSound(const std::string& = "", int = 0) {}
    virtual void shakeTween();
    virtual void startShakingBeforeOutcome();
    virtual void onComplete();
    virtual void objectClicked();
    virtual void showOutcome(const gameSignal::Value& value);
    virtual void onShakingComplete();
    // The picture or the clip: what shakes.
    std::shared_ptr<platform::display::DisplayObject> look() const;
    // The clip runs on the bonus layer's animation clock.
    static std::shared_ptr<platform::display::Juggler> juggler();
    void stopShaking();
    // Brightens the part a hovering touch is over, and only while it is.
    void followHover(const platform::display::TouchEvent& touches);
    void dropHover();

    int _id;
    bool _clickedOnce = false;
    bool _outcomeAvailable = false;
    bool _shakingTime = false;
    std::shared_ptr<platform::display::TextField> _textField;
    std::shared_ptr<platform::display::Image> _startImg;
    std::shared_ptr<platform::display::MovieClip> _movieClip;
    std::shared_ptr<platform::display::ColorMatrixFilter> _brightnessFilter;
    std::shared_ptr<platform::display::GlowFilter> _colorFilter;
    float homeX_ = 0, homeY_ = 0;
    bool homeKnown_ = false;

  private:
    platform::core::TimerId shakeTimer_ = 0, stopTimer_ = 0;
    platform::core::ScopedConnection touch_, clipDone_;
    bool listening_ = false;
    std::weak_ptr<platform::display::DisplayObject> hovered_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC
