#pragma once

// What the lobby fuzz targets share: a quiet log, a storage folder of their own and a check
// that stops the run.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "platform/core/Log.hpp"
#include "platform/runtime/AppFiles.hpp"

namespace lobbyfuzz {

inline void check(bool ok) {
    if (!ok)
        std::abort();
}

// Silences the log and points the storage at a temporary folder named after the target and
// this process, so that parallel runs do not share a user store.
inline std::filesystem::path useQuietStorage(const std::string& name) {
    platform::core::setLogSink([](std::string_view, std::string_view) {});
    auto folder =
        std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    platform::runtime::AppFiles::setStorageFolder(folder);
    return folder;
}

}  // namespace lobbyfuzz
