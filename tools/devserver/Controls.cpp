/*
 * Turns a JSON text into a Controls value and then puts that value into effect on a server.
 * parseControls checks the document through Reader objects, which carry the path of the object
 * they read, so that the first mistake throws a ControlsError saying where it is. Nothing touches
 * a server until applyControls, which hands the faults, game settings and lobby accounts to the
 * parts that keep them. The lobby options are not applied there: they have to be given when the
 * lobby actions are registered.
 */
#include "devserver/Controls.hpp"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

namespace devserver {
namespace {

using nlohmann::json;

// The one table behind both faultNamed and the list of modes in error messages. The size must
// match the rows: a larger one would add entries with an empty name, which faultNamed would then
// find for "".
constexpr std::array<std::pair<std::string_view, Fault>, 9> kFaultNames = {{
    {"delay", Fault::Delay},
    {"noAnswer", Fault::NoAnswer},
    {"answerTwice", Fault::AnswerTwice},
    {"answerLate", Fault::AnswerLate},
    {"httpStatus", Fault::HttpStatus},
    {"notXml", Fault::NotXml},
    {"noAction", Fault::NoAction},
    {"closeConnection", Fault::CloseConnection},
    {"arriveLate", Fault::ArriveLate},
}};

// Joins the names in table order, with a comma before each but the first.
std::string faultNameList() {
    std::string names;
    for (const auto& [name, fault] : kFaultNames)
        names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

// Reads one member of an object, checking its type; the path names it in errors.
class Reader {
  public:
    // Keeps a reference, so the JSON document must outlive the reader. Checking for an object here
    // lets the other methods look up members without checking again, and makes a list entry such
    // as a bare number fail with its own path.
    Reader(const json& object, std::string path) : object_(object), path_(std::move(path)) {
        if (!object_.is_object())
            fail(path_, "is not an object");
    }

    // Throws in every case, so code after a failed check can rely on the value. An empty path
    // stands for the whole document and is shown as "controls".
    [[noreturn]] static void fail(const std::string& where, const std::string& what) {
        throw ControlsError((where.empty() ? "controls" : where) + ": " + what);
    }
    // Path of a member for messages: "mode" under "faults[1]" gives "faults[1].mode", while a
    // top-level key stands alone.
    std::string at(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
    // Null means that the member is absent. A member written as JSON null is still found, and then
    // fails the type checks of the callers.
    const json* find(const std::string& key) const {
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }

    // The fallback is for an absent member only: an empty string in the file is returned as it is,
    // even when the member is required.
    std::string text(const std::string& key, std::string fallback = {},
                     bool required = false) const {
        const json* v = find(key);
        if (!v) {
            if (required)
                fail(at(key), "is missing");
            return fallback;
        }
        if (!v->is_string())
            fail(at(key), "is not a string");
        return v->get<std::string>();
    }
    // An empty result keeps "left out" apart from 0. A number written with a fraction, even 5.0,
    // is refused.
    std::optional<std::int64_t> integer(const std::string& key) const {
        const json* v = find(key);
        if (!v)
            return std::nullopt;
        if (!v->is_number_integer())
            fail(at(key), "is not a whole number");
        return v->get<std::int64_t>();
    }
    const json* array(const std::string& key) const {
        const json* v = find(key);
        if (v && !v->is_array())
            fail(at(key), "is not a list");
        return v;
    }

  private:
    const json& object_;
    std::string path_;
};

// Calls each with a reader for every entry of a list, in file order; an absent list counts as
// empty. The index goes into the path, so the second entry of "faults" reports as "faults[1]".
template <typename Each>
void forEach(const Reader& parent, const std::string& key, Each each) {
    const json* list = parent.array(key);
    if (!list)
        return;
    for (std::size_t i = 0; i < list->size(); ++i)
        each(Reader((*list)[i], parent.at(key) + "[" + std::to_string(i) + "]"));
}

// Limits the value to a billion either way before the cast, so it fits a 32-bit int. Negative
// numbers pass, so callers that can't use them have to check for themselves.
int smallInt(const Reader& r, const std::string& key, int fallback) {
    const auto v = r.integer(key);
    if (v && (*v < -1000000000 || *v > 1000000000))
        Reader::fail(r.at(key), "is out of range");
    return v ? static_cast<int>(*v) : fallback;
}

}  // namespace

std::optional<Fault> faultNamed(std::string_view name) {
    for (const auto& [known, fault] : kFaultNames) {
        if (known == name)
            return fault;
    }
    return std::nullopt;
}

Controls parseControls(std::string_view text) {
    // With exceptions turned off the parser returns a discarded value for bad input, which the
    // next check turns into a ControlsError like any other mistake.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded())
        Reader::fail("", "is not JSON");
    const Reader root(doc, "");
    Controls controls;

    if (const json* lobby = root.find("lobby")) {
        const Reader r(*lobby, "lobby");
        if (auto credits = r.integer("startCredits"))
            controls.lobby.startCredits = *credits;
        // Seconds until each comes due, for a new account and again after each collection.
        for (auto [key, field] :
             {std::pair{"freeCreditsTime", &LobbyActionOptions::freeCreditsTime},
              std::pair{"wheelTime", &LobbyActionOptions::wheelTime},
              std::pair{"friendsBonusTime", &LobbyActionOptions::friendsBonusTime}}) {
            // The present default is the fallback, so a time left out of the file keeps the value
            // from LobbyActionOptions.
            const int seconds = smallInt(r, key, controls.lobby.*field);
            if (seconds < 0)
                Reader::fail(r.at(key), "is negative");
            controls.lobby.*field = seconds;
        }
        if (auto credits = r.integer("promoCodeCredits")) {
            if (*credits <= 0 || *credits > 1'000'000'000)
                Reader::fail(r.at("promoCodeCredits"), "give from 1 to 1000000000 credits");
            controls.lobby.promoCodeCredits = *credits;
        }
        if (auto left = r.integer("gameLevelLeft")) {
            // A level spans 10000: more than that is no level of its own.
            if (*left <= 0 || *left > 10000)
                Reader::fail(r.at("gameLevelLeft"), "give from 1 to 10000 credits");
            controls.lobby.gameLevelLeft = *left;
        }
        // A list in the file replaces the default codes rather than adding to them, so an empty
        // list leaves none valid. The member is known to exist here, so array either returns it or
        // throws, and never gives null.
        if (r.find("promoCodes")) {
            controls.lobby.validPromoCodes.clear();
            const json& codes = *r.array("promoCodes");
            for (std::size_t i = 0; i < codes.size(); ++i) {
                if (!codes[i].is_string())
                    Reader::fail(r.at("promoCodes") + "[" + std::to_string(i) + "]",
                                 "is not a string");
                controls.lobby.validPromoCodes.push_back(codes[i].get<std::string>());
            }
        }
    }
    forEach(root, "accounts", [&](const Reader& r) {
        AccountControl account;
        account.device = r.text("device");
        account.email = r.text("email");
        // Equal emptiness means that both or neither were given; exactly one must be, since
        // applyControls picks the kind of account by whether device is empty.
        if (account.device.empty() == account.email.empty())
            Reader::fail(r.at("device"), "give either \"device\" or \"email\"");
        account.passwordDigest = r.text("passwordDigest");
        account.nickName = r.text("nickName");
        account.credits = r.integer("credits");
        controls.accounts.push_back(std::move(account));
    });
    forEach(root, "faults", [&](const Reader& r) {
        FaultControl fault;
        fault.action = r.text("action", {}, true);
        const std::string mode = r.text("mode", {}, true);
        const auto kind = faultNamed(mode);
        if (!kind)
            Reader::fail(r.at("mode"),
                         "unknown mode \"" + mode + "\" (one of " + faultNameList() + ")");
        fault.mode.kind = *kind;
        // These numbers are read whatever the mode is, so a wrong type is reported even where the
        // mode has no use for the number.
        fault.mode.delayMs = smallInt(r, "delayMs", 0);
        fault.mode.status = smallInt(r, "status", 500);
        fault.times = smallInt(r, "times", -1);
        fault.after = smallInt(r, "after", 0);
        controls.faults.push_back(std::move(fault));
    });
    forEach(root, "failNext", [&](const Reader& r) {
        controls.failNext.push_back(
            {r.text("action", {}, true), r.text("code", {}, true), r.text("infoType", "Error")});
    });
    if (const json* game = root.find("game")) {
        const Reader r(*game, "game");
        if (const json* on = r.find("testMode")) {
            if (!on->is_boolean())
                Reader::fail(r.at("testMode"), "is not true or false");
            controls.testMode = on->get<bool>();
        }
        forEach(r, "balances", [&](const Reader& b) {
            // The balance has no default: leaving it out is refused just like a negative one.
            const auto credits = b.integer("credits");
            if (!credits || *credits < 0)
                Reader::fail(b.at("credits"), "give the balance as a whole number, 0 or more");
            controls.balances.push_back({b.text("uToken", {}, true), *credits});
        });
        forEach(r, "resume", [&](const Reader& o) {
            SlotPlayState::OpenPlay open;
            open.freeSpinsLeft = smallInt(o, "freeSpins", 0);
            if (const json* bonus = o.find("bonus")) {
                if (!bonus->is_boolean())
                    Reader::fail(o.at("bonus"), "is not true or false");
                open.inBonus = bonus->get<bool>();
            }
            open.round.gameState = o.text("bonusState");
            if (!open.round.gameState.empty() &&
                open.round.gameState != "BonusGameSelectionPending" &&
                open.round.gameState != "BonusGameAdvancePending" &&
                open.round.gameState != "BonusGameCollectPending")
                Reader::fail(o.at("bonusState"), "unknown state \"" + open.round.gameState + "\"");
            open.round.bonLevel = o.text("bonusLevel", "0");
            const std::string picks = o.text("picks");
            // Splits the picks at semicolons; an empty text skips the loop. When no semicolon is
            // left, to is npos and substr takes the rest. A semicolon at the very end gives one
            // more, empty entry, which is refused below for its missing commas.
            for (std::size_t from = 0; !picks.empty();) {
                const std::size_t to = picks.find(';', from);
                const std::string entry = picks.substr(from, to - from);
                open.round.picks.push_back(entry);
                // Id is the second field; the weapon pick is no scripted outcome.
                const std::size_t a = entry.find(','), b = entry.find(',', a + 1);
                if (a == std::string::npos || b == std::string::npos)
                    Reader::fail(o.at("picks"), "give entries \"level,Id,subGame,score,win\"");
                open.round.picked.insert(std::atoll(entry.substr(a + 1, b - a - 1).c_str()));
                // Counts the scripted outcomes already used up. Only a first entry of level "1" in
                // game 42 is left out: there "1,3,...;2,17,..." gives next 1, while in another
                // game the same two entries give 2.
                if (o.text("gameId") != "42" || entry.substr(0, a) != "1" ||
                    open.round.picks.size() > 1)
                    ++open.round.next;
                if (to == std::string::npos)
                    break;
                from = to + 1;
            }
            if (open.round.picks.size() > 200)
                Reader::fail(o.at("picks"), "has more than 200 entries");
            open.round.bonWin = o.integer("bonWin").value_or(0);
            if (open.round.bonWin < 0 || open.round.bonWin > 1'000'000'000)
                Reader::fail(o.at("bonWin"), "is out of range");
            // Derived from the state rather than read, so the file can't make the two disagree.
            open.round.collected = open.round.gameState == "BonusGameCollectPending";
            // smallInt lets negative counts through, so they are stopped here. The check comes
            // last because open() is asked about the play as filled in above.
            if (open.freeSpinsLeft < 0 || !open.open())
                Reader::fail(o.at("freeSpins"),
                             "give free spins left (1 or more) or \"bonus\": true");
            // The game id is first required here; the comparison with "42" above treats a missing
            // one as some other game.
            controls.resumes.push_back({o.text("gameId", {}, true), open});
        });
        if (const json* bonus = r.find("bonus")) {
            const Reader b(*bonus, r.at("bonus"));
            PickScript script;
            script.level = b.text("level");
            if (!script.level.empty() && script.level != "2" && script.level != "3" &&
                script.level != "4")
                Reader::fail(b.at("level"), "give \"2\", \"3\" or \"4\"");
            script.marking = b.text("marking");
            // One character per reel, at most 16: "-1-3---" passes with seven, "-5" fails because
            // 5 is no row. Left out, it stays empty and passes.
            if (script.marking.size() > 16 ||
                script.marking.find_first_not_of("-1234") != std::string::npos)
                Reader::fail(b.at("marking"), "give one of \"-\" or a row \"1\" to \"4\" per reel");
            forEach(b, "picks", [&](const Reader& p) {
                PickOutcome o;
                o.subGame = p.text("subGame", {}, true);
                if (o.subGame != "BONUS" && o.subGame != "ADVANCE" && o.subGame != "MULTIPLIER" &&
                    o.subGame != "COLLECT" && o.subGame != "FREESPINS" && o.subGame != "SHIELD")
                    Reader::fail(p.at("subGame"), "unknown outcome \"" + o.subGame +
                                                      "\" (one of BONUS, ADVANCE, MULTIPLIER, "
                                                      "COLLECT, FREESPINS, SHIELD)");
                o.win = p.integer("win").value_or(0);
                if (o.win < 0 || o.win > 1'000'000'000)
                    Reader::fail(p.at("win"), "is out of range");
                // A single default of 2 and one range serve all outcomes, including those for
                // which the value is a number of spins.
                o.value = smallInt(p, "value", 2);
                if (o.value < 1 || o.value > 100)
                    Reader::fail(p.at("value"), "give a multiplier from 1 to 100");
                if (const json* ends = p.find("ends")) {
                    if (!ends->is_boolean())
                        Reader::fail(p.at("ends"), "is not true or false");
                    o.ends = ends->get<bool>();
                }
                o.then = p.text("then");
                if (!o.then.empty() && o.then != "advance")
                    Reader::fail(p.at("then"), "give \"advance\" or leave it out");
                script.picks.push_back(std::move(o));
            });
            // Set even when "bonus" is an empty object, so applyControls then passes on a script
            // with no picks and an empty level.
            controls.picks = std::move(script);
        }
        forEach(r, "spins", [&](const Reader& s) {
            ScriptedSpin spin;
            // Cuts a list at its semicolons: "S01;S02" gives two ids, an empty text none. Empty
            // pieces are kept, so that ids after them don't move to another place in the window.
            auto split = [](const std::string& text) {
                std::vector<std::string> ids;
                std::size_t from = 0;
                while (!text.empty()) {
                    std::size_t to = text.find(';', from);
                    ids.push_back(text.substr(from, to - from));
                    if (to == std::string::npos)
                        break;
                    from = to + 1;
                }
                return ids;
            };
            spin.stops = split(s.text("stops"));
            spin.extraStops = split(s.text("extraStops"));
            spin.trigger = s.text("trigger");
            spin.pendingAct = s.text("pendingAct");
            if (!spin.trigger.empty() && spin.trigger != "win" && spin.trigger != "lose" &&
                spin.trigger != "freeSpins" && spin.trigger != "bonus")
                Reader::fail(s.at("trigger"), "unknown trigger \"" + spin.trigger +
                                                  "\" (one of win, lose, freeSpins, bonus)");
            // extraStops alone don't make a spin: one of the other three has to say what happens.
            if (spin.stops.empty() && spin.trigger.empty() && spin.pendingAct.empty())
                Reader::fail(s.at("stops"), "give \"stops\", \"trigger\" or \"pendingAct\"");
            controls.spins.push_back(std::move(spin));
        });
    }
    return controls;
}

// Expects controls that parseControls has checked, and a server with the needed actions already
// registered. Faults go first and need neither game nor lobby state.
void applyControls(Server& server, const Controls& controls) {
    for (const auto& fault : controls.faults)
        server.setFault(fault.action, fault.mode, fault.times, fault.after);
    // The play state is looked up only when there is something to give it, so controls without
    // game settings also work on a server that has no game actions.
    if (controls.testMode || !controls.spins.empty() || !controls.balances.empty() ||
        !controls.resumes.empty() || controls.picks) {
        std::shared_ptr<SlotPlayState> play = findSlotPlayState(server);
        // A logic_error, not a ControlsError, because the file is fine and the server was set up
        // without what it needs. The faults above are already in place by then.
        if (!play)
            throw std::logic_error("the server has no game actions for the game controls");
        if (controls.testMode)
            play->setTestMode(*controls.testMode);
        // Handed over in file order, which is the order in which they answer the plays.
        for (const auto& spin : controls.spins)
            play->script(spin);
        if (controls.picks)
            play->setPickScript(*controls.picks);
        for (const auto& [gameId, open] : controls.resumes)
            play->leaveOpen(gameId, open);
        for (const auto& balance : controls.balances)
            play->setPlayerBalance(server, balance.uToken, balance.credits);
    }
    if (controls.accounts.empty() && controls.failNext.empty())
        return;
    LobbyState& lobby = lobbyState(server);
    for (const auto& account : controls.accounts) {
        // Both calls return the new account's user id, which setCredits needs. A device account
        // takes only its device name; a digest or nickname given with it has no effect.
        const std::string userId =
            account.device.empty()
                ? lobby.addEmailAccount(account.email, account.passwordDigest, account.nickName)
                : lobby.addDeviceAccount(account.device);
        // Tests whether credits were given, not their amount: 0 is set, while leaving them out
        // keeps what the account started with.
        if (account.credits)
            lobby.setCredits(userId, *account.credits);
    }
    for (const auto& error : controls.failNext)
        lobby.failNext(error.action, error.code, error.infoType);
}

}  // namespace devserver
