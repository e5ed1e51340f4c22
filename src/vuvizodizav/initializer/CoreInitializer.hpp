#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/EventDispatcher.hpp"
#include "vuvizodizav/initializer/ICoreInitializer.hpp"
#include "vuvizodizav/initializer/IDisposable.hpp"

namespace vuvizodizav::net {
class IService;
}

namespace vuvizodizav::initializer {

class AuthenticationManager;
class IInitializationManager;
class LocalFileRead;

// The base of the start-up chains: logs in when it has no user token (credentials file), gets
// the configuration (local file first, else the server) and writes its requests itself. It
// takes every reply of the transport, from init until disposal, as the answer to its current
// action. Make it with std::make_shared.
class CoreInitializer : public ICoreInitializer,
                        public IDisposable,
                        public std::enable_shared_from_this<CoreInitializer> {
  public:
    // Throws InitializerError without a queue.
    explicit CoreInitializer(std::shared_ptr<IInitializationManager> queue,
                             std::string gameMode = "", std::string envelopeRoot = "xml");
    ~CoreInitializer() override;

    void init(const StartParams& params) override;
    void initAction(const std::string& action) override;
    InitializedData initializedData() const override;
    void dispose() override;

    const std::vector<std::string>& actionList() const { return actions_; }
    const std::string& gameMode() const { return gameMode_; }
    const std::string& envelopeRoot() const { return envelopeRoot_; }
    const std::string& currentAction() const { return currentAction_; }
    const std::string& localConfigFileName() const { return localConfigFileName_; }
    std::shared_ptr<const pugi::xml_document> config() const { return config_; }
    const std::string& uToken() const { return uToken_; }

  protected:
    // Reads and checks this level's parameters; a subclass checks its own, then calls its base.
    // Throws InitializerError.
    virtual void readParams(const StartParams& params);
    // Puts GetConfig in front of the list unless a configuration was given.
    virtual void checkIfConfigRequired();
    // Declares the chain ready at once with a user token, else after reading the credentials.
    virtual void checkIfLoginRequired();
    // The request of the current action. Throws InitializerError with the failure's text.
    virtual std::shared_ptr<pugi::xml_document> generateMessageXML();
    // Writes the current action's body into message; false when this level has none for it.
    virtual bool appendBody(pugi::xml_node message);
    // Last touches on the action element of a request; throws InitializerError.
    virtual void finishAction(pugi::xml_node action);
    // Handles one reply; false when no level handles its action type.
    virtual bool handleResponseAction(const std::string& actionType, pugi::xml_node action);
    virtual void addInitializedData(InitializedData& data) const;

    // Registers the action list (when not empty) and dispatches INITIALIZATION_READY.
    void declareReady();
    void reportError(const std::string& text, bool chainStopped = false);
    bool disposed() const { return disposed_; }

    std::string gameMode_;
    std::string envelopeRoot_;
    std::vector<std::string> actions_;
    std::string currentAction_;
    std::int64_t id_ = -1;
    std::string gameName_;
    std::string culture_;
    std::string sufix_;
    bool freeGames_ = false;
    std::string uToken_;
    std::string userName_;
    std::string passwordDigest_;
    std::optional<std::string> gsid_;
    std::int64_t credits_ = 0;
    std::shared_ptr<const pugi::xml_document> config_;
    std::shared_ptr<const pugi::xml_document> lastReply_;

  private:
    void readLocalConfig();
    void sendRequest();
    void handleReply(const std::string& body);
    void useConfig(std::shared_ptr<const pugi::xml_document> document);

    std::shared_ptr<IInitializationManager> queue_;
    std::shared_ptr<net::IService> service_;
    std::string localConfigFileName_;
    std::unique_ptr<LocalFileRead> configRead_;
    std::unique_ptr<AuthenticationManager> credentials_;
    std::vector<platform::core::ScopedConnection> credentialListeners_;
    platform::core::ScopedConnection replies_;
    platform::core::ScopedConnection retryErrors_;
    bool disposed_ = false;
};

}  // namespace vuvizodizav::initializer
