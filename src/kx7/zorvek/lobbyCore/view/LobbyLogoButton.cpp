/*
 * Puts a logo image over a black backing in place of the earlier pieces; a null image leaves the
 * button empty.
 */
#include "kx7/zorvek/lobbyCore/view/LobbyLogoButton.hpp"

namespace kx7::zorvek::lobbyCore::view {

void LobbyLogoButton::logoImage(std::shared_ptr<platform::display::Image> image) {
    removeChildren();
    mLogo = std::move(image);
    if (!mLogo) {
        return;
    }
    mLogo->setY(-1);
    mLogo->setName(name());
    // Measured on the tree, with the image's own scale.
    addChild(mLogo);
    auto backing =
        std::make_shared<platform::display::Quad>(mLogo->width(), mLogo->height() + 4, 0);
    // A logo 60 high spans -1 to 59, its backing -4 to 60.
    backing->setY(-4);
    backing->setName(name());
    addChildAt(backing, 0);
}

}  // namespace kx7::zorvek::lobbyCore::view
