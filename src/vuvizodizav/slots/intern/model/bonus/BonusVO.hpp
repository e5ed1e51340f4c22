#pragma once

#include <functional>
#include <memory>
#include <string>

#include <pugixml.hpp>

namespace platform::inject {
class Injector;
}
namespace platform::tween {
class Tween;
}
namespace vuvizodizav::slots::bonus {
class ISlotBonusGame;
}
namespace vuvizodizav::slots::intern::signal::bonus {
class AddBonus;
}

namespace vuvizodizav::slots::intern::model::bonus {

// One bonus reply: its sub-game and whether it opens the bonus.
struct BonusVO {
    std::string type;
    bool isFirst = false;
};

// The bonus state: whether a bonus round runs (while it does every play goes out as "BONUS"),
// the running bonus game, and the two readinesses that together put it on screen.
class BonusModel {
  public:
    using BonusGame = std::shared_ptr<slots::bonus::ISlotBonusGame>;
    // Makes the configured game's bonus; none when the game has no bonus.
    using BonusFactory = std::function<BonusGame()>;

    explicit BonusModel(platform::inject::Injector& in);
    ~BonusModel();
    BonusModel(const BonusModel&) = delete;
    BonusModel& operator=(const BonusModel&) = delete;

    bool bonusActive() const { return bonusActive_; }
    void setBonusActive(bool v) { bonusActive_ = v; }

    const BonusFactory& bonusClass() const { return bonusClass_; }
    void setBonusClass(BonusFactory factory) { bonusClass_ = std::move(factory); }
    const BonusGame& bonusGame() const { return bonusGame_; }
    void createBonusGame();
    void destroyBonusGame() { bonusGame_.reset(); }

    // The slot game is ready to show the bonus: at once for 0, else after that many seconds.
    void gameReadyToAddBonus(int delay);
    bool gameCalledForBonus() const { return gameCalledForBonus_; }
    bool isReadyToAdd() const { return isReadyToAdd_; }
    // Either set true while the other is true announces AddBonus.
    void setGameCalledForBonus(bool v);
    void setIsReadyToAdd(bool v);
    // While held, AddBonus waits: the bonus game is equipped whole before it is shown.
    void holdAdd(bool held);

    // The last reply handed to the bonus game, kept until the next one.
    pugi::xml_node lastReply() const { return lastReply_.document_element(); }
    void setLastReply(pugi::xml_node reply);

  private:
    void cancelCall();
    void announceWhenBothReady();

    bool bonusActive_ = false;
    bool isReadyToAdd_ = false;
    bool gameCalledForBonus_ = false;
    bool addHeld_ = false;
    bool addDue_ = false;
    pugi::xml_document lastReply_;
    BonusFactory bonusClass_;
    BonusGame bonusGame_;
    std::shared_ptr<signal::bonus::AddBonus> addBonus_;
    std::shared_ptr<platform::tween::Tween> call_;
};

}  // namespace vuvizodizav::slots::intern::model::bonus
