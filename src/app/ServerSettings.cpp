/*
 * Finds two base URLs for the start-up: the game server's root and the root of friends' pictures.
 * main calls serverRootUrl first and hands its result to socialPictureRoot, which needs it to
 * complete a relative picture path. Each call reads settings.json anew, and an empty string means
 * that no usable value was found.
 */
#include "app/ServerSettings.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/Json.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace app {

namespace {

// Tests the lower-case prefix only; what follows it is not checked.
bool isHttpUrl(const std::string& text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

}  // namespace

namespace {

nlohmann::json readSettings(const std::filesystem::path& applicationFolder) {
    // An unreadable file becomes a null value, which fails the caller's is_object test.
    const auto file = platform::runtime::AppFiles::readFile(applicationFolder / "settings.json");
    return file ? platform::core::Json::parse(file.data) : nlohmann::json();
}

}  // namespace

std::string socialPictureRoot(const std::filesystem::path& applicationFolder,
                              const std::string& serverRoot) {
    const nlohmann::json settings = readSettings(applicationFolder);
    // The order matters: indexing a const object by an absent key is undefined, and get would
    // throw on a value that is not a string.
    if (!settings.is_object() || !settings.contains("socialPictureRoot") ||
        !settings["socialPictureRoot"].is_string()) {
        return {};
    }
    std::string root = settings["socialPictureRoot"].get<std::string>();
    if (root.empty()) {
        return {};
    }
    if (!isHttpUrl(root)) {
        // A relative root names a path of the game server; it takes no scheme, host or "..".
        if (serverRoot.empty() || root.find(':') != std::string::npos ||
            root.find("..") != std::string::npos || root.front() == '/') {
            return {};
        }
        // The server root may come with or without its final slash, so exactly one is put between
        // it and "social".
        root = (serverRoot.ends_with('/') ? serverRoot : serverRoot + "/") + root;
    }
    return root.ends_with('/') ? root : root + "/";
}

std::string serverRootUrl(const std::filesystem::path& applicationFolder) {
    const nlohmann::json stored =
        platform::runtime::LocalStore::get("serverURL")->value("serverURL");
    // A stored value of another type or scheme is passed over, and the settings file decides.
    if (stored.is_string() && isHttpUrl(stored.get<std::string>())) {
        return stored.get<std::string>();
    }
    const auto file = platform::runtime::AppFiles::readFile(applicationFolder / "settings.json");
    if (!file) {
        return {};
    }
    const nlohmann::json settings = platform::core::Json::parse(file.data);
    if (settings.is_object() && settings.contains("serverRoot") &&
        settings["serverRoot"].is_string() &&
        isHttpUrl(settings["serverRoot"].get<std::string>())) {
        return settings["serverRoot"].get<std::string>();
    }
    return {};
}

}  // namespace app
