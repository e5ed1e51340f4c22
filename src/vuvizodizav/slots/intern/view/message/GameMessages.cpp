/*
 * Shows the game's texts: a suggestion that flies in and out, a configurable text layer with its
 * game-state wrapper, and a pulsing multiplier badge. A suggestion runs as one timeline from
 * onAddTweenMessage to finished, with busy_ turning away messages in between and the idle signal
 * reporting both ends. The text layer has no timeline; each colour step schedules the next one
 * until the layer is hidden. The badge is rebuilt by init, which also starts its endless pulses.
 * Objects that animate must already be owned by a shared_ptr, since they call shared_from_this.
 */
#include "vuvizodizav/slots/intern/view/message/GameMessages.hpp"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include <array>

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/slots/intern/view/info/InfoPages.hpp"
#include "vuvizodizav/slots/intern/view/menu/PanelTweens.hpp"

namespace vuvizodizav::slots::intern::view::message {

namespace {

namespace text = platform::display::text;
namespace tw = platform::tween;
namespace tweens = menu::tweens;

// Zero, negative values and NaN all fail the comparison and give the fallback.
float positive(const pugi::xml_node& layer, const char* attribute, float otherwise) {
    const double v = mvc::Model::readNumber(layer.attribute(attribute).value());
    return v > 0 ? float(v) : otherwise;
}

// Only the exact text "true" counts; a missing attribute reads as empty and gives false.
bool flag(const pugi::xml_node& layer, const char* attribute) {
    return std::string_view(layer.attribute(attribute).value()) == "true";
}

// Empty items are skipped, so "a,,b" gives two colours and an empty list gives none.
std::vector<std::uint32_t> colourList(const std::string& list) {
    std::vector<std::uint32_t> out;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty())
            out.push_back(info::colourOf(item));
    return out;
}

// Three ways on and off: from or to the right, the left, or a point.
enum class Way { Right, Left, Scale };
// Both limits are exclusive: 0.7 goes Right, 0.5 Left and 0.33 Scale.
Way pick() {
    const double r = platform::core::Random::next();
    return r > 0.66 ? Way::Right : r > 0.33 ? Way::Left : Way::Scale;
}

}  // namespace

GameSuggestionMessage::GameSuggestionMessage()
    : text_(std::make_shared<platform::display::TextField>(kWidth, kHeight, "", "bitmapFont", 25.f,
                                                           0xFFFFFF, true)) {
    text_->setHAlign(text::HAlign::Center);
    text_->setVAlign(text::VAlign::Center);
    text_->setAutoScale(true);
    text_->setTouchable(false);
    // Neither the text nor the message takes touches, so they reach what lies beneath.
    setTouchable(false);
    init();
}

// The start callback of the show holds a plain this, so the timeline must not outlive the message.
GameSuggestionMessage::~GameSuggestionMessage() {
    if (show_)
        show_->kill();
}

void GameSuggestionMessage::init() {
    busy_ = false;
    setVisible(false);
    // The parent check lets init run again without adding the text twice.
    if (!text_->parent())
        addChild(text_);
}

void GameSuggestionMessage::destroy() {
    if (show_)
        show_->kill();
    // The stopped show no longer gets to finished, so idle is reported here. busy_ stays as it is
    // until init clears it.
    showing_.idle(idleable_);
    removeChild(text_, true);
}

void GameSuggestionMessage::addText(const std::string& t) {
    text_->setText(t);
}

