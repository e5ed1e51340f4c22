#pragma once

#include <memory>

#include <pugixml.hpp>

#include "vuvizodizav/net/IMessage.hpp"

namespace vuvizodizav {
class IVuvizoDizav;
}

namespace vuvizodizav::net {

// Builds the body of a request for the game transport's current action type. A builder keeps
// the last element it built; an action it has no case for carries that element again.
class MessageBody : public IMessage {
  public:
    MessageBody();
    ~MessageBody() override = default;

    // The body for the current action type (empty before anything was built).
    pugi::xml_node message() override;
    pugi::xml_node lastElement() const { return last_; }

  protected:
    // Builds the body of one action id; subclasses take their ids first and leave the rest here.
    virtual void handle_ActionType(int actionType, IVuvizoDizav& model);

    virtual void handle_Login(IVuvizoDizav& model);
    virtual void handle_GetPlayerInfo(IVuvizoDizav& model);
    virtual void handle_GetConfig(IVuvizoDizav& model);
    virtual void handle_PreviewGame(IVuvizoDizav& model);

    // Starts a new body element; it becomes the builder's last element.
    pugi::xml_node newElement(const char* name);

  private:
    std::shared_ptr<pugi::xml_document> document_;
    pugi::xml_node last_;
};

}  // namespace vuvizodizav::net
