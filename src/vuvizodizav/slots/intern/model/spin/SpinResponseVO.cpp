#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"

namespace vuvizodizav::slots::intern::model::spin {

namespace {

constexpr std::array<std::string_view, SpinResponseVO::kFieldCount> kNames = {
    "bonLevel",   "subGame",    "bonValue",   "bonWin",      "baseWin",     "bonCurrWin", "tWin",
    "tBet",       "stops",      "extraStops", "fsRemaining", "gameState",   "bonSelItm",  "bonMult",
    "pendingAct", "bonMultNum", "credits",    "bonObject",   "betsPerLine", "minBet",     "maxBet",
};

}  // namespace

std::optional<SpinResponseVO::Field> SpinResponseVO::fieldNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i].size() == name.size() && kNames[i][0] == name[0] && kNames[i] == name)
            return Field(i);
    return std::nullopt;
}

const std::string& SpinResponseVO::text(Field f) const {
    static const std::string kEmpty;
    const auto& v = fields_[std::size_t(f)];
    return v ? *v : kEmpty;
}

void SpinResponseVO::assign(Field f, std::string_view text) {
    auto& v = fields_[std::size_t(f)];
    if (v)
        v->assign(text);
    else
        v.emplace(text);
}

void SpinResponseVO::setWonLines(pugi::xml_node winLines) {
    wonLines_.clear();
    for (pugi::xml_node line : winLines.children("line")) {
        WonLine& won = wonLines_.emplace_back();
        // The first of a repeated attribute counts, as for the checks of the reply.
        unsigned seen = 0;
        auto first = [&seen](unsigned bit) {
            const bool fresh = !(seen & bit);
            seen |= bit;
            return fresh;
        };
        for (pugi::xml_attribute a : line.attributes()) {
            const std::string_view name = a.name();
            if (name == "l" && first(1))
                won.l = a.value();
            else if (name == "p" && first(2))
                won.p = a.value();
            else if (name == "w" && first(4))
                won.w = a.value();
            else if (name == "m" && first(8))
                won.m = a.value();
            else if (name == "b" && first(16))
                won.b = a.value();
            else if (name == "fsRemaining" && first(32))
                won.fsRemaining = a.value();
        }
    }
}

void SpinResponseVO::clearResponses() {
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (!keptAcrossReplies(Field(i)))
            fields_[i].reset();
    wonLines_.clear();
}

void SpinResponseVO::readResponse(pugi::xml_node response) {
    // The fields this reply has keep their place (and its storage); the others go.
    std::array<bool, kFieldCount> given{};
    for (pugi::xml_attribute a : response.attributes()) {
        const std::string_view name = a.name();
        if (auto field = fieldNamed(name)) {
            assign(*field, a.value());
            given[std::size_t(*field)] = true;
        } else {
            additionalConfig_[std::string(name)] = a.value();
        }
    }
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (!given[i] && !keptAcrossReplies(Field(i)))
            fields_[i].reset();
    wonLines_.clear();
}

}  // namespace vuvizodizav::slots::intern::model::spin
