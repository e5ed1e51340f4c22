#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/Errors.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "vuvizodizav/ITest.hpp"
#include "vuvizodizav/Singleton.hpp"

namespace vuvizodizav {
class IController;
class IVuvizoDizav;
}  // namespace vuvizodizav

namespace vuvizodizav::net {

class BasicMessage;
class IService;

// A game's one way to the server: builds each request from the model's builders, posts it on a
// transport of the game's own and hands every reply and failure to the game's controller.
class WebServiceWrapper {
  public:
    // The one wrapper; made at first use (again after a class-wide destroy).
    static std::shared_ptr<WebServiceWrapper> instance();
    // Only instance() may construct; any other lock throws.
    explicit WebServiceWrapper(const void* lock);
    ~WebServiceWrapper();

    // Drops the instance for an ITest source; throws for any other.
    template <class Source>
    static void destroy(const Source& source) {
        requireTestSource(source);
        dropInstance();
    }

    // Id and name of the request being built or last built; the builders read them.
    static int actionType();
    static const std::string& serverAction();

    // Binds a game and makes its transport. The controller is not owned: the game's teardown
    // calls destroy() before the controller goes.
    void initService(std::shared_ptr<IVuvizoDizav> model, IController* controller);
    // Builds and sends one request.
    void sendMessage(int actionTypeID);
    // Unbinds the game and lets its transport go.
    void destroy();

    const std::shared_ptr<IVuvizoDizav>& model() const { return model_; }
    IController* controller() const { return controller_; }
    const std::shared_ptr<IService>& service() const { return service_; }
    const std::string& URL() const { return url_; }
    void setURL(const std::string& value);
    // The last request sent (null before the first).
    const std::shared_ptr<pugi::xml_document>& lastRequest() const { return lastRequest_; }

    void retryMessage(const std::string& msgId);
    void cancelMessage(const std::string& msgId);

    // Root URL a game transport starts on for this model (service URL, built-in root, store).
    static std::string chooseRootURL(const IVuvizoDizav& model);

  private:
    static void dropInstance();
    void listen();
    IService& requireService() const;

    std::shared_ptr<IVuvizoDizav> model_;
    IController* controller_ = nullptr;
    std::shared_ptr<BasicMessage> assembler_;
    std::shared_ptr<IService> service_;
    std::string url_;
    std::shared_ptr<pugi::xml_document> lastRequest_;
    std::vector<platform::core::ScopedConnection> connections_;
};

}  // namespace vuvizodizav::net
