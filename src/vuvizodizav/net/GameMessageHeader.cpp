#include "vuvizodizav/net/GameMessageHeader.hpp"

#include "platform/core/Xml.hpp"
#include "vuvizodizav/IVuvizoDizav.hpp"

namespace vuvizodizav::net {

void GameMessageHeader::addActionNodeAttributes(pugi::xml_node action, const IVuvizoDizav* model) {
    if (model) {
        std::string token = model->ugiToken();
        if (!token.empty())
            platform::core::Xml::setAttribute(action, "ugiToken", token);
    }
    MessageHeader::addActionNodeAttributes(action, model);
}

}  // namespace vuvizodizav::net
