#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "kx7/tools/sound/api/IKorvaComponent.hpp"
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
namespace vuvizodizav::slots::wyrmel::bonus::model {
class BonusModel;
class WinningModel;
}  // namespace vuvizodizav::slots::wyrmel::bonus::model
namespace vuvizodizav::slots::wyrmel::bonus::service {
class ReelsManagerService;
}
namespace vuvizodizav::slots::wyrmel::bonus::view {
class WyrmelDisplay2D;
class MessagePanel;
}  // namespace vuvizodizav::slots::wyrmel::bonus::view

namespace vuvizodizav::slots::bonus {

// The free-spins selection bonus of game "19", played on the slot's own reels: every visible
// tile is covered, each tap picks one tile and the server says what it hid (free spins, a step
// of the multiplier, or the collect, the last pick); the bonus paints it onto the tile, counts
// the totals over the reels and, when the server moves to the free spins, gives every tile its
// face back and ends. The host meets only this adapter; the bonus runs in an injection context
// of its own, destroyed at its end.
class BonusWyrmel : public virtual ISlotBonusGameReels,
                    public virtual ISlotBonusGameXML,
                    public kx7::tools::sound::api::IKorvaComponent,
                    public platform::display::Sprite {
  public:
    BonusWyrmel();
    ~BonusWyrmel() override;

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

    // The bonus's own manager, in its own context, on the first call.
    std::shared_ptr<kx7::tools::sound::api::KORVAManager> getSoundManager(
        const std::shared_ptr<platform::inject::Context>& context) override;
    void addParentContext(const std::shared_ptr<platform::inject::Context>& context) override;

    // The context's own signals, set once when the adapter is made.
    void setReadyToAdd(std::shared_ptr<signal::ReadyToAdd> s) { readyToAdd_ = std::move(s); }
    void setBonusGameEnded(std::shared_ptr<signal::BonusGameEnded> s) { ended_ = std::move(s); }
    void setSendGameRequest(std::shared_ptr<signal::SendGameRequest> s) {
        requests_ = std::move(s);
    }
    void setServerUpdateReceived(std::shared_ptr<signal::ServerUpdateRecieved> s) {
        serverUpdate_ = std::move(s);
    }

    // Its context, holding the sound moments: a free-spins, a multiplier and the collect tile
    // painted. None once the bonus has ended.
    std::shared_ptr<platform::inject::Context> context() const;
    const wyrmel::bonus::model::WinningModel& winning() const { return *winning_; }
    // The cells picked, in pick order.
    const std::vector<std::string>& clicked() const;
    bool listening() const;
    std::size_t paintedTiles() const;
    // The panel, while the view shows it.
    std::shared_ptr<wyrmel::bonus::view::MessagePanel> panel() const;

  private:
    // Kept past the end, when the context has gone.
    wyrmel::bonus::service::ReelsManagerService* reelsService() const;
    std::shared_ptr<platform::inject::Context> context_;
    std::shared_ptr<kx7::tools::sound::api::KORVAManager> soundManager_;
    std::shared_ptr<signal::ReadyToAdd> readyToAdd_;
    std::shared_ptr<signal::BonusGameEnded> ended_;
    std::shared_ptr<signal::SendGameRequest> requests_;
    std::shared_ptr<signal::ServerUpdateRecieved> serverUpdate_;
    std::shared_ptr<wyrmel::bonus::model::BonusModel> bonusModel_;
    std::shared_ptr<wyrmel::bonus::model::WinningModel> winning_;
    mutable std::shared_ptr<wyrmel::bonus::service::ReelsManagerService> reelsService_;
    std::shared_ptr<wyrmel::bonus::view::WyrmelDisplay2D> view_;
};

}  // namespace vuvizodizav::slots::bonus
