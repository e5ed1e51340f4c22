/*
 * Builds the row of minus sign, value and plus sign, and the tappable button it sits on. Setting
 * any of the click signals attaches one shared touch listener, which turns a single lifted finger
 * into onClick; the selector's override then picks a side by the tap's position. Each change of
 * value lays the row out again, and the layout stretches the background to fit. Splitters and font
 * size belong before initialize, which attaches the parts and positions them.
 */
#include "vuvizodizav/slots/intern/view/menu/selector/PlusMinusSelectors.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Touch.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/BaseButton.hpp"

namespace vuvizodizav::slots::intern::view::menu::button {

namespace display = platform::display;

namespace {
std::shared_ptr<display::TextField> selectorText(const std::string& text, float w, float h,
                                                 float size) {
    auto t = std::make_shared<display::TextField>(w, h, text, "bitmapFont", size, 0xFFFFFF);
    t->setAutoSize(display::text::AutoSize::Both);
    t->setTouchable(false);
    return t;
}
}  // namespace

OldBaseButton::OldBaseButton(bool useIcon, bool useDefaultBackground)
    : useIcon_(useIcon), useDefaultBackground_(useDefaultBackground) {
    labelField_ = selectorText("", 30, 30, 16);
}

void OldBaseButton::init() {
    if (background_)
        addChildAt(background_, 0);
    addChild(labelField_);
    setActive(active_);
}

void OldBaseButton::destroy() {
    labelField_->removeFromParent();
    if (background_)
        background_->removeFromParent();
}

void OldBaseButton::setLabel(const std::string& text) {
    if (text == label_)
        return;
    label_ = text;
    labelField_->setText(text);
    if (labelField_->width() + 10 > minWidth_)
        stretchBackground(labelField_->width() + 10);
}

void OldBaseButton::setBackground(std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background> b) {
    if (b == background_)
        return;
    if (background_)
        background_->removeFromParent();
    background_ = std::move(b);
    if (background_)
        addChildAt(background_, 0);
}

// Widths below minWidth_ are ignored rather than clamped, so the background keeps its last size.
// The pivot depends on the width and is therefore recomputed after the stretch.
void OldBaseButton::stretchBackground(double width) {
    if (!background_ || width < minWidth_)
        return;
    background_->scaleNewBackground(width);
    setPivot();
}

// With "right" the pivot is the full width, so the button's x marks its right edge and a wider
// background grows leftwards.
void OldBaseButton::setPivot() {
    if (hAlign_ == "center")
        setPivotX(float(halfShift(this->width())));
    else if (hAlign_ == "right")
        setPivotX(this->width());
}

void OldBaseButton::setHAlign(std::string v) {
    hAlign_ = std::move(v);
    setPivot();
}

void OldBaseButton::setClickedSignal(std::shared_ptr<platform::signals::Signal<>> s) {
    clickedSignal_ = std::move(s);
    listen();
    // When active_ is true, this also undoes the disabling done by onClick, unless the button is
    // locked.
    setActive(active_);
}

void OldBaseButton::listen() {
    if (touch_.connected())
        return;
    touch_ = addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& e) {
        auto* touches = dynamic_cast<display::TouchEvent*>(&e);
        // Counts only an event carrying exactly one touch, so lifting one of several fingers does
        // not click.
        if (touches && touches->touches().size() == 1 &&
            touches->touches().front().phase == display::TouchPhase::ENDED)
            onClick(touches->touches().front());
    });
}

void OldBaseButton::setActive(bool v) {
    if (locked_)
        return;
    active_ = v;
    setEnabled(v);
    setAlpha(v ? 1.f : 0.5f);
}

void OldBaseButton::setEnabled(bool v) {
    if (locked_)
        return;
    enabled_ = v;
    setTouchable(v);
}

void OldBaseButton::onClick(const display::Touch&) {
    if (clickedSignal_)
        clickedSignal_->dispatch();
    // Disabled after the dispatch, so a handler that enables the button during the signal is
    // overruled; it has to be enabled again later.
    setEnabled(false);
}

}  // namespace vuvizodizav::slots::intern::view::menu::button

namespace vuvizodizav::slots::intern::view::menu::selector {

namespace display = platform::display;

BaseSelector::BaseSelector() {
    valueField_ = button::selectorText("0", 30, 30, 16);
    minusField_ = button::selectorText("-", 34, 30, 16);
    plusField_ = button::selectorText("+", 34, 30, 16);
}

void BaseSelector::initialize() {
    addChild(minusField_);
    if (splitter_)
        addChild(splitter_);
    addChild(valueField_);
    if (splitter2_)
        addChild(splitter2_);
    addChild(plusField_);
    layoutRow();
}

void BaseSelector::setSelectedValue(const std::string& text) {
    value_ = text;
    valueField_->setText(text);
    if (valueField_->width() < 32) {
        valueField_->setAutoSize(display::text::AutoSize::Vertical);
        valueField_->setWidth(32);
    } else {
        valueField_->setAutoSize(display::text::AutoSize::Both);
    }
    layoutRow();
}

void BaseSelector::setFontSize(double size) {
    for (auto* t : {valueField_.get(), minusField_.get(), plusField_.get()})
        t->setFontSize(float(size));
}

void BaseSelector::setClickedPlusSignal(std::shared_ptr<platform::signals::Signal<>> s) {
    plus_ = std::move(s);
    listen();
    setActive(active());
}

void BaseSelector::setClickedMinusSignal(std::shared_ptr<platform::signals::Signal<>> s) {
    minus_ = std::move(s);
    listen();
    setActive(active());
}

// Mirrors the plus sign against the minus sign around the value. With selectorWidth_ 20, font size
// 16 and fields 10, 32 and 12 wide, the minus sits at 5, the first splitter at 20, the value at
// 25, the second splitter at 61 and the plus at 65; the row ends at 82, again 5 beyond the plus.
void BaseSelector::layoutRow() {
    const double s = selectorWidth_;
    const double g = valueField_->fontSize() / 4;
    const double minusX = std::floor((s - minusField_->width()) / 2);
    minusField_->setX(float(minusX));
    if (splitter_) {
        splitter_->setWidth(1);
        splitter_->setX(float(s));
    }
    valueField_->setX(float(s + 1 + g));
    const double second = valueField_->x() + valueField_->width() + g;
    if (splitter2_) {
        splitter2_->setWidth(1);
        splitter2_->setX(float(second));
    }
    plusField_->setX(float(second + 1 + s - minusX - plusField_->width()));
    stretchBackground(second + 1 + s);
}

void BaseSelector::onClick(const display::Touch& touch) {
    const auto local = touch.getLocation(this);
    if (local.x < float(std::int32_t(width()) >> 1)) {
        if (minus_)
            minus_->dispatch();
    } else if (plus_) {
        plus_->dispatch();
    }
    // The base handler disables the selector after its signal, so without a clickedSignal_ the row
    // stays enabled and can be tapped repeatedly.
    if (clickedSignal_)
        OldBaseButton::onClick(touch);
}

}  // namespace vuvizodizav::slots::intern::view::menu::selector
