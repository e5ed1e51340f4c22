/*
 * Loads PNG pictures by name from the application's "embedded" folder and keeps each decoded one
 * in a map for the rest of the process, so later requests share the same pixels. The map is
 * written only after a successful decode: a failed read or decode throws first, and the next
 * request tries again.
 */
#include "kx7/wheelOfFortune/Assets.hpp"

#include <map>

#include "platform/core/Errors.hpp"
#include "platform/runtime/AppFiles.hpp"

namespace kx7::wheelOfFortune {

std::shared_ptr<const platform::gpu::Pixels> Assets::getBitmap(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const platform::gpu::Pixels>> made;
    if (const auto found = made.find(name); found != made.end()) {
        return found->second;
    }
    const auto path =
        platform::runtime::AppFiles::applicationFolder() / "embedded" / (name + ".png");
    const auto read = platform::runtime::AppFiles::readFile(path);
    if (!read) {
        throw platform::core::IOError("cannot read the picture " + path.string() + ": " +
                                      read.error);
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(read.data.data());
    auto pixels = std::make_shared<const platform::gpu::Pixels>(
        platform::gpu::decodePng({bytes, read.data.size()}));
    made[name] = pixels;
    return pixels;
}

}  // namespace kx7::wheelOfFortune
