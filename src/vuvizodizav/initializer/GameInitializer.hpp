#pragma once

#include "vuvizodizav/initializer/GameCoreInitializer.hpp"

namespace vuvizodizav::initializer {

// Starts a game: StartGame (unless a game-instance token is given), then StartPlayGame. In
// game mode "Fun" it plays under a fresh GUID and never logs in.
class GameInitializer : public GameCoreInitializer {
  public:
    explicit GameInitializer(std::shared_ptr<IInitializationManager> queue,
                             std::string gameMode = "Fun",
                             std::string envelopeRoot = "PreExecuteXml");

  protected:
    void readParams(const StartParams& params) override;
    void checkIfLoginRequired() override;
    bool appendBody(pugi::xml_node message) override;
    void finishAction(pugi::xml_node action) override;
    bool handleResponseAction(const std::string& actionType, pugi::xml_node action) override;
    void addInitializedData(InitializedData& data) const override;

    // The game element of a reply: the first element below the action named after the type.
    pugi::xml_node gameElementOf(pugi::xml_node action) const;

    std::string denomination_;
    std::string ugiToken_;
    std::string gameTitle_;

  private:
    void appendStartPlayBody(pugi::xml_node message) const;
};

}  // namespace vuvizodizav::initializer
