#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Canvas.hpp"

namespace assetgen {

using NamedArt = std::vector<std::pair<std::string, Canvas>>;

// The registration window's atlas "registration": its star background, buttons and the inputs'
// delete button, drawn at twice their shown size; the buttons' labels from the TrueType files in
// fontDir.
NamedArt registrationFrames(const std::filesystem::path& fontDir);
// What the registration and message windows take from the lobby's sprite atlas: frame pieces
// and the close button.
NamedArt registrationSpriteFrames();

}  // namespace assetgen
