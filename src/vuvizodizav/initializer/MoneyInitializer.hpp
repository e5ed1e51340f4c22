#pragma once

#include "vuvizodizav/initializer/GameInitializer.hpp"

namespace vuvizodizav::initializer {

// A game played for money: logs in without a user token and may resume an unfinished game.
class MoneyInitializer : public GameInitializer {
  public:
    explicit MoneyInitializer(std::shared_ptr<IInitializationManager> queue,
                              std::string gameMode = "Money",
                              std::string envelopeRoot = "ExecuteXml");

  protected:
    bool handleResponseAction(const std::string& actionType, pugi::xml_node action) override;
};

}  // namespace vuvizodizav::initializer
