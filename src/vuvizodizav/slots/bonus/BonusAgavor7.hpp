#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/bonus/ISlotBonusGame.hpp"
#include "vuvizodizav/slots/bonus/ReplyUntilView.hpp"

namespace vuvizodizav::slotreels::intern::model::reel {
class ClickedPositionVO;
}

namespace vuvizodizav::slots::bonus {

// The states the pick bonus passes: advance sent, a pick awaited, the prize shown.
struct AgavorBonusState {
    static constexpr const char* LEVEL_0 = "0";
    static constexpr const char* LEVEL_1_FREE_SPIN_SELECTION = "fss";
    static constexpr const char* LEVEL_1_COLLECT = "coll";
};

// The reels the server marked for the pick: one entry per reel, the first marked one.
class AgavorMarking {
  public:
    // One character per reel: the marked row ("1" to "4") or "-" for none. Appended to.
    void setLine(const std::string& positions);
    // The pick number of a reel (1 for the first marked one, counting every reel after it);
    // none for a reel without a mark.
    std::optional<int> pickOf(int reel) const;
    int firstBonusItem() const { return firstBonusItem_; }
    const std::vector<bool>& symbolsVector() const { return symbols_; }

  private:
    std::vector<bool> symbols_;
    int firstBonusItem_ = -1;
};

// The stops of a COLLECT reply with the prize written into the picked reel: the stops are
// taken 7 reels wide, the prize row is the picked reel's character of the "*FREESPINS" line.
// A row of "-" (0) or out of the stops replaces nothing.
std::vector<std::string> agavorRevealedStops(const std::string& stops,
                                             const std::string& freeSpinsLine, int reel,
                                             const std::string& prize);

// The pick bonus of game "15", played on the slot's own reels: the player taps one of the
// reels the server marked, the server names the multiplier of the free spins that follow, the
// bonus writes it onto that reel and ends when the server moves to the free spins.
class BonusAgavor7 : public virtual ISlotBonusGameReels,
                     public virtual ISlotBonusGameXML,
                     public platform::display::Sprite {
  public:
    BonusAgavor7();
    ~BonusAgavor7() override;

    std::shared_ptr<BonusSignal> readyToAdd() override { return readyToAdd_; }
    std::shared_ptr<BonusSignal> bonusGameEnded() override { return ended_; }
    void serverUpdate(pugi::xml_node reply) override;
    std::shared_ptr<BonusRequestSignal> sendGameRequest() override { return requests_; }
    void setDisplayFramework(std::shared_ptr<platform::display::Layer> layer) override;
    void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) override;
    std::shared_ptr<platform::display::Sprite> game() override;
    void setReelManager(std::shared_ptr<slotreels::api::impl::ReelsManager> reels) override;
    bool delayLastWinline() const override { return true; }
    void setBonusXML(pugi::xml_node bonusConfig) override;

    const std::string& currentState() const { return currentState_; }
    const AgavorMarking& marking() const { return marking_; }
    // The message over the reels: its text and whether it shows.
    const std::string& messageText() const { return messageText_; }
    bool messageShown() const { return messageShown_; }

  private:
    void handle(pugi::xml_node reply);
    void sendDraft(double delaySeconds);
    void sendPick(int item);
    void listenForClick();
    void onPick(const std::shared_ptr<slotreels::intern::model::reel::ClickedPositionVO>& tap);
    void showMessage(const std::string& subGame, const std::string& value);
    void hideMessage();
    void end();

    std::shared_ptr<BonusSignal> readyToAdd_ = std::make_shared<BonusSignal>();
    std::shared_ptr<BonusSignal> ended_ = std::make_shared<BonusSignal>();
    std::shared_ptr<BonusRequestSignal> requests_ = std::make_shared<BonusRequestSignal>();
    std::shared_ptr<platform::display::Layer> layer_;
    std::shared_ptr<platform::display::TextureAtlas> atlas_;
    std::shared_ptr<slotreels::api::impl::ReelsManager> reels_;
    std::shared_ptr<platform::display::Sprite> view_;
    pugi::xml_document bonusXML_;
    ReplyUntilView untilView_;
    AgavorMarking marking_;
    std::string currentState_;
    std::string reelClicked_;
    std::string messageText_;
    bool messageShown_ = false;
    bool endedOnce_ = false;
    platform::signals::ScopedConnection clicked_, tapped_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vuvizodizav::slots::bonus
