#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/audio/SoundTransform.hpp"
#include "platform/core/EventDispatcher.hpp"

namespace platform::display {
class DisplayObjectContainer;
}

namespace vuvizodizav::net {
class BasicMessage;
class MessageHeader;
class MessageBody;
}  // namespace vuvizodizav::net

namespace vuvizodizav::vo {
class CurrencyVO;
}

namespace vuvizodizav::utils {
class Animation;
}

namespace vuvizodizav {

// The framework model: the state one running game shares between its controller, its display
// root and elements, the game manager and the request builders. Every change it announces is an
// event dispatched on the model itself, after the new value is stored.
class IVuvizoDizav : public platform::core::EventDispatcher {
  public:
    // Releases what the model holds and clears the current model.
    virtual void destroy() = 0;
    // Dispatches "resume game".
    virtual void gameResumed() = 0;

    // The game's display root (not owned). kind is the root's element type, "Game" or
    // "GameHistory" (empty for any other container); it picks the configuration part to keep.
    virtual std::shared_ptr<platform::display::DisplayObjectContainer> client() const = 0;
    virtual void setClient(std::shared_ptr<platform::display::DisplayObjectContainer> client,
                           std::string kind = {}) = 0;
    virtual std::string clientKind() const = 0;

    // The last server reply, the whole envelope; null when none is stored. Setting a reply equal
    // in content to the stored one does nothing; any other dispatches "server updated".
    virtual std::shared_ptr<const pugi::xml_document> serverResponse() const = 0;
    virtual void setServerResponse(std::shared_ptr<const pugi::xml_document> reply) = 0;

    virtual std::string userName() const = 0;
    virtual void setUserName(const std::string& value) = 0;
    // Base64 text of the MD5 digest of the login password.
    virtual std::string password() const = 0;
    virtual void setPassword(const std::string& value) = 0;
    // "Fun", "Money" or "Preview".
    virtual std::string playMode() const = 0;
    virtual void setPlayMode(const std::string& value) = 0;
    // Changes dispatch "log in".
    virtual std::string uToken() const = 0;
    virtual void setUToken(const std::string& value) = 0;
    // Changes dispatch "user game instance token loaded".
    virtual std::string ugiToken() const = 0;
    virtual void setUgiToken(const std::string& value) = 0;
    // "0" at first; changes dispatch "gsid updated".
    virtual std::string gsid() const = 0;
    virtual void setGsid(const std::string& value) = 0;
    // "0" at first; changes dispatch "ssid updated".
    virtual std::string ssid() const = 0;
    virtual void setSsid(const std::string& value) = 0;

    virtual std::shared_ptr<net::BasicMessage> requestMessage() const = 0;
    virtual void setRequestMessage(std::shared_ptr<net::BasicMessage> value) = 0;
    virtual std::shared_ptr<net::MessageBody> requestMessageBody() const = 0;
    virtual void setRequestMessageBody(std::shared_ptr<net::MessageBody> value) = 0;
    virtual std::shared_ptr<net::MessageHeader> requestMessageHeader() const = 0;
    virtual void setRequestMessageHeader(std::shared_ptr<net::MessageHeader> value) = 0;

    // "0.01" while none is selected (or the selected one is empty). Changes dispatch
    // "denomination change", after which the balance is converted again.
    virtual std::string selectedDenomination() const = 0;
    virtual void setSelectedDenomination(const std::string& value) = 0;
    // Empty asks for every player-info section.
    virtual std::vector<std::string> getPlayerInfo_NeededParams() const = 0;
    virtual void setGetPlayerInfo_NeededParams(std::vector<std::string> value) = 0;
    // Changes dispatch "playerInfo broken game update" carrying the new value.
    virtual bool brokenGame() const = 0;
    virtual void setBrokenGame(bool value) = 0;
    // "en-GB" at first.
    virtual std::string culture() const = 0;
    virtual void setCulture(const std::string& value) = 0;

    // The balance in credits as decimal text; empty until the first conversion.
    virtual std::string balance() const = 0;
    // Takes a raw amount (empty reads as 0), converts it to credits at the selected denomination
    // and dispatches "playerInfo balance update" when the credits text changes. Throws
    // ArgumentError "Passed invalid balance value, the String can't be parsed as a Number" for
    // text that is not a number, changing nothing.
    virtual void setBalance(const std::string& raw) = 0;
    // The text last given to setBalance; none before the first.
    virtual std::optional<std::string> lastRawBalance() const = 0;

    // "assets/" at first: prefix of every asset address.
    virtual std::string resourcesURL() const = 0;
    virtual void setResourcesURL(const std::string& value) = 0;
    // Server root of the game transport; "" leaves the choice to the transport.
    virtual std::string serviceURL() const = 0;
    virtual void setServiceURL(const std::string& value) = 0;
    // Applied to every framework sound; none at first.
    virtual std::optional<platform::audio::SoundTransform> gameSoundTransform() const = 0;
    virtual void setGameSoundTransform(std::optional<platform::audio::SoundTransform> value) = 0;
    // A game model computes the getter from the bets and the balance.
    virtual bool insufficientBalance() = 0;
    virtual void setInsufficientBalance(bool value) = 0;
    virtual std::shared_ptr<vo::CurrencyVO> currency() const = 0;
    virtual void setCurrency(std::shared_ptr<vo::CurrencyVO> value) = 0;

    // Frame animations loaded for the game, in load order.
    virtual const std::vector<std::shared_ptr<utils::Animation>>& animations() const = 0;
    virtual void addAnimation(std::shared_ptr<utils::Animation> animation) = 0;
    // The first animation whose animation name equals name; null when none does.
    virtual std::shared_ptr<utils::Animation> getAnimationByName(const std::string& name) const = 0;

    // The pendingAct attribute of the stored reply's first response element; "" when absent.
    virtual std::string pendingAction() const = 0;

    // The start-up run in progress (an Initializer). Not owned: whoever runs it keeps it alive;
    // null when none runs.
    virtual std::shared_ptr<platform::core::EventDispatcher> initializer() const = 0;
    virtual void setInitializer(std::shared_ptr<platform::core::EventDispatcher> value) = 0;
};

}  // namespace vuvizodizav