void GameSuggestionMessage::onAddTweenMessage(const std::string& message, double hold) {
    if (busy_)
        return;
    busy_ = true;
    setVisible(true);
    addText(message);
    const float stageWidth = stage() ? stage()->stageWidth() : 0;
    // Resting places half a width beyond each edge: a message 200 wide on a stage of 480 gets 580
    // and -100, out of sight if its pivot is at its centre. They are measured before setScale(0),
    // which would make the width 0.
    const float right = std::trunc(width() / 2 + stageWidth);
    const float left = std::trunc(-width() / 2);
    auto self = std::static_pointer_cast<platform::display::DisplayObject>(shared_from_this());

    // Entry and exit are drawn separately, so a message may come from the left and leave by
    // shrinking. The start state is set at once, and a slide ends at original_.x, so
    // setOriginalPosition has to be called before the first show.
    const Way in = pick();
    std::shared_ptr<tw::Tween> entry;
    if (in == Way::Scale) {
        setScale(0);
        entry = tw::Tween::create(self, kEntrySeconds, {tweens::scale().to(1)});
    } else {
        setX(in == Way::Right ? right : left);
        entry = tw::Tween::create(self, kEntrySeconds, {tweens::x().to(original_.x)});
    }
    entry->ease(&tw::ease::elasticOut);
    const Way out = pick();
    auto exit = out == Way::Scale
                    ? tw::Tween::create(self, kExitSeconds, {tweens::scale().to(0)})
                    : tw::Tween::create(self, kExitSeconds,
                                        {tweens::x().to(out == Way::Right ? right : left)});
    exit->ease(&tw::ease::cubicIn);

    if (show_)
        show_->kill();
    show_ = tw::Timeline::create();
    show_->append(entry);
    // Placed at an absolute time: with the default hold the exit starts at 1 + 1.5 = 2.5 seconds
    // and the show ends at 3.
    show_->insert(exit, kEntrySeconds + hold);
    // Weak, so the end of the show neither keeps the message alive nor touches one that is gone.
    std::weak_ptr<platform::display::DisplayObject> weak = self;
    show_->onStart([this] { showing_.busy(idleable_); });
    show_->onComplete([weak] {
        if (auto kept = weak.lock())
            static_cast<GameSuggestionMessage&>(*kept).finished();
    });
    show_->play();
}

// Undoes what the exit left behind, an x off the stage or a scale of 0. The next entry sets only
// one of the two and relies on the other being at rest. Hiding comes first so that the jump back
// is not seen.
void GameSuggestionMessage::finished() {
    setVisible(false);
    setX(original_.x);
    setScale(1);
    busy_ = false;
    showing_.idle(idleable_);
}

TextLayer::TextLayer(const pugi::xml_node& element) {
    const std::string font = element.attribute("font").value();
    colours_ = colourList(element.attribute("color").value());
    colorDelay_ = mvc::Model::readNumber(element.attribute("colorDelay").value());
    // Missing or non-positive sizes fall back to 400 by 40 with a font size of 20, and an empty
    // colour list to white.
    text_ = std::make_shared<platform::display::TextField>(
        positive(element, "width", 400), positive(element, "height", 40), element.text().get(),
        font.empty() ? "bitmapFont" : font, positive(element, "size", 20),
        colours_.empty() ? 0xFFFFFF : colours_.front(), flag(element, "bold"));
    text_->setAutoScale(flag(element, "autoScale"));
    const std::string_view h = element.attribute("hAlign").value();
    // An absent alignment keeps the text field's default, while an unknown word centres the text;
    // vAlign works the same way.
    if (!h.empty())
        text_->setHAlign(h == "left"    ? text::HAlign::Left
                         : h == "right" ? text::HAlign::Right
                                        : text::HAlign::Center);
    const std::string_view v = element.attribute("vAlign").value();
    if (!v.empty())
        text_->setVAlign(v == "top"      ? text::VAlign::Top
                         : v == "bottom" ? text::VAlign::Bottom
                                         : text::VAlign::Center);
    text_->setTouchable(false);
    setTouchable(false);
    addChild(text_);
    if (flag(element, "border")) {
        // A frame around the text's box.
        const float w = text_->width(), hh = text_->height();
        // Four strips one unit thick, laid inside the box: for 400 by 40 the bottom one is at y 39
        // and the right one at x 399.
        for (auto [qx, qy, qw, qh] :
             {std::array<float, 4>{0, 0, w, 1}, std::array<float, 4>{0, hh - 1, w, 1},
              std::array<float, 4>{0, 0, 1, hh}, std::array<float, 4>{w - 1, 0, 1, hh}}) {
            auto line = std::make_shared<platform::display::Quad>(qw, qh, 0xFFFFFF);
            line->setX(qx);
            line->setY(qy);
            addChild(line);
        }
    }
}

TextLayer::~TextLayer() {
    cancel();
}

// With fewer than two colours there is nothing to cycle and no timer is started. Hiding resets
// next_, so the next show begins with the first colour again.
void TextLayer::setVisible(bool on) {
    if (colours_.size() > 1) {
        if (on) {
            step();
        } else {
            cancel();
            next_ = 0;
        }
    }
    platform::display::Sprite::setVisible(on);
}

// Schedules the following step, then paints the current colour and advances; past the last colour
// it wraps to 0.
void TextLayer::step() {
    if (next_ >= colours_.size())
        next_ = 0;
    // Drops a step still waiting, so a second setVisible(true) moves on one colour but does not
    // leave two timers running.
    cancel();
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    pending_ = tw::delayedCall(tw::Delay::seconds(colorDelay_), [weak] {
        if (auto kept = weak.lock())
            static_cast<TextLayer&>(*kept).step();
    });
    text_->setColor(colours_[next_]);
    ++next_;
}

