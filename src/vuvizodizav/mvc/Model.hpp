#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/Errors.hpp"
#include "vuvizodizav/IVuvizoDizav.hpp"
#include "vuvizodizav/Singleton.hpp"

namespace vuvizodizav::mvc {

// The framework model, a process-wide singleton: exactly one model is current while a game runs.
// Make it (or a subclass) with create(); constructing one while another is current throws.
class Model : public virtual IVuvizoDizav, public std::enable_shared_from_this<Model> {
  public:
    // The denomination that stands while none is selected.
    static constexpr double DENOM_DEFAULT = 0.01;
    static constexpr const char* LABEL = "Vuvizodizav v 1.2.4";
    static constexpr const char* SINGLETON_ERROR =
        "Invalid Singleton access.  Use [IVuvizoDizav].instance.";
    static constexpr const char* BALANCE_ERROR =
        "Passed invalid balance value, the String can't be parsed as a Number";

    // Constructs T (Model or a subclass) and makes it the current model. Throws
    // IllegalOperationError SINGLETON_ERROR while a model is current; that one stays.
    template <class T = Model, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        static_assert(std::is_base_of_v<Model, T>, "create makes models only");
        auto model = std::make_shared<T>(std::forward<Args>(args)...);
        model->becomeCurrent();
        return model;
    }

    // Throws SINGLETON_ERROR while a model is current. Prefer create(), which also makes the new
    // model current.
    Model();
    ~Model() override;

    // The current model, or null.
    static std::shared_ptr<IVuvizoDizav> instance();
    // Clears the current model when source is an ITest; otherwise throws
    // "Illegal call from " + the source's text form + " to delete instance".
    template <class Source>
    static void destroy(const Source& source) {
        requireTestSource(source);
        clearCurrent();
    }

    void destroy() override;
    void gameResumed() override;

    std::shared_ptr<platform::display::DisplayObjectContainer> client() const override;
    void setClient(std::shared_ptr<platform::display::DisplayObjectContainer> client,
                   std::string kind = {}) override;
    std::string clientKind() const override { return clientKind_; }

    std::shared_ptr<const pugi::xml_document> serverResponse() const override {
        return serverResponse_;
    }
    void setServerResponse(std::shared_ptr<const pugi::xml_document> reply) override;

    std::string userName() const override { return userName_; }
    void setUserName(const std::string& value) override { userName_ = value; }
    std::string password() const override { return password_; }
    void setPassword(const std::string& value) override { password_ = value; }
    std::string playMode() const override { return playMode_; }
    void setPlayMode(const std::string& value) override { playMode_ = value; }
    std::string uToken() const override { return uToken_; }
    void setUToken(const std::string& value) override;
    std::string ugiToken() const override { return ugiToken_; }
    void setUgiToken(const std::string& value) override;
    std::string gsid() const override { return gsid_; }
    void setGsid(const std::string& value) override;
    std::string ssid() const override { return ssid_; }
    void setSsid(const std::string& value) override;

    std::shared_ptr<net::BasicMessage> requestMessage() const override { return requestMessage_; }
    void setRequestMessage(std::shared_ptr<net::BasicMessage> value) override {
        requestMessage_ = std::move(value);
    }
    std::shared_ptr<net::MessageBody> requestMessageBody() const override {
        return requestMessageBody_;
    }
    void setRequestMessageBody(std::shared_ptr<net::MessageBody> value) override {
        requestMessageBody_ = std::move(value);
    }
    std::shared_ptr<net::MessageHeader> requestMessageHeader() const override {
        return requestMessageHeader_;
    }
    void setRequestMessageHeader(std::shared_ptr<net::MessageHeader> value) override {
        requestMessageHeader_ = std::move(value);
    }

    std::string selectedDenomination() const override;
    void setSelectedDenomination(const std::string& value) override;
    std::vector<std::string> getPlayerInfo_NeededParams() const override { return neededParams_; }
    void setGetPlayerInfo_NeededParams(std::vector<std::string> value) override {
        neededParams_ = std::move(value);
    }
    bool brokenGame() const override { return brokenGame_; }
    void setBrokenGame(bool value) override;
    std::string culture() const override { return culture_; }
    void setCulture(const std::string& value) override { culture_ = value; }

