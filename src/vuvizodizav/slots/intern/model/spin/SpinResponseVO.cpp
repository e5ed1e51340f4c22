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
        if (kNames[i] == name)
            return Field(i);
    return std::nullopt;
}

const std::string& SpinResponseVO::text(Field f) const {
    static const std::string kEmpty;
    const auto& v = fields_[std::size_t(f)];
    return v ? *v : kEmpty;
}

void SpinResponseVO::setWonLines(pugi::xml_node winLines) {
    wonLines_.clear();
    lines_.reset();
    if (!winLines.child("line"))
        return;
    lines_ = std::make_shared<pugi::xml_document>();
    for (pugi::xml_node line : winLines.children("line"))
        wonLines_.push_back(lines_->append_copy(line));
}

void SpinResponseVO::clearResponses() {
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        Field f = Field(i);
        if (f != Field::betsPerLine && f != Field::minBet && f != Field::maxBet)
            fields_[i].reset();
    }
    wonLines_.clear();
    lines_.reset();
}

}  // namespace vuvizodizav::slots::intern::model::spin
