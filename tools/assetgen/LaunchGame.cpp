// The sample slot game as the lobby launches it from one grid tile: its start-up files shipped
// under that game's catalogue name, and its three sprite sheets on the resource server, where
// the lobby downloads them before the first start.
#include <array>
#include <filesystem>
#include <string>

#include "Assetgen.hpp"
#include "Canvas.hpp"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSampleName = "FestolinP";
// The grid tile whose game the sample stands in for, by its catalogue name.
constexpr const char* kTileName = "Statuan";
constexpr const char* kSheetFolder = "assets/Binary/game/slotGame/spriteSheet/";

// A stand-in sheet: one coloured cell per symbol, so a wrong file shows.
Canvas sheet(Rgba colour) {
    Canvas c(64, 64);
    for (int i = 0; i < 4; ++i) {
        c.fillRect((i % 2) * 32, (i / 2) * 32, 32, 32,
                   {colour.r, colour.g, colour.b, std::uint8_t(255 - 40 * i)});
    }
    return c;
}

}  // namespace

void writeLaunchGame(const fs::path& out) {
    const fs::path game = out / "game";
    for (const char* type : {"Image", "Sound", "Text", "AWD"}) {
        const fs::path from = game / type / kSampleName;
        if (!fs::is_directory(from)) {
            continue;
        }
        const fs::path to = out / "assets" / type / kTileName;
        fs::create_directories(to);
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // The sound configuration goes by the game's title.
    const fs::path korva = "Text/game/slotGame/korva";
    if (fs::exists(game / korva / (std::string(kSampleName) + ".KORVA.txt"))) {
        fs::create_directories(out / "assets" / korva);
        fs::copy_file(game / korva / (std::string(kSampleName) + ".KORVA.txt"),
                      out / "assets" / korva / (std::string(kTileName) + ".KORVA.txt"),
                      fs::copy_options::overwrite_existing);
    }
    // The configurations, where a server started on the resource root finds them.
    fs::create_directories(out / "server/game");
    for (const auto& entry : fs::directory_iterator(game)) {
        // The sample's own: the pick games' hosts are written after it and stay out.
        if (entry.is_regular_file() && entry.path().extension() == ".xml" &&
            entry.path().filename().string().starts_with(kSampleName)) {
            fs::copy_file(entry.path(), out / "server/game" / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
    const fs::path sheets = out / "server/lobbyresources/iOS" / kSheetFolder / kTileName;
    fs::create_directories(sheets);
    const std::array<std::pair<const char*, Rgba>, 3> files = {{
        {"ui", {40, 120, 220, 255}},
        {"winLine", {230, 190, 30, 255}},
        {"fruits", {200, 40, 60, 255}},
    }};
    for (const auto& [name, colour] : files) {
        // The game's own sheet when the sample has one, else a stand-in.
        const fs::path own =
            game / "Binary" / kSpriteSheetFolder / kSampleName / (std::string(name) + ".txt");
        const fs::path target = sheets / (std::string(name) + ".txt");
        if (fs::is_regular_file(own)) {
            fs::copy_file(own, target, fs::copy_options::overwrite_existing);
        } else {
            sheet(colour).writePng(target);
        }
    }
}

}  // namespace assetgen
