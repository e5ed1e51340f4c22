#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/tween/Tween.hpp"

namespace kx7::zorvek::ProfileView::view {

// A row of pictures under the loading text.
class LoadingImagesContainer : public platform::display::Sprite {
  public:
    void init(std::vector<std::shared_ptr<platform::display::Image>> images);
    const std::vector<std::shared_ptr<platform::display::Image>>& images() const { return mImages; }

  private:
    std::vector<std::shared_ptr<platform::display::Image>> mImages;
};

// Covers the profile screen while the player's data is fetched; it takes the touches over it.
class LoadingScreen : public platform::display::Sprite {
  public:
    ~LoadingScreen() override;

    void init(float width, float height,
              const std::vector<std::shared_ptr<platform::display::Texture>>& achievements);
    // The text is cut at its first comma; the first part is shown.
    void setLoadingText(const std::string& text);
    // The pictures light up one after the other until stopped.
    void animateLoading();
    void stopAnimation();
    bool animating() const { return mAnimating; }
    int count() const { return mCount; }
    const std::shared_ptr<platform::display::TextField>& firstLine() const { return mLines[0]; }

  private:
    void step();

    float mW = 0;
    float mH = 0;
    std::shared_ptr<platform::display::Quad> mCatcher;
    std::shared_ptr<platform::display::TextField> mLines[2];
    std::shared_ptr<LoadingImagesContainer> mImages;
    std::string mLoadingText = "LOOAADDINNG........,LOOAADDINNG........";
    std::shared_ptr<platform::tween::Tween> mStep;
    bool mAnimating = false;
    int mCount = 0;
};

}  // namespace kx7::zorvek::ProfileView::view
