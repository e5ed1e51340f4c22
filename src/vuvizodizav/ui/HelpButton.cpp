/*
 * Requests the info content whose number is derived from the game's instance id.
 */
#include "vuvizodizav/ui/HelpButton.hpp"

#include <charconv>

#include "vuvizodizav/IController.hpp"
#include "vuvizodizav/IGame.hpp"

namespace vuvizodizav::ui {

void HelpButton::onClick() {
    auto game = std::dynamic_pointer_cast<IGame>(model_);
    if (!game || !controller_)
        return;
    std::string id = game->gameInstanceID();
    int value = 0;
    // An id of "42" requests 10042; text that does not start with a number leaves 0 and requests
    // 10000.
    std::from_chars(id.data(), id.data() + id.size(), value);
    controller_->send_InfoContentRequest(INFO_CONTENT_BASE + value);
}

}  // namespace vuvizodizav::ui
