/*
 * Shuffles the multipliers for the player's level at once, then sends the shuffled list out on the
 * update signal after a delay. The delayed call holds its own copy of the list and a weak pointer
 * to the signal, so it needs nothing from the command, which may be gone by then.
 */
#include "kx7/wheelOfFortune/Command/MultiplierBonusGameCommand.hpp"

#include <cmath>

#include "platform/core/Random.hpp"
#include "platform/tween/DelayedCall.hpp"

namespace kx7::wheelOfFortune::Command {

MultiplierBonusGameCommand::MultiplierBonusGameCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "MultiplierBonusGameCommand"),
      mFreeCredits(in.getInstance<zorvek::lobbyCore::model::FreeCreditsModel>()),
      mUser(in.getInstance<zorvek::lobbyCore::model::UserModel>()),
      mUpdate(in.getInstance<Signal::UpdateMultiplierSignal>()) {}

std::vector<int> MultiplierBonusGameCommand::deal(std::vector<int> list,
                                                  const std::function<double()>& random) {
    std::vector<int> result;
    while (!list.empty()) {
        const double r = random();
        // With four entries left and r = 0.5, floor(0.5 x 3 + 0.5) = 2 takes the third one.
        auto i = std::size_t(std::floor(r * double(list.size() - 1) + 0.5));
        i = std::min(i, list.size() - 1);
        result.push_back(list[i]);
        list.erase(list.begin() + long(i));
    }
    return result;
}

void MultiplierBonusGameCommand::run() {
    const auto dealt = deal(mFreeCredits->jubileeMultiplier(mUser->playerLevel()),
                            [] { return platform::core::Random::next(); });
    // The signal is a lobby singleton: it outlives the command.
    std::weak_ptr<Signal::UpdateMultiplierSignal> update = mUpdate;
    // If the signal no longer exists when the delay ends, the deal is dropped.
    platform::tween::delayedCall(platform::tween::Delay::seconds(kDealDelay), [update, dealt] {
        if (auto signal = update.lock()) {
            signal->dispatch(dealt);
        }
    });
}

}  // namespace kx7::wheelOfFortune::Command
