#include "vuvizodizav/slots/intern/command/spin/SpinCommands.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "vuvizodizav/IController.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/api/impl/enum/ReelState.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"
#include "vuvizodizav/slots/bonus/ISlotBonusGame.hpp"
#include "vuvizodizav/slots/intern/command/SlotsController.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinStake.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinVO.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/animation/AnimationSignals.hpp"
#include "vuvizodizav/slots/intern/signal/autoPlay/AutoPlaySignals.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"

namespace vuvizodizav::slots::intern::command::spin {

namespace sig = signal;
using model::spin::SpinResponseVO;
using platform::core::Xml;
using slotreels::api::impl::ReelsManager;
using ReelState = slotreels::api::impl::enums::ReelState;
using Field = SpinResponseVO::Field;

namespace {

// Equal texts; inline, for the short ids a reply repeats (a call to memcmp per id costs more).
bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Ids of up to seven characters are told apart as one number each: the characters, and the
// length in the top byte. 0 is no such id.
constexpr std::size_t kShortId = sizeof(std::uint64_t) - 1;

std::uint64_t withLength(std::uint64_t characters, std::size_t length) {
    return characters | (std::uint64_t(length) << (8 * kShortId));
}

std::uint64_t shortKey(std::string_view id) {
    if (id.empty() || id.size() > kShortId)
        return 0;
    // Built in registers: bytes copied into it would be read back through the store buffer.
    std::uint64_t key = 0;
    for (char c : id)
        key = (key << 8) | static_cast<unsigned char>(c);
    return withLength(key, id.size());
}

// The texts of one attribute of every element of that name below the node, joined.
std::string joinedAttributes(pugi::xml_node under, const char* element, const char* name) {
    std::string joined;
    if (!under)
        return joined;
    // Document order, without gathering the elements first.
    pugi::xml_node n = under.first_child();
    while (n) {
        if (n.type() == pugi::node_element && std::strcmp(n.name(), element) == 0)
            joined += n.attribute(name).value();
        if (pugi::xml_node child = n.first_child()) {
            n = child;
            continue;
        }
        while (n != under && !n.next_sibling())
            n = n.parent();
        if (n == under)
            break;
        n = n.next_sibling();
    }
    return joined;
}

bool mobileBuild(const model::ISlotsModel& slots) {
    const auto& config = slots.gameConfiguration();
    return config && config->mobileVersion;
}

const std::string& freeSpinSubGame(const model::ISlotsModel& slots) {
    static const std::string kNone = "noFreeSpin";
    const auto& config = slots.gameConfiguration();
    return config ? config->freeSpinSubGame : kNone;
}

const std::string& bonusSubGame(const model::ISlotsModel& slots) {
    static const std::string kNone = "noBonusGame";
    const auto& config = slots.gameConfiguration();
    return config ? config->bonusSubGame : kNone;
}

// A number text as atof reads it; plain digits, as most are, without the full reader (up to
// 15 digits a double holds them exactly, as atof gives them). "" gives 0.
double number(const char* text) {
    std::uint64_t digits = 0;
    std::size_t i = 0;
    for (; i < 15 && text[i] >= '0' && text[i] <= '9'; ++i)
        digits = digits * 10 + std::uint64_t(text[i] - '0');
    if (text[i] == '\0')
        return double(digits);
    return std::atof(text);
}

double number(const std::string& text) {
    return number(text.c_str());
}

// "3.9" gives 3; an absent or unreadable text gives 0.
std::int32_t wholeNumber(const std::optional<std::string>& text) {
    return text ? model::credits::CreditModel::toInt32(number(*text)) : 0;
}

// A multiplier whose text the configuration lacks is logged; the reply is read on.
void setBonusMult(model::message::MessagesModel& messages, std::int32_t multiplier) {
    try {
        messages.setBonusMult(multiplier);
    } catch (const std::exception& e) {
        platform::core::trace([&] { return std::string("[ReadResponseSpinCommand] ") + e.what(); });
    }
}

template <class S>
void dispatch(platform::inject::Injector& in) {
    in.getInstance<S>()->dispatch();
}

struct Routing {
    const char* code;
    const char* line;
    bool relogin;
};

constexpr Routing kRoutes[] = {
    {"10014", "User token expired , need to relogin, your error code is: ", true},
    {"10001", "UnknownException , need to relogin, your error code is: ", true},
    {"20109", "GAM_KelvraBetException , need to EXIT, your error code is: ", false},
    {"20112", "GAM_KelvraBonusException , need to EXIT, your error code is: ", false},
    {"20110", "GAM_KelvraCancelBetException , need to EXIT, your error code is: ", false},
    {"20111", "GAM_KelvraWinException , need to EXIT, your error code is: ", false},
    {"20105", "GAM_BetLimitActivated , need to EXIT, your error code is: ", false},
    {"20106", "GAM_BetZero , need to EXIT, your error code is: ", false},
    {"20103", "GAM_DepositException , need to EXIT, your error code is: ", false},
    {"20108", "GAM_GameDisabled , need to EXIT, your error code is: ", false},
};

// Two codes log the player in again; every other code, also none, leaves the game. Out of the
// reading's way: a reply that fails is rare.
[[gnu::cold, gnu::noinline]] void routeError(platform::inject::Injector& in,
                                             const std::string& code) {
    auto logger = in.getInstance<platform::inject::Logger>();
    for (const Routing& r : kRoutes) {
        if (code != r.code)
            continue;
        logger->debug(std::string(r.line) + code);
        if (r.relogin)
            in.getInstance<sig::spin::ResetLoginAfterSpinFailure>()->dispatch(code);
        else
            in.getInstance<sig::ExitGameSignal>()->dispatch(std::string());
        return;
    }
    logger->debug(" TRYING TO EXIT NORMALLY, This is your error code: " + code);
    in.getInstance<sig::ExitGameSignal>()->dispatch(std::string());
}

}  // namespace

// The reading of a play reply runs on every spin: its functions are marked hot, so that their
// code lies together and stays in the instruction cache beside the XML parser's.

// Texts joined in document order. A reply mostly has one, which is kept where the document
// holds it: only a second is copied.
class JoinedText {
  public:
    void add(const char* text) {
        if (!first_) {
            first_ = text;
            return;
        }
        if (!joined_)
            joined_.emplace(first_);
        *joined_ += text;
    }
    std::string_view view() const {
        return joined_ ? std::string_view(*joined_) : first_ ? first_ : std::string_view();
    }

