#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/model/winLine/ISelectedWinLine.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLineVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/vo/WonLineVO.hpp"

namespace platform::inject {
class Injector;
}
namespace platform::tween {
class Tween;
}
namespace vuvizodizav::slots::intern::model::credits {
class CreditModel;
}
namespace vuvizodizav::slots::intern::signal::winLine {
class UpdatedWinLine;
class RemoveWinningLine;
class ShowWinLineOnce;
class WinLineTick;
class WinLine3DChanged;
class AllWinLinesDisplayedOnce;
}  // namespace vuvizodizav::slots::intern::signal::winLine
namespace vuvizodizav::slots::intern::signal::messages {
class WinLinesCompleted;
}

namespace vuvizodizav::slots::intern::model::winLine {

// The game's win lines: the configured ones, the selected count (held as the id of the line
// of that number) and the won-line show, one line at a time for its win class's time.
class WinLinesModel : public ISelectedWinLine, public std::enable_shared_from_this<WinLinesModel> {
  public:
    explicit WinLinesModel(platform::inject::Injector& in);
    ~WinLinesModel() override;

    std::string winLineSelectedId() const override { return actualWinLineId_; }

    void addWinLine(const WinLineVO& line);
    std::shared_ptr<WinLineVO> getWinLineById(const std::string& id) const;
    // Selects the count when a line has that id; the selected line either way.
    std::shared_ptr<WinLineVO> setWinLineById(const std::string& id);
    const std::string& actualWinLineId() const { return actualWinLineId_; }
    const std::shared_ptr<signal::winLine::UpdatedWinLine>& updatedWinLineSignal() const {
        return updatedWinLine_;
    }
    // Dispatches UpdatedWinLine, also for the id already selected.
    void setActualWinLineId(const std::string& id);
    std::shared_ptr<WinLineVO> winLineSelected() const { return getWinLineById(actualWinLineId_); }
    // One more (or fewer) line, held at the ends; the selected line is drawn for a while.
    std::shared_ptr<WinLineVO> setNextWinLine();
    std::shared_ptr<WinLineVO> setPreviousWinLine(bool showWinLine = true);
    // The selected id as a count; 0 when none is selected.
    std::int32_t selectedCount() const;

    std::uint32_t length() const { return length_; }
    std::uint32_t numberOfWinLines() const { return length_; }
    bool linesMaxed() const { return linesMaxed_; }
    const std::map<std::string, WinLineVO>& winLinesCollection() const { return lines_; }
    bool winLinesSelectable() const { return winLinesSelectable_; }
    void setWinLinesSelectable(bool v) { winLinesSelectable_ = v; }

    const std::optional<vo::WinLinesIDVO>& winLinesVO() const { return winLinesVO_; }
    void setWinLinesVO(std::optional<vo::WinLinesIDVO> v);
    platform::signals::Signal<>& idsConfigured() { return idsConfigured_; }

    std::int32_t numberOfWinLinesWon() const { return numberOfWinLinesWon_; }
    void setNumberOfWinLinesWon(std::int32_t n) { numberOfWinLinesWon_ = n; }
    std::int32_t defaultDelay() const { return defaultDelay_; }
    const std::shared_ptr<vo::WonLineVO>& actualWonLineVO() const { return actualWonLine_; }
    void setActualWonLineVO(std::shared_ptr<vo::WonLineVO> line);
    platform::signals::Signal<>& onActualWonLineVOUpdated() { return wonLineUpdated_; }
    void setDelayLastWinLine(bool v) { delayLastWinLine_ = v; }
    bool winningNotificationActive() const { return winningNotificationActive_; }
    void setWinningNotificationActive(bool v) { winningNotificationActive_ = v; }
    // The sub-game names of the configuration, whose lines take the "freespin" and "bonus"
    // classes.
    void setSubGames(std::string freeSpin, std::string bonus);

    // One pass over the lines: each shown for its class's time, a notice once all were shown,
    // and the end one first-line time later. A trigger line moves last.
    void showWinLines(std::int32_t numberOfWinLinesWon, std::int32_t numberOfRepetitions,
                      std::shared_ptr<vo::WonLines> lines);
    void stopDisplayingWinLines();
    void removeWinLine3D() { stopDisplayingWinLines(); }
    void resetWinLinesFinishedOnceDelayedCall();
    bool showRunning() const { return running_; }
    // The sub-game named by the show's one trigger line; "" with none or several.
    std::string showTrigger() const;

    // Seconds a line shows: its class's duration (several lines) or duration1 (one line); a
    // sub-game line takes its rhythm's class. Lines in no class take the default time.
    double showTime(const vo::WonLineVO& line, bool single) const;
    // The class rhythm the line presents with, by the same rules.
    std::string rhythmOf(const vo::WonLineVO& line) const;

  private:
    void step();
    void passComplete();
    void cancelSteps();
    void cancelNotices();
    void cancelEnd();
    void preview(const std::shared_ptr<WinLineVO>& line);

    std::shared_ptr<credits::CreditModel> credits_;
    std::shared_ptr<signal::winLine::UpdatedWinLine> updatedWinLine_;
    std::shared_ptr<signal::winLine::RemoveWinningLine> removeWinningLine_;
    std::shared_ptr<signal::winLine::ShowWinLineOnce> showWinLineOnce_;
    std::shared_ptr<signal::winLine::WinLineTick> winLineTick_;
    std::shared_ptr<signal::winLine::WinLine3DChanged> winLine3DChanged_;
    std::shared_ptr<signal::winLine::AllWinLinesDisplayedOnce> allDisplayedOnce_;
    std::shared_ptr<signal::messages::WinLinesCompleted> winLinesCompleted_;
    platform::signals::Signal<> idsConfigured_, wonLineUpdated_;

    std::map<std::string, WinLineVO> lines_;
    std::uint32_t length_ = 0;
    std::string actualWinLineId_;
    bool linesMaxed_ = false;
    bool winLinesSelectable_ = false;
    std::optional<vo::WinLinesIDVO> winLinesVO_;
    std::int32_t numberOfWinLinesWon_ = 0;
    std::int32_t defaultDelay_ = 0;
    std::shared_ptr<vo::WonLineVO> actualWonLine_;
    bool delayLastWinLine_ = true;
    bool winningNotificationActive_ = false;
    std::string freeSpinSubGame_ = "noFreeSpin", bonusSubGame_ = "noBonusGame";

    std::shared_ptr<vo::WonLines> show_;
    std::size_t stepIndex_ = 0;
    std::int32_t stepsLeft_ = 0;
    std::size_t passLength_ = 0;
    bool passComplete_ = false;
    bool running_ = false;
    std::vector<std::shared_ptr<platform::tween::Tween>> steps_, notices_;
    std::shared_ptr<platform::tween::Tween> end_;
};

}  // namespace vuvizodizav::slots::intern::model::winLine
