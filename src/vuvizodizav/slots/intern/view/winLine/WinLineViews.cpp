/*
 * Draws the 2D companions of a won line: a label with the credits split into a base value and
 * multipliers, and two number badges beside the reels. Both take one character of a line's text,
 * turn it into a row and use that row to look up a stored point. The label needs its addPosition
 * records, and the badges need their atlas, points and line collection, before a show can place
 * them. Without a matching point the view stays where it was. A show of the badges can end by
 * itself through a single pending call, which the next show cancels.
 */
#include "vuvizodizav/slots/intern/view/winLine/WinLineViews.hpp"

#include <algorithm>
#include <cmath>

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLineVO.hpp"

namespace vuvizodizav::slots::intern::view::winLine {

namespace {

namespace text = platform::display::text;

// A multiplier text as a factor: one that is empty, not a number or below 1 multiplies by 1.
double factorOf(const std::string& t) {
    const double v = mvc::Model::readNumber(t);
    // NaN needs its own test, because NaN < 1 is false and would let it pass as a factor. "2.7"
    // gives 2, while "0.5" gives 1.
    return std::isnan(v) || t.empty() || v < 1 ? 1 : std::trunc(v);
}

// The row a position character names; "-" (the reel takes no part) counts as row 1.
std::optional<std::size_t> rowAt(const std::string& positions, std::size_t index) {
    // For "2-3", index 0 gives row 2, index 1 gives row 1 and index 3 gives no row. A '0' or a
    // letter gives none either.
    if (index >= positions.size())
        return std::nullopt;
    const char c = positions[index];
    if (c == '-')
        return 1;
    if (c < '1' || c > '9')
        return std::nullopt;
    return std::size_t(c - '0');
}

}  // namespace

WinLineCredits::WinLineCredits(std::shared_ptr<platform::display::Image> left,
                               std::shared_ptr<platform::display::Image> middle,
                               std::shared_ptr<platform::display::Image> right,
                               platform::display::Point offset, std::int32_t fontSize,
                               std::string fontName, std::int32_t showOn)
    : offset_(offset), showOn_(showOn), fontName_(std::move(fontName)), fontSize_(fontSize) {
    setName("winLineCredits");
    setTouchable(false);
    formatter_.setFractionalDigits(0);
    text_ = std::make_shared<platform::display::TextField>(
        200.f, float(fontSize + 7), "", fontName_.empty() ? "bitmapFont" : fontName_,
        float(fontSize > 0 ? fontSize : 20), 0xFFFFFF);
    text_->setHAlign(text::HAlign::Left);
    text_->setAutoSize(text::AutoSize::Horizontal);
    text_->setTouchable(false);
    if (left && middle && right) {
        // As high as the text field.
        const float h = left->height();
        // With font size 20 and pieces 54 high the factor is 27 / 54 = 0.5; a piece without height
        // keeps scale 1, which avoids a division by 0.
        const float factor = h > 0 ? float(fontSize + 7) / h : 1.f;
        for (const auto& piece : {left, middle, right})
            piece->setScale(factor);
        // Read after the scaling, since setWonLineVO adds this width to the text's width to size
        // the background.
        leftWidth_ = left->width();
        background_ =
            std::make_shared<kx7::zorvek::scale3Image::Scale3Background>(left, middle, right, true);
        background_->setTouchable(false);
        addChild(background_);
    }
    // Added last, so that the text lies over the background.
    addChild(text_);
}

WinLineCredits::~WinLineCredits() = default;

void WinLineCredits::addPosition(WinLineCreditsVO vo) {
    // The rows are indexed before the record is moved into positions_, as the move hands its
    // contents over.
    for (std::int32_t row : vo.rows)
        byRow_.insert_or_assign(std::to_string(row), vo.point);
    positions_.push_back(std::move(vo));
}

std::string WinLineCredits::creditsText(double credits, std::int32_t freeSpinMultiplier,
                                        const std::string& gameMultiplier) const {
    // A free-spin reply without a multiplier would divide by 0.
    const double f = freeSpinMultiplier >= 1 ? freeSpinMultiplier : 1;
    // Credits of 600 with F 3 and G "2" read "100 x 3 x 2"; with G empty they read "200 x 3", and
    // with both factors 1 just "600".
    const double g = factorOf(gameMultiplier);
    const std::string fs = formatter_.formatNumber(f), gs = formatter_.formatNumber(g);
    if (f != 1 && g == 1)
        return formatter_.formatNumber(credits / f) + " x " + fs;
    if (f == 1 && g != 1)
        return formatter_.formatNumber(credits / g) + " x " + gs;
    if (f != 1 && g != 1)
        return formatter_.formatNumber(credits / (f * g)) + " x " + fs + " x " + gs;
    return formatter_.formatNumber(credits);
}

void WinLineCredits::setWonLineVO(const std::shared_ptr<model::winLine::vo::WonLineVO>& line,
                                  std::int32_t freeSpinMultiplier) {
    if (!line)
        return;
    // A negative showOn_ reads the first character. A row without a record keeps the label's last
    // place, and the text is still set.
    if (auto row = rowAt(line->amount(), std::size_t(std::max(0, showOn_)))) {
        auto at = byRow_.find(std::to_string(*row));
        if (at != byRow_.end()) {
            setX(at->second.x);
            setY(at->second.y);
        }
    }
    text_->setText(creditsText(line->lineWonCredits(), freeSpinMultiplier, line->m()));
    // Measured only now, because the field's width follows the new text; the background and the
    // pivot both depend on it.
    const float w = text_->width();
    if (background_)
        background_->scaleNewBackground(w + leftWidth_);
    text_->setX(2.37f);
    text_->setY(-2);
    // Half the text's width as pivot keeps the label centred about the recorded x, whether the
    // amount is short or long.
    setPivotX(w / 2);
}

WinLineId::WinLineId(std::shared_ptr<platform::display::Image> image) {
    setTouchable(false);
    if (image) {
        image->setAlpha(0.2f);
        addChild(image);
    }
    text_ = std::make_shared<platform::display::TextField>(24.f, 24.f, "", "bitmapFont", 20.f,
                                                           0xFFFFFF);
    text_->setHAlign(text::HAlign::Center);
    text_->setVAlign(text::VAlign::Center);
    text_->setY(-2);
    addChild(text_);
    flatten();
}

void WinLineId::setText(const std::string& t) {
    text_->setText(t);
    // One picture again, with the new number.
    flatten();
}

WinLinesIDContainer::WinLinesIDContainer() {
    setName("winLinesID");
    setTouchable(false);
}

WinLinesIDContainer::~WinLinesIDContainer() {
    cancelHide();
}

void WinLinesIDContainer::setSlotAtlas(const model::SlotsUITextureAtlas& atlas) {
    // The loop runs over pointers to the two members, so a repeated call takes the old badges out
    // of the container before it replaces them. New badges carry no number until showID.
    for (auto* badge : {&left_, &right_}) {
        if (*badge)
            removeChild(*badge, true);
        *badge = std::make_shared<WinLineId>(atlas.getImage("winLineIdBg"));
        addChild(*badge);
    }
    setVisible(false);
}

void WinLinesIDContainer::setLinesCollection(
    const std::map<std::string, model::winLine::WinLineVO>& lines) {
    // Keys are the id texts that showID builds with std::to_string; clearing first drops the lines
    // of an earlier collection.
    linePositions_.clear();
    for (const auto& [id, line] : lines)
        linePositions_[id] = line.positions();
}

void WinLinesIDContainer::showID(std::int32_t id, const std::string&, double delay) {
    if (id == 0)
        return;
    setVisible(true);
    const std::string key = std::to_string(id);
    auto line = linePositions_.find(key);
    if (line != linePositions_.end() && !line->second.empty() && ids_ && left_ && right_) {
        const std::string& p = line->second;
        auto place = [](WinLineId& badge, const std::vector<std::pair<double, double>>& points,
                        std::optional<std::size_t> row) {
            // Rows count from 1 and points from 0. For positions "21123" the left badge takes
            // leftIds[1] and the right one rightIds[2]; a row beyond the points leaves its badge
            // in place.
            if (row && *row >= 1 && *row <= points.size()) {
                badge.setX(float(points[*row - 1].first));
                badge.setY(float(points[*row - 1].second));
            }
        };
        place(*left_, ids_->leftIds, rowAt(p, 0));
        place(*right_, ids_->rightIds, rowAt(p, p.size() - 1));
    }
    // The number is set even when the line has no known positions.
    if (left_)
        left_->setText(key);
    if (right_)
        right_->setText(key);
    // An earlier timer has to go first, or it would hide this line before its own delay is over.
    cancelHide();
    if (delay != 0) {
        // The timer holds the container only weakly, so it does not keep it alive.
        // shared_from_this() requires that a shared_ptr already owns the container.
        std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
        pendingHide_ = platform::tween::delayedCall(platform::tween::Delay::seconds(delay), [weak] {
            if (auto self = weak.lock())
                self->setVisible(false);
        });
    }
}

void WinLinesIDContainer::hide() {
    cancelHide();
    setVisible(false);
}

void WinLinesIDContainer::cancelHide() {
    if (pendingHide_)
        pendingHide_->kill();
    pendingHide_.reset();
}

}  // namespace vuvizodizav::slots::intern::view::winLine
