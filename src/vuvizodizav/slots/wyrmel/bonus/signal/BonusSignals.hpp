#pragma once

#include <memory>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/bonus/signal/BonusSignals.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/signal/vo/ShowMessageVO.hpp"

// The signals of the free-spins selection bonus's own context. Those that carry the same as the
// pick bonus's are the same classes.
namespace vuvizodizav::slots::wyrmel::bonus::signal {

using slots::bonus::signal::BonusGameEnded;
using slots::bonus::signal::BonusReelClicked;
using slots::bonus::signal::EndBonus;
using slots::bonus::signal::ReadyToAdd;
using slots::bonus::signal::SendGameRequest;
using slots::bonus::signal::ServerUpdateRecieved;

class ShowMessage : public platform::signals::Signal<std::shared_ptr<vo::ShowMessageVO>> {};

}  // namespace vuvizodizav::slots::wyrmel::bonus::signal
