#pragma once

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
}

// The host side of a bonus game: made, equipped, shown, its requests and replies carried, its
// end undone, and a bonus left open taken up at the next start.
namespace vuvizodizav::slots::intern::command::bonus {

#define VUVIZODIZAV_BONUS_COMMAND(Name)                            \
    class Name : public platform::inject::Command {                \
      public:                                                      \
        explicit Name(platform::inject::Injector& in) : in_(in) {} \
        void execute() override;                                   \
                                                                   \
      private:                                                     \
        platform::inject::Injector& in_;                           \
    };

// Makes the configured bonus game and mediates it; one the game cannot make ends its award.
VUVIZODIZAV_BONUS_COMMAND(CreateBonusCommand)
// Display layer, atlas, volume and kept win line; the game is shown only once all are set.
VUVIZODIZAV_BONUS_COMMAND(PopulateBonusSettersCommand)
// Full-screen over the hidden game, or over the reels on the UI container.
VUVIZODIZAV_BONUS_COMMAND(AddBonusCommand)
// The bonus game's request goes out inside the play action.
VUVIZODIZAV_BONUS_COMMAND(BonusServerRequestCommand)
// A reply for the running bonus game.
VUVIZODIZAV_BONUS_COMMAND(BonusServerUpdateCommand)
VUVIZODIZAV_BONUS_COMMAND(UpdateCreditsAfterBonusCommand)
// Undoes the bonus and goes on with free spins or the collect.
VUVIZODIZAV_BONUS_COMMAND(BonusFinishedCommand)
VUVIZODIZAV_BONUS_COMMAND(BonusGameResumedCommand)

#undef VUVIZODIZAV_BONUS_COMMAND

// The award of a bonus that cannot be played ends: the record goes, the win is offered for
// the collect (or the series goes on), and play continues.
void endUnplayableBonus(platform::inject::Injector& in, const char* why);

}  // namespace vuvizodizav::slots::intern::command::bonus
