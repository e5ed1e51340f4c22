/*
 * Adds what starting a game needs to the core chain: a mode, a name and a type. The values are
 * checked on the way in and passed on again in the initialized data.
 */
#include "vuvizodizav/initializer/GameCoreInitializer.hpp"

#include "vuvizodizav/errors/InitializerError.hpp"

namespace vuvizodizav::initializer {

using errors::InitializerError;

GameCoreInitializer::GameCoreInitializer(std::shared_ptr<IInitializationManager> queue,
                                         std::string gameMode, std::string envelopeRoot)
    : CoreInitializer(std::move(queue), std::move(gameMode), std::move(envelopeRoot)) {}

void GameCoreInitializer::readParams(const StartParams& params) {
    gameType_ = params.text("gameType");
    gameVersionNumber_ = params.text("gameVersionNumber");
    // Checked before the base runs, so bad parameters fail before it subscribes to the service.
    // The name is read from params because gameName_ is filled by the base. The version number may
    // be empty.
    if (gameMode_.empty() || params.text("gameName").empty() || gameType_.empty())
        throw InitializerError(InitializerError::E_ILLEGAL_INITIALIZER_ARGUMENT_ERROR);
    CoreInitializer::readParams(params);
}

void GameCoreInitializer::addInitializedData(InitializedData& data) const {
    CoreInitializer::addInitializedData(data);
    data.set("gameMode", gameMode_);
    data.set("gameType", gameType_);
    data.set("gameName", gameName_);
    data.set("gameVersionNumber", gameVersionNumber_);
    // Set only when a game reply carried one.
    if (gsid_)
        data.set("gsid", *gsid_);
}

}  // namespace vuvizodizav::initializer
