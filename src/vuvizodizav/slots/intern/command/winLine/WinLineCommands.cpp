/*
 * Turns configured and won lines into what the player sees and hears. The configuration's lines
 * and badge positions are checked and stored in WinLinesModel; choosing a line then updates the
 * bet. A won list goes to that model, and each line shown is given a class, which sets its time
 * and rhythm, before it goes to the 3D view, the sound and the reel symbols. Separate commands
 * test a whole amount for a big or huge win and show it at once or hold it in the credit model
 * during free spins. The model's notification flag links the two paths: while it is up, lines make
 * no sound.
 */
#include "vuvizodizav/slots/intern/command/winLine/WinLineCommands.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "kx7/zorvek/winLines3D/api/manager/IWinLine3DManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"

namespace vuvizodizav::slots::intern::command {

using model::credits::CreditModel;
using model::credits::SlotGameType;
using model::winLine::WinLinesModel;
using model::winLine::WinLineVO;
using model::winLine::vo::WonLineVO;
using WinLineManager = kx7::zorvek::winLines3D::api::manager::IWinLine3DManager;
using Korva = kx7::tools::sound::api::VO::KorvaVO;

namespace {

// The sub-game the reply as a whole gives its lines: the value of its lines' one "b" attribute,
// "" with none or several. A show that came with no reply lines judges by its own lines.
std::string replyTrigger(platform::inject::Injector& in, const WinLinesModel& model) {
    if (!in.satisfies<model::spin::SpinResponseVO>())
        return model.showTrigger();
    const auto& lines = in.getInstance<model::spin::SpinResponseVO>()->wonLines();
    if (lines.empty())
        return model.showTrigger();
    std::string trigger;
    int count = 0;
    for (const auto& line : lines)
        if (line.b) {
            trigger = *line.b;
            ++count;
        }
    // One "b" among three lines gives its value to the whole reply; two of them give "", even when
    // their values are equal.
    return count == 1 ? trigger : std::string();
}
// Reads a leading number and ignores any tail. Text that starts otherwise, a leading space or plus
// sign included, gives 0, as does a value out of range.
double number(const char* text) {
    double v = 0;
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, v);
    return ec == std::errc() ? v : 0;
}
// Same rule for whole numbers: "12" gives 12, "7a" gives 7, and "x" or a value beyond 32 bits
// gives 0.
std::int32_t wholeNumber(const std::string& text) {
    std::int32_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() ? v : 0;
}
// Keeps the order of the position tags, so equal indexes on the left and right belong together. A
// missing x or y reads as 0.
std::vector<std::pair<double, double>> positions(const pugi::xml_node& ids) {
    std::vector<std::pair<double, double>> points;
    for (auto p : ids.children("position"))
        points.emplace_back(number(p.attribute("x").value()), number(p.attribute("y").value()));
    return points;
}
std::pair<double, double> textFieldPoint(const pugi::xml_node& ids) {
    return {number(ids.attribute("textFieldX").value()),
            number(ids.attribute("textFieldY").value())};
}
}  // namespace

PopulateWinLinesCommand::PopulateWinLinesCommand(platform::inject::Injector& in)
    : winLines_(in.getInstance<pugi::xml_node>()),
      model_(in.getInstance<WinLinesModel>()),
      slots_(in.getInstance<model::ISlotsModelIOS>()) {}

