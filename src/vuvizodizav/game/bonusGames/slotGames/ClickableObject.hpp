#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Scheduler.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/View.hpp"

namespace platform::display {
class Image;
class MovieClip;
}  // namespace platform::display

namespace vuvizodizav::game::bonusGames::slotGames {

class Outcome;

// A pickable item of an event-based pick game: a touch on its picture picks it; it shakes for
// at least 900 ms and until its outcome view has the result, then plays its clip and reports
// the end of its animation.
class ClickableObject : public View {
  public:
    static constexpr std::int64_t kShakeTickMs = 90;
    static constexpr std::int64_t kShakeAtLeastMs = 900;

    ClickableObject(int id, std::shared_ptr<Model> model, std::shared_ptr<Controller> controller,
                    std::shared_ptr<platform::display::Image> graphics,
                    std::shared_ptr<platform::display::MovieClip> animation = nullptr,
                    bool loop = false, bool paused = true, bool playAfterClick = false);
    ~ClickableObject() override;

    int id() const { return id_; }
    const std::shared_ptr<Outcome>& outcomeImg() const { return outcomeImg_; }
    void setOutcomeImg(std::shared_ptr<Outcome> view) { outcomeImg_ = std::move(view); }
    double shakeX() const { return shakeX_; }
    void setShakeX(double v) { shakeX_ = v; }
    double shakeY() const { return shakeY_; }
    void setShakeY(double v) { shakeY_ = v; }
    bool shaking() const { return shakeTimer != 0; }

    // Armed: touchable, its looping clip playing or its one-shot clip on its first frame. With
    // an event, only when the event names this item.
    virtual void init(GameEvent* event = nullptr);
    // Taken on a resume: untouchable, its clip at rest.
    virtual void end(GameEvent& event);
    // The pick, as a touch beginning on the picture gives it.
    void pick();
    void update(GameEvent& event) override;
    void dispose() override;

    std::shared_ptr<platform::display::Image> graphics;
    std::shared_ptr<platform::display::MovieClip> animation;
    bool loop;
    bool playAfterClick;

  protected:
    void construct() override;
    void addListeners() override;
    virtual void startShaking();
    virtual void onShakeTick();
    virtual void reportAnimationComplete();
    void stopShaking();

    bool _shakingTime = false;
    platform::core::TimerId shakeTimer = 0;

  private:
    int id_;
    std::shared_ptr<Outcome> outcomeImg_;
    double shakeX_ = 10, shakeY_ = 10;
    platform::core::TimerId minimumTimer_ = 0;
    void stopAll();

    platform::core::ScopedConnection touch_, clipDone_;
    float homeX_ = 0, homeY_ = 0;
    bool homeKnown_ = false;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames
