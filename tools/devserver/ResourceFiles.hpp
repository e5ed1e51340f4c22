#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace devserver {

// The regular file that a decoded URL path names below root; empty for anything else,
// including every path (or symbolic link) that leads out of root.
std::optional<std::filesystem::path> resolveResource(const std::filesystem::path& root,
                                                     const std::string& urlPath);

std::string contentTypeFor(const std::filesystem::path& file);

}  // namespace devserver
