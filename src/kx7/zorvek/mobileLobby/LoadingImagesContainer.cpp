/*
 * Places the emblem's pictures and keeps shared references to the nets and captions animated
 * around it.
 */
#include "kx7/zorvek/mobileLobby/LoadingImagesContainer.hpp"

namespace kx7::zorvek::mobileLobby {

// Heights 100 and 60 land at y 0 and 100; a second call starts at 0 again.
void LoadingImagesContainer::init(const std::vector<ImagePtr>& images) {
    float y = 0;
    for (const auto& image : images) {
        image->setY(y);
        y += image->height();
        addChild(image);
        mImages.push_back(image);
    }
}

void LoadingImagesContainer::addNets(ImagePtr netOne, ImagePtr netTwo) {
    mNetOne = std::move(netOne);
    mNetTwo = std::move(netTwo);
}

void LoadingImagesContainer::addLoadingText(ImagePtr first, ImagePtr second) {
    mL1 = std::move(first);
    mL2 = std::move(second);
}

}  // namespace kx7::zorvek::mobileLobby
