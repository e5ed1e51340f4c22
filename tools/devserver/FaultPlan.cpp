/*
 * Picks the fault for a request from a one-shot slot, then from counters kept per action type.
 */
#include "devserver/FaultPlan.hpp"

namespace devserver {

void FaultPlan::set(const std::string& actionType, FaultMode mode, int times, int after) {
    if (mode.kind == Fault::None || times == 0) {
        byAction_.erase(actionType);
    } else {
        byAction_[actionType] = Armed{mode, times, after};
    }
}

void FaultPlan::setNext(FaultMode mode) {
    next_ = mode;
}

void FaultPlan::clear() {
    next_.reset();
    byAction_.clear();
}

FaultMode FaultPlan::take(const std::string& actionType) {
    // A one-shot fault returns early and leaves the action's own counters untouched.
    if (next_) {
        FaultMode mode = *next_;
        next_.reset();
        return mode;
    }
    auto it = byAction_.find(actionType);
    if (it == byAction_.end()) {
        return {};
    }
    if (it->second.after > 0) {
        --it->second.after;
        return {};
    }
    FaultMode mode = it->second.mode;
    // With times 2 and after 1, request one passes, two and three fault, and the entry goes.
    if (it->second.left > 0 && --it->second.left == 0) {
        byAction_.erase(it);
    }
    return mode;
}

}  // namespace devserver