  private:
    const char* first_ = nullptr;
    std::optional<std::string> joined_;
};

// The parts of a reply the reader looks at, found in one walk; the first element of each name.
struct ReplyParts {
    pugi::xml_node clientMessage, response, slotGame, winLines, creditBalance;
    JoinedText hasError;                  // of every clientMessage
    JoinedText infoType;                  // of the message elements below the first clientMessage
    SpinResponseVO::ResponseTexts texts;  // of the response
    std::vector<std::string> stops, extraStops;  // split once, by the checks

    explicit ReplyParts(pugi::xml_node action) {
        Walker walker(*this);
        action.traverse(walker);
    }

  private:
    struct Walker : pugi::xml_tree_walker {
        ReplyParts& p;
        int clientDepth = -1;  // of the first clientMessage while the walk is inside it
        explicit Walker(ReplyParts& parts) : p(parts) {}

        static bool wanted(char c) {
            return c == 'c' || c == 'm' || c == 'r' || c == 's' || c == 'w';
        }

        [[gnu::hot]] bool for_each(pugi::xml_node& n) override {
            if (clientDepth >= 0 && depth() <= clientDepth)
                clientDepth = -1;
            // Told apart by the first character: most elements are none of these. A text
            // node's name is empty; the type is asked only of a node of a wanted name. Past the
            // first character a name is compared inline.
            const char* name = n.name();
            if (!wanted(name[0]) || n.type() != pugi::node_element)
                return true;
            switch (name[0]) {
                case 'c':
                    if (Xml::nameIsLiteral(name, "clientMessage", 1)) {
                        if (!p.clientMessage) {
                            p.clientMessage = n;
                            clientDepth = depth();
                        }
                        p.hasError.add(n.attribute("hasError").value());
                    } else if (Xml::nameIsLiteral(name, "creditBalance", 1) && !p.creditBalance) {
                        p.creditBalance = n;
                    }
                    break;
                case 'm':
                    if (clientDepth >= 0 && Xml::nameIsLiteral(name, "message", 1))
                        p.infoType.add(n.attribute("infoType").value());
                    break;
                case 'r':
                    if (Xml::nameIsLiteral(name, "response", 1) && !p.response)
                        p.response = n;
                    break;
                case 's':
                    if (Xml::nameIsLiteral(name, "slotGame", 1) && !p.slotGame)
                        p.slotGame = n;
                    break;
                case 'w':
                    if (Xml::nameIsLiteral(name, "winLines", 1) && !p.winLines)
                        p.winLines = n;
                    break;
                default:
                    break;
            }
            return true;
        }
    };
};

namespace {

// The game's symbol ids. When all are short, each id is one number, looked up in a small open
// table: a stop costs one or two compares, whatever the number of symbols.
class Symbols {
  public:
    explicit Symbols(const std::vector<config::SymbolVO>& symbols) : symbols_(symbols) {
        keyed_ = symbols.size() <= kMaxKeyed;
        for (std::size_t i = 0; keyed_ && i < symbols.size(); ++i) {
            const std::uint64_t key = shortKey(symbols[i].id);
            keyed_ = key != 0;
            if (!keyed_ || hasKey(key))
                continue;
            std::size_t slot = slotOf(key);
            while (used_ >> slot & 1u)
                slot = (slot + 1) % kSlots;
            table_[slot] = key;
            used_ |= std::uint64_t(1) << slot;
        }
    }
    bool keyed() const { return keyed_; }
    // For a keyed game; key is a short id's number, never 0.
    bool hasKey(std::uint64_t key) const {
        for (std::size_t slot = slotOf(key); used_ >> slot & 1u; slot = (slot + 1) % kSlots)
            if (table_[slot] == key)
                return true;
        return false;
    }
    bool has(std::string_view id) const {
        if (keyed_) {
            const std::uint64_t key = shortKey(id);
            return key != 0 && hasKey(key);
        }
        for (const auto& s : symbols_)
            if (sameText(s.id, id))
                return true;
        return false;
    }

