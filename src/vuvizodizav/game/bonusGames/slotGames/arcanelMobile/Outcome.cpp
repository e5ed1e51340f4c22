/*
 * Reveals what an item hides by making one of three optional parts visible and popping it to draw
 * the eye. Events enter through update, which picks out those meant for this id, and a reveal
 * passes through showOutcome, which clears the parts before choosing one. A fresh reveal also
 * reports back to the controller one second later, while a resumed one does not. Any part may be
 * null, and the helpers then leave the view as it is.
 */
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/Outcome.hpp"

#include <sstream>

#include "platform/core/NumberText.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "platform/tween/DisplayProperties.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/ClickableObject.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Model.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/ArcanelController.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/ArcanelModel.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile {

namespace props = platform::tween::displayProperties;
namespace ease = platform::tween::ease;

namespace {

// Missing parts are left out, so the base class receives a list without null entries, in the order
// heart, collect, text.
std::vector<std::shared_ptr<platform::display::DisplayObject>> partsOf(
    const std::shared_ptr<platform::display::TextField>& text,
    const std::shared_ptr<platform::display::Image>& heart,
    const std::shared_ptr<platform::display::MovieClip>& collect) {
    std::vector<std::shared_ptr<platform::display::DisplayObject>> parts;
    for (std::shared_ptr<platform::display::DisplayObject> p :
         {std::static_pointer_cast<platform::display::DisplayObject>(heart),
          std::static_pointer_cast<platform::display::DisplayObject>(collect),
          std::static_pointer_cast<platform::display::DisplayObject>(text)})
        if (p)
            parts.push_back(p);
    return parts;
}

}  // namespace

// The base is initialised before the members, so partsOf reads the three pointers before the moves
// empty them. The body below must use the members, not the parameters.
Outcome::Outcome(int id, std::shared_ptr<platform::display::TextField> text,
                 std::shared_ptr<platform::display::Image> heart,
                 std::shared_ptr<platform::display::MovieClip> collect)
    : slotGames::Outcome(id, ArcanelModel::instance(), ArcanelController::instance(),
                         partsOf(text, heart, collect)),
      text_(std::move(text)),
      heart_(std::move(heart)),
      collect_(std::move(collect)) {
    formatter_.setFractionalDigits(0);
    // Both turn and grow about their centres.
    for (std::shared_ptr<platform::display::DisplayObject> part :
         {std::static_pointer_cast<platform::display::DisplayObject>(heart_),
          std::static_pointer_cast<platform::display::DisplayObject>(collect_)})
        if (part) {
            // Dividing by the scale gives the size in the part's own units: a part 100 wide at
            // scale 0.5 is 200 wide unscaled, so its pivot lies at 100.
            part->setPivotX(part->width() / part->scaleX() / 2);
            part->setPivotY(part->height() / part->scaleY() / 2);
        }
}

void Outcome::hideParts() {
    if (text_)
        text_->setVisible(false);
    if (heart_)
        heart_->setVisible(false);
    if (collect_)
        collect_->setVisible(false);
}

void Outcome::update(GameEvent& event) {
    const std::string& type = event.type();
    if (type == GameEvent::SHOW_OUTCOME_START) {
        // An event without an object, or with one of another type, gives null here and is ignored
        // like an event for another id.
        auto* item = dynamic_cast<ClickableObject*>(event.object.get());
        if (!item || item->id() != id_)
            return;
        show();
        available = true;
        showOutcome(event.outcome, event.value, true);
        auto game = controller;
        // The delayed call holds the controller but only watches this view, so a view gone within
        // that second is not kept alive and reports nothing.
        std::weak_ptr<platform::display::DisplayObject> self = shared_from_this();
        if (game)
            game->later(1, [game, self] {
                if (!self.expired())
                    game->showOutcomeComplete();
            });
    } else if (type == GameEvent::RESUME_OUTCOME) {
        if (event.id != id_)
            return;
        show();
        // Re-shown without its pops, but a heart still pops to say it is held.
        showOutcome(event.outcome, event.value, false);
    } else if (type == GameEvent::SHOW_LEVEL) {
        if (!model)
            return;
        // The model lists ids separated by semicolons. With "4;7;9" the item with id 7 hides at
        // the second entry; entries that are no whole number are passed over.
        std::istringstream ids(model->bonusObject());
        for (std::string entry; std::getline(ids, entry, ';');) {
            const auto n = platform::core::wholeNumber(entry);
            if (n && *n == id_) {
                hide();
                break;
            }
        }
    }
}

// A BONUS splits on its value: 250 shows the text "250", while 0 or less shows the collect part.
// An outcome of any other name leaves all parts hidden.
void Outcome::showOutcome(const std::string& outcome, int value, bool pops) {
    hideParts();
    if (outcome == "ADVANCE")
        showText("ADVANCE\n" + formatter_.formatNumber(value), pops);
    else if (outcome == "SHIELD")
        showHeart(true);
    else if (outcome == "COLLECT")
        showCollect(pops);
    else if (outcome == "MULTIPLIER")
        showText("x " + formatter_.formatNumber(value), pops);
    else if (outcome == "BONUS" && value > 0)
        showText(formatter_.formatNumber(value), pops);
    else if (outcome == "BONUS")
        showCollect(pops);
}

void Outcome::showHeart(bool pops) {
    if (!heart_)
        return;
    heart_->setVisible(true);
    if (pops) {
        animate(heart_);
        animate(shared_from_this());
    }
}

void Outcome::showCollect(bool pops) {
    if (!collect_)
        return;
    collect_->setVisible(true);
    if (pops)
        animate(shared_from_this());
}

void Outcome::showText(const std::string& text, bool pops) {
    if (!text_)
        return;
    text_->setText(text);
    text_->setVisible(true);
    if (pops)
        animate(shared_from_this());
}

// The second tween starts after a delay of 1, so the object grows until 0.5 seconds, stays large
// until 1 and is back at 1.5. It is this view, not the object passed in, that moves to the end of
// its parent's children and so is drawn last.
void Outcome::animate(const std::shared_ptr<platform::display::DisplayObject>& object) {
    props::start(object, 0.5, {props::scale().to(2.5)}, &ease::sineOut);
    props::start(object, 0.5, {props::scale().to(1)}, &ease::sineOut, 1);
    if (auto* p = parent())
        p->setChildIndex(this, p->numChildren() - 1);
}

void Outcome::startProtectedAnim() {
    if (!heart_ || !collect_)
        return;
    auto m = model;
    heart_->setVisible(true);
    animate(shared_from_this());
    // At bonus level 6 the heart just stands there while the collect part fades; the falling heart
    // below is for the other levels.
    if (m && m->bonusLevel() == 6) {
        props::start(collect_, 0.5, {props::alpha().to(0)}, &ease::linear);
        return;
    }
    // The collect part first jumps up by 150 and the tween below lifts it as far again: from y 400
    // it starts at 250 and ends at 100.
    collect_->setY(collect_->y() - 150);
    // The start values for the tween below: the heart comes in transparent and three times its
    // size, then settles within a second.
    heart_->setAlpha(0);
    heart_->setScale(3);
    props::start(heart_, 1, {props::alpha().to(1), props::scale().to(1)}, &ease::linear);
    props::start(collect_, 0.5,
                 {props::y().to(collect_->y() - 150), props::alpha().to(0), props::scale().to(1.5)},
                 &ease::linear);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile
