#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gameSignal/GameSignal.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {

class LevelObject;

// One pick of bonSelItm: "level,Id,subGame,score,bonCurrWin".
struct PickRecord {
    std::string level, Id, subGame, score, bonCurrWin;
};

// The last reply of a pick game as its views read it, the picks made so far, and the two
// signals the host hears. Texts stay as the reply gives them.
class Model {
  public:
    using RequestSignal = platform::signals::Signal<pugi::xml_node>;
    using EndedSignal = platform::signals::Signal<>;

    // Throws ArgumentError while the shared instance exists.
    Model();
    virtual ~Model() = default;
    static std::shared_ptr<Model> instance();

    void serverRequest(pugi::xml_node request);
    void dispatchGameSignal(const std::string& name, const gameSignal::Item& item = {},
                            const gameSignal::Value& value = std::nullopt);
    std::shared_ptr<RequestSignal> gameRequestSignal();
    std::shared_ptr<EndedSignal> bonusGameEndedSignal();
    virtual void reset();

    // The credits of the balance: floor(creditBalance x 0.01 / denom), worked out in whole
    // numbers; none while the balance or the denomination is missing, not a number or not
    // above 0.
    std::optional<std::int64_t> credits() const;

    int platform = 0;
    bool debug = false;
    std::string actionType = "PlayGame";
    std::vector<std::string> bonObject;
    std::string bonLevel = "0";
    std::string subGame, gameState, tWin, bonCurrWin, baseWin, bonWin, bonValue;
    std::string creditBalance;
    double denom = std::nan("");
    std::string denomText;
    std::shared_ptr<LevelObject> currentClickedObject;
    std::optional<std::vector<PickRecord>> serverClickedObjects;
    PickRecord clickedObject;
    int collectCounter = 0;
    bool isStandalone = false;

  protected:
    // For a game model that keeps its own shared instance: the base slot is left alone.
    struct Derived {};
    explicit Model(Derived) {}
    static std::shared_ptr<Model>& baseSlot();

  private:
    std::shared_ptr<RequestSignal> requests_;
    std::shared_ptr<EndedSignal> ended_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC
