/*
 * Shows a column of numbers in a clipped window that can be dragged, thrown and tapped. A touch
 * stops the running throw, moves the list while recording two position samples, and on release
 * turns them into a velocity that decides where the list comes to rest. A release near the
 * starting point also selects the row under the finger. Selection is kept as indexes into rows_,
 * while positions_ maps a number's text to its index. initTextures has to run first, because it
 * creates the list and sets the sizes.
 */
#include "vuvizodizav/slots/intern/view/menu/selector/ScrollableNumberSelector.hpp"

#include <cmath>
#include <cstdlib>

#include "platform/core/Scheduler.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/tween/Throw.hpp"
#include "vuvizodizav/slots/intern/view/menu/PanelTweens.hpp"

namespace vuvizodizav::slots::intern::view::menu::selector {

namespace display = platform::display;
namespace tween = platform::tween;

namespace {
constexpr std::int64_t kSampleMs = 50;
constexpr double kMinReleaseSeconds = 0.03;
constexpr double kResistance = 1000;
constexpr double kTopResistance = 500;
constexpr double kMinThrowSeconds = 0.3;
constexpr double kMaxThrowSeconds = 10;
constexpr double kPulseSeconds = 0.5;
constexpr double kPulseScale = 1.2;

tween::ThrowSettings throwSettings(double resistance) {
    return tween::ThrowSettings{resistance, kMinThrowSeconds, kMaxThrowSeconds};
}

// Distance a quintic ease-out started at velocity covers in the given time.
double quinticDistance(double velocity, double seconds) {
    // A quintic ease-out starts at five times its average speed, hence the fifth: 1000 px/s over 1
    // s covers 200 px.
    return velocity * seconds / 5.0;
}
}  // namespace

ScrollableNumberSelector::ScrollableNumberSelector() {
    setUseIcon(false);
    setUseDefaultBackground(false);
}

std::int64_t ScrollableNumberSelector::now() {
    return platform::core::Timebase::scheduler().nowMs();
}

void ScrollableNumberSelector::initTextures(double width, double height, double itemHeight,
                                            std::string fontName, double fontSize,
                                            const std::vector<std::string>& numbers,
                                            Pieces pieces) {
    componentWidth_ = width;
    componentHeight_ = height;
    itemHeight_ = itemHeight;
    fontName_ = std::move(fontName);
    fontSize_ = fontSize;
    touch_ = addEventListener(display::DisplayEvents::TOUCH,
                              [this](platform::core::Event& e) { onTouch(e); });
    setClipRect(display::Rect{0, 0, float(width), float(height)});
    if (!list_) {
        list_ = std::make_shared<display::Sprite>();
        addChild(list_);
    }
    addNumbers(numbers);
    if (bg_) {
        bg_->removeFromParent();
        bg_->dispose();
    }
    // Taller than the window by one row; the clip shows the top.
    bg_ = std::make_shared<kx7::zorvek::scale9image::Scale9Image>(std::move(pieces),
                                                                  "ScrollableSelectorBG");
    bg_->setWidth(float(width));
    bg_->setHeight(float(height + itemHeight));
    addChildAt(bg_, getChildIndex(list_.get()));
    initialised_ = true;
}

std::shared_ptr<display::TextField> ScrollableNumberSelector::makeRow(
    const std::string& text) const {
    auto row = std::make_shared<display::TextField>(5.f, float(itemHeight_), text, fontName_,
                                                    float(fontSize_), 0xFFFFFF);
    row->setVAlign(display::text::VAlign::Center);
    row->setAutoSize(display::text::AutoSize::Horizontal);
    row->setTouchable(false);
    centreRow(*row);
    return row;
}

void ScrollableNumberSelector::centreRow(display::TextField& row) const {
    row.setPivotX(float(button::halfShift(row.width())));
    row.setX(float(std::int32_t(componentWidth_ / 2)));
}

void ScrollableNumberSelector::addNumbers(const std::vector<std::string>& numbers) {
    rows_.clear();
    positions_.clear();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        rows_.push_back(makeRow(numbers[i]));
        positions_[numbers[i]] = int(i);
    }
    positionDisplayObjects();
}

void ScrollableNumberSelector::positionDisplayObjects() {
    if (!list_)
        return;
    list_->removeChildren();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->setY(float(double(i) * itemHeight_));
        list_->addChild(rows_[i]);
    }
    const double height = list_->height();
    // A list shorter than the window counts as window height, so the overlap is 0 and there is
    // nothing to scroll. Ten rows of 30 in a window of 150 give an overlap of 150, and the list
    // rests between 0 and -150.
    scrollContainerHeight_ = height >= componentHeight_ ? height : componentHeight_;
    yOverlap_ = scrollContainerHeight_ - componentHeight_;
    setPivot();
}