  private:
    static constexpr std::size_t kSlots = 64;  // one bit each in used_
    static constexpr std::size_t kMaxKeyed = kSlots / 2;
    // The multiplier spreads ids that differ in one character over the table.
    static std::size_t slotOf(std::uint64_t key) {
        return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 58);
    }

    const std::vector<config::SymbolVO>& symbols_;
    // A slot is read only where used_ has its bit: the table is not cleared for each reply.
    std::array<std::uint64_t, kSlots> table_;
    std::uint64_t used_ = 0;
    bool keyed_ = false;
};

// An id onto the list. An id's copy by a length known only when run is a call to memcpy,
// which costs more than the copy of a short id: the lengths short ids have are spelt out.
void appendId(std::vector<std::string>& ids, const char* from, std::size_t length) {
    switch (length) {
        case 2:
            ids.emplace_back(from, 2);
            break;
        case 3:
            ids.emplace_back(from, 3);
            break;
        case 4:
            ids.emplace_back(from, 4);
            break;
        default:
            ids.emplace_back(from, length);
            break;
    }
}

// The ids of a ";" list, into their final vector; an empty or absent text is no id. The first
// id the game has no symbol for goes to unknown, when there are symbols to test and none has
// gone there yet.
[[gnu::hot]] void splitStops(const char* text, std::vector<std::string>& ids, std::size_t expected,
                             const Symbols* symbols, std::optional<std::string_view>& unknown) {
    if (!text || *text == '\0')
        return;
    // The expected count, within reason: the text may hold any number.
    ids.reserve(std::min<std::size_t>(expected, 1024));
    const bool keyed = symbols && symbols->keyed();
    // For a keyed game, a short id's number is made on the way; the first unknown one is
    // looked for again only when there is one.
    bool allKnown = true;
    const char* from = text;
    for (;;) {
        const char* to = from;
        std::uint64_t key = 0;
        for (; *to != '\0' && *to != ';'; ++to)
            key = (key << 8) | static_cast<unsigned char>(*to);
        const std::size_t length = std::size_t(to - from);
        if (keyed)
            allKnown =
                allKnown && length - 1 < kShortId && symbols->hasKey(withLength(key, length));
        appendId(ids, from, length);
        if (*to == '\0')
            break;
        from = to + 1;
    }
    if (!symbols || unknown || (keyed && allKnown))
        return;
    // Once more over the text, for the first unknown id.
    for (const char* at = text;;) {
        const char* to = at;
        while (*to != '\0' && *to != ';')
            ++to;
        const std::string_view id(at, std::size_t(to - at));
        if (!symbols->has(id)) {
            unknown = id;
            return;
        }
        if (*to == '\0')
            return;
        at = to + 1;
    }
}

// A won line's id as strtol reads it, none unless the whole text is read; plain digits, as
// ids are, without the call.
std::optional<long> lineId(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    long id = 0;
    std::size_t i = 0;
    for (; i < text.size() && i < 9 && text[i] >= '0' && text[i] <= '9'; ++i)
        id = id * 10 + (text[i] - '0');
    if (i == text.size())
        return id;
    char* end = nullptr;
    id = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0')
        return std::nullopt;
    return id;
}

// What is wrong with the read reply for this game ("" when nothing is); the stops are split
// into the reply's parts on the way.
// An amount of money the reply may leave out; one it gives is a finite number, not below 0.
bool moneyOrAbsent(const char* text) {
    if (!text || *text == '\0')
        return true;
    const char* end = text + std::strlen(text);
    double value = 0;
    const auto [stop, ec] = std::from_chars(text, end, value);
    return ec == std::errc() && stop == end && std::isfinite(value) && value >= 0;
}

std::string moneyFault(const ReplyParts& parts, const std::vector<SpinResponseVO::WonLine>& lines) {
    if (!moneyOrAbsent(parts.creditBalance.text().get())) [[unlikely]]
        return std::string("the reply's balance \"") + parts.creditBalance.text().get() +
               "\" is no amount";
    static constexpr std::pair<Field, const char*> kAmounts[] = {{Field::tWin, "tWin"},
                                                                 {Field::tBet, "tBet"},
                                                                 {Field::baseWin, "baseWin"},
                                                                 {Field::bonWin, "bonWin"},
                                                                 {Field::bonCurrWin, "bonCurrWin"}};
    for (const auto& [field, name] : kAmounts) {
        const char* text = parts.texts.text(field);
        if (!moneyOrAbsent(text)) [[unlikely]]
            return std::string("the reply's ") + name + " \"" + text + "\" is no amount";
    }
    for (const SpinResponseVO::WonLine& line : lines)
        if (!moneyOrAbsent(line.w.c_str())) [[unlikely]]
            return "the reply's won line " + line.l + " wins \"" + line.w + "\", no amount";
    return "";
}

[[gnu::hot]] std::string faultOf(ReplyParts& out, const std::vector<SpinResponseVO::WonLine>& lines,
                                 const model::ISlotsModel& slots) {
    const SpinResponseVO::ResponseTexts& texts = out.texts;
    const char* stopsText = texts.text(Field::stops);
    if (!stopsText || *stopsText == '\0') [[unlikely]]
        return "the reply has no stops";
    const auto& config = slots.gameConfiguration();
    static const std::vector<config::SymbolVO> kNoSymbols;
    const Symbols symbols(config ? config->symbols : kNoSymbols);
    const Symbols* tested = config ? &symbols : nullptr;
    const std::size_t reels = config ? std::size_t(config->reels.numReels) : 0;
    const std::size_t rows = config ? std::size_t(config->reels.rows) : 0;
    std::optional<std::string_view> unknown;
    splitStops(stopsText, out.stops, rows * reels, tested, unknown);
    splitStops(texts.text(Field::extraStops), out.extraStops, 2 * reels, tested, unknown);
    if (std::string money = moneyFault(out, lines); !money.empty()) [[unlikely]]
        return money;
    if (!config)
        return "";
    const std::size_t count = out.stops.size();
    const std::size_t extra = out.extraStops.size();
    if (count != rows * reels) [[unlikely]]
        return "the reply has " + std::to_string(count) + " stops for " + std::to_string(rows) +
               " rows of " + std::to_string(reels) + " reels";
    if (extra != 0 && extra != 2 * reels) [[unlikely]]
        return "the reply has " + std::to_string(extra) + " extra stops for " +
               std::to_string(reels) + " reels";
    if (unknown) [[unlikely]]
        return "the reply names the symbol \"" + std::string(*unknown) +
               "\", which the game has not";
    for (const SpinResponseVO::WonLine& line : lines) {
        const std::string& l = line.l;
        const std::optional<long> id = lineId(l);
        if (!id || *id < 0 || std::size_t(*id) > config->lines.size()) [[unlikely]]
            return "the reply's won line \"" + l + "\" is no configured line";
        bool fits = line.p.size() == reels;
        for (char c : line.p)
            fits = fits && (c == '-' || (c >= '1' && std::size_t(c - '0') <= rows));
        if (!fits) [[unlikely]]
            return "the reply's won line " + l + " has positions \"" + line.p + "\"";
    }
    return "";
}

}  // namespace

