/*
 * Lets the bonus model go ahead with adding a bonus when the slot model holds one that is marked
 * as first.
 */
#include "vuvizodizav/slots/intern/command/AllWinLinesDisplayedOnceCommand.hpp"

#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"

namespace vuvizodizav::slots::intern::command {

void AllWinLinesDisplayedOnceCommand::execute() {
    const auto& bonus = in_.getInstance<model::ISlotsModel>()->bonus();
    // Without a bonus, or with one not marked first, the bonus model is left alone.
    if (bonus && bonus->isFirst)
        in_.getInstance<model::bonus::BonusModel>()->gameReadyToAddBonus(0);
}

}  // namespace vuvizodizav::slots::intern::command
