#pragma once

#include <filesystem>

namespace assetgen {

// The culture files "errorCodeMessages.json" (texts for server codes),
// "registrationStatusMessages.json" (texts of the registration window), "lobby.json" and
// "notificationMessages.json" (network dialogs and bet hints) into dir, each entry with the
// cultures "en-GB", "es-ES" and "gr-GR".
void writeCultureTexts(const std::filesystem::path& dir);

}  // namespace assetgen
