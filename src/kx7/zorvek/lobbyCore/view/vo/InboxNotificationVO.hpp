#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Errors.hpp"
#include "platform/display/Texture.hpp"

namespace kx7::zorvek::lobbyCore::view::vo {

// One server inbox notice: its picture and the buttons drawn on it. A button's place and size
// are fractions of the picture's width and height, from its top left corner.
class InboxNotificationVO {
  public:
    struct Button {
        std::string id;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        std::string action;
    };

    // Throws ArgumentError for a missing address, kind or button list, checked in that order.
    InboxNotificationVO(std::optional<std::string> mediaOneURL,
                        std::shared_ptr<platform::display::Texture> mediaOneTexture,
                        std::optional<std::string> mediaOneType,
                        std::optional<std::vector<Button>> buttons)
        : mMediaOneTexture(std::move(mediaOneTexture)) {
        if (!mediaOneURL) {
            throw platform::core::ArgumentError("mediaOneURL is missing");
        }
        if (!mediaOneType) {
            throw platform::core::ArgumentError("mediaOneType is missing");
        }
        if (!buttons) {
            throw platform::core::ArgumentError("buttonClose is missing");
        }
        mMediaOneURL = std::move(*mediaOneURL);
        mMediaOneType = std::move(*mediaOneType);
        mButtons = std::move(*buttons);
    }

    const std::string& mediaOneURL() const { return mMediaOneURL; }
    void setMediaOneURL(std::string url) { mMediaOneURL = std::move(url); }
    const std::shared_ptr<platform::display::Texture>& mediaOneTexture() const {
        return mMediaOneTexture;
    }
    void setMediaOneTexture(std::shared_ptr<platform::display::Texture> texture) {
        mMediaOneTexture = std::move(texture);
    }
    const std::string& mediaOneType() const { return mMediaOneType; }
    void setMediaOneType(std::string type) { mMediaOneType = std::move(type); }
    const std::vector<Button>& buttons() const { return mButtons; }
    void setButtons(std::vector<Button> buttons) { mButtons = std::move(buttons); }
    bool fromBuffer() const { return mFromBuffer; }
    void setFromBuffer(bool on) { mFromBuffer = on; }

  private:
    std::string mMediaOneURL;
    std::shared_ptr<platform::display::Texture> mMediaOneTexture;
    std::string mMediaOneType;
    std::vector<Button> mButtons;
    bool mFromBuffer = false;
};

}  // namespace kx7::zorvek::lobbyCore::view::vo
