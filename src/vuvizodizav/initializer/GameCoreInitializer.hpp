#pragma once

#include "vuvizodizav/initializer/CoreInitializer.hpp"

namespace vuvizodizav::initializer {

// A chain that starts a game: needs the game's name and type and a game mode.
class GameCoreInitializer : public CoreInitializer {
  public:
    explicit GameCoreInitializer(std::shared_ptr<IInitializationManager> queue,
                                 std::string gameMode = "",
                                 std::string envelopeRoot = "PreExecuteXml");

  protected:
    void readParams(const StartParams& params) override;
    void addInitializedData(InitializedData& data) const override;

    std::string gameType_;
    std::string gameVersionNumber_;
};

}  // namespace vuvizodizav::initializer