// --- request ---

RequestSpinCommand::RequestSpinCommand(platform::inject::Injector& in) : in_(in) {}

void RequestSpinCommand::execute() {
    auto state = in_.getInstance<model::GameStateModel>();
    const std::shared_ptr<ReelsManager>& reels = state->reelManager();
    if (!reels || reels->reelState() != ReelState::IDLE)
        return;
    auto slots = in_.getInstance<model::ISlotsModel>();
    auto credits = in_.getInstance<model::credits::CreditModel>();
    const double bet = credits->betCreditsWithDenomination();
    if (mobileBuild(*slots)) {
        const auto& balance = in_.getInstance<SpinResponseVO>()->get(Field::credits);
        const bool shortBalance =
            (!balance || balance->empty())
                ? credits->insufficientBalance()
                : model::credits::CreditModel::balanceUnits(credits->credits()) < bet;
        if (shortBalance) {
            auto autoPlay = in_.getInstance<model::AutoPlayModel>();
            if (autoPlay->active()) {
                autoPlay->pauseRequestSpin();
                autoPlay->quit();
            }
            dispatch<sig::credits::EnableExitGameAutoSpinNoMoreCredits>(in_);
            dispatch<sig::sounds::PlayMuteAutoSpinSound>(in_);
            dispatch<sig::sounds::PlayMuteSpinSound>(in_);
            return;
        }
    }
    if (slots->notificationIsActive())
        return;
    // The window and balance from before, should the request be given up.
    if (auto stake = in_.getInstance<model::spin::SpinStake>())
        stake->take(credits->credits(), bet, *reels);
    if (in_.satisfies<IController>())
        if (auto c = std::dynamic_pointer_cast<SlotsController>(in_.getInstance<IController>()))
            c->send_PlayGame();
    // No symbol tips while the reels turn.
    if (in_.satisfies<model::info::InfoModel>())
        in_.getInstance<model::info::InfoModel>()->setTipEnabled(false);
    // The stop of this spin must wait for this reply's stops.
    reels->clearStops();
    credits->setLastBetWithDenomination(bet);
    credits->setCredits(credits->credits() - bet);
    reels->startSpinning();
}

