/*
 * Draws a bar with cash, bet and paid amounts, and the game's name and the time towards the right.
 * The setters and the clock's tick() store their text in members and then call redraw(), which
 * writes both fields anew; the markup methods build styled versions from the same members.
 * initUI() adds the children, starts the clock and places everything, and addListeners() then
 * keeps the placement in step with the stage's size.
 */
#include "vuvizodizav/ui/GameSettingsAndInfoBar.hpp"

#include <cstdio>

#include "platform/core/Clock.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/IGame.hpp"
#include "vuvizodizav/utils/StageEvents.hpp"

namespace vuvizodizav::ui {

using platform::display::TextField;

namespace {
std::string span(const char* cls, const std::string& text) {
    return std::string("<span class=\"") + cls + "\">" + text + "</span>";
}
}  // namespace

// The width of 1 is provisional for the background and the info field; layout() stretches both to
// the stage.
GameSettingsAndInfoBar::GameSettingsAndInfoBar()
    : background_(std::make_shared<platform::display::Quad>(1, BAR_HEIGHT, 0x000000)),
      info_(std::make_shared<TextField>(1, BAR_HEIGHT, "", "OpenSans", 14, 0xFFFFFF)),
      right_(std::make_shared<TextField>(RIGHT_WIDTH, BAR_HEIGHT, "", "OpenSans", 14, 0x999999)),
      clock_(std::make_unique<platform::core::Timer>(platform::core::Timebase::scheduler(),
                                                     CLOCK_MS)) {
    info_->setHAlign(platform::display::text::HAlign::Center);
    right_->setHAlign(platform::display::text::HAlign::Right);
    info_->setTouchable(false);
    right_->setTouchable(false);
}

std::string GameSettingsAndInfoBar::gameInfoMarkup() const {
    const std::string divider = "    " + span("divider", "|") + "    ";
    return "<p>" + span("label", "CASH") + "  " + span("value", cash_) + divider +
           span("label", "BET") + "  " + span("value", bet_) + divider + span("label", "PAID") +
           "  " + span("value", win_) + "</p>";
}

std::string GameSettingsAndInfoBar::rightSideMarkup() const {
    return "<p class=\"rightSide\">" + gameName_ + ", " + time_ + "</p>";
}

void GameSettingsAndInfoBar::redraw() {
    // Order and spacing match gameInfoMarkup() without its tags, so the two need changing
    // together.
    info_->setText("CASH  " + cash_ + "    |    BET  " + bet_ + "    |    PAID  " + win_);
    right_->setText(gameName_ + ", " + time_);
}

void GameSettingsAndInfoBar::setCashAmount(std::string value) {
    cash_ = std::move(value);
    redraw();
}
void GameSettingsAndInfoBar::setBetAmount(std::string value) {
    bet_ = std::move(value);
    redraw();
}
void GameSettingsAndInfoBar::setWinAmount(std::string value) {
    win_ = std::move(value);
    redraw();
}
void GameSettingsAndInfoBar::setGameName(std::string value) {
    gameName_ = std::move(value);
    redraw();
}

void GameSettingsAndInfoBar::constructor() {
    Element::constructor();
    if (auto* s = stage())
        background_->setSize(s->stageWidth(), BAR_HEIGHT);
    // The name is only stored here; the tick() in initUI() brings it to the field.
    if (auto game = std::dynamic_pointer_cast<IGame>(model_))
        gameName_ = game->gameName();
}

void GameSettingsAndInfoBar::tick() {
    auto now = platform::core::toLocalDateTime(platform::core::Timebase::clock().nowMs());
    char text[16];
    // Hours have no leading zero but minutes do: hour 9 and minute 5 give "9:05". snprintf cuts
    // the text to the buffer if it were ever longer.
    std::snprintf(text, sizeof text, "%d:%02d", now.hour, now.minute);
    time_ = text;
    redraw();
}

void GameSettingsAndInfoBar::layout() {
    auto* s = stage();
    if (!s)
        return;
    setX(0);
    setY(s->stageHeight() - BAR_HEIGHT);
    info_->setWidth(s->stageWidth());
    // The text's right edge lies 0.537 of the stage height to the right of the centre, so it
    // follows the height rather than the stage's edge. On a 1920 by 1080 stage, 960 + 579.96 - 200
    // puts x at 1339.96 and the right edge near 1540.
    right_->setX(s->stageWidth() / 2 + s->stageHeight() * 0.537f - RIGHT_WIDTH);
    background_->setSize(s->stageWidth(), BAR_HEIGHT);
}

void GameSettingsAndInfoBar::initUI() {
    addChild(background_);
    addChild(info_);
    addChild(right_);
    // The timer dies with the bar, so it never calls a freed bar.
    clock_->onTick = [this] { tick(); };
    clock_->start();
    // Shows the real time at once instead of the initial text until the first 10 s have passed.
    tick();
    layout();
}

void GameSettingsAndInfoBar::addListeners() {
    // The bar must be on the stage by now, or resizes go unnoticed.
    auto* s = stage();
    if (!s)
        return;
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    resize_ = s->addEventListener(
        utils::StageEvents::RESIZE,
        [weak, this](platform::core::Event&) {
            if (weak.lock())
                layout();
        },
        0, weak);
    // This listener sits on the bar itself, so it uses this without a weak pointer. After a
    // removal, addListeners() has to run again before resizes are followed.
    removed_ = addEventListener(platform::display::DisplayEvents::REMOVED_FROM_STAGE,
                                [this](platform::core::Event&) {
                                    resize_.disconnect();
                                    removed_.disconnect();
                                });
}

}  // namespace vuvizodizav::ui
