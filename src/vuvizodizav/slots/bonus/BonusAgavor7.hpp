#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/display/DisplayObjectContainer.hpp"
#include "vuvizodizav/slots/bonus/ISlotBonusGame.hpp"

namespace platform::inject {
class Context;
}
namespace vuvizodizav::slots::bonus::signal {
class ServerUpdateRecieved;
class ReadyToAdd;
class BonusGameEnded;
class SendGameRequest;
}  // namespace vuvizodizav::slots::bonus::signal
namespace vuvizodizav::slots::bonus::model {
class BonusModel;
}
namespace vuvizodizav::slots::bonus::view {
class AgavorDisplay2D;
}

namespace vuvizodizav::slots::bonus {

// The pick bonus of game "15", played on the slot's own reels: the player taps one of the
// reels the server marked, the server names the multiplier of the free spins that follow, the
// bonus writes it onto that reel and ends when the server moves to the free spins. The host
// meets only this adapter; the bonus runs in an injection context of its own.
class BonusAgavor7 : public virtual ISlotBonusGameReels,
                     public virtual ISlotBonusGameXML,
                     public platform::display::Sprite {
  public:
    BonusAgavor7();
    ~BonusAgavor7() override;

    std::shared_ptr<BonusSignal> readyToAdd() override;
    std::shared_ptr<BonusSignal> bonusGameEnded() override;
    void serverUpdate(pugi::xml_node reply) override;
    std::shared_ptr<BonusRequestSignal> sendGameRequest() override;
    void setDisplayFramework(std::shared_ptr<platform::display::Layer> layer) override;
    void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) override;
    std::shared_ptr<platform::display::Sprite> game() override;
    void setReelManager(std::shared_ptr<slotreels::api::impl::ReelsManager> reels) override;
    bool delayLastWinline() const override { return true; }
    void setBonusXML(pugi::xml_node bonusConfig) override;

    // The context's own signals, set once when the adapter is made.
    void setReadyToAdd(std::shared_ptr<signal::ReadyToAdd> s) { readyToAdd_ = std::move(s); }
    void setBonusGameEnded(std::shared_ptr<signal::BonusGameEnded> s) { ended_ = std::move(s); }
    void setSendGameRequest(std::shared_ptr<signal::SendGameRequest> s) {
        requests_ = std::move(s);
    }
    void setServerUpdateRecieved(std::shared_ptr<signal::ServerUpdateRecieved> s) {
        serverUpdate_ = std::move(s);
    }

    const std::shared_ptr<platform::inject::Context>& context() const { return context_; }
    const std::shared_ptr<model::BonusModel>& bonusModel() const { return bonusModel_; }
    const std::string& currentState() const;
    // The message over the reels: its text and whether it shows.
    std::string messageText() const;
    bool messageShown() const;

  private:
    std::shared_ptr<platform::inject::Context> context_;
    std::shared_ptr<signal::ReadyToAdd> readyToAdd_;
    std::shared_ptr<signal::BonusGameEnded> ended_;
    std::shared_ptr<signal::SendGameRequest> requests_;
    std::shared_ptr<signal::ServerUpdateRecieved> serverUpdate_;
    std::shared_ptr<platform::display::Layer> layer_;
    std::shared_ptr<platform::display::TextureAtlas> atlas_;
    std::shared_ptr<slotreels::api::impl::ReelsManager> reels_;
    std::shared_ptr<model::BonusModel> bonusModel_;
    std::shared_ptr<view::AgavorDisplay2D> view_;
};

}  // namespace vuvizodizav::slots::bonus