void ScrollableNumberSelector::onTouch(platform::core::Event& event) {
    auto* touches = dynamic_cast<display::TouchEvent*>(&event);
    if (!touches || touches->touches().empty() || !list_)
        return;
    const auto& touch = touches->touches().front();
    switch (touch.phase) {
        case display::TouchPhase::BEGAN:
            touchBegan(touch);
            break;
        case display::TouchPhase::MOVED:
            touchMoved(touch);
            break;
        case display::TouchPhase::ENDED:
            touchEnded(touch);
            break;
        default:
            break;
    }
}

void ScrollableNumberSelector::touchBegan(const display::Touch& touch) {
    tween::TweenEngine::shared().killTweensOf(list_.get());
    y1_ = y2_ = list_->y();
    t1_ = t2_ = now();
    // Keeping the grip distance stops the list from jumping to the finger: pressed at 400 with the
    // list at -60 it is 460, so a move to 380 asks for -80.
    yOffset_ = touch.globalY - list_->y();
    startingTouchY_ = touch.globalY;
}

void ScrollableNumberSelector::touchMoved(const display::Touch& touch) {
    const double target = touch.globalY - yOffset_;
    // With an overlap of 150, a target of -170 is 20 too far and gives (-170 - 150) / 2 = -160, 10
    // beyond the end.
    double offset = target;
    // Beyond either end the list follows the finger at half speed.
    if (target > 0)
        offset = target / 2;
    else if (target < -yOverlap_)
        offset = (target - yOverlap_) / 2;
    list_->setY(float(offset));
    const auto t = now();
    // The samples shift only once the older one is more than 50 ms old, so the release velocity
    // spans a stretch of movement rather than the last event alone.
    if (t - t2_ > kSampleMs) {
        y2_ = y1_;
        t2_ = t1_;
        y1_ = offset;
        t1_ = t;
    }
}

// Passing the target as both bounds leaves only the duration to be predicted; the tween itself
// goes to the target with the quintic curve that quinticDistance assumes.
void ScrollableNumberSelector::throwTo(double target, double velocity, double resistance) {
    const auto landing =
        tween::predictThrow(list_->y(), velocity, target, target, throwSettings(resistance));
    tweens::start(list_, landing.seconds, {tweens::y().to(target)}, &tween::ease::quintOut);
}

void ScrollableNumberSelector::touchEnded(const display::Touch& touch) {
    double dt = double(now() - t2_) / 1000.0;
    // The floor keeps a release right after a sample from dividing by almost nothing: 12 px in 10
    // ms count as 400 px/s, not 1200.
    if (dt <= kMinReleaseSeconds)
        dt = kMinReleaseSeconds;
    const double offset = list_->y();
    const double velocity = (offset - y2_) / dt;
    const double glide =
        tween::predictThrow(offset, velocity, -yOverlap_, 0, throwSettings(kResistance)).seconds;
    const double predicted = offset + quinticDistance(velocity, glide);
    if (predicted >= 0) {
        throwTo(0, velocity, kTopResistance);
    } else if (predicted + scrollContainerHeight_ < componentHeight_) {
        throwTo(-yOverlap_, velocity, kResistance);
    } else {
        // The row whose upper half holds the predicted offset comes to rest at the top.
        const double half = std::floor(itemHeight_ / 2);
        // With rows of 30 and a predicted offset of -50, 50 is not below 15 or 45 but is below 75,
        // so row 2 is chosen and the list lands at -60.
        std::size_t k = 0;
        while (k + 1 < rows_.size() && !(-predicted < half + double(k) * itemHeight_))
            ++k;
        const double rowY = rows_.empty() ? 0 : double(k) * itemHeight_;
        throwTo(-rowY, velocity, kResistance);
    }
    const double d = startingTouchY_ - touch.globalY;
    // A finger that ends less than about half a row from its start counts as a tap; the throw
    // above has been started either way.
    if (std::floor(-itemHeight_ / 2) < d && d < std::floor(itemHeight_ / 2)) {
        const auto local = touch.getLocation(list_.get());
        const int index = int(std::floor(local.y / itemHeight_));
        if (index >= 0 && index < int(rows_.size()))
            select(index);
    }
}

// Expects an index inside rows_. Dimmed rows are refused, which is how
// updateOpacityBetSelectorScrollable bars values above its maximum.
void ScrollableNumberSelector::select(int index) {
    if (index == selected_ || rows_[std::size_t(index)]->alpha() < 1)
        return;
    previous_ = selected_ >= 0 ? selected_ : 0;
    selected_ = index;
    // The indexes change before the dispatch, so a handler can read the new value or call
    // revertSelection; animateSelection then works from whatever the fields hold.
    numberSelected_.dispatch();
    animateSelection();
}

