#pragma once

#include "vuvizodizav/initializer/GameCoreInitializer.hpp"

namespace vuvizodizav::initializer {

// Replays a logged game: PreviewGame with its log id and game session id.
class PreviewInitializer : public GameCoreInitializer {
  public:
    explicit PreviewInitializer(std::shared_ptr<IInitializationManager> queue,
                                std::string gameMode = "Preview",
                                std::string envelopeRoot = "ExecuteXml");

  protected:
    void readParams(const StartParams& params) override;
    bool appendBody(pugi::xml_node message) override;
    bool handleResponseAction(const std::string& actionType, pugi::xml_node action) override;
    void addInitializedData(InitializedData& data) const override;

  private:
    std::string gameLogId_;
    std::string previewGsid_;
};

}  // namespace vuvizodizav::initializer