// --- reply ---

ReadResponseSpinCommand::ReadResponseSpinCommand(platform::inject::Injector& in)
    : in_(in), action_(*in.getInstance<pugi::xml_node>()) {}

[[gnu::hot]] void ReadResponseSpinCommand::execute() {
    ReplyParts parts(action_);
    // As views: compared inline, the literals' lengths known when compiled.
    const bool flagged = parts.hasError.view() == "true" || parts.infoType.view() != "Success";
    if (flagged) [[unlikely]] {
        if (auto stake = in_.getInstance<model::spin::SpinStake>())
            stake->answered();
        routeError(in_, joinedAttributes(parts.clientMessage, "message", "code"));
        return;
    }
    auto slots = in_.getInstance<model::ISlotsModel>();
    auto record = in_.getInstance<SpinResponseVO>();
    // Read aside and checked: a reply the reels cannot show is handled as a failed one, before
    // anything is changed.
    record->responseTexts(parts.response, parts.texts);
    record->readWonLines(parts.winLines);
    if (const std::string fault = faultOf(parts, record->nextWonLines(), *slots); !fault.empty())
        [[unlikely]] {
        refuse(fault);
        return;
    }
    readGood(parts, slots, record);
}

void ReadResponseSpinCommand::refuse(const std::string& fault) {
    platform::core::trace([&] {
        return "Service Error: " + fault + " " +
               platform::core::clipForLog(platform::core::maskSecrets(Xml::serialize(action_)));
    });
    routeError(in_, "");
}

