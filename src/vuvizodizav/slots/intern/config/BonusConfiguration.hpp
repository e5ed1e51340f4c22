#pragma once

#include <string>

#include "vuvizodizav/slots/bonus/BonusRegistry.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"

namespace vuvizodizav::slots::intern::config {

// Gives the bonus model the class of the game's bonus game: a "library" bonus is the built-in
// class named after the game's title. A game whose bonus cannot be made is reported and plays on
// without it.
void populateBonusModel(BonusKind kind, const std::string& gameInstanceID,
                        const bonus::BonusRegistry& registry, model::bonus::BonusModel& model);

}  // namespace vuvizodizav::slots::intern::config
