/*
 * Slides a settings panel over the game and back, and sorts controls and texts between that panel
 * and the main one. The panel hangs on the menu's parent as a sibling, and both menu buttons share
 * one click signal whose listener here toggles it. Vertical slides open and close the panel,
 * horizontal ones move it aside and back, and both go through one helper that reports busy at the
 * start and idle at the end. The menu button must exist before the menu joins the stage, since
 * joining is what adds it.
 */
#include "vuvizodizav/slots/intern/view/menu/SlotsMenu.hpp"

#include <cstdlib>

#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Touch.hpp"
#include "vuvizodizav/slots/intern/view/menu/PanelTweens.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/ButtonName.hpp"

namespace vuvizodizav::slots::intern::view::menu {

namespace display = platform::display;
using button::halfShift;
using button::enums::ButtonName;

namespace {
constexpr double kSlideSeconds = 0.7;
constexpr double kInfoSlideSeconds = 1.0;

// Reads the leading number of a layout text: "12.5" gives 12.5, while an empty text or one that
// doesn't start with a number gives 0.
double number(const std::string& text) {
    return text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr);
}
}  // namespace

HideableMenu::HideableMenu() {
    touch_ = addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& e) {
        e.stopImmediatePropagation();
        // The main panel and the UI root never hear it, but the stage's screen-wide listeners
        // do: the swipes that close the panel, the wake from the idle frame rate.
        auto* touches = dynamic_cast<display::TouchEvent*>(&e);
        // The original event is stopped by now, so a fresh one carrying the same touches is
        // dispatched on the stage itself. Off the stage nothing is forwarded.
        if (auto* on = stage(); touches && on) {
            display::TouchEvent forwarded(touches->touches());
            on->dispatchEvent(forwarded);
        }
    });
}

SlotsMenu::SlotsMenu() {
    setName("SlotsMenu");
    hideable_ = std::make_shared<HideableMenu>();
    hideable_->setVisible(false);
    stageJoin_ = addEventListener(display::DisplayEvents::ADDED_TO_STAGE,
                                  [this](platform::core::Event&) { onAddedToStage(); });
}

void SlotsMenu::initializeButtonForMenu() {
    showMenu_ = std::make_shared<button::MenuButton>();
    showMenu_->setName(ButtonName::SHOW_MENU_BUTTON);
    showMenu_->setFontSize(23);
    showMenu_->setClickedSignal(menuButtonClicked_);
    // The panel toggles before anyone else hears the click.
    toggle_ = menuButtonClicked_->add([this](bool) { toggle(); });
}

void SlotsMenu::onAddedToStage() {
    // Runs once: joining the stage again neither measures it anew nor moves the panel, which might
    // be open by then.
    if (joined_ || !stage())
        return;
    joined_ = true;
    stageWidth_ = stage()->stageWidth();
    stageHeight_ = stage()->stageHeight();
    // Parks the panel one full stage height down, just below the visible area, where hide() also
    // sends it.
    hideable_->setY(stageHeight_);
    if (showMenu_)
        addChildAt(showMenu_, 0);
}

void SlotsMenu::initializeHideableSprite() {
    // Added to the menu's parent, so the panel doesn't move or fade with the menu. Without a
    // parent nothing happens, so the menu has to be added first.
    if (auto* p = parent())
        p->addChild(hideable_);
}

std::shared_ptr<display::DisplayObject> SlotsMenu::addChild(
    std::shared_ptr<display::DisplayObject> child) {
    // The hidden flag is read at the moment of adding, so it must be set before. Children that are
    // not panel buttons always stay here, on top of the others.
    auto control = std::dynamic_pointer_cast<button::BaseButton>(child);
    if (control && control->hidden())
        return hideable_->addChild(child);
    return addChildAt(child, numChildren());
}

std::shared_ptr<display::DisplayObject> SlotsMenu::removeChild(
    const std::shared_ptr<display::DisplayObject>& child) {
    auto control = std::dynamic_pointer_cast<button::BaseButton>(child);
    if (control && control->hidden())
        return hideable_->removeChild(child.get());
    return Sprite::removeChild(child.get());
}

void SlotsMenu::setHideableBackground(std::shared_ptr<display::DisplayObject> background) {
    hideableBackground_ = std::move(background);
    if (hideableBackground_)
        hideable_->addChildAt(hideableBackground_, 0);
}

void SlotsMenu::initializeButtonsForHideableMenu() {
    hideMenu_ = std::make_shared<button::MenuButton>();
    hideMenu_->setName(ButtonName::HIDE_MENU_BUTTON);
    hideMenu_->setFontSize(23);
    hideMenu_->setClickedSignal(menuButtonClicked_);
    hideable_->addChild(hideMenu_);
    initializeHideMenuButtons.dispatch();
}

void SlotsMenu::createHomeButton(std::shared_ptr<display::Image> left,
                                 std::shared_ptr<display::Image> middle,
                                 std::shared_ptr<display::Image> right,
                                 std::shared_ptr<display::Image> icon) {
    // Halved before anything is measured, because the bar's width and the icon's place come from
    // the scaled sizes: an icon 80 wide becomes 40 and asks for a bar of 60.
    for (auto* image : {left.get(), middle.get(), right.get(), icon.get()})
        if (image)
            image->setScale(0.5f);
    home_ = std::make_shared<kx7::zorvek::scale3Image::Scale3Background>(left, middle, right);
    home_->scaleNewBackground(icon->width() + 20);
    home_->setX(3);
    home_->setY(3);
    homeIcon_ = std::move(icon);
    // The icon lies over the bar, and the listener is on the bar: a touchable icon would catch the
    // touches meant for it.
    homeIcon_->setTouchable(false);
    homeIcon_->setX(float(3 + halfShift(home_->width() - homeIcon_->width())));
    homeIcon_->setY(float(3 + halfShift(home_->height() - homeIcon_->height())));
    addChild(home_);
    addChild(homeIcon_);
    homeTouch_ =
        home_->addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& e) {
            auto* touches = dynamic_cast<display::TouchEvent*>(&e);
            if (touches && !touches->touches().empty() &&
                touches->touches().front().phase == display::TouchPhase::ENDED)
                homeButtonClicked.dispatch();
        });
}