// Swaps the two indexes without dispatching, so undoing a choice does not announce another. A
// second call swaps them back.
void ScrollableNumberSelector::revertSelection() {
    if (selected_ < 0 || selected_ == previous_)
        return;
    std::swap(selected_, previous_);
    animateSelection();
}

void ScrollableNumberSelector::animateSelection() {
    if (selected_ < 0)
        return;
    if (std::size_t(previous_) < rows_.size()) {
        auto& prev = rows_[std::size_t(previous_)];
        tweens::start(prev, kPulseSeconds,
                      {tweens::y().to(double(previous_) * itemHeight_), tweens::scale().to(1)});
    }
    auto& row = rows_[std::size_t(selected_)];
    row->setY(float(double(selected_) * itemHeight_));
    // Only the pivot's x is set on a row, so it is raised by half its growth to swell around its
    // middle: height 30 grows by 6 and rises 3.
    const double lift = std::floor((kPulseScale * itemHeight_ - itemHeight_) / 2);
    auto pulse = platform::tween::Tween::create(
        std::static_pointer_cast<display::DisplayObject>(row), kPulseSeconds,
        {tweens::y().to(row->y() - lift), tweens::scale().to(kPulseScale)});
    pulse->ease(&tween::ease::cubicInOut).repeat(-1).yoyo(true);
    tween::TweenEngine::shared().start(pulse);
}

void ScrollableNumberSelector::setSelectedValue(const std::string& value) {
    int index = -1;
    if (auto it = positions_.find(value); it != positions_.end()) {
        index = it->second;
    } else {
        // The greatest listed value below it.
        const double wanted = std::trunc(std::strtod(value.c_str(), nullptr));
        double best = 0;
        for (const auto& [text, row] : positions_) {
            const double n = std::strtod(text.c_str(), nullptr);
            // The index test lets the first candidate in whatever its value, so no order of the
            // map is needed. Of 10, 25 and 50, a wanted 30 settles on 25.
            if (n < wanted && (index < 0 || n > best)) {
                best = n;
                index = row;
            }
        }
    }
    if (index < 0)
        return;
    select(index);
    double offset = -(double(index) * itemHeight_);
    if (offset + scrollContainerHeight_ < componentHeight_)
        offset = componentHeight_ - scrollContainerHeight_;
    // A throw still running would overwrite the new position.
    tween::TweenEngine::shared().killTweensOf(list_.get());
    list_->setY(float(offset));
}

std::string ScrollableNumberSelector::selectedNumberValue() const {
    if (selected_ < 0 || std::size_t(selected_) >= rows_.size())
        return {};
    return rows_[std::size_t(selected_)]->text();
}

// Asks the listeners of convert_ through the shared vo_: the answer is read straight after the
// dispatch, so it must be written before they return.
std::string BetSelectorScrollable::converted(const std::string& text, const char* direction) {
    vo_->setBetValue(text);
    vo_->setAddOrRemoveSimbol(direction);
    convert_.dispatch(vo_);
    return vo_->betValue();
}

void BetSelectorScrollable::addNumbers(const std::vector<std::string>& numbers) {
    auto& rows = numberTextFields();
    auto& map = valuesPositionsDictionary();
    rows.clear();
    map.clear();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        rows.push_back(makeRow(converted(numbers[i], "ADD")));
        // Keyed by the raw number, so setSelectedValue looks up unconverted values although the
        // rows show converted ones.
        map[numbers[i]] = int(i);
    }
    positionDisplayObjects();
}

void BetSelectorScrollable::updateOpacityBetSelectorScrollable(std::size_t count, double maximum) {
    auto& rows = numberTextFields();
    for (std::size_t i = 0; i < count && i < rows.size(); ++i) {
        // Rows hold converted text, so it goes through the converter again before parsing. With a
        // maximum of 50, the 50 stays opaque and 100 is dimmed.
        const double n = std::strtod(converted(rows[i]->text(), "REMOVE").c_str(), nullptr);
        rows[i]->setAlpha(n > maximum ? 0.5f : 1.f);
    }
}

// Rewrites existing rows in place: their count stays, numbers beyond it are dropped, and the
// selected index is kept.
void BetSelectorScrollable::updateNumbersInScrollable(const std::vector<std::string>& numbers) {
    auto& rows = numberTextFields();
    auto& map = valuesPositionsDictionary();
    map.clear();
    for (std::size_t i = 0; i < numbers.size() && i < rows.size(); ++i) {
        rows[i]->setText(converted(numbers[i], "ADD"));
        centreRow(*rows[i]);
        map[numbers[i]] = int(i);
    }
    positionDisplayObjects();
}

}  // namespace vuvizodizav::slots::intern::view::menu::selector
