/*
 * Joins a sprite to the model's events and to touches. Model events of the types passed to
 * listenTo() arrive in update(), and a finished touch goes to the one handler that click() holds.
 * The connections are members, so they end with the view whose pointer their callbacks capture.
 */
#include "vuvizodizav/game/bonusGames/slotGames/View.hpp"

#include <algorithm>

#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Touch.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Model.hpp"

namespace vuvizodizav::game::bonusGames::slotGames {

View::View(std::shared_ptr<Model> model, std::shared_ptr<Controller> controller)
    : controller(std::move(controller)), model(std::move(model)) {}

View::~View() = default;

void View::setUp() {
    if (setUp_)
        return;
    // Set before construct(), so a nested call to setUp() returns at once. construct() is virtual
    // and reaches the derived overrides only once the object is fully built, hence not from the
    // constructor.
    setUp_ = true;
    construct();
}

void View::listenTo(const std::string& type) {
    if (!model)
        return;
    modelListeners_.emplace_back(
        type, model->addEventListener(type, [this](platform::core::Event& event) {
            if (auto* game = dynamic_cast<GameEvent*>(&event))
                update(*game);
        }));
}

void View::stopListening(std::initializer_list<std::string> types) {
    std::erase_if(modelListeners_, [&](const auto& entry) {
        return std::find(types.begin(), types.end(), entry.first) != types.end();
    });
}

void View::click(ClickHandler handler, std::vector<std::any> params) {
    // A later click() replaces both the handler and its parameters; handlers do not add up.
    clickCallback_ = std::move(handler);
    clickParams_ = std::move(params);
    touch_ = addEventListener(
        platform::display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
            auto* touches = dynamic_cast<platform::display::TouchEvent*>(&event);
            if (!touches || !clickCallback_)
                return;
            const auto mine = touches->getTouches(this);
            // Only the first touch on this view counts, and only in its ended phase, so pressing
            // or moving does not fire the handler.
            if (mine.empty() || mine.front().phase != platform::display::TouchPhase::ENDED)
                return;
            // Held: the handler may unbind or replace itself.
            auto handler = clickCallback_;
            auto params = clickParams_;
            handler(params);
        });
}

void View::unbind(const std::string& type) {
    if (type != "click")
        return;
    clickCallback_ = nullptr;
    clickParams_.clear();
    touch_.disconnect();
}

}  // namespace vuvizodizav::game::bonusGames::slotGames