void SlotsMenu::setMenuTextVO(const std::vector<model::vo::MenuTextVO>& texts) {
    for (const auto& record : texts) {
        auto field = std::make_shared<display::TextField>(10.f, 30.f, record.text(), "bitmapFont",
                                                          23.f, 0xFFFFFF);
        field->setAutoSize(display::text::AutoSize::Horizontal);
        field->setName(record.name());
        field->setY(float(number(record.y())));
        if (record.hAlign() == "center")
            field->setHAlign(display::text::HAlign::Center);
        else if (record.hAlign() == "right")
            field->setHAlign(display::text::HAlign::Right);
        // The pivot depends on the measured width, so the text and auto-size are set before. With
        // "right", x 300 and a width of 80, the text covers 220 to 300.
        if (record.pivotX() == "center")
            field->setPivotX(float(halfShift(field->width())));
        else if (record.pivotX() == "right")
            field->setPivotX(field->width());
        // addChild() sorts only panel buttons, so a hidden text has to be sent to the settings
        // panel here.
        if (record.hidden() == "true")
            hideable_->addChild(field);
        else
            addChild(field);
        field->setX(float(number(record.x())));
    }
}

void SlotsMenu::toggle() {
    if (showed_)
        hide();
    else
        show();
}

std::function<void()> SlotsMenu::slideEnded(bool away) {
    // The tween may outlive the menu, so its callback holds a weak pointer and does nothing once
    // the menu is gone.
    std::weak_ptr<display::DisplayObject> weak = weak_from_this();
    return [weak, away] {
        auto self = std::static_pointer_cast<SlotsMenu>(weak.lock());
        if (!self)
            return;
        self->slide_.idle(self->idleable_);
        if (!away)
            return;
        // Hidden before the signal goes out, so listeners find the panel already invisible.
        self->hideable_->setVisible(false);
        self->hideableMenuVisibleSignal.dispatch();
    };
}

void SlotsMenu::slide(double seconds, const tweens::Change& to, bool away) {
    // A slide that replaces one still running ends it: one busy notice covers both.
    slide_.busy(idleable_);
    tweens::start(hideable_, seconds, {to})->onComplete(slideEnded(away));
}

void SlotsMenu::show() {
    if (showed_)
        return;
    hideable_->setVisible(true);
    // The flag flips as the slide starts, not when it ends, so a click during the slide already
    // asks for the opposite direction.
    showed_ = true;
    slide(kSlideSeconds, tweens::y().to(0), false);
}

void SlotsMenu::hide() {
    if (!showed_)
        return;
    showed_ = false;
    slide(kSlideSeconds, tweens::y().to(stageHeight_), true);
}

void SlotsMenu::showInfo() {
    if (infoshowed_)
        return;
    infoshowed_ = true;
    // Only x changes: on a stage 480 wide the panel goes to -480. Its y and showed_ stay as they
    // are, so hideInfo() brings it back open or closed as it was.
    slide(kInfoSlideSeconds, tweens::x().to(-stageWidth_), true);
}

void SlotsMenu::hideInfo() {
    if (!infoshowed_)
        return;
    // The slide aside ended by hiding the panel, so it has to be made visible before it moves
    // back.
    hideable_->setVisible(true);
    infoshowed_ = false;
    slide(kInfoSlideSeconds, tweens::x().to(0), false);
}

void SlotsMenu::disableHomeButton() {
    if (!home_)
        return;
    home_->setAlpha(0.5f);
    homeIcon_->setAlpha(0.5f);
    home_->setTouchable(false);
}

void SlotsMenu::enableHomeButton() {
    if (!home_)
        return;
    home_->setAlpha(1.f);
    homeIcon_->setAlpha(1.f);
    home_->setTouchable(true);
}

void SlotsMenu::init() {
    // Puts the background back at the bottom if it has left the panel; otherwise the call changes
    // nothing, so it can be repeated.
    if (hideableBackground_ && !hideable_->contains(hideableBackground_.get()))
        hideable_->addChildAt(hideableBackground_, 0);
}

}  // namespace vuvizodizav::slots::intern::view::menu

namespace vuvizodizav::slots::intern::view::menu::button {

// The opening button is a direct child of the menu. The closing one sits in the settings panel, a
// sibling of the menu, so the menu is looked up there by the name its constructor sets.
SlotsMenu* MenuButton::panel() const {
    auto* p = parent();
    if (auto* menu = dynamic_cast<SlotsMenu*>(p))
        return menu;
    if (p && p->parent())
        return dynamic_cast<SlotsMenu*>(p->parent()->getChildByName("SlotsMenu").get());
    return nullptr;
}

void MenuButton::dispatchClick() {
    auto signal = std::dynamic_pointer_cast<platform::signals::Signal<bool>>(clickedSignal());
    if (!signal)
        return;
    auto* menu = panel();
    // The value is read before the dispatch, so listeners get the state before the click: false
    // means the panel was closed and is now opening. Outside a menu it is false as well.
    signal->dispatch(menu ? menu->showed() : false);
}

}  // namespace vuvizodizav::slots::intern::view::menu::button
