#pragma once

#include <pugixml.hpp>

namespace vuvizodizav::slots::bonus {

// An on-reel bonus takes nothing from a reply before its view exists, the end included: the
// latest reply waits here, and the first one asks the host to add the bonus.
class ReplyUntilView {
  public:
    // The reply's root element, whether handed as a document or as the element itself.
    static pugi::xml_node root(pugi::xml_node reply) {
        if (reply.type() == pugi::node_document)
            reply =
                reply.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
        return reply;
    }

    // True when the reply may be handled now; else it is kept, and askForView runs the first time.
    template <typename AskForView>
    bool admit(pugi::xml_node reply, AskForView&& askForView) {
        if (ready_)
            return true;
        held_.reset();
        held_.append_copy(reply);
        if (!asked_) {
            asked_ = true;
            askForView();
        }
        return false;
    }

    // The view exists: the kept reply, if any, moves into out.
    bool open(pugi::xml_document& out) {
        ready_ = true;
        pugi::xml_node held = held_.document_element();
        if (!held)
            return false;
        out.append_copy(held);
        held_.reset();
        return true;
    }

    void drop() { held_.reset(); }
    // The first reply has asked for the view.
    bool asked() const { return asked_; }
    // The view exists: replies are handled as they come.
    bool ready() const { return ready_; }

  private:
    pugi::xml_document held_;
    bool asked_ = false;
    bool ready_ = false;
};

}  // namespace vuvizodizav::slots::bonus
