#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/bonus/ReplyUntilView.hpp"

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slots::bonus::signal {
class ServerUpdateRecieved;
}

namespace vuvizodizav::slots::bonus::model {

// The states the pick bonus passes: advance sent, a pick awaited, the prize shown.
struct AgavorBonusState {
    static constexpr const char* LEVEL_0 = "0";
    static constexpr const char* LEVEL_1_FREE_SPIN_SELECTION = "fss";
    static constexpr const char* LEVEL_1_COLLECT = "coll";
};

// What every on-reel bonus knows: its configuration, and whether its view exists yet (replies
// wait for it).
class OnReelsBonusModel {
  public:
    explicit OnReelsBonusModel(std::shared_ptr<platform::signals::Signal<pugi::xml_node>> update)
        : serverUpdate_(std::move(update)) {}
    virtual ~OnReelsBonusModel() = default;

    pugi::xml_node bonusXML() const { return bonusXML_.document_element(); }
    void setBonusXML(pugi::xml_node config);

    // True when the reply may be handled now; else it is held until the view exists (the
    // latest one wins), and the first one runs askForView.
    bool admit(pugi::xml_node reply, const std::function<void()>& askForView);
    bool readyToAddDispatched() const { return untilView_.asked(); }
    bool isBonusReady() const { return untilView_.ready(); }
    // The view exists: bonusReady fires and a held reply runs again.
    void setIsBonusReady(bool ready);
    platform::signals::Signal<> bonusReady;

    // The bonus is over: nothing held runs any more.
    void destroy();

  private:
    std::shared_ptr<platform::signals::Signal<pugi::xml_node>> serverUpdate_;
    pugi::xml_document bonusXML_;
    ReplyUntilView untilView_;
};

// What the pick bonus knows besides: the reels the server marked, the pick and its state.
class BonusModel : public OnReelsBonusModel {
  public:
    explicit BonusModel(platform::inject::Injector& in);

    // One character per reel: the marked row ("1" to "4") or "-" for none. Appended to.
    void setLine(const std::string& positions);
    // The pick number of a reel (1 for the first marked one, counting every reel after it);
    // none for a reel without a mark.
    std::optional<int> pickOf(int reel) const;
    int firstBonusItem() const { return firstBonusItem_; }
    const std::vector<bool>& symbolsVector() const { return symbolsVector_; }

    const std::string& reelClicked() const { return reelClicked_; }
    void setReelClicked(std::string reel) { reelClicked_ = std::move(reel); }
    const std::string& currentState() const { return currentState_; }
    void setCurrentState(std::string state) { currentState_ = std::move(state); }

  private:
    std::vector<bool> symbolsVector_;
    int firstBonusItem_ = -1;
    std::string reelClicked_;
    std::string currentState_;
};

}  // namespace vuvizodizav::slots::bonus::model