[[gnu::hot]] void ReadResponseSpinCommand::readGood(
    ReplyParts& parts, const std::shared_ptr<model::ISlotsModel>& slots,
    const std::shared_ptr<SpinResponseVO>& record) {
    auto credits = in_.getInstance<model::credits::CreditModel>();
    if (auto stake = in_.getInstance<model::spin::SpinStake>()) {
        // The reply of a request given up came after all: the spin plays as asked for.
        if (stake->givenBack())
            if (auto reels = in_.getInstance<model::GameStateModel>()->reelManager())
                stake->takeAgain(*credits, *reels);
        stake->answered();
    }
    const bool mobile = mobileBuild(*slots);
    const char* balance = parts.creditBalance.text().get();
    if (mobile)
        credits->setCurrentCredits(number(balance));

    record->keepFields(parts.texts);
    record->assign(Field::credits, balance);

    auto spin =
        std::make_shared<model::spin::SpinVO>(std::move(parts.stops), std::move(parts.extraStops));

    // The multiplier text shows when it rises above 1 or changes there, and hides when it
    // falls back; a free-spin reply always sets it.
    const std::int32_t multiplier = wholeNumber(record->get(Field::bonMult));
    auto messages = in_.getInstance<model::message::MessagesModel>();
    const std::string& subGame = record->text(Field::subGame);
    const bool freeSpinReply = subGame == freeSpinSubGame(*slots);
    if (freeSpinReply || (multiplier > 1 && messages->bonusMult() != multiplier) ||
        (multiplier <= 1 && messages->bonusMult() > 1))
        setBonusMult(*messages, multiplier);

    auto freeSpins = in_.getInstance<model::freeSpin::FreeSpinAutoPlayModel>();
    if (freeSpinReply) {
        auto free = std::make_shared<model::freeSpin::FreeSpinVO>();
        free->spin = spin;
        free->totalFreeSpinsRemaining = wholeNumber(record->get(Field::fsRemaining));
        slots->setSpin(nullptr);
        const std::string b = joinedAttributes(action_, "line", "b");
        free->isFirst = b == freeSpinSubGame(*slots) || b == bonusSubGame(*slots);
        freeSpins->setReadyToEndFreeSpins(record->text(Field::gameState) == "GameEnded");
        slots->setFreeSpin(free);
    } else {
        freeSpins->setReadyToEndFreeSpins(false);
        slots->setFreeSpin(nullptr);
        slots->setSpin(spin);
    }

    auto bonusModel = in_.getInstance<model::bonus::BonusModel>();
    const bool bonusReply = subGame == bonusSubGame(*slots) || bonusModel->bonusActive();
    if (bonusReply && !bonusModel->bonusActive() && !bonusModel->bonusClass()) [[unlikely]] {
        // No bonus game to play it: the award ends here, the reply goes the road of any win
        // (its lines, the collect), and the player plays on.
        in_.getInstance<platform::inject::Logger>()->error(
            "the reply names a bonus this game cannot play; its award ends with its win paid");
    } else if (bonusReply) [[unlikely]] {
        auto bonus = std::make_shared<model::bonus::BonusVO>();
        bonus->type = subGame;
        const std::string_view gi = parts.slotGame.attribute("gi").value();
        const bool onReelsGame = gi == "15" || gi == "19";
        auto playedOnReels = [&] {
            return bool(std::dynamic_pointer_cast<slots::bonus::ISlotBonusGameReels>(
                bonusModel->bonusGame()));
        };
        bool hold = onReelsGame && mobile && !playedOnReels();
        if (!slots->bonus() && !bonusModel->bonusGame()) {
            in_.getInstance<platform::inject::Logger>()->debug("first bonus Request");
            auto create = in_.getInstance<sig::bonus::CreateBonus>();
            auto populate = in_.getInstance<sig::bonus::PopulateBonusSetters>();
            if (onReelsGame) {
                create->dispatch();
                populate->dispatch();
            } else {
                // Nothing happens once the game and its signals are gone.
                std::weak_ptr<sig::bonus::CreateBonus> weakCreate = create;
                std::weak_ptr<sig::bonus::PopulateBonusSetters> weakPopulate = populate;
                platform::tween::delayedCall(platform::tween::Delay::seconds(4), [=] {
                    auto c = weakCreate.lock();
                    auto p = weakPopulate.lock();
                    if (c && p) {
                        c->dispatch();
                        p->dispatch();
                    }
                });
            }
            bonus->isFirst = true;
            bonusModel->setBonusActive(true);
            // A full-screen bonus game opens with a request of its own; one on the reels made
            // just now takes this reply as its first.
            hold = onReelsGame && mobile ? !playedOnReels() : true;
        }
        slots->setBonus(bonus);
        if (!hold)
            in_.getInstance<sig::bonus::BonusServerUpdate>()->dispatch(
                std::make_shared<sig::bonus::BonusServerUpdateResponseVO>(action_));
    }

    if (std::string_view(record->text(Field::gameState)) == "BonusGameCollectPending")
        [[unlikely]] {
        in_.getInstance<platform::inject::Logger>()->debug("BonusGameCollectPending in response");
        dispatch<sig::bonus::UpdateCreditsAfterBonus>(in_);
    }
    record->keepWonLines();

    if (auto reels = in_.getInstance<model::GameStateModel>()->reelManager()) {
        reels->reelsModel().setNextStopsSaved(false);
        reels->saveNextStopValues(spin->reelStops());
    }
    if (mobile)
        dispatch<sig::credits::CheckCredits>(in_);
}

