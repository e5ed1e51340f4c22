/*
 * Ties a view's working life to the display: being added to the stage runs init, being removed
 * runs end. Each happens once, as both listeners are dropped when used, so a view put back later
 * is not started again.
 */
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"

#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Stage.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Controller.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {

using platform::display::DisplayEvents;

View::View(std::shared_ptr<Model> model, std::shared_ptr<Controller> controller)
    : _model(std::move(model)), _controller(std::move(controller)) {
    // Waiting for the stage also lets the virtual init reach the subclass, which a call from this
    // constructor could not.
    added_ = addEventListener(DisplayEvents::ADDED_TO_STAGE, [this](platform::core::Event&) {
        if (!started_)
            init();
    });
}

View::~View() = default;

void View::init() {
    started_ = true;
    added_.disconnect();
    // Connected only here, so end cannot run on a view that never started.
    removed_ = addEventListener(DisplayEvents::REMOVED_FROM_STAGE,
                                [this](platform::core::Event&) { end(); });
    addListeners();
}

void View::end() {
    removed_.disconnect();
    if (bg_) {
        bg_->removeFromParent(true);
        bg_.reset();
    }
}

void View::addBg(float width, float height) {
    bg_ = std::make_shared<platform::display::Quad>(width, height, 0x000000);
    bg_->setAlpha(0);
    addChild(bg_);
}

// The stored connection is scoped, so the handler, which may capture the view, is cut off when the
// view is destroyed.
void View::listen(const std::string& name, Handler handler) {
    bus_.emplace_back(gameSignal::GameSignal::getSignal(name)->add(
        [handler = std::move(handler)](const std::string&, const gameSignal::Item& item,
                                       const gameSignal::Value& value) { handler(item, value); }));
}

// Off the stage there is no size to ask for, so 1136 x 640 is assumed.
float View::stageWidth() const {
    auto* s = stage();
    return s ? s->stageWidth() : 1136.f;
}

float View::stageHeight() const {
    auto* s = stage();
    return s ? s->stageHeight() : 640.f;
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC
