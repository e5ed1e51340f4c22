/*
 * Lays out the parts of one item's result on a hidden view and reveals it when an event on the
 * model names this view's id. View::create() leads to construct(), which has the base bind the
 * listeners and then adds the parts; from then on update() alone decides when the result shows.
 */
#include "vuvizodizav/game/bonusGames/slotGames/Outcome.hpp"

#include "platform/display/Juggler.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/ClickableObject.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Main.hpp"

namespace vuvizodizav::game::bonusGames::slotGames {

Outcome::Outcome(int id, std::shared_ptr<Model> model, std::shared_ptr<Controller> controller,
                 std::vector<std::shared_ptr<platform::display::DisplayObject>> parts)
    : View(std::move(model), std::move(controller)), args(std::move(parts)), id_(id) {}

void Outcome::addListeners() {
    listenTo(GameEvent::SHOW_OUTCOME_START);
    listenTo(GameEvent::SHOW_OUTCOME_COMPLETE);
    listenTo(GameEvent::RESUME_OUTCOME);
    listenTo(GameEvent::SHOW_LEVEL);
}

void Outcome::construct() {
    View::construct();
    for (const auto& part : args) {
        if (!part)
            continue;
        if (auto text = std::dynamic_pointer_cast<platform::display::TextField>(part)) {
            // Centres the pivot, so the text is placed, scaled and turned about its middle; with
            // several text fields, textfield ends up holding the last.
            text->setPivotX(text->width() / 2);
            text->setPivotY(text->height() / 2);
            textfield = text;
        } else if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(part)) {
            if (auto layer = Main::displayFrameworkLayer())
                layer->juggler().add(clip);
            clip->play();
        }
        addChild(part);
    }
    setTouchable(false);
    hide();
}

void Outcome::update(GameEvent& event) {
    // Outcome views on one model hear the same events, so the id picks the right one: a live
    // result brings its item, a resumed one just the number.
    if (event.type() == GameEvent::SHOW_OUTCOME_COMPLETE) {
        auto* item = dynamic_cast<ClickableObject*>(event.object.get());
        if (item && item->id() == id_)
            show();
    } else if (event.type() == GameEvent::RESUME_OUTCOME) {
        if (event.id == id_)
            show();
    }
}

}  // namespace vuvizodizav::game::bonusGames::slotGames
