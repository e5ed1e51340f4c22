/*
 * Keeps one person's data as plain values that a list row copies when it is filled. The setters
 * only store and dispatch nothing, so a row that is already filled keeps its old text until its
 * init runs again. The photo is the part that comes later, and the two signals tell listeners
 * about it.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "kx7/zorvek/facebookFriendsMenuViews/Models/FriendPictureLoader.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/IScrollContainerObjectInformation.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Models {

// A social profile (a friend's or the player's) with its photo, which it loads itself.
class FacebookProfileInformation final
    : public IScrollContainerObjectInformation,
      public std::enable_shared_from_this<FacebookProfileInformation> {
  public:
    static constexpr const char* kNoLastPlayedTime = "N/A";
    static constexpr float kPhotoScale = 0.3F;

    // Starts loading photoURL at once when it is not empty. Made through create() so that a load
    // finishing after the entry is gone is dropped.
    static std::shared_ptr<FacebookProfileInformation> create(
        std::string id, std::string name, std::string photoURL = "",
        std::string lastPlayedTime = "", std::string nickName = "", double score = 0,
        std::shared_ptr<FriendPictureLoader> loader = nullptr);

    // The load starts inside create(), but its callback runs later on the main thread, so a
    // listener added on that thread right after create() is still in time.
    platform::signals::Signal<std::shared_ptr<platform::display::Image>>& photoLoaded() override {
        return mPhotoLoaded;
    }
    platform::signals::Signal<std::string>& photoIndex() override { return mPhotoIndex; }

    const std::string& id() const override { return mId; }
    void setId(std::string value) { mId = std::move(value); }
    const std::string& name() const { return mName; }
    void setName(std::string value) { mName = std::move(value); }
    const std::string& nickName() const { return mNickName; }
    void setNickName(std::string value) { mNickName = std::move(value); }
    const std::string& lastPlayedTime() const { return mLastPlayedTime; }
    void setLastPlayedTime(std::string value) { mLastPlayedTime = std::move(value); }
    double credits() const { return mCredits; }
    void setCredits(double value) { mCredits = value; }
    bool isOnline() const { return mIsOnline; }
    void setIsOnline(bool value) { mIsOnline = value; }
    std::int32_t index() const { return mIndex; }
    void setIndex(std::int32_t value) { mIndex = value; }

    // Null until a picture is stored. A failed load delivers a null picture too, so test this
    // pointer, and not only isPhotoLoaded(), before using the image.
    const std::shared_ptr<platform::display::Image>& photo() const { return mPhoto; }
    bool isPhotoLoaded() const { return mIsPhotoLoaded; }

  private:
    // std::make_shared needs a public constructor. This private key keeps that constructor out of
    // reach of other code, and the explicit default constructor stops callers from passing a bare
    // {} in its place.
    struct Key {
        explicit Key() = default;
    };

  public:
    FacebookProfileInformation(Key, std::string id, std::string name, std::string lastPlayedTime,
                               std::string nickName, double score);

  private:
    void onPhoto(std::shared_ptr<platform::display::Image> photo);

    std::string mId;
    std::string mName;
    std::string mNickName;
    std::string mLastPlayedTime;
    double mCredits;
    bool mIsOnline = false;
    std::int32_t mIndex = 0;
    std::shared_ptr<platform::display::Image> mPhoto;
    bool mIsPhotoLoaded = false;
    platform::signals::Signal<std::shared_ptr<platform::display::Image>> mPhotoLoaded;
    platform::signals::Signal<std::string> mPhotoIndex;
};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Models
