#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

// Each writes its part of the pack under out; throws std::runtime_error on failure.
void writeAtlases(const std::filesystem::path& out);
void writeBitmapFonts(const std::filesystem::path& out, const std::filesystem::path& fontDir);
void writeSounds(const std::filesystem::path& out);
void writeParticles(const std::filesystem::path& out);
// The sample slot game under out/game: configuration, pictures, sounds, models, JSON tables.
void writeSampleGame(const std::filesystem::path& out);
// Below a game's "Binary" folder: where the lobby stores the sprite sheets it downloads for a
// game before its first start, and so where the game reads them.
inline constexpr const char* kSpriteSheetFolder = "game/slotGame/spriteSheet/";
// The sample game's win-line model and sheet under its game folder. The model lies over one row
// of the reels' drum (radius in model units, the front of the drum at z = radius).
void writeSampleWinLines(const std::filesystem::path& gameRoot, const std::string& gameName,
                         int itemsOnReel, double drumRadius);
// The sample game's configuration under another game id, with its bonus elements (hasBonus,
// bonusConfig) after its bonusSettings.
// A game whose bonus plays on the reels names its own free-spin sub-game, and extra symbols
// (symbol elements) the bonus writes onto the reels, and may be wider than five reels (up to
// seven).
std::string sampleGameConfig(const std::string& gameId, const std::string& bonusSection,
                             const std::string& freeSpinSubGame = "freeSpin",
                             const std::string& extraSymbols = "",
                             const std::string& extraAssets = "", int reels = 5);
// Renders one face at one size into a single page and writes "<name>.png" and "<name>.xml".
void writeFont(const std::filesystem::path& out, const std::filesystem::path& ttf,
               const std::string& name, int size);
// The sample reels under the pick games' titles, with their bonus, and each pick game's own
// pictures, font, sounds and settings in its embedded folder.
void writeBonusGames(const std::filesystem::path& out, const std::filesystem::path& fontDir);
// The sample game launched from a lobby tile: shipped files and downloadable sprite sheets.
void writeLaunchGame(const std::filesystem::path& out);

}  // namespace assetgen
