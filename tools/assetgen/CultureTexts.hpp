#pragma once

#include <filesystem>

namespace assetgen {

// The culture files "errorCodeMessages.json" (texts for server codes) and
// "registrationStatusMessages.json" (texts of the registration window) into dir, each entry
// with the cultures "en-GB", "es-ES" and "gr-GR".
void writeCultureTexts(const std::filesystem::path& dir);

}  // namespace assetgen
