#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

namespace kx7::zorvek::mobileLobby {

// The loading emblem: its pictures stacked one below the other. The nets and captions it
// refers to are children of the application root, not of this container.
class LoadingImagesContainer : public platform::display::Sprite {
  public:
    using ImagePtr = std::shared_ptr<platform::display::Image>;

    void init(const std::vector<ImagePtr>& images);
    void addNets(ImagePtr netOne, ImagePtr netTwo);
    void addLoadingText(ImagePtr first, ImagePtr second);

    const std::vector<ImagePtr>& images() const { return mImages; }
    const ImagePtr& netOne() const { return mNetOne; }
    const ImagePtr& netTwo() const { return mNetTwo; }
    const ImagePtr& l1() const { return mL1; }
    const ImagePtr& l2() const { return mL2; }

  private:
    std::vector<ImagePtr> mImages;
    ImagePtr mNetOne;
    ImagePtr mNetTwo;
    ImagePtr mL1;
    ImagePtr mL2;
};

}  // namespace kx7::zorvek::mobileLobby
