#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vuvizodizav::slotreels::api::impl {
class ReelsManager;
}
namespace vuvizodizav::slots::intern::model {
class GameStateModel;
}
namespace vuvizodizav::slots::intern::model::credits {
class CreditModel;
}

namespace vuvizodizav::slots::intern::model::spin {

// The bet of the spin whose request is on its way, with the balance and the reels' window from
// before it. A request the transport gave up on is no bet the server took: its bet goes back and
// the reels come to rest where they were, until the request is tried again or its late reply
// comes after all.
class SpinStake {
  public:
    enum class State { None, Pending, GivenBack };

    State state() const { return state_; }
    bool givenBack() const { return state_ == State::GivenBack; }

    // A spin request went out: the shown balance before its bet and the window the reels show.
    void take(double balanceBefore, double bet, slotreels::api::impl::ReelsManager& reels);
    // Its reply came (or the game gave the spin up on its own).
    void answered() { state_ = State::None; }
    // The request was given up: the balance from before the bet, and the reels stop on the
    // window they had. Nothing when no spin request is on its way.
    bool giveBack(credits::CreditModel& credits, slotreels::api::impl::ReelsManager& reels,
                  GameStateModel& state);
    // The request goes out again, or its late reply came: the bet is taken again and the reels
    // spin; stops already in are kept for the stop. Nothing unless the spin was given back.
    bool takeAgain(credits::CreditModel& credits, slotreels::api::impl::ReelsManager& reels);

  private:
    using Strip = std::shared_ptr<std::vector<std::string>>;
    State state_ = State::None;
    double balanceBefore_ = 0;
    double bet_ = 0;
    std::map<std::string, Strip> window_;
};

}  // namespace vuvizodizav::slots::intern::model::spin