// --- stop ---

StopSpinningCommand::StopSpinningCommand(platform::inject::Injector& in)
    : in_(in), context_(in.getInstance<platform::inject::Context>()) {
    if (auto reason = in.getInstance<model::spin::StopReasonVO>())
        reason_ = reason->reason();
}

void StopSpinningCommand::execute() {
    auto reels = in_.getInstance<model::GameStateModel>()->reelManager();
    if (!reels)
        return;
    if (reason_ == model::spin::StopReasonVO::TIMER) {
        reels->setOldReelState(ReelState::STOPPING);
        reels->setOldReasonStop(reason_);
        reels->stop();
    } else if (reason_ == model::spin::StopReasonVO::USER_REQUEST) {
        reels->setOldReelState(ReelState::IDLE);
        reels->setOldReasonStop(reason_);
        reels->immediateStop();
    } else {
        return;
    }
    // Stays until the reels are idle; the context lets it go with the game.
    context_->detain(shared_from_this());
    std::weak_ptr<Command> weak = weak_from_this();
    listening_ = reels->stateChanged().add([this, weak] {
        if (auto self = weak.lock())
            onStateChanged();
    });
}

void StopSpinningCommand::onStateChanged() {
    auto state = context_->injector().getInstance<model::GameStateModel>();
    const std::shared_ptr<ReelsManager>& reels = state->reelManager();
    const std::string& now = reels->reelState();
    auto& in = context_->injector();
    if (now == ReelState::IDLE && !stoppedDispatched_) {
        stoppedDispatched_ = true;
        dispatch<sig::sounds::AllReelsStopped>(in);
    }
    if (now == ReelState::SPINNING)
        return;
    // A press of the stop control overtook this automatic stop: that one tests the outcome.
    if (reason_ == model::spin::StopReasonVO::TIMER && now == ReelState::IDLE &&
        reels->oldReasonStop() == model::spin::StopReasonVO::USER_REQUEST &&
        reels->oldReelState() == ReelState::IDLE) {
        listening_.disconnect();
        context_->release(this);
        return;
    }
    if (now != ReelState::IDLE)
        return;
    listening_.disconnect();
    auto keep = shared_from_this();
    context_->release(this);
    // A spin whose request was given up has no outcome; its bet went back.
    if (auto stake = in.getInstance<model::spin::SpinStake>(); stake && stake->givenBack())
        return;
    if (mobileBuild(*in.getInstance<model::ISlotsModel>()))
        dispatch<sig::spin::CheckForNewLevelNotification>(in);
    else
        dispatch<sig::spin::TestWiningSpin>(in);
}