void PopulateWinLinesCommand::execute() {
    using config::GameConfigurationError;
    // A null pointer becomes an empty node, which has no children, so it ends in the same error as
    // a configuration without lines.
    const pugi::xml_node winLines = winLines_ ? *winLines_ : pugi::xml_node();
    std::string last;
    bool any = false;
    for (auto line : winLines.children("line")) {
        model_->addWinLine(WinLineVO(line.attribute("l").value(), line.attribute("p").value()));
        last = line.attribute("l").value();
        any = true;
    }
    if (!any)
        throw GameConfigurationError(
            "The winLines tag is missing in the configFile, or has no line tag children");
    // The last line in document order becomes the selected one, whatever its number.
    model_->setWinLineById(last);

    // A missing attribute reads as empty text and counts as "false"; other spellings, such as
    // "TRUE", are refused.
    const std::string showIDs = winLines.attribute("showIDs").value();
    if (showIDs != "true" && showIDs != "false" && !showIDs.empty())
        throw GameConfigurationError(
            "showIDs is set to wrong value in config in <winLines showIDs=''>");
    const bool badges = showIDs == "true";

    const pugi::xml_node left = winLines.child("leftID");
    // Badge positions are optional unless showIDs is "true". Without them the model is given an
    // explicit nullopt, so nothing is left from an earlier set.
    if (!left) {
        if (badges)
            throw GameConfigurationError(
                "showIDs is set to true, but no id tags are made in <winLines>");
        model_->setWinLinesVO(std::nullopt);
        return;
    }
    const pugi::xml_node right = winLines.child("rightID");
    if (!right)
        throw GameConfigurationError("<leftID> is declared under <winLines> without <rightID>");
    auto config = slots_ ? slots_->gameConfiguration() : nullptr;
    // Without a configuration the row count is 0, and then any declared position fails the check
    // below.
    const std::size_t rows = config ? config->reels.rows : 0;
    model::winLine::vo::WinLinesIDVO ids;
    ids.leftIds = positions(left);
    ids.rightIds = positions(right);
    ids.leftIdTextFieldPoint = textFieldPoint(left);
    ids.rightIdTextFieldPoint = textFieldPoint(right);
    if (ids.leftIds.size() != ids.rightIds.size())
        throw GameConfigurationError("number of ids declared for left and right are not the same");
    // Each side needs one position per row: 3 rows with 3 left and 3 right positions pass, while 2
    // and 2 pass the check above but fail here.
    if (ids.leftIds.size() != rows)
        throw GameConfigurationError(
            "You have " + std::to_string(rows) + " rows in the reels but only " +
            std::to_string(ids.leftIds.size()) +
            " id positions declared under winlines tag with <leftID> and <rightID>");
    model_->setWinLinesVO(std::move(ids));
}

IncreaseWinLineCommand::IncreaseWinLineCommand(platform::inject::Injector& in)
    : model_(in.getInstance<WinLinesModel>()), credits_(in.getInstance<CreditModel>()) {}

void IncreaseWinLineCommand::execute() {
    // The next line is taken only if the balance exceeds the cost with one line more. At a bet of
    // 5 with 3 lines selected, that cost is 5 * 4 = 20, and a comparison result of 0 leaves the
    // selection as it is.
    if (credits_->compareBalanceWith(double(credits_->bet()) * (model_->selectedCount() + 1)) > 0)
        model_->setNextWinLine();
}

DecreaseWinLineCommand::DecreaseWinLineCommand(platform::inject::Injector& in)
    : model_(in.getInstance<WinLinesModel>()) {}

void DecreaseWinLineCommand::execute() {
    model_->setPreviousWinLine();
}

OnUpdatedWinLineCommand::OnUpdatedWinLineCommand(platform::inject::Injector& in)
    : line_(in.getInstance<WinLineVO>()),
      credits_(in.getInstance<CreditModel>()),
      slots_(in.getInstance<model::ISlotsModelIOS>()) {}

void OnUpdatedWinLineCommand::execute() {
    auto config = slots_ ? slots_->gameConfiguration() : nullptr;
    if (!config || !line_)
        return;
    // The line's id doubles as the number of lines played: id "9" at a bet of 2 stakes 18. With a
    // total bet the line does not matter, and other game types leave the stake unchanged.
    if (config->slotGameType == SlotGameType::BET_PER_LINE)
        credits_->setBetCredits(double(wholeNumber(line_->id())) * credits_->bet());
    else if (config->slotGameType == SlotGameType::TOTAL_BET)
        credits_->setBetCredits(credits_->bet());
}