void TextLayer::cancel() {
    if (pending_)
        pending_->kill();
    pending_.reset();
}

GameStateMessage::GameStateMessage(const pugi::xml_node& layer)
    : layer_(std::make_shared<TextLayer>(layer)) {
    setTouchable(false);
    init();
}

void GameStateMessage::init() {
    if (!layer_->parent())
        addChild(layer_);
}

// layer_ stays set, so the accessors still have an object to reach.
void GameStateMessage::destroy() {
    removeChild(layer_, true);
}

// The pulses repeat without end, so they have to be stopped by target here.
BonusMultiplier::~BonusMultiplier() {
    tw::killTweensOf(this);
    for (const auto& star : stars_)
        tw::killTweensOf(star.get());
}

// Starts from an empty badge each time, so it can be called again with another size; without an
// atlas only the box and the text are made.
void BonusMultiplier::init(float width, float height) {
    width_ = width;
    height_ = height;
    removeChildren(0, -1, true);
    stars_.clear();
    // Invisible, but it gives the badge its full size even when no bar is drawn.
    auto box = std::make_shared<platform::display::Quad>(width, height, 0xFFFFFF);
    box->setAlpha(0);
    addChild(box);
    if (atlas_) {
        auto piece = [this](const char* name) {
            auto t = atlas_->getTexture(name);
            return t ? std::make_shared<platform::display::Image>(t) : nullptr;
        };
        auto l = piece("CreditsButtonLeft.png"), c = piece("CreditsButtonCenter.png"),
             r = piece("CreditsButtonRight.png");
        // The bar needs all three pieces; if one is missing it is left out.
        if (l && c && r) {
            auto bar = std::make_shared<kx7::zorvek::scale3Image::Scale3Background>(l, c, r);
            bar->scaleNewBackground(width);
            // Guards the division; a bar 60 high in a badge of 30 gets a vertical scale of 0.5.
            if (bar->height() > 0)
                bar->setScaleY(height / bar->height());
            addChild(bar);
        }
        if (auto star = atlas_->getTexture("star.png")) {
            const std::pair<float, float> at[] = {
                {0, 0}, {width, 0}, {0, height}, {width, height}, {width / 2, height / 2}};
            for (auto [sx, sy] : at) {
                auto s = std::make_shared<platform::display::Image>(star);
                // The pivot is the point of the image that lands on (sx, sy) and around which the
                // star grows.
                s->setPivotX(162);
                s->setPivotY(182);
                s->setScale(0.1f);
                s->setX(sx);
                s->setY(sy);
                addChild(s);
                stars_.push_back(s);
            }
        }
    }
    // Cuts one unit off each side, 100 by 30 leaving 98 by 28, and trims the corner stars where
    // they stick out.
    setClipRect(platform::display::Rect{1, 1, width - 2, height - 2});
    text_ = std::make_shared<platform::display::TextField>(35.f, 25.f, "x10", "NickNameFont", 16.f,
                                                           0xFFFFFF);
    text_->setHAlign(text::HAlign::Center);
    text_->setVAlign(text::VAlign::Center);
    text_->setTouchable(false);
    text_->setX((width - 35) / 2);
    text_->setY((height - 25) / 2);
    addChild(text_);
    animateStars();
}

// The badge swings between its present scale and 0.9, and each star between 0.1 and 0.15; yoyo
// plays every second run backwards, so there is no jump. It animates the stars init has collected.
void BonusMultiplier::animateStars() {
    auto self = std::static_pointer_cast<platform::display::DisplayObject>(shared_from_this());
    auto pulse = tw::Tween::create(self, 0.3, {tweens::scale().to(0.9)});
    pulse->ease(&tw::ease::quadInOut).repeat(-1).yoyo(true);
    tw::TweenEngine::shared().start(pulse);
    for (const auto& star : stars_) {
        auto t = tw::Tween::create(std::static_pointer_cast<platform::display::DisplayObject>(star),
                                   0.5, {tweens::scale().to(0.15)});
        t->ease(&tw::ease::quadInOut).repeat(-1).yoyo(true);
        tw::TweenEngine::shared().start(t);
    }
}

void BonusMultiplier::setTextFildText(const std::string& t) {
    // Before init there is no field and the text is dropped; init itself starts with "x10".
    if (text_)
        text_->setText(t);
}

}  // namespace vuvizodizav::slots::intern::view::message
