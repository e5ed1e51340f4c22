#pragma once

#include <memory>
#include <vector>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WonLineVO.hpp"

namespace vuvizodizav::slots::intern::signal::winLine {

// The won lines to show, in order.
class ShowWinningLine : public platform::signals::Signal<
                            std::shared_ptr<const std::vector<model::winLine::WonLineVO>>> {};

}  // namespace vuvizodizav::slots::intern::signal::winLine
