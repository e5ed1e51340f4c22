/*
 * Turns numeric key codes into clicks on injected views. The button and selector mediators get
 * their view and the key service in the constructor and subscribe in initialize. For buttons,
 * onKeyCode asks routes, which decides by the view's concrete class, and then calls doClick;
 * selectors decide inside their listener. Nothing marks a code as used, so one code can click
 * several views.
 */
#include "vuvizodizav/slots/intern/view/KeyRoutingMediators.hpp"

#include "vuvizodizav/slots/intern/IKeyDownService.hpp"
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/view/IButtonClickable.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LabelButtons.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/PlayButtons.hpp"
#include "vuvizodizav/slots/intern/view/menu/selector/PlusMinusSelectors.hpp"

namespace vuvizodizav::slots::intern::view {

namespace b = menu::button;

IButtonClickableMediator::IButtonClickableMediator(platform::inject::Injector& in)
    : keys_(in.getInstance<IKeyDownService>()),
      view_(in.getInstance<IButtonClickable>()),
      freeSpins_(in.getInstance<model::freeSpin::FreeSpinAutoPlayModel>()),
      screen_(in.getInstance<model::ScreenModel>()) {}

void IButtonClickableMediator::initialize() {
    addListener(keys_->keyCodeSignal(), [this](std::uint32_t code) { onKeyCode(code); });
}

namespace {
// Drawn: the object and every ancestor visible.
bool shown(const platform::display::DisplayObject* object) {
    // A null object skips the loop and counts as shown.
    for (const auto* o = object; o; o = o->parent())
        if (!o->visible())
            return false;
    return true;
}
}  // namespace

// Static and fed with plain flags, so the decision needs no mediator. The tests run in order: a
// disabled view refuses every code, and "66" is settled before visibility is looked at.
bool IButtonClickableMediator::routes(const std::string& code, const IButtonClickable& view,
                                      bool enabled, bool overlayOn, bool freeSpinTriggered) {
    if (!enabled)
        return false;
    const auto* object = dynamic_cast<const platform::display::DisplayObject*>(&view);
    const bool panelControl = dynamic_cast<const b::BaseButton*>(&view) != nullptr;
    // The paytable key also reaches the paytable button of the closed settings panel.
    if (code == "66")
        return dynamic_cast<const b::InfoMenuButton*>(&view) != nullptr;
    // Only panel buttons must be drawn to react; other views pass whatever their visibility.
    if (panelControl && !shown(object))
        return false;
    if (code == "32") {
        // Decided before the overlay test, so an overlay doesn't block the continue button; a
        // triggered free spin does.
        if (dynamic_cast<const b::ContinueButton*>(&view))
            return !freeSpinTriggered;
        return !overlayOn && (dynamic_cast<const b::SpinButton*>(&view) ||
                              dynamic_cast<const b::StopButton*>(&view) ||
                              dynamic_cast<const b::CollectButton*>(&view));
    }
    // The paytable screen pages and closes itself.
    if (code == "37" || code == "39" || code == "73")
        return !panelControl;
    // Two buttons share the MenuButton class, so the object's name tells which one the code is
    // for.
    if (code == "107")
        return dynamic_cast<const b::MenuButton*>(&view) && object->name() == "showMenu";
    if (code == "109")
        return dynamic_cast<const b::MenuButton*>(&view) && object->name() == "hideMenu";
    return false;
}

void IButtonClickableMediator::onKeyCode(std::uint32_t code) {
    // State is read afresh for each key, so a view disabled since the last key no longer reacts.
    const bool enabled = view_->isEnabled();
    const std::string text = std::to_string(code);
    // "32" reaches doClick as an empty key, the same as its default argument; other codes are
    // passed on as text, such as "37".
    if (routes(text, *view_, enabled, screen_->newLevelNotificationOn(),
               freeSpins_->freeSpinTriggered()))
        view_->doClick(text == "32" ? std::string() : text);
}

ISelectorClickableMediator::ISelectorClickableMediator(platform::inject::Injector& in)
    : keys_(in.getInstance<IKeyDownService>()), view_(in.getInstance<ISelectorClickable>()) {}

void ISelectorClickableMediator::initialize() {
    // The listener holds the view weakly and doesn't capture this: it neither keeps the selector
    // alive nor depends on the mediator, and once the view is gone it does nothing.
    std::weak_ptr<ISelectorClickable> weak = view_;
    // Kept for the game's life, as the selectors are.
    keys_->keyCodeSignal().add([weak](std::uint32_t code) {
        auto view = weak.lock();
        if (!view)
            return;
        const std::string text = std::to_string(code);
        if (dynamic_cast<menu::selector::BetSelector*>(view.get())) {
            if (!view->isEnabled())
                return;
            if (text == "39")
                view->doClickPlus();
            else if (text == "37")
                view->doClickMinus();
        } else if (dynamic_cast<menu::selector::LinesSelector*>(view.get())) {
            if (!view->isEnabled())
                return;
            // Lines step on "38" and "40", bets on "39" and "37", so one key never moves both
            // selectors.
            if (text == "38")
                view->doClickPlus();
            else if (text == "40")
                view->doClickMinus();
        }
    });
}

// Only resolves its two dependencies; it overrides no initialize and adds no listener.
IHideableUIMediator::IHideableUIMediator(platform::inject::Injector& in)
    : keys_(in.getInstance<IKeyDownService>()), view_(in.getInstance<IHideableUI>()) {}

}  // namespace vuvizodizav::slots::intern::view
