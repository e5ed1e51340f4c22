/*
 * Holds one friend's data and fetches the profile picture for it. create builds the entry and
 * starts the load; HttpFriendPictureLoader downloads the bytes and decodes them into an image;
 * onPhoto stores the result and tells the listeners. Failure travels the same path as a null
 * photo, so listeners hear about it too. The callbacks hold only weak pointers to the entry and
 * the graphics objects, so a slow download keeps none of them alive.
 */
#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookProfileInformation.hpp"

#include <cmath>

#include "kx7/zorvek/lobbyCore/service/HttpFetcher.hpp"
#include "platform/core/Log.hpp"
#include "platform/gpu/GpuContext.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Models {

FacebookProfileInformation::FacebookProfileInformation(Key, std::string id, std::string name,
                                                       std::string lastPlayedTime,
                                                       std::string nickName, double score)
    : mId(std::move(id)),
      mName(std::move(name)),
      mNickName(nickName.empty() ? mName : std::move(nickName)),
      mLastPlayedTime(lastPlayedTime.empty() ? kNoLastPlayedTime : std::move(lastPlayedTime)),
      mCredits(std::isnan(score) ? 0 : score) {}

// Without a URL or a loader no load starts, so the photo signals do not fire from here. A loader
// that answers at once runs onPhoto before create returns, ahead of any listener the caller adds.
std::shared_ptr<FacebookProfileInformation> FacebookProfileInformation::create(
    std::string id, std::string name, std::string photoURL, std::string lastPlayedTime,
    std::string nickName, double score, std::shared_ptr<FriendPictureLoader> loader) {
    auto entry = std::make_shared<FacebookProfileInformation>(Key{}, std::move(id), std::move(name),
                                                              std::move(lastPlayedTime),
                                                              std::move(nickName), score);
    if (!photoURL.empty() && loader) {
        std::weak_ptr<FacebookProfileInformation> weak = entry;
        loader->load(photoURL, [weak](std::shared_ptr<platform::display::Image> photo) {
            // If the entry is gone by the time the picture arrives, the picture is dropped.
            if (auto self = weak.lock()) {
                self->onPhoto(std::move(photo));
            }
        });
    }
    return entry;
}

void FacebookProfileInformation::onPhoto(std::shared_ptr<platform::display::Image> photo) {
    if (photo) {
        photo->setScaleX(kPhotoScale);
        photo->setScaleY(kPhotoScale);
    }
    mPhoto = std::move(photo);
    // Also set for a null photo: it marks the load as finished, not as successful. Photo and flag
    // are stored before the signals, so listeners already see the final state.
    mIsPhotoLoaded = true;
    mPhotoLoaded.dispatch(mPhoto);
    mPhotoIndex.dispatch(mId);
}

// Each constructor sets one graphics source and leaves the other weak pointer empty; load accepts
// either.
HttpFriendPictureLoader::HttpFriendPictureLoader(std::weak_ptr<platform::gpu::GpuContext> gpu)
    : mGpu(std::move(gpu)), mFetch(lobbyCore::service::httpFetcher()) {}

HttpFriendPictureLoader::HttpFriendPictureLoader(std::weak_ptr<platform::gpu::Painter> painter)
    : mPainter(std::move(painter)), mFetch(lobbyCore::service::httpFetcher()) {}

void HttpFriendPictureLoader::load(const std::string& url, Done done) {
    // Copied into locals so that the callback does not capture this and the loader may go before
    // the reply.
    std::weak_ptr<platform::gpu::GpuContext> gpu = mGpu;
    std::weak_ptr<platform::gpu::Painter> painter = mPainter;
    mFetch(url, [gpu, painter, done = std::move(done), url](
                    std::optional<platform::display::AssetManager::Bytes> bytes,
                    const std::string& error) {
        // Locking here keeps the graphics object alive while the picture is decoded.
        const auto context = gpu.lock();
        const auto own = painter.lock();
        // Bytes that arrive after the graphics object is gone count as a failure, since no texture
        // can be made.
        if (!bytes || (!context && !own)) {
            platform::core::trace("profile picture not loaded: " + url + " " + error);
            done(nullptr);
            return;
        }
        try {
            auto texture =
                platform::display::Texture::fromPng(own ? *own : context->painter(), *bytes);
            done(std::make_shared<platform::display::Image>(std::move(texture)));
        } catch (const std::exception& e) {
            platform::core::trace("profile picture not decoded: " + url + " " + e.what());
            // A picture that cannot be decoded is reported as null, so the exception does not
            // escape into the fetcher.
            done(nullptr);
        }
    });
}

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Models
