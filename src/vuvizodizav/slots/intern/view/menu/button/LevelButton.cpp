/*
 * Lays out a level meter and swaps its icon for the level number for a while. init adds the parts
 * but leaves the layout to the bar's initialised signal, since positions and the final width
 * depend on the bar's size. The normal and the mini layout differ in their offsets, and in both
 * the number lies over the icon, so that one can stand in for the other.
 */
#include "vuvizodizav/slots/intern/view/menu/button/LevelButton.hpp"

#include <string>

#include "platform/core/Scheduler.hpp"

namespace vuvizodizav::slots::intern::view::menu::button {

namespace display = platform::display;

void LevelButton::init(std::shared_ptr<Background> background, bool useIcon) {
    setUseIcon(useIcon);
    setBackground(std::move(background));
    if (this->background())
        addChildAt(this->background(), 0);
    number_ = std::make_shared<display::TextField>(1.f, 1.f, "5", "bitmapFont", 18.f, 0xFFFFFF);
    number_->setAutoScale(true);
    number_->setVisible(false);
    number_->setHAlign(display::text::HAlign::Center);
    number_->setVAlign(display::text::VAlign::Center);
    bar_ = std::make_shared<ProgressBar>();
    bar_->setName(name());
    barReady_ = bar_->initialised().add([this] {
        // mini_ is read when the bar reports ready, so setIsMiniButton may come after init but
        // must come before that.
        if (mini_)
            repositionItemsMini();
        else
            repositionItems();
        setIsInitialised(true);
    });
    addChild(bar_);
    addChild(number_);
}

void LevelButton::repositionItems() {
    // Starting from the minimum width each time keeps the 5 added at the end from piling up over
    // repeated layouts. With an icon 30 wide, the bar goes to 10 + 30 + 11 = 51.
    setBackgroundWidth(minWidth());
    if (useIcon() && icon()) {
        auto& i = *icon();
        i.setX(10);
        i.setY(float(halfShift(height() - i.height())));
        if (number_) {
            number_->setWidth(i.width() + 10);
            number_->setHeight(i.height());
            number_->setX(i.x() - 6);
            number_->setY(i.y() - 2);
        }
        if (bar_) {
            bar_->setX(i.x() + i.width() + 11);
            bar_->setY(5);
        }
    } else if (bar_) {
        bar_->setX(float(halfShift(width() - bar_->width())));
        bar_->setY(float(halfShift(height() - bar_->height())));
    }
    setBackgroundWidth(width() + 5);
    setPivot();
}

// Takes the steps of the normal layout with tighter gaps: an icon 20 wide puts the bar at 10 + 20
// + 5 = 35.
void LevelButton::repositionItemsMini() {
    setBackgroundWidth(minWidth());
    if (useIcon() && icon()) {
        auto& i = *icon();
        i.setX(10);
        i.setY(3.5f);
        if (number_) {
            number_->setX(9);
            number_->setY(i.y() + (i.height() - number_->height()) / 2 - 2);
            number_->setHeight(i.height());
            number_->setWidth(i.width() + 4);
        }
        if (bar_) {
            bar_->setX(i.x() + i.width() + 5);
            bar_->setY(3.5f);
        }
    } else if (bar_) {
        bar_->setX(float(halfShift(width() - bar_->width())));
        bar_->setY(float(halfShift(height() - bar_->height())));
    }
    setBackgroundWidth(width() + 3.5);
    setPivot();
}

void LevelButton::updateTextField(double level) {
    if (number_)
        number_->setText(std::to_string(std::int64_t(level)));
}

void LevelButton::toggleIconWithLevel() {
    tweenIcon_ = true;
    if (icon())
        icon()->setVisible(false);
    if (number_)
        number_->setVisible(true);
    // The button may be gone when the 2500 ms are over, so the callback holds it weakly.
    std::weak_ptr<display::DisplayObject> weak = weak_from_this();
    platform::core::Timebase::scheduler().setTimeout(std::int64_t(kToggleSeconds * 1000), [weak] {
        auto self = std::static_pointer_cast<LevelButton>(weak.lock());
        if (!self)
            return;
        self->tweenIcon_ = false;
        if (self->icon())
            self->icon()->setVisible(true);
        if (self->number_)
            self->number_->setVisible(false);
    });
}

void PlayerLevelButton::changeColorBar(std::uint32_t colour) {
    auto bar = progressBar();
    if (!bar)
        return;
    if (bar->progressBar())
        bar->progressBar()->setColor(colour);
    // Keeps the bar 3.5 above the lower edge: height 40 and bar height 12 give 24.5. Both layouts
    // set this position again, so call this after them.
    bar->setY(float(height() - bar->height() - 3.5));
}

}  // namespace vuvizodizav::slots::intern::view::menu::button
