#include <algorithm>
#include <cmath>
#include <utility>

#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookProfileInformation.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/SharedObjectVariables.hpp"
#include "kx7/zorvek/lobbyCore/service/SocialNetworkSettings.hpp"
#include "kx7/zorvek/loginService/enum/LoginTypeAction.hpp"
#include "platform/core/Log.hpp"
#include "platform/gpu/GpuContext.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "platform/tween/DelayedCall.hpp"

namespace kx7::zorvek::lobbyCore::model {

using enum_::SharedObjectVariables;
using facebookFriendsMenuViews::Models::FacebookProfileInformation;
using facebookFriendsMenuViews::Models::FriendPictureLoader;
using facebookFriendsMenuViews::Models::HttpFriendPictureLoader;
using loginService::enum_::LoginTypeAction;

namespace {

// A field of social data as text: ids may come as numbers.
std::string fieldText(const nlohmann::json& data, const char* key) {
    if (!data.is_object()) {
        return {};
    }
    const auto it = data.find(key);
    if (it == data.end()) {
        return {};
    }
    if (it->is_string()) {
        return it->get<std::string>();
    }
    if (it->is_number_integer()) {
        return std::to_string(it->get<std::int64_t>());
    }
    if (it->is_number_unsigned()) {
        return std::to_string(it->get<std::uint64_t>());
    }
    return {};
}

double fieldReal(const nlohmann::json& data, const char* key) {
    if (!data.is_object()) {
        return 0;
    }
    const auto it = data.find(key);
    if (it == data.end() || !it->is_number()) {
        return 0;
    }
    const double value = it->get<double>();
    return std::isnan(value) ? 0 : value;
}

std::string storedFacebookId() {
    const nlohmann::json value = platform::runtime::LocalStore::get(UserModel::kStoreName)
                                     ->value(SharedObjectVariables::FACEBOOK_ID);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// Percent-encodes everything but the unreserved characters, so that an id stays one path part.
std::string encodePathPart(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

}  // namespace

std::string UserModel::pictureAddressOf(const std::string& socialId) {
    return service::SocialNetworkSettings::publicPictureRoot() + encodePathPart(socialId) +
           "/picture?type=large";
}

const std::string& UserModel::facebookID() {
    if (mFacebookID.empty()) {
        loadUserData();
    }
    return mFacebookID;
}

void UserModel::setUserData(std::shared_ptr<UserDataVO> vo) {
    if (!vo) {
        return;
    }
    if (vo->type() == UserDataVO::USER) {
        setUserProfile(vo->data(), vo->accessToken());
    } else if (vo->type() == UserDataVO::FRIENDS) {
        setFriends(*vo);
    } else if (vo->type() == UserDataVO::SCORES) {
        setScores(*vo);
    }
}

void UserModel::setUserProfile(const nlohmann::json& data, const std::string& accessToken) {
    mFacebookAccessToken = accessToken;
    const std::string email = fieldText(data, "email");
    const std::string id = fieldText(data, "id");
    const std::string name = fieldText(data, "name");
    const std::string picture = fieldText(data, "picture");
    if (email == mEmail && id == mFacebookID && name == mName && picture == mProfilePictureURL) {
        return;
    }
    mEmail = email;
    mFacebookID = id;
    mName = name;
    // The id is held first: a social user is logged in again with the new token.
    setAccessToken(fieldText(data, "accessToken"));
    platform::core::trace("UserModel: social access token received");
    mProfilePictureURL = pictureAddressOf(mFacebookID);
    setFacebookAccountProperties();
    userDataUpdated.dispatch();
}

void UserModel::setAccessToken(std::string value) {
    if (value == mAccessToken) {
        return;
    }
    mAccessToken = std::move(value);
    initiateFacebookLogin();
}

void UserModel::initiateFacebookLogin() {
    if (mLoginTypeAction == LoginTypeAction::FACEBOOK && !mFacebookID.empty()) {
        mInitiateLogin->dispatch();
    }
}

void UserModel::setFacebookAccountProperties() {
    if (storedFacebookId() == mFacebookID) {
        return;
    }
    auto plain = store();
    plain->set(SharedObjectVariables::FACEBOOK_ID, mFacebookID);
    plain->set(SharedObjectVariables::PREVIOUS_LOGIN_TYPE, mLoginTypeAction);
    plain->set(SharedObjectVariables::REGISTRATION_TYPE, LoginTypeAction::FACEBOOK);
    mLoginTypeAction = LoginTypeAction::FACEBOOK;
    plain->flush();
    reInitiateLogin("0");
}

void UserModel::setFriends(UserDataVO& vo) {
    // Entries of the previous list may still load; they no longer count for this one.
    for (const auto& entry : mFacebookFriends) {
        entry->photoLoaded().remove(this, &UserModel::onPhotoLoaded);
        entry->photoIndex().remove(this, &UserModel::onPhotoIndex);
    }
    mFacebookFriends.clear();

    nlohmann::json& data = vo.data();
    nlohmann::json* records = nullptr;
    if (data.is_object()) {
        const auto it = data.find("data");
        if (it != data.end() && it->is_array()) {
            records = &*it;
        }
    }
    std::size_t length = records ? records->size() : 0;
    mUserFacebookFriends = static_cast<std::uint32_t>(length);
    mPicturesToLoad = static_cast<double>(length);
    if (!records) {
        return;
    }

    const auto loader = pictureLoader();
    std::size_t position = 0;
    while (position < length) {
        const nlohmann::json& record = (*records)[position];
        const std::string id = fieldText(record, "id");
        if (id == mFacebookID) {
            // The array is shared with whoever holds this data: it loses the user's record too.
            records->erase(records->begin() + static_cast<std::ptrdiff_t>(position));
            --length;
            --mPicturesToLoad;
            continue;
        }
        auto entry = FacebookProfileInformation::create(
            id, fieldText(record, "name"), pictureAddressOf(id), "", fieldText(record, "username"),
            fieldReal(record, "scores"), loader);
        entry->setIndex(static_cast<std::int32_t>(position));
        entry->photoLoaded().add(this, &UserModel::onPhotoLoaded);
        entry->photoIndex().add(this, &UserModel::onPhotoIndex);
        mFacebookFriends.push_back(std::move(entry));
        ++position;
    }
}

void UserModel::onPhotoLoaded(const std::shared_ptr<platform::display::Image>& /*photo*/) {
    --mPicturesToLoad;
    if (mPicturesToLoad == 0) {
        if (mFriendsUpdatedCall) {
            mFriendsUpdatedCall->kill();
        }
        mFriendsUpdatedCall =
            platform::tween::delayedCall(platform::tween::Delay::frames(kFriendsUpdatedDelayFrames),
                                         [this] { facebookFriendsUpdated.dispatch(); });
    }
}

void UserModel::onPhotoIndex(const std::string& id) {
    if (mFacebookFriends.empty()) {
        return;
    }
    for (const auto& entry : mFacebookFriends) {
        if (entry->id() == id) {
            entry->photoLoaded().remove(this, &UserModel::onPhotoLoaded);
            entry->photoIndex().remove(this, &UserModel::onPhotoIndex);
        }
    }
}

std::shared_ptr<FriendPictureLoader> UserModel::pictureLoader() {
    if (!mPictureLoader) {
        if (auto injector = mInjector.lock();
            injector && injector->satisfies<platform::gpu::GpuContext>()) {
            mPictureLoader = std::make_shared<HttpFriendPictureLoader>(
                injector->getInstance<platform::gpu::GpuContext>());
        } else {
            platform::core::trace("UserModel: no GPU context, friend pictures are not loaded");
        }
    }
    return mPictureLoader;
}

void UserModel::setScores(const UserDataVO& vo) {
    mLoadedModel = true;
    mFacebookScore = 0;
    const nlohmann::json& data = vo.data();
    if (!data.is_object()) {
        return;
    }
    const auto it = data.find("data");
    if (it != data.end() && it->is_array() && !it->empty()) {
        mFacebookScore = fieldReal((*it)[0], "score");
    }
}

void UserModel::setFacebookFriendsStatistics(std::vector<std::shared_ptr<FriendStatistics>> value) {
    if (std::exchange(mMergeNextStatistics, false)) {
        for (auto& row : value) {
            const auto same = std::find_if(
                mFacebookFriendsStatistics.begin(), mFacebookFriendsStatistics.end(),
                [&](const auto& held) { return held && row && held->id() == row->id(); });
            if (same != mFacebookFriendsStatistics.end()) {
                *same = std::move(row);
            } else {
                mFacebookFriendsStatistics.push_back(std::move(row));
            }
        }
        mFacebookFriendsStatisticsLoaded = true;
        return;
    }
    mFacebookFriendsStatistics = std::move(value);
    mFacebookFriendsStatisticsLoaded = true;
}

void UserModel::connectToFacebook() {
    mRegisterFacebookAccount->dispatch();
    mUserRegisteredWithFacebook = true;
    if (storedFacebookId() == mFacebookID) {
        auto plain = store();
        plain->set(SharedObjectVariables::DEVICE_ID_REGISTERED, false);
        mIsDeviceRegistered = false;
        plain->flush();
        resetDeviceId();
    }
}

void UserModel::updateProfileViewAfterReLogin() {
    if (mProfileViewUpdated && mLoginTypeAction == LoginTypeAction::FACEBOOK) {
        mLoginAction->dispatch(
            std::make_shared<loginService::vo::LoggedInVO>(std::string(LoginTypeAction::FACEBOOK)));
    }
}

}  // namespace kx7::zorvek::lobbyCore::model
