#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/Errors.hpp"
#include "vuvizodizav/slots/intern/config/InfoConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"

namespace vuvizodizav::slots::intern::config {

// A game configuration the game cannot start with; the text names every fault found.
class GameConfigurationError : public platform::core::Error {
  public:
    using Error::Error;
    std::string name() const override { return "GameConfigurationError"; }
};

struct CameraVO {
    bool perspectiveActive = false;
    double perspectiveFar = 0, fieldOfView = 0, perspectiveDistance = 0;
    bool orthographicActive = false;
    double orthographicFar = 0, projectionHeight = 0, orthographicDistance = 0;
};

struct ReelsVO {
    std::uint32_t rows = 0, numReels = 0, numItemsOnReel = 0, numItemsDisplayed = 0, width = 0,
                  height = 0;
    // Kept as texts: both take `scale` when either is empty.
    std::string scaleX, scaleY;
    double reelsXPosition = 0, reelsYPosition = 0;
    double reelSpacing = -1;
};

struct ExpandVO {
    std::string symbolId;
    double delayOnReel = 0, delayBetweenReels = 0, initialDelay = 0;
};

struct AniReelVO {
    std::string reel, frames;
    bool freeSpins = false;
};

struct AnimateVO {
    std::string id, frames, order;
    // Keyed by reel number followed by "true" or "false" (the free-spin flag).
    std::map<std::string, AniReelVO> aniReelCollection;
};

struct SymbolVO {
    std::string id, name;
    bool animated = false;
    std::int32_t totalFrames = 1;
    std::string rhythm;
    double duration = 0;
    std::string expanded;
    std::optional<AnimateVO> animate;
};

struct BackgroundVO {
    std::string id, name;
};

struct WinLineVO {
    std::string l, p;
};

struct ShakeVO {
    bool enabled = false;
    double factor = 0;
};

enum class BonusKind { None, Library, Swf, Other };

// Everything the models take from one game configuration, read once at start-up.
struct GameConfiguration {
    std::int32_t originalWidth = 0, originalHeight = 0;
    std::string fps;
    bool a3D = false;
    CameraVO camera;

    std::string slotGameType;
    std::int32_t minBet = 0, maxVisibleBet = 0;
    // The largest bet the configuration allows when the lobby gives none.
    std::optional<std::int64_t> configMaxBet;
    std::vector<double> denominations;
    std::vector<std::string> betList;

    std::string freeSpinSubGame = "noFreeSpin", bonusSubGame = "noBonusGame";
    bool mobileVersion = false;
    BonusKind bonus = BonusKind::None;

    std::vector<model::credits::WinningVO> winnings;
    std::vector<WinLineVO> lines;
    std::string numberOfLines;
    bool winLinesSelectable = false;
    std::string showIDs, showLines;

    ReelsVO reels;
    std::vector<SymbolVO> symbols;
    std::optional<ExpandVO> expand;
    std::vector<BackgroundVO> backgrounds;
    ShakeVO shake;

    std::map<std::string, std::string> messages;

    InfoConfiguration paytable;
};

// What the game's start needs beside the configuration.
struct StartInputs {
    double lobbyMaxBet = 0;  // 0: none
    std::int64_t playerBet = 0;
    std::optional<std::string> playerLine;
    std::optional<model::credits::CurrencyVO> currency;
};

class GameConfigReader {
  public:
    // The first `config` child of the root whose type is "Game"; empty when there is none.
    static pugi::xml_node gameSection(const pugi::xml_node& document);
    // Reads and checks the game configuration element; throws GameConfigurationError.
    static GameConfiguration read(const pugi::xml_node& gameConfig);
    // Fills the credit model from the configuration and the start reply's `slotGame` element;
    // returns the line preference taken from the player's saved lines, if any.
    static std::optional<std::string> populateCredits(const GameConfiguration& config,
                                                      const pugi::xml_node& slotGameReply,
                                                      const StartInputs& inputs,
                                                      model::credits::CreditModel& credits);
};

}  // namespace vuvizodizav::slots::intern::config
