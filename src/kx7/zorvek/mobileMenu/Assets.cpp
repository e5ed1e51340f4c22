/*
 * Supplies the side menu's built-in category list and loads its pictures on demand. A picture that
 * cannot be read or decoded is traced and becomes a null texture, so the caller has to test the
 * result. Nothing is cached for pictures: each call reads and decodes the file again.
 */
#include "kx7/zorvek/mobileMenu/Assets.hpp"

#include "platform/core/Log.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/runtime/AppFiles.hpp"

namespace kx7::zorvek::mobileMenu {

const std::string& Assets::categoriesString() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Titles are keyed by culture, and only cat6 carries subCategories.
    static const std::string list = R"({"categories": [
  {"id": "cat1", "title": {"en-GB": "Lobby", "es-ES": "Recepción", "gr-GR": "Υποδοχή"},
   "disabled": false},
  {"id": "cat2",
   "title": {"en-GB": "Sign into Facebook", "es-ES": "Iniciar sesión", "gr-GR": "Έναρξη"},
   "disabled": false},
  {"id": "cat4", "title": {"en-GB": "Achievements", "es-ES": "Logros", "gr-GR": "Επιτεύγματα"},
   "disabled": true},
  {"id": "cat5", "title": {"en-GB": "Tournaments", "es-ES": "Torneos", "gr-GR": "Τουρνουά"},
   "disabled": true},
  {"id": "cat6", "title": {"en-GB": "Settings", "es-ES": "Configuración", "gr-GR": "Ρυθμίσεις"},
   "disabled": false, "defaultSubcategoryId": "",
   "subCategories": [
     {"id": "subCat4", "image": "imageURL", "disabled": false,
      "title": {"en-GB": "Game settings", "es-ES": "Conf. del Juego",
                "gr-GR": "Ρυθμίσεις παιχνιδιού"}},
     {"id": "subCat5", "image": "imageURL", "disabled": false,
      "title": {"en-GB": "App settings", "es-ES": "Conf. de la app.",
                "gr-GR": "Ρυθμίσεις Εφαρμογής"}},
     {"id": "subCat6", "image": "imageURL", "disabled": false,
      "title": {"en-GB": "About Us", "es-ES": "Acerca", "gr-GR": "Σχετικά με εμάς"}}]}
]})";
    return list;
}

std::shared_ptr<platform::display::Texture> Assets::getTexture(platform::gpu::Painter& painter,
                                                               const std::string& name) {
    // The name goes in without its extension: "arrow" becomes embedded/mobileMenu/arrow.png under
    // the application folder.
    const auto path = platform::runtime::AppFiles::applicationFolder() / "embedded" / "mobileMenu" /
                      (name + ".png");
    const auto read = platform::runtime::AppFiles::readFile(path);
    if (!read) {
        platform::core::trace("side menu: no picture " + path.string() + ": " + read.error);
        return nullptr;
    }
    // Decoding and texture creation share one handler, so a damaged file is reported like a
    // missing one and does not stop the menu from being built.
    try {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(read.data.data());
        return platform::display::Texture::fromPixels(
            painter, platform::gpu::decodePng({bytes, read.data.size()}));
    } catch (const std::exception& e) {
        platform::core::trace("side menu: picture " + path.string() + " unreadable: " + e.what());
        return nullptr;
    }
}

}  // namespace kx7::zorvek::mobileMenu
