#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "devserver/PickRound.hpp"
#include "devserver/Server.hpp"

namespace devserver {

// One outcome a test asks for. Stops given: that window (row by row), evaluated like a drawn
// one. Otherwise the trigger picks the window: "win" (a paying line), "lose", "freeSpins",
// "bonus"; "" draws from the strips.
struct ScriptedSpin {
    std::vector<std::string> stops;
    std::vector<std::string> extraStops;
    std::string trigger;
    // "END": the reply asks the client to send its end request.
    std::string pendingAct;
};

struct SlotPlayOptions {
    // "DEMO" spins (the client's keyboard test mode) are answered only in test mode.
    bool testMode = false;
    std::uint64_t seed = 20261228;
    int freeSpinsAwarded = 5;
    // Multiplier of the free-spin series' wins.
    int freeSpinMultiplier = 2;
    // How the pick games' rounds go.
    PickScript picks;
};

// The rules of one configured slot machine: reel strips drawn from a seed, the configured win
// lines, pays from the configured paytable (defaults for the rest), a wild that stands in for
// paying symbols, scatters that trigger free spins and a bonus symbol that starts the bonus.
class SlotMachine {
  public:
    struct WonLine {
        std::string l, p;
        std::int64_t w = 0;
        std::string m = "1", b, fsRemaining;
    };
    struct Outcome {
        std::int64_t lineWin = 0;  // bet units
        std::vector<WonLine> lines;
        bool freeSpins = false, bonus = false;
    };

    // Throws std::runtime_error when the configuration has no reels, symbols or lines.
    static SlotMachine fromConfig(const pugi::xml_node& gameConfig, std::uint64_t seed);

    std::uint32_t rows() const { return rows_; }
    std::uint32_t reels() const { return reels_; }
    std::size_t lineCount() const { return lines_.size(); }
    const std::string& freeSpinSubGame() const { return freeSpinSubGame_; }
    const std::string& bonusSubGame() const { return bonusSubGame_; }
    bool allowsDenomination(const std::string& denom) const;
    const std::vector<std::string>& symbols() const { return symbols_; }

    // rows x reels ids row by row, and two extra rows (above, below).
    struct Window {
        std::vector<std::string> stops, extraStops;
    };
    Window draw(std::mt19937_64& random) const;
    // A window for a trigger ("win", "lose", "freeSpins", "bonus").
    Window forced(const std::string& trigger, std::mt19937_64& random) const;
    Outcome evaluate(const Window& window, std::size_t linesPlayed, std::int64_t linBet,
                     int freeSpinsAwarded) const;

  private:
    Window windowAt(const std::vector<std::size_t>& positions) const;
    std::int64_t pay(const std::string& symbol, std::size_t count) const;
    bool pays(const std::string& symbol) const;

    std::uint32_t rows_ = 0, reels_ = 0;
    std::vector<std::string> symbols_;
    std::vector<std::vector<std::string>> strips_;
    std::vector<std::string> lines_;  // positions strings, line id = index + 1
    std::map<std::string, std::map<std::size_t, std::int64_t>> pays_;
    std::vector<std::string> denominations_;
    std::string wild_, scatter_, bonusSymbol_;
    std::string freeSpinSubGame_, bonusSubGame_;
};

// PlayGame of the slot games: per game session (gsid of StartPlayGame) the free-spin series and
// the bonus round, per account the balance (a lobby account's own, else one per user token).
class SlotPlayState {
  public:
    SlotPlayState(SlotPlayOptions options, std::int64_t startCredits);

    // Queued outcomes answer the next plays in order.
    void script(ScriptedSpin spin);
    void setTestMode(bool on);
    void setPickScript(PickScript script);
    PickScript pickScript();

    // The balance of the request's player; a new one starts at the start credits.
    std::int64_t balance(const Server& server, const std::string& uToken);
    void setPlayerBalance(const Server& server, const std::string& uToken, std::int64_t value);
    // A play left open: free spins still to play (with their multiplier) or a bonus round.
    struct OpenPlay {
        int freeSpinsLeft = 0;
        int multiplier = 1;
        bool inBonus = false;
        // A pick game's round, where it stands (its kind empty for a plain bonus).
        PickRound round;
        bool open() const { return freeSpinsLeft > 0 || inBonus; }
    };
    // The next play started of the game, by any player, starts inside this open play.
    void leaveOpen(const std::string& gameId, OpenPlay play);
    // A started play: its session id, remembered with the token and game. A play the same
    // player left open in that game (or one left open by leaveOpen) goes on in it.
    std::string openSession(const std::string& uToken, const std::string& gameId);
    // The open play a session started inside; none for a fresh one.
    std::optional<OpenPlay> resumedPlay(const std::string& gsid);
    // The machine of a game, read once from the configuration text given; none when there is
    // no usable one.
    std::shared_ptr<const SlotMachine> machine(const std::string& gameId,
                                               const std::function<std::string()>& configText);
    // The start window of a machine.
    SlotMachine::Window startWindow(const SlotMachine& machine);

    // Answers one PlayGame request into the reply action.
    void answer(const Server& server, const std::shared_ptr<const SlotMachine>& machine,
                const Request& request, pugi::xml_node reply);

  private:
    struct PlaySession {
        std::string uToken, gameId;
        int freeSpinsLeft = 0;
        // The series' own multiplier (a round on the reels decides it); 0 for the usual one.
        int multiplier = 0;
        bool inBonus = false;
        bool resumed = false;
        PickRound round;
        SlotMachine::Window last;
    };
    std::map<std::string, OpenPlay> leftOpen_;  // by game id
    void setBalance(const Server& server, const std::string& uToken, std::int64_t value);
    std::int64_t balanceLocked(const Server& server, const std::string& uToken);

    SlotPlayOptions options_;
    std::int64_t startCredits_;
    std::mutex mutex_;
    std::mt19937_64 random_;
    std::deque<ScriptedSpin> scripted_;
    std::map<std::string, PlaySession> sessions_;   // by gsid
    std::map<std::string, std::int64_t> balances_;  // by user token, for non-lobby players
    std::map<std::string, std::shared_ptr<const SlotMachine>> machines_;  // by game id
    long long nextGsid_ = 1000;
};

// The slot play state registerGameActions made for this server; none before.
std::shared_ptr<SlotPlayState> findSlotPlayState(const Server& server);
void rememberSlotPlayState(const Server& server, std::shared_ptr<SlotPlayState> state);

}  // namespace devserver
