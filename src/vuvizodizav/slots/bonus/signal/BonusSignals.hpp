#pragma once

#include <memory>

#include <pugixml.hpp>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slotreels/intern/model/reel/ClickedPositionVO.hpp"
#include "vuvizodizav/slots/bonus/signal/vo/ShowMessageVO.hpp"

// The signals of the pick bonus's own context.
namespace vuvizodizav::slots::bonus::signal {

// One reply: its action element, or on a resume the whole reply.
class ServerUpdateRecieved : public platform::signals::Signal<pugi::xml_node> {};
// The host may add the bonus's view.
class ReadyToAdd : public platform::signals::Signal<> {};
class BonusGameEnded : public platform::signals::Signal<> {};
// One request element for the host to send; valid while the dispatch runs.
class SendGameRequest : public platform::signals::Signal<pugi::xml_node> {};
class EndBonus : public platform::signals::Signal<> {};
class BonusReelClicked : public platform::signals::Signal<
                             std::shared_ptr<slotreels::intern::model::reel::ClickedPositionVO>> {};
class WrongReelSelected : public platform::signals::Signal<> {};
class ShowMessage : public platform::signals::Signal<std::shared_ptr<vo::ShowMessageVO>> {};

}  // namespace vuvizodizav::slots::bonus::signal
