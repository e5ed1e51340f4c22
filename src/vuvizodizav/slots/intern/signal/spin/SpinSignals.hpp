#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::model::spin {
class StopReasonVO;
}

// The spin's road: request, reply, stop and outcome. The sound configurations bind some of them
// by this package and class name.
namespace vuvizodizav::slots::intern::signal::spin {

using platform::signals::Signal;

// The server error code of a spin reply that asks for a new login ("10014", "10001").
class ResetLoginAfterSpinFailure : public Signal<std::string> {};

// A paid spin: the spin control, its gesture or key, the test mode.
class RequestSpin : public Signal<> {};
// Every play reply: its action element, valid while the dispatch runs.
class ReadResponseSpin : public Signal<pugi::xml_node> {};
class StopSpinning : public Signal<std::shared_ptr<model::spin::StopReasonVO>> {};
class CheckForNewLevelNotification : public Signal<> {};
class NotificationForNewLevelChecked : public Signal<> {};
class TestWiningSpin : public Signal<> {};
class WonSpin : public Signal<> {};
class LostSpin : public Signal<> {};
class ReadyToSpin : public Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::spin
