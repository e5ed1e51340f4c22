#pragma once

#include <memory>

#include <pugixml.hpp>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/model/credits/BigWinningVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLineVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/vo/WonLineVO.hpp"

// The win lines: the configured lines, the selected count and the won-line show.
namespace vuvizodizav::slots::intern::signal::winLine {

using platform::signals::Signal;
using WinLinePtr = std::shared_ptr<model::winLine::WinLineVO>;
using WonLinePtr = std::shared_ptr<model::winLine::vo::WonLineVO>;

// The configuration's `winLines` element.
class PopulateWinLines : public Signal<pugi::xml_node> {};
class IncreaseWinLine : public Signal<> {};
class DecreaseWinLine : public Signal<> {};
// The line of the newly selected count.
class UpdatedWinLine : public Signal<WinLinePtr> {};
class RemoveWinningLine : public Signal<> {};
// The reply's won lines, shared with the show, which reorders them.
class ShowWinningLine : public Signal<std::shared_ptr<model::winLine::vo::WonLines>> {};
// The line to present and whether its sound plays.
class ShowWinLineOnce : public Signal<WonLinePtr, bool> {};
class WinLineTick : public Signal<WonLinePtr> {};
// The line to draw and, when not 0, the seconds after which it goes.
class WinLine3DChanged : public Signal<WinLinePtr, double> {};
class AllWinLinesDisplayedOnce : public Signal<> {};

// Total wins to test for the big-win notice.
class TestWinTypeForAnimationSignal : public Signal<double> {};
class UpdateMaxFreeSpinWinTypeForAnimationSignal : public Signal<double> {};
class TestWinTypeForAnimationAfterBonusSignal : public Signal<double> {};
class ShowWinningAnimationSignal : public Signal<std::shared_ptr<model::credits::BigWinningVO>> {};

}  // namespace vuvizodizav::slots::intern::signal::winLine
