#pragma once

#include <any>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "vuvizodizav/IGameController.hpp"
#include "vuvizodizav/mvc/Controller.hpp"

namespace vuvizodizav::game {

// The controller of a game round: play replies, exit, bonus start, the resume of free spins and
// the send operations of a game. Make it with mvc::Controller::create<GameController>() (or a
// subclass), after the game's model.
class GameController : public mvc::Controller, public virtual IGameController {
  public:
    GameController() = default;

    // The current controller as a game controller; null when there is none or it is none.
    static std::shared_ptr<IGameController> instance();
    using mvc::Controller::destroy;

    void send_Cheat() override;
    void send_StartPlayGame() override;
    void send_StartGame() override;
    void send_PreviewGame() override;
    void send_ExitGame() override;
    void send_End() override;
    void undo(IHistory& history) override;
    void redo(IHistory& history) override;
    void updateButtons() override;
    void updateFocus() override;
    void bonusGameStart() override;
    void bonusGameEnd() override;
    void setAutoplay(bool value) override;
    int numItemsInAssetArray(const std::string& assetName) override;
    void updateClockPosition(platform::gpu::Point point) override;

    // Moves the background picture "Image_bg" into the model with a transparent overlay of its
    // size.
    void saveAssetsToModel() override;
    // The framework fonts, then the game's ("SWF_gameFont").
    void setLoadedFonts() override;
    std::any initElement(const std::string& className, const ElementParams& params) override;

    // When the model has no game action yet: game action "SPIN", then action 330.
    void send_Resume();
    // Once per free-spins resume: sets the in-free-spins flag, game action "SPIN", action 330.
    void ResumeGameFreeSpin();
    // Leaves without the server: cancels the message (when an id is given), stops the
    // framework sounds, dispatches "exit a game loaded without GameWrapper" and destroys the
    // game through the model's client.
    void exitGameFun(const std::string& msgId = "");

    bool inBonus() const { return inBonus_; }
    bool inFreeSpins() const { return inFreeSpins_; }

  protected:
    void deliverTo_ActionType_handler(pugi::xml_node action) override;
    void handle_GetConfig(pugi::xml_node action) override;
    void handle_PlayGame(pugi::xml_node action) override;
    void handle_ExitGame(pugi::xml_node action) override;
    void handle_GameResumed(pugi::xml_node action) override;
    void handle_AssetTypeMap(const std::string& className, const std::string& name,
                             std::shared_ptr<platform::gpu::Pixels> picture) override;

    // pendingAct "END" of the action's response sends the end request at once.
    virtual void handle_pendingActions_forAutoRequest(pugi::xml_node action);
    virtual void deliverTo_GameAction_handler(pugi::xml_node request);
    virtual void handle_END();
    virtual void deliverTo_GameState_handler(pugi::xml_node response);
    virtual void handle_GameState_Bonus();
    virtual void deliverTo_GameStateResumed_handler(pugi::xml_node response);
    virtual void handle_GameState_FreeSpin();
    // Destroys the game through the model's client.
    void destroyGameOfClient();

  private:
    bool inBonus_ = false;
    bool inFreeSpins_ = false;
};

}  // namespace vuvizodizav::game
