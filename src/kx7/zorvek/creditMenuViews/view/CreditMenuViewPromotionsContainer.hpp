#pragma once

#include <memory>
#include <vector>

#include "platform/core/Scheduler.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"

namespace kx7::zorvek::creditMenuViews::view {

// The store's promotion pictures, one at a time, each for its duration in seconds; a picture
// of duration -1 stops the carousel on it.
class CreditMenuViewPromotionsContainer : public platform::display::Sprite {
  public:
    ~CreditMenuViewPromotionsContainer() override;

    void init(float width, float height);
    float tWidth() const { return mWidth; }
    // A missing texture is skipped with its duration.
    void bigImage(const std::shared_ptr<platform::display::Texture>& texture, int duration = -1);
    void setLoadedImages();
    void displayImages();
    void stopDisplay();
    void resetPromotionImages();

    std::size_t imageCount() const { return mImageVector.size(); }
    std::size_t shownIndex() const { return mIndex; }
    const std::shared_ptr<platform::display::Image>& shownImage() const { return mShown; }

  private:
    void switchImage();
    void show(std::size_t index);

    float mWidth = 0;
    float mHeight = 0;
    std::vector<std::shared_ptr<platform::display::Image>> mImageVector;
    std::vector<int> mDurations;
    std::size_t mIndex = 0;
    std::shared_ptr<platform::display::Image> mShown;
    platform::core::TimerId mSwitch = 0;
};

// A badge over the carousel, stretched to the given size.
class CreditMenuViewPromotionOverlay : public platform::display::Sprite {
  public:
    void init(float width, float height, std::shared_ptr<platform::display::Texture> texture);
};

}  // namespace kx7::zorvek::creditMenuViews::view
