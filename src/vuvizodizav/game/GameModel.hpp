/*
 * Declares the state a game adds to the framework model, largely as plain getters and setters over
 * private fields. The setters defined out of line do more: they compare, copy or announce, so
 * changes should go through them and not straight to the fields. Documents, pictures and the 3D
 * scene are shared with their users, whereas the lobby and clock are only observed. Some values
 * come from the server's configuration and others from the controller, which stores a game action
 * here before it sends a request.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "vuvizodizav/IGame.hpp"
#include "vuvizodizav/mvc/Model.hpp"

namespace vuvizodizav::game {

// The base model of a game: the framework model with the game's own state, its configuration
// and the game's header and body builders. Make it with mvc::Model::create<GameModel>() (or a
// subclass).
class GameModel : public mvc::Model, public virtual IGame {
  public:
    // Used when the configuration has a game element that lacks the matching attribute; until such
    // a configuration arrives the minimums stay unset.
    static constexpr double DEFAULT_MIN_WIDTH = 800;
    static constexpr double DEFAULT_MIN_HEIGHT = 600;

    GameModel();
    ~GameModel() override;

    // The current model as a game model; null when there is none or it is no game model.
    static std::shared_ptr<IGame> instance();

    using mvc::Model::destroy;
    // Releases the scene, pictures, configuration and bonus request. Plain values such as the
    // bets, names and flags are not reset here.
    void destroy() override;
    void repeat() override;

    std::string gameInstanceID() const override { return gameInstanceID_; }
    void setGameInstanceID(const std::string& value) override { gameInstanceID_ = value; }
    std::string sufix() const override { return sufix_; }
    void setSufix(const std::string& value) override { sufix_ = value; }
    std::string gameName() const override { return gameName_; }
    void setGameName(const std::string& value) override { gameName_ = value; }
    std::string gameType() const override { return gameType_; }
    void setGameType(const std::string& value) override { gameType_ = value; }
    std::string gameAction() const override { return gameAction_; }
    // Stores without an event; the controller calls it just before sending.
    void setGameAction(const std::string& value) override { gameAction_ = value; }
    double totalBetValue() const override { return totalBetValue_; }
    // Sends the bet update event, but only when the value differs from the stored one.
    void setTotalBetValue(double value) override;
    double totalBetRepeatValue() const override { return totalBetRepeatValue_; }
    // Silent, unlike setTotalBetValue, though insufficientBalance tests this value and not the
    // total bet.
    void setTotalBetRepeatValue(double value) override { totalBetRepeatValue_ = value; }
    bool standAlone() const override { return standAlone_; }
    void setStandAlone(bool value) override { standAlone_ = value; }
    // Null when no lobby was set or when it has since been destroyed, so test the result at each
    // use.
    std::shared_ptr<platform::display::DisplayObjectContainer> lobby() const override;
    void setLobby(std::shared_ptr<platform::display::DisplayObjectContainer> value) override;
    double maxBet() const override { return maxBet_; }
    void setMaxBet(double value) override { maxBet_ = value; }

    std::shared_ptr<const pugi::xml_document> gameConfig() const override { return gameConfig_; }
    // Keeps only the part for this client's kind and sends the loaded event when its content is
    // new. It may also overwrite both minimum sizes.
    void setGameConfig(std::shared_ptr<const pugi::xml_document> document) override;

    std::shared_ptr<ISet3D> set3D() const override { return set3D_; }
    void setSet3D(std::shared_ptr<ISet3D> value) override { set3D_ = std::move(value); }
    std::shared_ptr<platform::gpu::Pixels> bgBitmapData() const override { return bgBitmapData_; }
    // Takes a share of the picture, not a copy of its pixels, so a change made through another
    // pointer shows here too.
    void setBgBitmapData(std::shared_ptr<platform::gpu::Pixels> value) override {
        bgBitmapData_ = std::move(value);
    }
    std::shared_ptr<platform::gpu::Pixels> renderBitmapData() const override {
        return renderBitmapData_;
    }
    void setRenderBitmapData(std::shared_ptr<platform::gpu::Pixels> value) override {
        renderBitmapData_ = std::move(value);
    }
    bool roundOver() const override { return roundOver_; }
    void setRoundOver(bool value) override { roundOver_ = value; }
    // The base game offers END alone; a subclass with more actions overrides this.
    std::vector<std::string> availableActions() const override;
    std::int32_t playerUIType() const override { return playerUIType_; }
    void setPlayerUIType(std::int32_t value) override { playerUIType_ = value; }

    // The node points into the stored copy. It is valid until the request is set again or the
    // model is destroyed, so do not keep it longer.
    pugi::xml_node bonusGameRequestXML() const override;
    // An empty node clears the stored request.
    void setBonusGameRequestXML(pugi::xml_node element) override;

    bool autoplay() const override { return autoplay_; }
    void setAutoplay(bool value) override;
    std::vector<std::string> denominations() const override;
    std::shared_ptr<platform::display::DisplayObject> clock() const override;
    void setClock(std::shared_ptr<platform::display::DisplayObject> value) override;
    // Not const, since the first call creates the manager.
    std::shared_ptr<utils::mapping::IMappingManager> mappingManager() override;
    std::optional<double> minGameWidth() const override { return minGameWidth_; }
    // A value set here lasts until a new configuration with a game element is stored.
    void setMinGameWidth(std::optional<double> value) override { minGameWidth_ = value; }
    std::optional<double> minGameHeight() const override { return minGameHeight_; }
    void setMinGameHeight(std::optional<double> value) override { minGameHeight_ = value; }
    std::string gameTitle() const override { return gameTitle_; }
    void setGameTitle(const std::string& value) override { gameTitle_ = value; }

    // True when totalBetRepeatValue exceeds the balance (an unset balance counts as 0); the
    // result is also stored.
    bool insufficientBalance() override;

    // The part of a configuration document kept for a client of the given kind: the first
    // config child of type "Game" or "GameHistory" for those kinds, else the whole document.
    static std::shared_ptr<const pugi::xml_document> configPartFor(
        const std::shared_ptr<const pugi::xml_document>& document, const std::string& kind);

  private:
    std::string gameInstanceID_;
    std::string sufix_;
    std::string gameName_;
    std::string gameType_;
    // Empty until a first action is stored; the controller's send_Resume relies on that to tell
    // that no action was chosen yet.
    std::string gameAction_;
    double totalBetValue_ = 0;
    double totalBetRepeatValue_ = 0;
    bool standAlone_ = true;
    // Weak, so the model does not keep the hosting container alive.
    std::weak_ptr<platform::display::DisplayObjectContainer> lobby_;
    double maxBet_ = 0;
    // The cut-out part or the whole document. It is const because the same document is handed to
    // others, for example with the loaded event.
    std::shared_ptr<const pugi::xml_document> gameConfig_;
    std::shared_ptr<ISet3D> set3D_;
    std::shared_ptr<platform::gpu::Pixels> bgBitmapData_;
    // Made by the controller in the size of the background picture; the two are stored together.
    std::shared_ptr<platform::gpu::Pixels> renderBitmapData_;
    // Set to true by the controller just before it dispatches the round end.
    bool roundOver_ = false;
    std::int32_t playerUIType_ = 0;
    std::shared_ptr<pugi::xml_document> bonusGameRequestXML_;
    bool autoplay_ = false;
    // Weak like the lobby: once the clock is gone, moving it does nothing.
    std::weak_ptr<platform::display::DisplayObject> clock_;
    std::shared_ptr<utils::mapping::IMappingManager> mappingManager_;
    // Empty means not known yet, which a plain 0 could not tell apart from a real size.
    std::optional<double> minGameWidth_;
    std::optional<double> minGameHeight_;
    std::string gameTitle_;
};

}  // namespace vuvizodizav::game