ShowWinningLineCommand::ShowWinningLineCommand(platform::inject::Injector& in)
    : lines_(in.getInstance<std::vector<WonLineVO>>()), model_(in.getInstance<WinLinesModel>()) {}

void ShowWinningLineCommand::execute() {
    // A null list counts as no lines but is still passed on. The count is stored before the show
    // starts, because ShowWinLineOnceCommand reads it to tell a single line from several.
    const auto n = std::int32_t(lines_ ? lines_->size() : 0);
    model_->setNumberOfWinLinesWon(n);
    model_->showWinLines(n, n, lines_);
}

ShowWinLineOnceCommand::ShowWinLineOnceCommand(platform::inject::Injector& in)
    : in_(in),
      line_(in.getInstance<WonLineVO>()),
      playSound_(*in.getInstance<bool>()),
      model_(in.getInstance<WinLinesModel>()),
      credits_(in.getInstance<CreditModel>()) {}

// Lists the symbols a line crosses, each once, in reel order and joined by commas. Character i of
// the positions is the row on reel i. For "1203", reels 0, 1 and 3 are read at rows 1, 2 and 3; if
// they hold A, B and A, the result is "A,B".
std::string ShowWinLineOnceCommand::lineSymbols(
    const std::string& positions,
    const std::function<const std::vector<std::string>*(std::size_t reel)>& strip) {
    std::vector<std::string> found;
    for (std::size_t reel = 0; reel < positions.size(); ++reel) {
        const char c = positions[reel];
        // A '0' or any other character means that the line has no symbol on this reel, yet the
        // reel index still moves on.
        if (c < '1' || c > '9')
            continue;
        const auto* symbols = strip(reel);
        // The digit indexes the strip directly, with no 1 taken off, so entry 0 of a strip is not
        // read. A missing or shorter strip is passed over.
        const std::size_t row = std::size_t(c - '0');
        if (!symbols || row >= symbols->size())
            continue;
        const std::string& symbol = (*symbols)[row];
        if (std::find(found.begin(), found.end(), symbol) == found.end())
            found.push_back(symbol);
    }
    std::string joined;
    for (const auto& s : found)
        joined += (joined.empty() ? "" : ",") + s;
    return joined;
}

void ShowWinLineOnceCommand::execute() {
    if (!line_)
        return;
    const bool single = model_->numberOfWinLinesWon() <= 1;
    // The line's class by its whole credits; a trigger line gives its sub-game's class to the
    // whole reply.
    WonLineVO classed(line_->line(), line_->amount(), std::trunc(line_->lineWonCredits()),
                      line_->m(), replyTrigger(in_, *model_), line_->fsRemaining());
    // The class decides both the time and the rhythm, so both are asked of the same copy. In that
    // copy 12.75 credits count as 12; the line itself keeps its exact amount.
    double seconds = model_->showTime(classed, single);
    const std::string rhythm = model_->rhythmOf(classed);

    // On a won line amount() carries the positions text, not credits, which is why it fills the
    // second field here and serves as the symbol path below.
    in_.getInstance<signal::winLine::WinLine3DChanged>()->dispatch(
        std::make_shared<WinLineVO>(line_->line(), line_->amount()), 0.0);

    using slotreels::api::impl::ReelsManager;
    auto reels = in_.satisfies<ReelsManager>() ? in_.getInstance<ReelsManager>() : nullptr;
    // A big-win notice has its own sound, so the line stays silent while one is active.
    if (playSound_ && !model_->winningNotificationActive()) {
        std::string beat;
        if (reels)
            beat = lineSymbols(line_->amount(), [&](std::size_t reel) {
                // The reel number is the key of its stops. A reel without stops gives null, which
                // lineSymbols() skips.
                auto stops = reels->reelsModel().getStopsById(std::to_string(reel));
                return stops ? stops.get() : nullptr;
            });
        in_.getInstance<signal::sounds::PlayWinningLinesSound>()->dispatch(
            std::make_shared<Korva>(rhythm, seconds, beat));
    } else {
        // A silent line drops its class's time, and its symbols move for the default delay
        // instead.
        seconds = model_->defaultDelay();
    }
    if (reels)
        reels->animateSymbolsByConfiguration(line_->amount(), seconds);
}

