/*
 * Plays slot games for the dev server: it reads a game's configuration, draws or forces reel
 * windows, scores them and writes the reply with the new balance. SlotMachine is the fixed part,
 * kept per game and shared as const, while SlotPlayState holds what changes, such as sessions,
 * scripted spins and the random generator, under one mutex. openSession() comes first, since
 * answer() refuses a request without a known gsid. answer() then checks the request, plays it,
 * moves the balance and writes the XML. Balances live in the lobby state when it knows the player,
 * otherwise here by token.
 */
#include "devserver/SlotPlay.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "devserver/LobbyActions.hpp"

namespace devserver {
namespace {

constexpr const char* kBaseSubGame = "baseGame";

// Searches all descendants depth first and returns the first match. Without one it returns a null
// node, whose attributes and children read as empty, so callers can chain on it unchecked.
pugi::xml_node findNamed(pugi::xml_node under, std::string_view name) {
    return under.find_node([name](pugi::xml_node n) {
        return n.type() == pugi::node_element && std::string_view(n.name()) == name;
    });
}

// The ids "3", "7", "1" become "3;7;1"; an empty list gives "".
std::string joined(const std::vector<std::string>& ids) {
    std::string out;
    for (std::size_t i = 0; i < ids.size(); ++i)
        out += (i ? ";" : "") + ids[i];
    return out;
}

// A whole number of the whole text, none otherwise.
std::optional<long long> wholeNumber(std::string_view text) {
    // Twelve digits at most keep the value below 10^12, so the sum below can't overflow.
    if (text.empty() || text.size() > 12)
        return std::nullopt;
    long long value = 0;
    // Signs, spaces and points are turned away too: "25" gives 25, while "-5" and "2.5" give none.
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

void notice(pugi::xml_node reply, bool hasError, const std::string& infoType,
            const std::string& code) {
    pugi::xml_node client = reply.append_child("clientMessage");
    client.append_attribute("hasError") = hasError ? "true" : "false";
    pugi::xml_node message = client.append_child("message");
    message.append_attribute("infoType") = infoType.c_str();
    message.append_attribute("code") = code.c_str();
}

// Only writes the message; the caller has to return afterwards.
void refuse(pugi::xml_node reply, const std::string& code) {
    notice(reply, true, "Error", code);
}

}  // namespace

// Either returns a complete machine or throws std::runtime_error. The same configuration and seed
// give the same strips.
SlotMachine SlotMachine::fromConfig(const pugi::xml_node& gameConfig, std::uint64_t seed) {
    SlotMachine m;
    pugi::xml_node reels = findNamed(gameConfig, "reels");
    m.rows_ = static_cast<std::uint32_t>(reels.attribute("rows").as_uint());
    m.reels_ = static_cast<std::uint32_t>(reels.attribute("numReels").as_uint());
    // A missing element or attribute reads as 0 and ends here. Later code can count on 1 to 4
    // rows, which fit the single row digit used in line courses.
    if (m.rows_ == 0 || m.reels_ == 0 || m.rows_ > 4 || m.reels_ > 16)
        throw std::runtime_error("the game configuration has no usable reels element");
    for (pugi::xml_node s : findNamed(gameConfig, "symbols").children("symbol")) {
        std::string id = s.attribute("id").value();
        // Prizes only a bonus writes onto the reels never come from the strips.
        if (id.empty() || std::string_view(s.attribute("name").value()) == "prize")
            continue;
        m.symbols_.push_back(id);
        std::string name = s.attribute("name").value();
        // The expanded attribute is tested before the names, so an expanded symbol is the wild
        // whatever it is called. When several symbols match one role, the last takes it, and all
        // of them stay in symbols_.
        if (std::string_view(s.attribute("expanded").value()) == "true" || name == "wild")
            m.wild_ = id;
        else if (name == "scatter")
            m.scatter_ = id;
        else if (name == "bonus")
            m.bonusSymbol_ = id;
    }
    for (pugi::xml_node line : findNamed(gameConfig, "winLines").children("line")) {
        // One digit per reel, with rows counted from 1: on five reels "22222" is the second row
        // throughout. Other lengths are dropped, as evaluate() reads one character per reel, and
        // line numbers count the kept lines.
        std::string p = line.attribute("p").value();
        if (p.size() == m.reels_)
            m.lines_.push_back(p);
    }
    if (m.symbols_.size() < 2 || m.lines_.empty())
        throw std::runtime_error("the game configuration has too few symbols or no win lines");
    // Values are gathered from both places. If neither has one, allowsDenomination() accepts any
    // text but the empty one.
    for (pugi::xml_node d : gameConfig.children("denom"))
        m.denominations_.push_back(d.text().get());
    for (pugi::xml_node d : findNamed(gameConfig, "config").children("denom"))
        m.denominations_.push_back(d.text().get());
    // A symbolPay with label 3 and value 5 under symbol "A" gives pays_["A"][3] = 5, the win for
    // three in a row at a line bet of 1.
    for (pugi::xml_node state : findNamed(gameConfig, "info").children("infoState")) {
        if (std::string_view(state.attribute("id").value()) != "PAYTABLE")
            continue;
        for (pugi::xml_node symbol : state.children("infoSymbol"))
            for (pugi::xml_node pay : symbol.children("symbolPay"))
                m.pays_[symbol.attribute("id").value()][pay.attribute("label").as_uint()] =
                    pay.attribute("value").as_llong();
    }
    // A name left empty here switches the feature off: evaluate() then reports no trigger for it.
    m.freeSpinSubGame_ = findNamed(gameConfig, "freeSpinSettings").attribute("subGame").value();
    m.bonusSubGame_ = findNamed(gameConfig, "bonusSettings").attribute("subGame").value();

    // At least rows + 2, so that a window with its neighbours above and below shows no strip
    // position twice. With 3 rows and no numItemsOnReel the strip has 5 symbols.
    std::size_t length =
        std::max<std::size_t>(reels.attribute("numItemsOnReel").as_uint(), m.rows_ + 2);
    length = std::min<std::size_t>(length, 200);
    // A generator of its own, so the strips don't depend on how many spins were drawn before.
    std::mt19937_64 random(seed);
    for (std::uint32_t r = 0; r < m.reels_; ++r) {
        std::vector<std::string> strip;
        // Paying symbols four times as often as the special ones.
        std::vector<std::string> bag;
        // With eight paying symbols and three special ones the bag holds 35 ids: a paying symbol
        // comes up 4 times in 35, the scatter once.
        for (const std::string& id : m.symbols_) {
            int weight = (id == m.wild_ || id == m.scatter_ || id == m.bonusSymbol_) ? 1 : 4;
            for (int i = 0; i < weight; ++i)
                bag.push_back(id);
        }
        for (std::size_t i = 0; i < length; ++i)
            strip.push_back(bag[random() % bag.size()]);
        m.strips_.push_back(std::move(strip));
    }
    return m;
}

// Compares numbers rather than text, so "0.10" matches a configured "0.1".
bool SlotMachine::allowsDenomination(const std::string& denom) const {
    if (denominations_.empty())
        return !denom.empty();
    const double wanted = std::atof(denom.c_str());
    return std::any_of(denominations_.begin(), denominations_.end(), [&](const std::string& d) {
        return std::fabs(std::atof(d.c_str()) - wanted) < 1e-9;
    });
}

// The wild counts as paying, because it may stand in a line; scatter and bonus symbols break one.
bool SlotMachine::pays(const std::string& symbol) const {
    return symbol != scatter_ && symbol != bonusSymbol_;
}

// The win for a line bet of 1. A symbol listed in the paytable pays 0 for a count missing there;
// the default table serves only symbols that aren't listed at all.
std::int64_t SlotMachine::pay(const std::string& symbol, std::size_t count) const {
    auto table = pays_.find(symbol);
    if (table != pays_.end()) {
        auto it = table->second.find(count);
        return it == table->second.end() ? 0 : it->second;
    }
    static const std::map<std::size_t, std::int64_t> kDefault = {{3, 5}, {4, 15}, {5, 40}};
    // Counts above five pay like five: 7 gives 40, while 2 gives 0.
    auto it = kDefault.find(std::min<std::size_t>(count, 5));
    return it == kDefault.end() ? 0 : it->second;
}

// stops runs row by row, so with five reels the second row of the third reel is at index 1 * 5 + 2
// = 7. extraStops has the symbols above the window first, then those below. positions needs an
// entry for each reel.
SlotMachine::Window SlotMachine::windowAt(const std::vector<std::size_t>& positions) const {
    Window w;
    w.stops.assign(std::size_t(rows_) * reels_, "");
    w.extraStops.assign(std::size_t(reels_) * 2, "");
    for (std::uint32_t r = 0; r < reels_; ++r) {
        const auto& strip = strips_[r];
        // The position names the symbol just above the window. With 30 symbols, 3 rows and
        // position 28, the window shows 29, 0 and 1, and the symbol below is 2.
        const std::size_t at = positions[r];
        w.extraStops[r] = strip[at % strip.size()];
        for (std::uint32_t k = 0; k < rows_; ++k)
            w.stops[std::size_t(k) * reels_ + r] = strip[(at + 1 + k) % strip.size()];
        w.extraStops[reels_ + r] = strip[(at + 1 + rows_) % strip.size()];
    }
    return w;
}

SlotMachine::Window SlotMachine::draw(std::mt19937_64& random) const {
    std::vector<std::size_t> positions;
    for (const auto& strip : strips_)
        positions.push_back(random() % strip.size());
    return windowAt(positions);
}

// Makes a window for a named trigger by writing its symbols over a losing one. Any other trigger,
// or a feature whose symbol the game lacks, leaves the losing window as it is.
SlotMachine::Window SlotMachine::forced(const std::string& trigger, std::mt19937_64& random) const {
    std::vector<std::string> plain;
    for (const std::string& id : symbols_)
        if (id != wild_ && pays(id))
            plain.push_back(id);
    if (plain.size() < 2)
        plain = symbols_;
    // A losing window first: drawn from the plain symbols until nothing pays.
    Window w = draw(random);
    // Bounded, so that it ends even for a game in which nearly every window pays; the last one
    // drawn then stands.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        for (auto& id : w.stops)
            id = plain[random() % plain.size()];
        // Tested on all lines, so the window loses however many the player has bet on.
        Outcome o = evaluate(w, lines_.size(), 1, 0);
        if (o.lines.empty())
            break;
    }
    // Takes the row as the digit used in line courses, '1' being the top, and ignores places
    // outside the window.
    auto put = [&](std::uint32_t reel, char rowChar, const std::string& id) {
        std::uint32_t row = std::uint32_t(rowChar - '1');
        if (row < rows_ && reel < reels_)
            w.stops[std::size_t(row) * reels_ + reel] = id;
    };
    if (trigger == "win") {
        // The whole first line, so that it pays whatever count the paytable starts at.
        for (std::uint32_t r = 0; r < reels_; ++r)
            put(r, lines_[0][r], plain[0]);
    } else if (trigger == "freeSpins" && !scatter_.empty()) {
        // Three reels are what evaluate() asks for. On a machine with fewer, answer() adds the
        // trigger itself.
        for (std::uint32_t r = 0; r < std::min<std::uint32_t>(3, reels_); ++r)
            put(r, '1', scatter_);
    } else if (trigger == "bonus" && !bonusSymbol_.empty()) {
        for (std::uint32_t r = 0; r < std::min<std::uint32_t>(3, reels_); ++r)
            put(r, '1', bonusSymbol_);
    }
    return w;
}

// Changes nothing in the machine, so forced() can use it for trials. Line wins come first in the
// result, then the free spin trigger, then the bonus trigger.
SlotMachine::Outcome SlotMachine::evaluate(const Window& window, std::size_t linesPlayed,
                                           std::int64_t linBet, int freeSpinsAwarded) const {
    Outcome out;
    auto at = [&](std::uint32_t row, std::uint32_t reel) -> const std::string& {
        return window.stops[std::size_t(row) * reels_ + reel];
    };
    for (std::size_t i = 0; i < std::min(linesPlayed, lines_.size()); ++i) {
        const std::string& course = lines_[i];
        std::string base;
        std::size_t count = 0;
        for (std::uint32_t r = 0; r < reels_; ++r) {
            // Unsigned, so a character below '1' wraps to a huge row and ends the line just like
            // one that is too high.
            std::uint32_t row = std::uint32_t(course[r] - '1');
            if (row >= rows_)
                break;
            const std::string& id = at(row, r);
            if (!pays(id))
                break;
            // A wild extends the line without fixing its symbol: wild, A, A, B gives base A and
            // count 3.
            if (id != wild_) {
                if (base.empty())
                    base = id;
                else if (id != base)
                    break;
            }
            ++count;
        }
        // A run of nothing but wilds is paid as the wild itself.
        if (base.empty())
            base = wild_;
        // Fewer than three never pay, whatever the paytable says. A pay of 5 at a line bet of 2
        // wins 10.
        const std::int64_t won = count >= 3 ? pay(base, count) * linBet : 0;
        if (won <= 0)
            continue;
        WonLine line;
        line.l = std::to_string(i + 1);
        // Shows only the winning part: course "22222" with count 3 becomes "222--".
        line.p = course.substr(0, count) + std::string(reels_ - count, '-');
        line.w = won;
        out.lineWin += won;
        out.lines.push_back(std::move(line));
    }
    // Counts reels rather than symbols, wherever they stand in the window. Scatters in the top row
    // of reels 1 and 3 and the third row of reel 5 give "1-1-3"; a second one on the same reel
    // adds nothing.
    auto special = [&](const std::string& id, const std::string& subGame, bool& flag) {
        if (id.empty() || subGame.empty())
            return;
        std::string p(reels_, '-');
        int found = 0;
        for (std::uint32_t r = 0; r < reels_; ++r)
            for (std::uint32_t k = 0; k < rows_; ++k)
                if (at(k, r) == id && p[r] == '-') {
                    p[r] = char('1' + k);
                    ++found;
                }
        if (found < 3)
            return;
        flag = true;
        WonLine line;
        line.l = "0";
        line.p = p;
        line.b = subGame;
        // The address tells which feature is being scored. Only free spins pay at once, twice the
        // total bet: a line bet of 5 on 20 lines wins 200.
        if (&flag == &out.freeSpins) {
            line.w = 2 * linBet * std::int64_t(linesPlayed);
            line.fsRemaining = std::to_string(freeSpinsAwarded);
            out.lineWin += line.w;
        }
        out.lines.push_back(std::move(line));
    };
    special(scatter_, freeSpinSubGame_, out.freeSpins);
    special(bonusSymbol_, bonusSubGame_, out.bonus);
    return out;
}

SlotPlayState::SlotPlayState(SlotPlayOptions options, std::int64_t startCredits)
    : options_(options), startCredits_(startCredits), random_(options.seed) {}

// Scripted spins form one queue for all sessions; each SPIN or DEMO that gets as far as drawing
// takes the front one.
void SlotPlayState::script(ScriptedSpin spin) {
    std::lock_guard lock(mutex_);
    scripted_.push_back(std::move(spin));
}

void SlotPlayState::setTestMode(bool on) {
    std::lock_guard lock(mutex_);
    options_.testMode = on;
}

// Must be called with mutex_ held. Without a lobby user for the token, the balance is kept here
// and starts at startCredits_ the first time it is asked for.
std::int64_t SlotPlayState::balanceLocked(const Server& server, const std::string& uToken) {
    if (auto lobby = findLobbyState(server)) {
        const std::string user = lobby->userIdOf(uToken);
        if (!user.empty())
            return lobby->credits(user);
    }
    return balances_.try_emplace(uToken, startCredits_).first->second;
}

std::int64_t SlotPlayState::balance(const Server& server, const std::string& uToken) {
    std::lock_guard lock(mutex_);
    return balanceLocked(server, uToken);
}

void SlotPlayState::setPlayerBalance(const Server& server, const std::string& uToken,
                                     std::int64_t value) {
    std::lock_guard lock(mutex_);
    setBalance(server, uToken, value);
}

// Must be called with mutex_ held, and chooses between lobby and own map just as balanceLocked()
// does, so that both work on the same balance.
void SlotPlayState::setBalance(const Server& server, const std::string& uToken,
                               std::int64_t value) {
    if (auto lobby = findLobbyState(server)) {
        const std::string user = lobby->userIdOf(uToken);
        if (!user.empty()) {
            lobby->setCredits(user, value);
            return;
        }
    }
    balances_[uToken] = value;
}

// Also affects rounds already open, since answer() reads the script anew at each pick.
void SlotPlayState::setPickScript(PickScript script) {
    std::lock_guard lock(mutex_);
    options_.picks = std::move(script);
}

PickScript SlotPlayState::pickScript() {
    std::lock_guard lock(mutex_);
    return options_.picks;
}

// Goes to the next session opened for this game, whoever the player is. A second call for the same
// game replaces the first.
void SlotPlayState::leaveOpen(const std::string& gameId, OpenPlay play) {
    std::lock_guard lock(mutex_);
    leftOpen_[gameId] = play;
}

std::string SlotPlayState::openSession(const std::string& uToken, const std::string& gameId) {
    std::lock_guard lock(mutex_);
    std::string gsid = std::to_string(nextGsid_++);
    PlaySession session;
    session.uToken = uToken;
    session.gameId = gameId;
    // The player's last open play of this game goes on; it is closed where it was.
    for (auto& [id, earlier] : sessions_) {
        // Passes over other players, other games and sessions with nothing left to play.
        if (earlier.uToken != uToken || earlier.gameId != gameId ||
            (earlier.freeSpinsLeft <= 0 && !earlier.inBonus))
            continue;
        session.freeSpinsLeft = earlier.freeSpinsLeft;
        session.multiplier = earlier.multiplier;
        session.inBonus = earlier.inBonus;
        session.round = earlier.round;
        session.last = earlier.last;
        session.resumed = true;
        // Emptied, so that the same free spins can't be played in both sessions.
        earlier.freeSpinsLeft = 0;
        earlier.inBonus = false;
    }
    // A play left by leaveOpen() overrides what was just carried over, and it is used once.
    if (auto scripted = leftOpen_.find(gameId); scripted != leftOpen_.end()) {
        session.freeSpinsLeft = scripted->second.freeSpinsLeft;
        // 0 stands for the multiplier from the options, which answer() and resumedPlay() fill in.
        session.multiplier = scripted->second.multiplier > 1 ? scripted->second.multiplier : 0;
        session.inBonus = scripted->second.inBonus;
        session.round = scripted->second.round;
        if (session.inBonus && session.round.kind.empty())
            session.round.kind = pickKind(gameId);
        session.resumed = scripted->second.open();
        leftOpen_.erase(scripted);
    }
    sessions_[gsid] = std::move(session);
    return gsid;
}

// Reads the live session, so free spins played since it was opened are already taken off. Gives
// none for an unknown gsid or a session that began afresh.
std::optional<SlotPlayState::OpenPlay> SlotPlayState::resumedPlay(const std::string& gsid) {
    std::lock_guard lock(mutex_);
    auto it = sessions_.find(gsid);
    if (it == sessions_.end() || !it->second.resumed)
        return std::nullopt;
    OpenPlay play;
    play.freeSpinsLeft = it->second.freeSpinsLeft;
    play.inBonus = it->second.inBonus;
    play.round = it->second.round;
    // Without free spins left it is 1; otherwise a stored 3 gives 3, and a stored 0 gives the
    // options' value.
    play.multiplier = play.freeSpinsLeft <= 0     ? 1
                      : it->second.multiplier > 0 ? it->second.multiplier
                                                  : options_.freeSpinMultiplier;
    return play;
}

// Builds the machine on first use and keeps it. configText runs with mutex_ held, so it must not
// call back into this object. A failure gives null and isn't remembered, so the next call tries
// again.
std::shared_ptr<const SlotMachine> SlotPlayState::machine(
    const std::string& gameId, const std::function<std::string()>& configText) {
    std::lock_guard lock(mutex_);
    auto known = machines_.find(gameId);
    if (known != machines_.end())
        return known->second;
    pugi::xml_document doc;
    const std::string text = configText();
    if (text.empty() || !doc.load_string(text.c_str()))
        return nullptr;
    // The root element serves as the game unless it has a config child of type "Game".
    pugi::xml_node game = doc.document_element();
    for (pugi::xml_node section : game.children("config"))
        if (std::string_view(section.attribute("type").value()) == "Game")
            game = section;
    try {
        // The game id is mixed into the seed, so games don't all draw their strips from the same
        // sequence.
        auto made = std::make_shared<const SlotMachine>(
            SlotMachine::fromConfig(game, options_.seed ^ std::hash<std::string>{}(gameId)));
        machines_[gameId] = made;
        return made;
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

// Draws from the generator that also serves the spins, so a call here changes the spins that
// follow.
SlotMachine::Window SlotPlayState::startWindow(const SlotMachine& machine) {
    std::lock_guard lock(mutex_);
    return machine.draw(random_);
}

// Refusals all return before setBalance(), so a refused play costs nothing and its reply has no
// creditBalance.
void SlotPlayState::answer(const Server& server, const std::shared_ptr<const SlotMachine>& machine,
                           const Request& request, pugi::xml_node reply) {
    pugi::xml_document doc;
    if (!doc.load_string(request.body.c_str())) {
        refuse(reply, "10013");
        return;
    }
    pugi::xml_node action = findNamed(doc, "action");
    pugi::xml_node body = action.child("messages").child("message").first_child();
    pugi::xml_node play = body.child("request");
    const std::string token = action.attribute("uToken").value();

    std::shared_ptr<LobbyState> lobby = findLobbyState(server);
    if (lobby) {
        // Comes before the token check, so a forced error is reported for a bad token as well.
        if (auto forced = lobby->takeForcedError(request.actionType)) {
            notice(reply, forced->second == "Error", forced->second, forced->first);
            return;
        }
    }
    // Without a lobby any token but an empty one will do.
    if (token.empty() || (lobby && !lobby->tokenValid(token))) {
        refuse(reply, "10014");
        return;
    }
    // Held to the end, because state refers into sessions_ and the balance is read and written
    // back in separate steps.
    std::lock_guard lock(mutex_);
    auto session = sessions_.find(body.attribute("gsid").value());
    if (!play || session == sessions_.end() ||
        session->second.gameId != body.attribute("gi").value()) {
        refuse(reply, "20101");
        return;
    }
    if (!machine) {
        refuse(reply, "20104");
        return;
    }
    PlaySession& state = session->second;
    const std::string act = play.attribute("action").value();
    if (act == "DEMO" && !options_.testMode) {
        refuse(reply, "20107");
        return;
    }
    if (act == "BONUS" && !state.inBonus) {
        refuse(reply, "20101");
        return;
    }
    if (act != "SPIN" && act != "DEMO" && act != "BONUS" && act != "END") {
        refuse(reply, "20107");
        return;
    }
    const auto lin = wholeNumber(play.attribute("lin").value());
    const auto linBet = wholeNumber(play.attribute("linBet").value());
    const std::string denom = play.attribute("denom").value();
    // END may come without bet values; the code below that dereferences lin and linBet runs only
    // for the other actions.
    if (act != "END") {
        if (!linBet || *linBet == 0) {
            refuse(reply, "20106");
            return;
        }
        if (!lin || *lin < 1 || std::size_t(*lin) > machine->lineCount() ||
            !machine->allowsDenomination(denom)) {
            refuse(reply, "20107");
            return;
        }
    }
    // Balances are kept in hundredths of the denomination's unit. With denom "0.05" a credit is 5,
    // so a line bet of 2 on 20 lines costs 200.
    const double cents = std::atof(denom.c_str()) * 100;
    std::int64_t balance = balanceLocked(server, token);
    // Settled before the counter changes below, so that the last free spin is still free.
    const bool freeSpin = state.freeSpinsLeft > 0 && (act == "SPIN" || act == "DEMO");
    const bool paid = (act == "SPIN" || act == "DEMO") && !freeSpin;
    const std::int64_t cost = paid ? std::llround(double(*linBet) * double(*lin) * cents) : 0;
    if (cost > balance) {
        refuse(reply, "20102");
        return;
    }

    SlotMachine::Outcome outcome;
    PickAnswer picked;
    // Starts as the last window, which END and BONUS send back.
    SlotMachine::Window window = state.last;
    std::string subGame = kBaseSubGame, gameState = "GameEnded", pendingAct;
    // A bonus played on the reels takes its trigger as its opening: level "0".
    bool onReelsTrigger = false;
    std::int64_t tWin = 0, bonWin = 0;
    int multiplier = 1;
    if (act == "SPIN" || act == "DEMO") {
        ScriptedSpin scripted;
        // DEMO uses up an entry too: its bonLevel replaces the scripted trigger, but scripted
        // stops still decide the window.
        if (!scripted_.empty()) {
            scripted = std::move(scripted_.front());
            scripted_.pop_front();
        }
        if (act == "DEMO") {
            const std::string level = play.attribute("bonLevel").value();
            scripted.trigger = level == "1"   ? "freeSpins"
                               : level == "2" ? "bonus"
                               : level == "3" ? "win"
                                              : "";
        }
        if (!scripted.stops.empty()) {
            // There must be one id for each place: 15 for 3 rows and 5 reels.
            if (scripted.stops.size() != std::size_t(machine->rows()) * machine->reels()) {
                refuse(reply, "20100");
                return;
            }
            window.stops = scripted.stops;
            window.extraStops = scripted.extraStops.empty() ? machine->draw(random_).extraStops
                                                            : scripted.extraStops;
        } else if (!scripted.trigger.empty()) {
            window = machine->forced(scripted.trigger, random_);
        } else {
            window = machine->draw(random_);
        }
        pendingAct = scripted.pendingAct;
        outcome = machine->evaluate(window, std::size_t(*lin), *linBet, options_.freeSpinsAwarded);
        // Makes sure a requested feature starts even when the window doesn't show it, as with
        // scripted stops. The added line has only dashes for places and brings no scatter win.
        auto addTrigger = [&](bool& flag, const std::string& subGameName) {
            if (flag || subGameName.empty())
                return;
            flag = true;
            SlotMachine::WonLine line;
            line.l = "0";
            line.p = std::string(machine->reels(), '-');
            line.b = subGameName;
            if (&flag == &outcome.freeSpins)
                line.fsRemaining = std::to_string(options_.freeSpinsAwarded);
            outcome.lines.push_back(std::move(line));
        };
        if (scripted.trigger == "freeSpins")
            addTrigger(outcome.freeSpins, machine->freeSpinSubGame());
        if (scripted.trigger == "bonus")
            addTrigger(outcome.bonus, machine->bonusSubGame());
        if (freeSpin) {
            multiplier = state.multiplier > 0 ? state.multiplier : options_.freeSpinMultiplier;
            // Lines and total are multiplied alike, so that they still add up: at 3, a win of 10
            // is shown and paid as 30.
            for (auto& line : outcome.lines)
                line.w *= multiplier;
            outcome.lineWin *= multiplier;
            if (--state.freeSpinsLeft <= 0)
                state.multiplier = 0;
        }
        // Added after this spin was taken off: with 2 left and 10 awarded, 11 remain.
        if (outcome.freeSpins)
            state.freeSpinsLeft += options_.freeSpinsAwarded;
        tWin = outcome.lineWin;
        // When both features come at once, the reply shows the bonus; the free spins stay counted
        // for afterwards.
        if (outcome.bonus) {
            state.inBonus = true;
            state.round = PickRound{};
            state.round.kind = pickKind(state.gameId);
            state.round.baseWin = outcome.lineWin;
            onReelsTrigger = state.round.kind == "reel" || state.round.kind == "tiles";
            subGame = machine->bonusSubGame();
            gameState = "Bonus";
        } else if (freeSpin || outcome.freeSpins) {
            subGame = machine->freeSpinSubGame();
            gameState = state.freeSpinsLeft > 0 ? "FreeSpin" : "GameEnded";
        }
        state.last = window;
    } else if (act == "BONUS" && !state.round.kind.empty()) {
        // A round resumed by the controls has no window yet: the reels show one.
        if (window.stops.empty()) {
            window = machine->draw(random_);
            state.last = window;
        }
        // Moves the round on and returns what to write; tWin takes only the credits of this step.
        picked = playPick(state.round, options_.picks, play.attribute("objectId").value(),
                          play.attribute("bonLevel").value());
        if (!picked.refusal.empty()) {
            refuse(reply, picked.refusal);
            return;
        }
        tWin = picked.credited;
        if (state.round.closed)
            state.inBonus = false;
        // These kinds pass into free spins, with the round's own number of spins if it has one,
        // and a multiplier of at least 1.
        if (state.round.closed && (state.round.kind == "reel" || state.round.kind == "tiles")) {
            // The round goes on in its free spins.
            state.freeSpinsLeft +=
                state.round.freeSpins > 0 ? state.round.freeSpins : options_.freeSpinsAwarded;
            state.multiplier = std::max(1, state.round.multiplier);
            multiplier = state.multiplier;
        }
        subGame = state.round.subGame;
        gameState = state.round.gameState;
    } else if (act == "BONUS") {
        // A game without a pick kind settles its bonus in one request, with 1 to 10 times the
        // total bet: 40 to 400 for a line bet of 2 on 20 lines.
        bonWin = std::int64_t(1 + random_() % 10) * *linBet * *lin;
        tWin = bonWin;
        state.inBonus = false;
        subGame = machine->bonusSubGame();
        gameState = "BonusEnded";
    }
    // tWin is in credits and is converted here, while cost already is: a win of 30 at denom "0.05"
    // adds 150.
    balance = balance - cost + std::llround(double(tWin) * cents);
    setBalance(server, token, balance);
    // Only paid spins count as bets; free spins and bonus steps cost 0 and are left out.
    if (lobby && cost > 0) {
        lobby->recordBet(lobby->userIdOf(token), state.gameId, cost);
    }

    pugi::xml_node message = reply.append_child("messages").append_child("message");
    message.append_attribute("type") = "Main";
    // The element takes the name of the one in the request and repeats its request child next to
    // the response.
    pugi::xml_node slotGame = message.append_child(body.name());
    slotGame.append_attribute("gsid") = session->first.c_str();
    slotGame.append_attribute("gi") = state.gameId.c_str();
    slotGame.append_copy(play);
    pugi::xml_node response = slotGame.append_child("response");
    auto set = [&](const char* name, const std::string& value) {
        response.append_attribute(name) = value.c_str();
    };
    set("stops", joined(window.stops));
    set("extraStops", joined(window.extraStops));
    const bool pickGame = act == "BONUS" && !state.round.kind.empty();
    // A pick game's total: the spin's win and the round's.
    set("tWin", std::to_string(pickGame ? state.round.baseWin + state.round.bonWin : tWin));
    set("tBet", std::to_string(paid ? *linBet * *lin : 0));
    set("baseWin", std::to_string(pickGame ? state.round.baseWin : freeSpin ? 0 : outcome.lineWin));
    set("subGame", subGame);
    set("fsRemaining", std::to_string(state.freeSpinsLeft));
    set("gameState", gameState);
    set("bonMult", std::to_string(multiplier));
    // append_attribute() doesn't replace, so the two names already written above are skipped to
    // avoid having them twice.
    for (const auto& [name, value] : picked.attributes)
        if (name != "subGame" && name != "gameState")
            set(name.c_str(), value);
    if (act == "BONUS" && !pickGame) {
        set("bonLevel", play.attribute("bonLevel").value());
        set("bonWin", std::to_string(bonWin));
        set("bonCurrWin", std::to_string(bonWin));
    }
    set("denom", denom);
    if (!pendingAct.empty())
        set("pendingAct", pendingAct);
    if (onReelsTrigger)
        set("bonLevel", "0");
    pugi::xml_node lines = slotGame.append_child("winLines");
    for (const auto& won : outcome.lines) {
        pugi::xml_node line = lines.append_child("line");
        line.append_attribute("l") = won.l.c_str();
        line.append_attribute("p") = won.p.c_str();
        line.append_attribute("w") = std::to_string(won.w).c_str();
        line.append_attribute("m") = won.m.c_str();
        line.append_attribute("b") = won.b.c_str();
        line.append_attribute("fsRemaining") = won.fsRemaining.c_str();
    }
    for (const auto& [b, p] : picked.lines) {
        pugi::xml_node line = lines.append_child("line");
        line.append_attribute("l") = "0";
        line.append_attribute("w") = "0";
        line.append_attribute("b") = b.c_str();
        line.append_attribute("p") = p.c_str();
    }
    reply.append_child("creditBalance").text().set(std::to_string(balance).c_str());
    notice(reply, false, "Success", "10000");
}

namespace {
// Built on first use, so it is ready even when called during static initialisation.
std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}
// To be used only with registryMutex() held.
std::map<const Server*, std::weak_ptr<SlotPlayState>>& registry() {
    static std::map<const Server*, std::weak_ptr<SlotPlayState>> states;
    return states;
}
}  // namespace

// Null for a server without an entry, and also once its state is gone. The pointer returned keeps
// the state alive while the caller uses it.
std::shared_ptr<SlotPlayState> findSlotPlayState(const Server& server) {
    std::lock_guard lock(registryMutex());
    auto it = registry().find(&server);
    return it == registry().end() ? nullptr : it->second.lock();
}

// Stores only a weak pointer, so somebody else has to own the state. A second call for the same
// server replaces the first.
void rememberSlotPlayState(const Server& server, std::shared_ptr<SlotPlayState> state) {
    std::lock_guard lock(registryMutex());
    registry()[&server] = state;
}

}  // namespace devserver
