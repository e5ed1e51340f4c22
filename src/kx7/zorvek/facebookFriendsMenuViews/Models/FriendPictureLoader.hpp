#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/AssetManager.hpp"
#include "platform/display/Image.hpp"

namespace platform::gpu {
class GpuContext;
class Painter;
}  // namespace platform::gpu

namespace kx7::zorvek::facebookFriendsMenuViews::Models {

// Loads one profile picture without blocking. done runs later, on the main thread, with the
// picture, or with none when it failed to load: a failed picture counts as done.
class FriendPictureLoader {
  public:
    using Done = std::function<void(std::shared_ptr<platform::display::Image>)>;

    virtual ~FriendPictureLoader() = default;
    virtual void load(const std::string& url, Done done) = 0;
};

// Fetches over http(s) and decodes the picture on the lobby's GPU context.
class HttpFriendPictureLoader final : public FriendPictureLoader {
  public:
    explicit HttpFriendPictureLoader(std::weak_ptr<platform::gpu::GpuContext> gpu);
    // Decodes on the given painter instead (an offscreen or recording one).
    explicit HttpFriendPictureLoader(std::weak_ptr<platform::gpu::Painter> painter);

    void load(const std::string& url, Done done) override;

  private:
    std::weak_ptr<platform::gpu::GpuContext> mGpu;
    std::weak_ptr<platform::gpu::Painter> mPainter;
    platform::display::AssetManager::UrlFetcher mFetch;
};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Models