    std::string balance() const override { return balance_; }
    void setBalance(const std::string& raw) override;
    std::optional<std::string> lastRawBalance() const override { return lastRawBalance_; }

    std::string resourcesURL() const override { return resourcesURL_; }
    void setResourcesURL(const std::string& value) override { resourcesURL_ = value; }
    std::string serviceURL() const override { return serviceURL_; }
    void setServiceURL(const std::string& value) override { serviceURL_ = value; }
    std::optional<platform::audio::SoundTransform> gameSoundTransform() const override {
        return gameSoundTransform_;
    }
    void setGameSoundTransform(std::optional<platform::audio::SoundTransform> value) override {
        gameSoundTransform_ = value;
    }
    bool insufficientBalance() override { return insufficientBalance_; }
    void setInsufficientBalance(bool value) override { insufficientBalance_ = value; }
    std::shared_ptr<vo::CurrencyVO> currency() const override { return currency_; }
    void setCurrency(std::shared_ptr<vo::CurrencyVO> value) override {
        currency_ = std::move(value);
    }

    const std::vector<std::shared_ptr<utils::Animation>>& animations() const override {
        return animations_;
    }
    void addAnimation(std::shared_ptr<utils::Animation> animation) override;
    std::shared_ptr<utils::Animation> getAnimationByName(const std::string& name) const override;

    std::string pendingAction() const override;

    std::shared_ptr<platform::core::EventDispatcher> initializer() const override {
        return initializer_.lock();
    }
    void setInitializer(std::shared_ptr<platform::core::EventDispatcher> value) override {
        initializer_ = value;
    }

    // Credits for a raw amount at a denomination: (raw * 0.01) / denomination rounded to the
    // nearest whole credit, saturated to the 32-bit range; 0 when the quotient is not finite.
    static std::int32_t toCredits(double raw, double denomination);
    // Text read as a number: surrounding blanks ignored, "" is 0, anything that is not wholly
    // a number is NaN.
    static double readNumber(const std::string& text);

  protected:
    // Registers as the current model and starts listening to its own denomination changes.
    void becomeCurrent();
    static void clearCurrent();
    // Drops the stored reply without announcing it.
    void clearServerResponse() { serverResponse_.reset(); }
    // Dispatches a plain event of a framework class with the given type on the model.
    template <class EventType>
    void announce(const char* type) {
        EventType event(type);
        dispatchEvent(event);
    }
    // Whether two documents serialize to the same text (both null counts as equal).
    static bool sameContent(const pugi::xml_document* a, const pugi::xml_document* b);

  private:
    void onDenominationChange();

    std::weak_ptr<platform::display::DisplayObjectContainer> client_;
    std::string clientKind_;
    std::shared_ptr<const pugi::xml_document> serverResponse_;
    std::string userName_;
    std::string password_;
    std::string playMode_ = "Fun";
    std::string uToken_;
    std::string ugiToken_;
    std::string gsid_ = "0";
    std::string ssid_ = "0";
    std::shared_ptr<net::BasicMessage> requestMessage_;
    std::shared_ptr<net::MessageBody> requestMessageBody_;
    std::shared_ptr<net::MessageHeader> requestMessageHeader_;
    std::optional<std::string> selectedDenomination_;
    std::vector<std::string> neededParams_;
    bool brokenGame_ = false;
    std::string culture_ = "en-GB";
    std::string balance_;
    std::optional<std::string> lastRawBalance_;
    std::string resourcesURL_ = "assets/";
    std::string serviceURL_;
    std::optional<platform::audio::SoundTransform> gameSoundTransform_;
    bool insufficientBalance_ = false;
    std::shared_ptr<vo::CurrencyVO> currency_;
    std::vector<std::shared_ptr<utils::Animation>> animations_;
    std::weak_ptr<platform::core::EventDispatcher> initializer_;
    platform::core::ScopedConnection denominationListener_;
};

}  // namespace vuvizodizav::mvc
