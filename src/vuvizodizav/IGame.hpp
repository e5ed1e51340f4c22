#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/gpu/Pixels.hpp"
#include "vuvizodizav/IVuvizoDizav.hpp"

namespace platform::display {
class DisplayObject;
}

namespace vuvizodizav::utils::mapping {
class IMappingManager;
}

namespace vuvizodizav {

class ISet3D;

// The model of a running game. Bitmaps are RGBA pixels (platform::gpu::Pixels), which the hit
// maps read pixel by pixel.
class IGame : public virtual IVuvizoDizav {
  public:
    // Drops the stored reply without "server updated", then dispatches "repeat".
    virtual void repeat() = 0;

    // The game's id from the game catalogue.
    virtual std::string gameInstanceID() const = 0;
    virtual void setGameInstanceID(const std::string& value) = 0;
    // Suffix of the configuration file name and request; "" at first.
    virtual std::string sufix() const = 0;
    virtual void setSufix(const std::string& value) = 0;
    virtual std::string gameName() const = 0;
    virtual void setGameName(const std::string& value) = 0;
    // Name of the element that carries the game's body in play requests ("slotGame").
    virtual std::string gameType() const = 0;
    virtual void setGameType(const std::string& value) = 0;
    // "START", "SPIN", "END", "DEMO" or "BONUS"; "" while none is set.
    virtual std::string gameAction() const = 0;
    virtual void setGameAction(const std::string& value) = 0;
    // Changes dispatch "update bet gui".
    virtual double totalBetValue() const = 0;
    virtual void setTotalBetValue(double value) = 0;
    virtual double totalBetRepeatValue() const = 0;
    virtual void setTotalBetRepeatValue(double value) = 0;
    // True at first: the game runs without a hosting lobby.
    virtual bool standAlone() const = 0;
    virtual void setStandAlone(bool value) = 0;
    // Root of the hosting lobby (not owned); null when stand-alone.
    virtual std::shared_ptr<platform::display::DisplayObjectContainer> lobby() const = 0;
    virtual void setLobby(std::shared_ptr<platform::display::DisplayObjectContainer> value) = 0;
    virtual double maxBet() const = 0;
    virtual void setMaxBet(double value) = 0;

    // The part of the configuration kept for the client (see setClient); null when none.
    virtual std::shared_ptr<const pugi::xml_document> gameConfig() const = 0;
    // Keeps the client's part of the document, takes the minimum size from its first game
    // element and dispatches "Load CONFIG COMPLETE"; a part equal in content to the stored one
    // does nothing.
    virtual void setGameConfig(std::shared_ptr<const pugi::xml_document> document) = 0;

    // The game's 3D set, destroyed with the model.
    virtual std::shared_ptr<ISet3D> set3D() const = 0;
    virtual void setSet3D(std::shared_ptr<ISet3D> value) = 0;
    virtual std::shared_ptr<platform::gpu::Pixels> bgBitmapData() const = 0;
    virtual void setBgBitmapData(std::shared_ptr<platform::gpu::Pixels> value) = 0;
    virtual std::shared_ptr<platform::gpu::Pixels> renderBitmapData() const = 0;
    virtual void setRenderBitmapData(std::shared_ptr<platform::gpu::Pixels> value) = 0;
    virtual bool roundOver() const = 0;
    virtual void setRoundOver(bool value) = 0;
    // Always a new list holding "END".
    virtual std::vector<std::string> availableActions() const = 0;
    // Non-zero selects the asset folder "UserType_" + type + "/".
    virtual std::int32_t playerUIType() const = 0;
    virtual void setPlayerUIType(std::int32_t value) = 0;

    // The request element of a running bonus; an empty node while none is set.
    virtual pugi::xml_node bonusGameRequestXML() const = 0;
    // Keeps a copy of the element; an empty node clears it.
    virtual void setBonusGameRequestXML(pugi::xml_node element) = 0;

    // Every set dispatches "autoplay", also of an unchanged value.
    virtual bool autoplay() const = 0;
    virtual void setAutoplay(bool value) = 0;
    // The value of every denominationItem of the configuration, in document order.
    virtual std::vector<std::string> denominations() const = 0;
    // A clock a hosting lobby lends to the game (not owned).
    virtual std::shared_ptr<platform::display::DisplayObject> clock() const = 0;
    virtual void setClock(std::shared_ptr<platform::display::DisplayObject> value) = 0;
    // The colour-map registry, made at the first read.
    virtual std::shared_ptr<utils::mapping::IMappingManager> mappingManager() = 0;
    // From the configuration's game element; none until a configuration is stored.
    virtual std::optional<double> minGameWidth() const = 0;
    virtual void setMinGameWidth(std::optional<double> value) = 0;
    virtual std::optional<double> minGameHeight() const = 0;
    virtual void setMinGameHeight(std::optional<double> value) = 0;
    // The title of the server's start-up reply; "" at first.
    virtual std::string gameTitle() const = 0;
    virtual void setGameTitle(const std::string& value) = 0;
};

}  // namespace vuvizodizav
