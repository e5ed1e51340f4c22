#pragma once

#include <filesystem>
#include <string>

namespace app {

// The server root URL: "serverRoot" of the application folder's settings.json, unless the
// "serverURL" store holds an http or https URL. Empty when neither names one.
std::string serverRootUrl(const std::filesystem::path& applicationFolder);

// Where friends' pictures are fetched from: "socialPictureRoot" of settings.json, an http or
// https URL, or a path under serverRoot when relative ("social/" on the loopback server). Empty
// when the settings name none, or a relative one without a server root.
std::string socialPictureRoot(const std::filesystem::path& applicationFolder,
                              const std::string& serverRoot);

}  // namespace app