NewLevelNotificationCheckedCommand::NewLevelNotificationCheckedCommand(
    platform::inject::Injector& in)
    : in_(in) {}

void NewLevelNotificationCheckedCommand::execute() {
    dispatch<sig::spin::TestWiningSpin>(in_);
}

// --- outcome ---

TestWinningSpinCommand::TestWinningSpinCommand(platform::inject::Injector& in) : in_(in) {}

bool TestWinningSpinCommand::testFreeSpin() {
    auto slots = in_.getInstance<model::ISlotsModel>();
    const auto& free = slots->freeSpin();
    if (!free) {
        slots->setFreeSpinActive(false);
        return false;
    }
    const std::int32_t left = free->totalFreeSpinsRemaining;
    const bool goingOn = left > 0;
    in_.getInstance<model::freeSpin::FreeSpinAutoPlayModel>()->setFreeSpinTriggered(false);
    auto wonWhile = [&] {
        in_.getInstance<sig::freeSpin::WonWhileFreeSpin>()->dispatch(
            std::make_shared<sig::freeSpin::WonWhileFreeSpinVO>(true));
    };
    if (free->isFirst) {
        slots->setFreeSpinActive(true);
        dispatch<sig::freeSpin::ReadyToContinueFreeSpins>(in_);
        dispatch<sig::freeSpin::WonFreeSpin>(in_);
        wonWhile();
    } else if (!slots->freeSpinActive() && left != 0) {
        slots->setFreeSpinActive(true);
        dispatch<sig::freeSpin::ReadyToContinueFreeSpins>(in_);
        dispatch<sig::freeSpin::WonFreeSpin>(in_);
        dispatch<sig::freeSpin::TestFreeSpin>(in_);
    } else {
        const bool won = !in_.getInstance<SpinResponseVO>()->wonLines().empty();
        if (goingOn) {
            if (won)
                dispatch<sig::freeSpin::ReadyToContinueFreeSpins>(in_);
        } else {
            dispatch<sig::credits::ReadyToCollect>(in_);
            if (!won)
                dispatch<sig::credits::DoCollect>(in_);
        }
        if (won)
            wonWhile();
        else if (goingOn)
            dispatch<sig::freeSpin::TestFreeSpin>(in_);
    }
    return true;
}

void TestWinningSpinCommand::execute() {
    auto slots = in_.getInstance<model::ISlotsModel>();
    if (slots->bonus()) {
        dispatch<sig::spin::WonSpin>(in_);
        return;
    }
    if (testFreeSpin())
        return;
    if (!in_.getInstance<SpinResponseVO>()->wonLines().empty()) {
        dispatch<sig::spin::WonSpin>(in_);
        return;
    }
    dispatch<sig::spin::LostSpin>(in_);
    dispatch<sig::spin::ReadyToSpin>(in_);
    dispatch<sig::credits::CheckCredits>(in_);
    dispatch<sig::autoPlay::TestAutoPlay>(in_);
}

OnWonSpinCommand::OnWonSpinCommand(platform::inject::Injector& in) : in_(in) {}

void OnWonSpinCommand::execute() {
    auto credits = in_.getInstance<model::credits::CreditModel>();
    auto record = in_.getInstance<SpinResponseVO>();
    credits->setWonCredits(number(record->text(Field::tWin)));
    if (!in_.getInstance<model::bonus::BonusModel>()->bonusActive())
        dispatch<sig::credits::ReadyToCollect>(in_);
    auto lines = std::make_shared<model::winLine::vo::WonLines>();
    lines->reserve(record->wonLines().size());
    for (const auto& line : record->wonLines())
        lines->emplace_back(line.l, line.p, number(line.w), line.m, line.b.value_or(""),
                            line.fsRemaining);
    in_.getInstance<sig::winLine::ShowWinningLine>()->dispatch(lines);
    in_.getInstance<sig::winLine::TestWinTypeForAnimationSignal>()->dispatch(credits->wonCredits());
}

}  // namespace vuvizodizav::slots::intern::command::spin
