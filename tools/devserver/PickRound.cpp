/*
 * Plays pick bonus rounds as a state machine kept in PickRound. playPick() takes one request at a
 * time: object id 0 is an advance, another id a pick, and a request that does not fit the state is
 * refused with the round left unchanged. gameState moves from empty to selection pending, from
 * there to advance pending or collect pending, and one more advance after the collect closes the
 * round. Rounds on the reels branch off to playOnReels(). Picks are stored as comma-separated
 * entries, which later steps read back for hearts, prizes and free spins, so the field order
 * matters.
 */
#include "devserver/PickRound.hpp"

#include <cstdlib>
#include <optional>

namespace devserver {

namespace {

// Accepts digits only, so a sign or a space gives nullopt. The limit of nine digits keeps the sum
// far from overflow; leading zeros count towards it, and "007" is 7.
std::optional<long long> whole(const std::string& text) {
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

// The lists are static because a reference to them is returned. From a bonus win of 0, the levels
// list gives 500, doubled to 1000, plus 1500 = 2500 at the collect; the board's gives (200 + 200)
// * 3 = 1200.
const std::vector<PickOutcome>& defaultPicks(const std::string& kind) {
    static const std::vector<PickOutcome> levels = {{"BONUS", 500, 2, false, ""},
                                                    {"MULTIPLIER", 0, 2, false, ""},
                                                    {"BONUS", 1500, 2, false, ""},
                                                    {"COLLECT", 0, 2, true, ""}};
    // Up the pyramid: an advance, a win and a multiplier on level 2, an advance, the collect.
    static const std::vector<PickOutcome> pyramid = {{"ADVANCE", 500, 2, false, "advance"},
                                                     {"BONUS", 1500, 2, false, ""},
                                                     {"MULTIPLIER", 0, 2, false, ""},
                                                     {"ADVANCE", 2500, 2, false, "advance"},
                                                     {"COLLECT", 0, 2, true, ""}};
    static const std::vector<PickOutcome> board = {{"BONUS", 200, 2, false, ""},
                                                   {"BONUS", 200, 2, false, ""},
                                                   {"MULTIPLIER", 0, 3, false, ""},
                                                   {"COLLECT", 0, 2, true, ""}};
    // Through the six rooms: a heart that later takes a doom item, a multiplier, the doom.
    static const std::vector<PickOutcome> rooms = {
        {"ADVANCE", 100, 2, false, ""},  {"SHIELD", 0, 2, false, ""},
        {"ADVANCE", 200, 2, false, ""},  {"BONUS", 300, 2, false, ""},
        {"COLLECT", 0, 2, true, ""},     {"ADVANCE", 400, 2, false, ""},
        {"MULTIPLIER", 0, 2, false, ""}, {"ADVANCE", 500, 2, false, ""},
        {"ADVANCE", 600, 2, false, ""},  {"BONUS", 700, 2, false, ""},
        {"COLLECT", 0, 2, true, ""}};
    return kind == "board" ? board : kind == "pyramid" ? pyramid : kind == "rooms" ? rooms : levels;
}

// The rooms' items: 5 doors, 5 cloths, 6 pans, 7 chests, 8 frogs, 9 stars.
std::pair<long long, long long> roomIds(const std::string& room) {
    // First id and count per room, without gaps: room 3 has ids 11 to 16 and room 4 starts at 17.
    // A count of 0 for an unknown room makes playPick() refuse any pick there.
    static const std::pair<long long, long long> ids[] = {{1, 5},  {6, 5},  {11, 6},
                                                          {17, 7}, {24, 8}, {32, 9}};
    const auto n = whole(room);
    return n && *n >= 1 && *n <= 6 ? ids[*n - 1] : std::pair<long long, long long>{0, 0};
}

// Hearts held: each heart taken less each doom item it took.
int heartsHeld(const std::vector<std::string>& picks) {
    // Counted from the entries instead of kept as a field. The commas around the names match a
    // whole field, as in "1,3,SHIELD,0,0".
    int hearts = 0;
    for (const auto& p : picks) {
        if (p.find(",SHIELD,") != std::string::npos)
            ++hearts;
        else if (p.find(",PROTECTED,") != std::string::npos)
            --hearts;
    }
    return hearts;
}

// The first id and count of a level's objects.
std::pair<long long, long long> levelIds(const std::string& kind, const std::string& level) {
    // The id ranges of a kind's levels do not overlap, so a single set of picked ids serves the
    // whole round. Pyramid level 3, for one, starts at (3 - 1) * 7 + 1 = 15 and ends at 21.
    if (kind == "board")
        return {1, 30};
    if (kind == "pyramid") {
        // Six rows of seven shells, level 1 the lowest.
        const auto n = whole(level);
        return n && *n >= 1 && *n <= 6 ? std::pair<long long, long long>{(*n - 1) * 7 + 1, 7}
                                       : std::pair<long long, long long>{0, 0};
    }
    if (kind == "rooms")
        return roomIds(level);
    if (level == "1")
        return {1, 3};
    if (level == "2")
        return {4, 32};
    if (level == "3")
        return {36, 32};
    if (level == "4")
        return {68, 32};
    return {0, 0};
}

std::string openingSubGame(const std::string& kind) {
    return kind == "board"                        ? "LuckyBoxes"
           : kind == "pyramid" || kind == "rooms" ? "SelectionBonus"
                                                  : "MultilevelLuckyBoxes";
}

}  // namespace

std::string pickKind(const std::string& gameId) {
    return gameId == "42"   ? "levels"
           : gameId == "18" ? "board"
           : gameId == "14" ? "pyramid"
           : gameId == "10" ? "rooms"
           : gameId == "15" ? "reel"
           : gameId == "19" ? "tiles"
                            : "";
}

namespace {

constexpr int kTiles = 15;

std::string markingOf(const PickScript& script) {
    // Reels 1 and 3 of the seven, on rows 1 and 3.
    return script.marking.empty() ? "-1-3---" : script.marking;
}

// The reel a pick number names: counted from the first marked reel, which is 1.
std::optional<std::size_t> pickedReel(const std::string& marking, long long pick) {
    // With "-1-3---" the first marked reel is at index 1, so pick 1 gives index 1 and pick 3 gives
    // index 3. Pick 2 lands on a "-" and pick 7 runs past the end; both give nullopt.
    const std::size_t first = marking.find_first_not_of('-');
    if (first == std::string::npos || pick < 1 || pick > static_cast<long long>(marking.size()))
        return std::nullopt;
    const std::size_t reel = first + std::size_t(pick - 1);
    if (reel >= marking.size() || marking[reel] == '-')
        return std::nullopt;
    return reel;
}

// The fields of a bonSelItm entry.
std::vector<std::string> fieldsOf(const std::string& entry) {
    // Empty fields are kept and an empty entry yields one empty field, so callers check the size
    // before they index. "1,7,FREESPINS,0,5" gives five fields: level, object id, outcome, score
    // and value.
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t to = entry.find(',', from);
        out.push_back(entry.substr(from, to - from));
        if (to == std::string::npos)
            return out;
        from = to + 1;
    }
}

// A round played on the slot's reels: game 15 marks reels and takes one pick whose prize is
// the free spins' multiplier; game 19 covers the 15 tiles and takes picks up to the collect.
// Both end in free spins ("*FREESPINS") on the advance after the collect.
PickAnswer playOnReels(PickRound& round, const PickScript& script, long long id,
                       const std::string& objectId, const std::string& bonLevel) {
    PickAnswer answer;
    auto& a = answer.attributes;
    const bool reel = round.kind == "reel";
    const std::string marking = markingOf(script);
    std::string value;
    if (id == 0) {
        // The totals are worked out from the entries at closing. On the reels the collect's value
        // replaces the multiplier. The default tiles give 5 + 3 = 8 free spins, as the collect
        // adds its own, and a multiplier of 1 + 2 = 3.
        if (round.collected) {
            round.closed = true;
            round.subGame = "*FREESPINS";
            round.gameState = "FreeSpin";
            round.freeSpins = 0;
            round.multiplier = 1;
            for (const std::string& entry : round.picks) {
                const auto f = fieldsOf(entry);
                const int v = f.size() > 4 ? std::atoi(f[4].c_str()) : 0;
                if (reel && f.size() > 2 && f[2] == "COLLECT")
                    round.multiplier = v;
                else if (!reel && f.size() > 2 && (f[2] == "FREESPINS" || f[2] == "COLLECT"))
                    round.freeSpins += v;
                else if (!reel && f.size() > 2 && f[2] == "MULTIPLIER")
                    round.multiplier += v;
            }
        } else if (round.gameState.empty() || round.gameState == "BonusGameAdvancePending") {
            round.bonLevel = "1";
            round.subGame = "FreeSpinsSelection";
            round.gameState = "BonusGameSelectionPending";
            if (reel)
                answer.lines.push_back({"FreeSpinsSelection", marking});
        } else {
            answer.refusal = "20107";
            return answer;
        }
    } else {
        // The upper bound applies to the tiles alone; a reel pick is checked against the marking
        // by pickedReel() below.
        if (round.gameState != "BonusGameSelectionPending" || bonLevel != "1" ||
            round.picked.count(id) || (!reel && id > kTiles)) {
            answer.refusal = "20107";
            return answer;
        }
        PickOutcome o;
        if (reel) {
            if (!pickedReel(marking, id)) {
                answer.refusal = "20107";
                return answer;
            }
            // Only the value of the first scripted outcome counts here. The pick is a COLLECT
            // whatever the script names it, so one pick completes the round.
            o = {"COLLECT", 0, script.picks.empty() ? 3 : script.picks.front().value, true, ""};
        } else {
            static const std::vector<PickOutcome> tiles = {{"FREESPINS", 0, 5, false, ""},
                                                           {"MULTIPLIER", 0, 2, false, ""},
                                                           {"COLLECT", 0, 3, true, ""}};
            const auto& outcomes = script.picks.empty() ? tiles : script.picks;
            // Past the script the round collects.
            o = round.next < outcomes.size() ? outcomes[round.next]
                                             : PickOutcome{"COLLECT", 0, 1, true, ""};
            ++round.next;
        }
        round.picked.insert(id);
        value = std::to_string(o.value);
        round.subGame = o.subGame;
        round.picks.push_back("1," + objectId + "," + o.subGame + ",0," + value);
        // On the tiles the name alone decides: a COLLECT ends the picking even if the script
        // leaves its ends flag unset.
        if (o.subGame == "COLLECT") {
            round.collected = true;
            round.gameState = "BonusGameCollectPending";
        }
        // Has to follow the updates above, since roundLines() looks at collected and at the last
        // entry.
        answer.lines = roundLines(round, script);
    }
    a["subGame"] = round.subGame;
    a["gameState"] = round.gameState;
    a["bonLevel"] = "1";
    a["bonSelItm"] = round.bonSelItm();
    a["objectId"] = objectId;
    if (!value.empty())
        a["bonValue"] = value;
    return answer;
}

}  // namespace

std::vector<PickLine> roundLines(const PickRound& round, const PickScript& script) {
    // Before the pick the whole marking is shown, afterwards just the picked reel: pick 3 on
    // "-1-3---" gives "---3---".
    if (round.kind != "reel")
        return {};
    const std::string marking = markingOf(script);
    if (!round.collected)
        return {{"FreeSpinsSelection", marking}};
    if (round.picks.empty())
        return {};
    // The prize lies on the picked reel's marked row.
    const auto f = fieldsOf(round.picks.back());
    // A missing id field becomes pick 0, which names no reel and leaves the line all dashes.
    const auto picked = pickedReel(marking, f.size() > 1 ? std::atoll(f[1].c_str()) : 0);
    std::string line(marking.size(), '-');
    if (picked)
        line[*picked] = marking[*picked];
    return {{"*FREESPINS", line}};
}

std::string roundValue(const PickRound& round) {
    // Gives the last entry's fifth field as recorded, so a pyramid multiplier comes back as "x2"
    // and not as a bare number.
    if (round.picks.empty())
        return "";
    const auto f = fieldsOf(round.picks.back());
    return f.size() > 4 ? f[4] : "";
}

std::string PickRound::bonSelItm() const {
    std::string out;
    for (std::size_t i = 0; i < picks.size(); ++i)
        out += (i ? ";" : "") + picks[i];
    return out;
}

// Lists ids joined by ";", or nothing when the level has no objects. On pyramid level 2 with shell
// 9 opened the result is "8;10;11;12;13;14".
std::string PickRound::bonObject() const {
    const auto [first, count] = levelIds(kind, bonLevel);
    std::string out;
    for (long long i = 0; i < count; ++i) {
        // The pyramid offers the shells of its level not opened yet.
        if (kind == "pyramid" && picked.count(first + i))
            continue;
        out += (out.empty() ? "" : ";") + std::to_string(first + i);
    }
    return out;
}

// The bonLevel argument is checked for picks only; an advance goes by the level stored in the
// round.
PickAnswer playPick(PickRound& round, const PickScript& script, const std::string& objectId,
                    const std::string& bonLevel) {
    PickAnswer answer;
    auto& a = answer.attributes;
    const auto id = whole(objectId);
    if (!id || round.closed) {
        answer.refusal = "20107";
        return answer;
    }
    if (round.kind == "reel" || round.kind == "tiles")
        return playOnReels(round, script, *id, objectId, bonLevel);
    std::string currWin = "0", value;
    if (*id == 0) {
        // An advance: the opening, the closing after the collect, or the next level.
        if (round.collected) {
            // The bonus win was credited with the collect pick, so closing the round credits
            // nothing more.
            round.closed = true;
            round.gameState = "GameEnded";
            round.subGame = "COLLECT";
        } else if (round.gameState.empty() ||
                   (round.gameState == "BonusGameAdvancePending" && round.bonLevel == "0")) {
            round.bonLevel = "1";
            round.subGame = openingSubGame(round.kind);
            round.gameState = "BonusGameSelectionPending";
        } else if (round.gameState == "BonusGameAdvancePending") {
            // In the levels game an advance leads from 2 to 3 and from 3 to 4, where it stays;
            // level 1 is left by the weapon pick instead. The pyramid is absent here because its
            // pick has already raised the level.
            if (round.kind == "levels" && round.bonLevel != "4" && round.bonLevel != "1")
                round.bonLevel = std::to_string(std::stoi(round.bonLevel) + 1);
            // The last room has no way on.
            if (round.kind == "rooms" && round.bonLevel != "6")
                round.bonLevel = std::to_string(std::stoi(round.bonLevel) + 1);
            round.subGame = openingSubGame(round.kind);
            round.gameState = "BonusGameSelectionPending";
        } else {
            answer.refusal = "20107";
            return answer;
        }
    } else {
        const auto [first, count] = levelIds(round.kind, round.bonLevel);
        // A pick must name the level the round is on, so a late request for an earlier level is
        // refused, as is an id that was picked before.
        if (round.gameState != "BonusGameSelectionPending" || bonLevel != round.bonLevel ||
            *id < first || *id >= first + count || round.picked.count(*id)) {
            answer.refusal = "20107";
            return answer;
        }
        round.picked.insert(*id);
        // This pick uses up no scripted outcome and leaves the state at selection pending, so the
        // next pick follows without an advance. Without a scripted level, weapons 1, 2 and 3 open
        // levels 2, 3 and 4.
        if (round.kind == "levels" && round.bonLevel == "1") {
            // The weapon opens a shield level.
            round.picks.push_back("1," + objectId + ",ADVANCE,0,0");
            round.bonLevel =
                !script.level.empty() ? script.level : std::to_string(2 + (*id - 1) % 3);
            round.subGame = "MultilevelLuckyBoxes";
        } else {
            const auto& outcomes = script.picks.empty() ? defaultPicks(round.kind) : script.picks;
            // Past the script the round collects.
            PickOutcome o = round.next < outcomes.size() ? outcomes[round.next]
                                                         : PickOutcome{"COLLECT", 0, 2, true, ""};
            ++round.next;
            // In the rooms a heart takes the doom item: the pick wins nothing and goes on.
            std::string named = o.subGame;
            // Hearts are counted before this pick is recorded. The entry will say PROTECTED while
            // the reply's subGame says BONUS; that entry is what uses up the heart for later
            // counts.
            if (round.kind == "rooms" && o.subGame == "COLLECT" && heartsHeld(round.picks) > 0) {
                o = {"BONUS", 0, 2, false, ""};
                named = "PROTECTED";
            }
            round.subGame = o.subGame;
            std::string score = "0";
            if (o.subGame == "BONUS" || o.subGame == "ADVANCE") {
                round.bonWin += o.win;
                currWin = std::to_string(o.win);
                score = currWin;
            } else if (o.subGame == "MULTIPLIER") {
                // Multiplies what has been won so far, not later wins: 500, then x2, then 1500
                // makes 2500. For a multiplier, bonCurrWin carries the factor and not credits.
                round.bonWin *= o.value;
                value = std::to_string(o.value);
                currWin = value;
                score = round.kind == "pyramid" ? "0" : value;
            }
            // The pyramid's record names its multiplier as it is shown ("x2").
            const std::string recorded =
                round.kind == "pyramid" && o.subGame == "MULTIPLIER" ? "x" + value : currWin;
            // Recorded before the level can change below, so the entry names the level the pick
            // was made on. A pyramid multiplier reads "2,9,MULTIPLIER,0,x2", a board one
            // "1,5,MULTIPLIER,3,3".
            round.picks.push_back(round.bonLevel + "," + objectId + "," + named + "," + score +
                                  "," + recorded);
            // A pyramid's advance names the level above at once; the advance request opens it.
            if (round.kind == "pyramid" && o.then == "advance" && round.bonLevel != "6")
                round.bonLevel = std::to_string(std::stoi(round.bonLevel) + 1);
            // In the rooms the doom always ends the round.
            if (o.subGame == "COLLECT" && (o.ends || round.kind == "rooms")) {
                round.gameState = "BonusGameCollectPending";
                round.collected = true;
                answer.credited = round.bonWin;
            } else if (o.then == "advance" || (round.kind == "rooms" && o.subGame == "ADVANCE")) {
                round.gameState = "BonusGameAdvancePending";
            }
        }
    }
    a["subGame"] = round.subGame;
    a["gameState"] = round.gameState;
    // The closing reply reports level 0, though the round itself keeps its last level.
    a["bonLevel"] = round.gameState == "GameEnded" ? "0" : round.bonLevel;
    a["bonObject"] = round.bonObject();
    a["bonSelItm"] = round.bonSelItm();
    a["bonCurrWin"] = currWin;
    a["bonWin"] = std::to_string(round.bonWin);
    a["objectId"] = objectId;
    if (!value.empty())
        a["bonValue"] = value;
    return answer;
}

}  // namespace devserver
