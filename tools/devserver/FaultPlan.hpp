#pragma once

#include <map>
#include <optional>
#include <string>

#include "devserver/Server.hpp"

namespace devserver {

// Which fault the next request of an action gets. Not locked: the server holds its lock.
class FaultPlan {
  public:
    // times < 0: always; the first `after` requests of the action are let through.
    void set(const std::string& actionType, FaultMode mode, int times, int after = 0);
    void setNext(FaultMode mode);
    void clear();
    // The fault for one request of this action, used up as it is taken. A once-only fault set
    // with setNext comes before the action's own.
    FaultMode take(const std::string& actionType);

  private:
    struct Armed {
        FaultMode mode;
        int left;  // < 0: unlimited
        int after;
    };
    std::optional<FaultMode> next_;
    std::map<std::string, Armed> byAction_;
};

}  // namespace devserver
