#pragma once

namespace kx7::zorvek::lobbyCore::model::enum_ {

// Keys of the user store "QuilloFun" and of the lobby store "MobileLobby", and two store names.
class SharedObjectVariables {
  public:
    static constexpr const char* REGISTRATION_TYPE = "RegistrationType";
    static constexpr const char* DEVICE_ID = "DeviceId";
    static constexpr const char* DEVICE_ID_REGISTERED = "DeviceIdRegistered";
    static constexpr const char* TODAYS_DATE = "Todays_date";
    static constexpr const char* UTOKEN = "uToken";
    static constexpr const char* APP_SETTINGS = "appSettings";
    static constexpr const char* FACEBOOK_ID = "FacebookId";
    static constexpr const char* SERVICE_URL = "ServiceURL";
    static constexpr const char* FIRST_INSTALLATION = "FirstInstallation";
    static constexpr const char* FB_INSTALLATION = "FacebookRegistrationRequired";
    static constexpr const char* USER_PWD = "UserPassword";
    static constexpr const char* USER_EMAIL = "UserMail";
    static constexpr const char* USER_NAME = "UserName";
    static constexpr const char* PREVIOUS_LOGIN_TYPE = "previous_login_State";
    static constexpr const char* DEVICE_DECT = "deviceDect";
    static constexpr const char* DICTIONARY = "DownloadDictionary";
    // The lobby store's name, not a key of the user store.
    static constexpr const char* MOBILE_LOBBY = "MobileLobby";
    // Keys of the lobby store.
    static constexpr const char* PUSH_NOTIFICATION_OPTION_SELECTED =
        "PushNotificationOptionSelected";
    static constexpr const char* CULTURE = "culture";
    static constexpr const char* NICKNAME = "Nickname";
    static constexpr const char* FILES_VERSION = "filesVersion";
    static constexpr const char* FILES_ARRAY = "filesArray";
    static constexpr const char* SOUNDS_OPTIONS = "soundsInit";
    // The client-id store's name and its one key.
    static constexpr const char* CLIENT_ID_GUID = "clientIdGUID";
};

}  // namespace kx7::zorvek::lobbyCore::model::enum_
