#pragma once

#include <memory>

#include <pugixml.hpp>

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::bonus {

// A bonus reply for the running bonus game; the copy lives as long as the record.
class BonusServerUpdateResponseVO {
  public:
    explicit BonusServerUpdateResponseVO(pugi::xml_node action) {
        action_ = document_.append_copy(action);
    }
    pugi::xml_node action() const { return action_; }

  private:
    pugi::xml_document document_;
    pugi::xml_node action_;
};

// The request element a bonus game wants sent, copied.
class BonusRequestVO {
  public:
    explicit BonusRequestVO(pugi::xml_node request) { request_ = document_.append_copy(request); }
    pugi::xml_node request() const { return request_; }

  private:
    pugi::xml_document document_;
    pugi::xml_node request_;
};

class CreateBonus : public platform::signals::Signal<> {};
// The bonus game is being put on screen.
class AddBonus : public platform::signals::Signal<> {};
class PopulateBonusSetters : public platform::signals::Signal<> {};
class BonusServerUpdate
    : public platform::signals::Signal<std::shared_ptr<BonusServerUpdateResponseVO>> {};
class BonusServerRequest : public platform::signals::Signal<std::shared_ptr<BonusRequestVO>> {};
class UpdateCreditsAfterBonus : public platform::signals::Signal<> {};
class BonusFinished : public platform::signals::Signal<> {};
// The game starts inside a bonus left open.
class BonusGameResumed : public platform::signals::Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::bonus
