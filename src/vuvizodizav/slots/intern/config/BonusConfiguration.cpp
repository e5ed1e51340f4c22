/*
 * Puts the factory of the configured bonus game on the bonus model. Only a library bonus whose
 * game title is known and whose class is registered gets one; the other paths leave the model with
 * an empty class, and the game runs without a bonus.
 */
#include "vuvizodizav/slots/intern/config/BonusConfiguration.hpp"

#include "platform/core/Log.hpp"
#include "vuvizodizav/constants/GameName.hpp"

namespace vuvizodizav::slots::intern::config {

void populateBonusModel(BonusKind kind, const std::string& gameInstanceID,
                        const bonus::BonusRegistry& registry, model::bonus::BonusModel& model) {
    // Cleared before the switch, so that an early return cannot leave a factory from an earlier
    // call.
    model.setBonusClass({});
    switch (kind) {
        case BonusKind::None:
            platform::core::trace("NO BONUS GAME --- NO BONUS GAME --- NO BONUS GAME");
            return;
        case BonusKind::Swf:
            // Code that comes with the downloaded assets is never run.
            platform::core::trace(
                "the bonus game is a downloaded module, which is not run: the game "
                "plays without its bonus");
            return;
        case BonusKind::Other:
            return;
        case BonusKind::Library:
            break;
    }
    auto title = constants::GameName::getGameById(gameInstanceID);
    auto factory = title ? registry.find(bonus::BonusRegistry::className(*title))
                         : bonus::BonusRegistry::Factory();
    // One test covers both an id without a title and a title without a registered class.
    if (!factory) {
        platform::core::trace([&] {
            return "no bonus game is built in for the game " + gameInstanceID +
                   (title ? " (" + bonus::BonusRegistry::className(*title) + ")" : "") +
                   ": the game plays without its bonus";
        });
        return;
    }
    model.setBonusClass(std::move(factory));
}

}  // namespace vuvizodizav::slots::intern::config
