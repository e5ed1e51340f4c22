#pragma once

#include <filesystem>
#include <string>

namespace app {

// The server root URL: "serverRoot" of the application folder's settings.json, unless the
// "serverURL" store holds an http or https URL. Empty when neither names one.
std::string serverRootUrl(const std::filesystem::path& applicationFolder);

}  // namespace app
