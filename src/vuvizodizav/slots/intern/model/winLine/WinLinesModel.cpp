/*
 * Keeps the configured lines and the selected one, and runs the timed show of a reply's won lines.
 * showWinLines() resets the show's state and calls step(), which presents a line and schedules
 * itself again after that line's time until the steps are used up. Three groups of delayed calls
 * are cancelled apart from each other: the next steps, the notice that a pass is complete, and the
 * end of the show. Changes and progress go out as signals.
 */
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"

#include <algorithm>
#include <charconv>

#include "platform/core/Log.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/signal/messages/MessagesSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"

namespace vuvizodizav::slots::intern::model::winLine {

namespace {
constexpr double kPreviewSeconds = 3;

// Reads the leading digits: "12" gives 12, while an empty text, one that starts with no number or
// one too large for 32 bits gives 0.
std::int32_t wholeNumber(const std::string& text) {
    std::int32_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() ? v : 0;
}
}  // namespace

WinLinesModel::WinLinesModel(platform::inject::Injector& in)
    : credits_(in.getInstance<credits::CreditModel>()),
      updatedWinLine_(in.getInstance<signal::winLine::UpdatedWinLine>()),
      removeWinningLine_(in.getInstance<signal::winLine::RemoveWinningLine>()),
      showWinLineOnce_(in.getInstance<signal::winLine::ShowWinLineOnce>()),
      winLineTick_(in.getInstance<signal::winLine::WinLineTick>()),
      winLine3DChanged_(in.getInstance<signal::winLine::WinLine3DChanged>()),
      allDisplayedOnce_(in.getInstance<signal::winLine::AllWinLinesDisplayedOnce>()),
      winLinesCompleted_(in.getInstance<signal::messages::WinLinesCompleted>()) {}

// The calls still waiting are killed, so that none outlives the model.
WinLinesModel::~WinLinesModel() {
    cancelSteps();
    cancelNotices();
    cancelEnd();
}

void WinLinesModel::addWinLine(const WinLineVO& line) {
    lines_.insert_or_assign(line.id(), line);
    ++length_;
}

// Gives a copy of the configured line, or null for an unknown id.
std::shared_ptr<WinLineVO> WinLinesModel::getWinLineById(const std::string& id) const {
    auto it = lines_.find(id);
    return it == lines_.end() ? nullptr : std::make_shared<WinLineVO>(it->second);
}

// An unknown id leaves the selection as it was and dispatches nothing.
std::shared_ptr<WinLineVO> WinLinesModel::setWinLineById(const std::string& id) {
    if (lines_.count(id))
        setActualWinLineId(id);
    return winLineSelected();
}

// The id is not checked here: for an unknown one the signal carries null. The id doubles as a
// count, so with 20 lines added "20" means all are played.
void WinLinesModel::setActualWinLineId(const std::string& id) {
    actualWinLineId_ = id;
    linesMaxed_ = wholeNumber(id) == std::int32_t(length_);
    updatedWinLine_->dispatch(getWinLineById(id));
}

std::int32_t WinLinesModel::selectedCount() const {
    return wholeNumber(actualWinLineId_);
}

// Stays at the top instead of wrapping: with 20 lines, 20 is followed by 20 again. The update and
// the preview still go out then.
std::shared_ptr<WinLineVO> WinLinesModel::setNextWinLine() {
    std::int32_t next = selectedCount() + 1;
    setWinLineById(std::to_string(next > std::int32_t(length_) ? selectedCount() : next));
    auto line = winLineSelected();
    preview(line);
    return line;
}

// Stays at 1 likewise, as 0 is no line.
std::shared_ptr<WinLineVO> WinLinesModel::setPreviousWinLine(bool showWinLine) {
    std::int32_t previous = selectedCount() - 1;
    setWinLineById(std::to_string(previous < 1 ? selectedCount() : previous));
    auto line = winLineSelected();
    if (showWinLine)
        preview(line);
    return line;
}

void WinLinesModel::preview(const std::shared_ptr<WinLineVO>& line) {
    if (line)
        winLine3DChanged_->dispatch(line, kPreviewSeconds);
}

void WinLinesModel::setWinLinesVO(std::optional<vo::WinLinesIDVO> v) {
    winLinesVO_ = std::move(v);
    // Dispatched after the value is stored, so that listeners read the new one.
    idsConfigured_.dispatch();
}

void WinLinesModel::setActualWonLineVO(std::shared_ptr<vo::WonLineVO> line) {
    actualWonLine_ = std::move(line);
    wonLineUpdated_.dispatch();
}

void WinLinesModel::setSubGames(std::string freeSpin, std::string bonus) {
    freeSpinSubGame_ = std::move(freeSpin);
    bonusSubGame_ = std::move(bonus);
}

namespace {
// The class a line presents with: a sub-game line takes its rhythm's class. A missing class
// is a configuration fault the reader reports; here the line falls back to the default.
std::optional<credits::WinningVO> classOf(const credits::CreditModel& credits,
                                          const vo::WonLineVO& line, const std::string& freeSpin,
                                          const std::string& bonus) {
    // The free-spin name is compared first and wins if both sub-games share a name. A line whose
    // sub-game matches neither is classed by its credits, like a plain one.
    const char* rhythm = line.bonus().empty()       ? nullptr
                         : line.bonus() == freeSpin ? "freespin"
                         : line.bonus() == bonus    ? "bonus"
                                                    : nullptr;
    if (rhythm) {
        try {
            return credits.getWinningVoByRhythm(rhythm);
        } catch (const std::exception& e) {
            platform::core::trace(e.what());
            return std::nullopt;
        }
    }
    return credits.getWinningVOForValue(line.lineWonCredits());
}
}  // namespace

// A line shown alone uses duration1() instead of duration(). Without a class the default delay
// counts, or 1 second while that is still 0.
double WinLinesModel::showTime(const vo::WonLineVO& line, bool single) const {
    auto c = classOf(*credits_, line, freeSpinSubGame_, bonusSubGame_);
    if (!c)
        return defaultDelay_ != 0 ? defaultDelay_ : 1;
    return single ? c->duration1() : c->duration();
}

std::string WinLinesModel::rhythmOf(const vo::WonLineVO& line) const {
    auto c = classOf(*credits_, line, freeSpinSubGame_, bonusSubGame_);
    return c ? c->rhythm() : "small";
}

// Two or more sub-game lines give "", as no single one can then be named.
std::string WinLinesModel::showTrigger() const {
    std::string trigger;
    int count = 0;
    if (show_)
        for (const auto& line : *show_)
            if (!line.bonus().empty()) {
                trigger = line.bonus();
                ++count;
            }
    return count == 1 ? trigger : std::string();
}

void WinLinesModel::showWinLines(std::int32_t numberOfWinLinesWon, std::int32_t numberOfRepetitions,
                                 std::shared_ptr<vo::WonLines> lines) {
    // The earlier show's pending calls would cut this one short.
    cancelSteps();
    cancelNotices();
    cancelEnd();
    passComplete_ = false;
    stepIndex_ = 0;
    passLength_ = std::size_t(std::max(numberOfWinLinesWon, 0));
    // Counts single line presentations, not passes: 6 steps over 3 lines show each line twice when
    // a pass is 3 long.
    stepsLeft_ = numberOfRepetitions;
    show_ = lines ? std::move(lines) : std::make_shared<vo::WonLines>();
    if (show_->empty()) {
        // Nothing to show: the pass is complete at once and the show ends.
        passComplete_ = true;
        allDisplayedOnce_->dispatch();
        // Set so that stopDisplayingWinLines() dispatches the completion, which it does for a
        // running show only.
        running_ = true;
        stopDisplayingWinLines();
        return;
    }
    // Taken from the first line of the first non-empty show and then kept for later shows.
    if (defaultDelay_ == 0) {
        auto c = credits_->getWinningVOForValue(show_->front().lineWonCredits());
        defaultDelay_ = c && c->duration() != 0 ? c->duration() : 1;
    }
    // The first sub-game line goes last, so A, T, B is shown as A, B, T. It is copied before
    // erase() invalidates the iterator, and the shared list itself is reordered.
    if (show_->size() > 1) {
        auto trigger = std::find_if(show_->begin(), show_->end(),
                                    [](const vo::WonLineVO& l) { return !l.bonus().empty(); });
        if (trigger != show_->end()) {
            vo::WonLineVO moved = *trigger;
            show_->erase(trigger);
            show_->push_back(std::move(moved));
        }
    }
    running_ = true;
    step();
}

void WinLinesModel::step() {
    if (!show_ || show_->empty())
        return;
    // Listeners get a copy of their own. The modulo starts the list over when a pass is longer
    // than the list.
    auto line = std::make_shared<vo::WonLineVO>((*show_)[stepIndex_ % show_->size()]);
    ++stepIndex_;
    const double seconds = showTime(*line, show_->size() == 1);
    auto self = shared_from_this();
    if (stepsLeft_ > 0) {
        --stepsLeft_;
        showWinLineOnce_->dispatch(line, true);
        winLineTick_->dispatch(line);
        // With n steps, step() runs n + 1 times: the last run shows nothing and only arms the end,
        // if delayLastWinLine_ is set. Otherwise the show stays running until
        // stopDisplayingWinLines() is called.
        steps_.push_back(platform::tween::delayedCall(platform::tween::Delay::seconds(seconds),
                                                      self, &WinLinesModel::step));
    } else if (delayLastWinLine_) {
        cancelEnd();
        end_ = platform::tween::delayedCall(platform::tween::Delay::seconds(seconds), self,
                                            &WinLinesModel::stopDisplayingWinLines);
    }
    // The notice waits for the pass's last line to have had its time. A pass length of 0 is never
    // met, as the index is at least 1 here.
    if (stepIndex_ == passLength_) {
        stepIndex_ = 0;
        notices_.push_back(platform::tween::delayedCall(platform::tween::Delay::seconds(seconds),
                                                        self, &WinLinesModel::passComplete));
    }
}

// Later passes of the same show arrive here too, but only the first dispatches; showWinLines()
// clears the flag.
void WinLinesModel::passComplete() {
    const bool was = passComplete_;
    passComplete_ = true;
    if (!was)
        allDisplayedOnce_->dispatch();
}

// Pending notices are left to come; resetWinLinesFinishedOnceDelayedCall() drops them. The line is
// removed even when no show runs.
void WinLinesModel::stopDisplayingWinLines() {
    cancelSteps();
    cancelEnd();
    removeWinningLine_->dispatch();
    if (running_) {
        // Cleared before the dispatch, so that a listener that stops the show again causes no
        // second completion.
        running_ = false;
        winLinesCompleted_->dispatch();
    }
}

void WinLinesModel::resetWinLinesFinishedOnceDelayedCall() {
    cancelNotices();
}

// Calls that already ran stay in the list until this empties it.
void WinLinesModel::cancelSteps() {
    for (auto& t : steps_)
        t->kill();
    steps_.clear();
}

void WinLinesModel::cancelNotices() {
    for (auto& t : notices_)
        t->kill();
    notices_.clear();
}

void WinLinesModel::cancelEnd() {
    if (end_)
        end_->kill();
    end_.reset();
}

}  // namespace vuvizodizav::slots::intern::model::winLine
