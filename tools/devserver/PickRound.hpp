#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devserver {

// One scripted outcome of a pick in a pick game: "BONUS" or "ADVANCE" win credits, "MULTIPLIER"
// multiplies the bonus win by value, "COLLECT" ends the round when ends is set (else the
// player picks on). then "advance" leaves the reply waiting for an advance request, which
// opens the next level. In the rooms (game 10) "SHIELD" gives a heart, a "COLLECT" while a
// heart is held costs the heart instead of the round, and every "ADVANCE" opens the next room.
struct PickOutcome {
    std::string subGame;
    std::int64_t win = 0;
    int value = 2;
    bool ends = false;
    std::string then;
};

// How the pick rounds of a server go: the level the weapon pick opens ("" picks it by the
// weapon) and the outcomes of the picks in order (the default when empty).
// The marking is the on-reel pick's: one character per reel, the marked row or "-".
struct PickScript {
    std::string level;
    std::string marking;
    std::vector<PickOutcome> picks;
};

// A winLines line of a reply: its b (the kind) and p (one character per reel).
using PickLine = std::pair<std::string, std::string>;

// Where one pick round stands: what the server waits for, the level, the picks made.
struct PickRound {
    // "levels": a weapon, then one of three shield levels (game 42); "board": one board of
    // stones (game 18); "pyramid": six levels of seven shells climbed by advances (game 14);
    // "rooms": six rooms one after the other (game 10).
    std::string kind;
    std::string bonLevel = "0";
    std::string gameState;  // empty before the first advance
    std::string subGame;
    std::vector<std::string> picks;  // bonSelItm entries
    std::int64_t bonWin = 0;
    std::int64_t baseWin = 0;  // the win of the spin that started the round
    std::size_t next = 0;
    bool collected = false;  // the collect state was answered; the next request closes
    bool closed = false;
    std::set<long long> picked;
    // What a round played on the reels hands to the free spins it ends in: their count (0 for
    // the server's usual number) and multiplier.
    int freeSpins = 0;
    int multiplier = 1;

    std::string bonSelItm() const;
    // The object ids on offer at the current level.
    std::string bonObject() const;
};

// The pick game of a game id ("levels", "board", "pyramid", and on the reels "reel" and
// "tiles"), "" for a game without one.
std::string pickKind(const std::string& gameId);

// One answer of a round: the response attributes, or a refusal code.
struct PickAnswer {
    std::map<std::string, std::string> attributes;
    std::string refusal;
    // Credits the balance gains now.
    std::int64_t credited = 0;
    std::vector<PickLine> lines;
};

// The lines and prize a round on the reels shows where it stands (for a resumed game).
std::vector<PickLine> roundLines(const PickRound& round, const PickScript& script);
std::string roundValue(const PickRound& round);

PickAnswer playPick(PickRound& round, const PickScript& script, const std::string& objectId,
                    const std::string& bonLevel);

}  // namespace devserver