WinLine3DChangedCommand::WinLine3DChangedCommand(platform::inject::Injector& in)
    : in_(in), line_(in.getInstance<WinLineVO>()), delay_(*in.getInstance<double>()) {}

void WinLine3DChangedCommand::execute() {
    if (line_ && in_.satisfies<WinLineManager>())
        if (auto manager = in_.getInstance<WinLineManager>())
            manager->showOneWinLine(wholeNumber(line_->id()), line_->positions(), delay_);
}

void RemoveWinningLineCommand::execute() {
    if (in_.satisfies<WinLineManager>())
        if (auto manager = in_.getInstance<WinLineManager>())
            manager->removeWinLine3d();
}

RemoveWinningLineRequestCommand::RemoveWinningLineRequestCommand(platform::inject::Injector& in)
    : model_(in.getInstance<WinLinesModel>()), credits_(in.getInstance<CreditModel>()) {}

// Taking the line away also finishes the credit count-up, so the count does not run on after its
// line has gone.
void RemoveWinningLineRequestCommand::execute() {
    model_->removeWinLine3D();
    credits_->finishCountUp();
}

ResetWinLinesShowedOnceSignalCommand::ResetWinLinesShowedOnceSignalCommand(
    platform::inject::Injector& in)
    : model_(in.getInstance<WinLinesModel>()) {}

void ResetWinLinesShowedOnceSignalCommand::execute() {
    model_->resetWinLinesFinishedOnceDelayedCall();
}

WinTypeCommandBase::WinTypeCommandBase(platform::inject::Injector& in)
    : in_(in),
      amount_(*in.getInstance<double>()),
      credits_(in.getInstance<CreditModel>()),
      winLines_(in.getInstance<WinLinesModel>()),
      slots_(in.getInstance<model::ISlotsModelIOS>()) {}

// Returns true when the amount is a big or huge win, whether shown or held. With hold set it
// returns before the show, so resetHeld has no effect in that case.
bool WinTypeCommandBase::test(bool hold, bool resetHeld) {
    auto c = credits_->getWinningVOForValue(amount_, true);
    // Amounts without a class and those of the lesser classes are left to the ordinary line show.
    if (!c || (c->rhythm() != "big" && c->rhythm() != "huge"))
        return false;
    // The amount is stored as formatted text; EndFreeSpinCommand parses it back when it shows a
    // held win.
    auto notice = std::make_shared<model::credits::BigWinningVO>(
        credits_->creditFormatter().formatNumber(amount_), c->rhythm());
    if (hold) {
        credits_->setMaxFreeSpinBigWinningInfoVO(*notice);
        return true;
    }
    in_.getInstance<signal::sounds::PlayMuteSpinSound>()->dispatch();
    // Raised before the animation is dispatched, so a line shown from then on already finds its
    // sound suppressed.
    winLines_->setWinningNotificationActive(true);
    in_.getInstance<signal::winLine::ShowWinningAnimationSignal>()->dispatch(notice);
    in_.getInstance<signal::sounds::PlayWinningLinesSound>()->dispatch(
        std::make_shared<Korva>(c->rhythm(), double(c->duration())));
    if (resetHeld)
        credits_->setMaxFreeSpinBigWinningInfoVO({});
    return true;
}

// During a free-spin series the win is held for the end; outside one it is shown at once.
void TestWinTypeForAnimationCommand::execute() {
    test(slots_ && slots_->freeSpinActive(), false);
}

// Holds the win without looking at the free-spin flag.
void UpdateMaxFreeSpinWinTypeForAnimationCommand::execute() {
    test(true, false);
}

// As the plain test, but a win shown outside a series also clears the held one, so it cannot be
// shown again later.
void TestWinTypeForAnimationAfterBonusCommand::execute() {
    test(slots_ && slots_->freeSpinActive(), true);
}

}  // namespace vuvizodizav::slots::intern::command
