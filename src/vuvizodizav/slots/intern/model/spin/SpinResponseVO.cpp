#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"

#include <cstring>

namespace vuvizodizav::slots::intern::model::spin {

namespace {

constexpr std::array<std::string_view, SpinResponseVO::kFieldCount> kNames = {
    "bonLevel",   "subGame",    "bonValue",   "bonWin",      "baseWin",     "bonCurrWin", "tWin",
    "tBet",       "stops",      "extraStops", "fsRemaining", "gameState",   "bonSelItm",  "bonMult",
    "pendingAct", "bonMultNum", "credits",    "bonObject",   "betsPerLine", "minBet",     "maxBet",
};

// The rest of an attribute name, after its first character, is the known name's.
bool restIs(const char* name, std::string_view known) {
    std::size_t i = 1;
    while (i < known.size() && name[i] == known[i])
        ++i;
    return i == known.size() && name[i] == '\0';
}

// The whole name is the known name.
bool nameIs(const char* name, std::string_view known) {
    return name[0] == known[0] && restIs(name, known);
}

// The field of an attribute name as the document holds it, ended by a NUL: the name's first
// characters choose the one field it can be, which is then compared in place. -1 for none.
int fieldOf(const char* name) {
    using F = SpinResponseVO::Field;
    constexpr int kNone = -1;
    auto check = [name](F f) { return restIs(name, kNames[std::size_t(f)]) ? int(f) : kNone; };
    switch (name[0]) {
        case 'b':
            switch (name[1]) {
                case 'a':
                    return check(F::baseWin);
                case 'e':
                    return check(F::betsPerLine);
                case 'o':
                    if (name[2] != 'n')
                        return kNone;
                    switch (name[3]) {
                        case 'L':
                            return check(F::bonLevel);
                        case 'V':
                            return check(F::bonValue);
                        case 'W':
                            return check(F::bonWin);
                        case 'C':
                            return check(F::bonCurrWin);
                        case 'S':
                            return check(F::bonSelItm);
                        case 'O':
                            return check(F::bonObject);
                        case 'M':
                            if (int f = check(F::bonMult); f != kNone)
                                return f;
                            return check(F::bonMultNum);
                        default:
                            return kNone;
                    }
                default:
                    return kNone;
            }
        case 's':
            return name[1] == 't' ? check(F::stops) : check(F::subGame);
        case 't':
            return name[1] == 'W' ? check(F::tWin) : check(F::tBet);
        case 'e':
            return check(F::extraStops);
        case 'f':
            return check(F::fsRemaining);
        case 'g':
            return check(F::gameState);
        case 'p':
            return check(F::pendingAct);
        case 'c':
            return check(F::credits);
        case 'm':
            return name[1] == 'i' ? check(F::minBet) : check(F::maxBet);
        default:
            return kNone;
    }
}

}  // namespace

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

void SpinResponseVO::linesOf(pugi::xml_node winLines, std::vector<WonLine>& into) {
    into.clear();
    for (pugi::xml_node line = winLines.child("line"); line; line = line.next_sibling("line")) {
        WonLine& won = into.emplace_back();
        // The first of a repeated attribute counts, as for the checks of the reply.
        unsigned seen = 0;
        for (pugi::xml_attribute a = line.first_attribute(); a; a = a.next_attribute()) {
            const char* name = a.name();
            const bool single = name[0] != '\0' && name[1] == '\0';
            std::string* to = nullptr;
            unsigned bit = 0;
            if (single && name[0] == 'l')
                to = &won.l, bit = 1;
            else if (single && name[0] == 'p')
                to = &won.p, bit = 2;
            else if (single && name[0] == 'w')
                to = &won.w, bit = 4;
            else if (single && name[0] == 'm')
                to = &won.m, bit = 8;
            else if (single && name[0] == 'b')
                bit = 16;
            else if (std::strcmp(name, "fsRemaining") == 0)
                to = &won.fsRemaining, bit = 32;
            if (bit == 0 || (seen & bit))
                continue;
            seen |= bit;
            if (to)
                to->assign(a.value());
            else
                won.b.emplace(a.value());
        }
    }
}

void SpinResponseVO::setWonLines(pugi::xml_node winLines) {
    linesOf(winLines, wonLines_);
}

void SpinResponseVO::clearResponses() {
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (!keptAcrossReplies(Field(i)))
            fields_[i].reset();
    wonLines_.clear();
}

SpinResponseVO::ResponseTexts SpinResponseVO::responseTexts(pugi::xml_node response) {
    ResponseTexts texts;
    texts.response = response;
    std::size_t place = 0;
    for (pugi::xml_attribute a = response.first_attribute(); a; a = a.next_attribute(), ++place) {
        const char* name = a.name();
        int field = -1;
        // The field this place had in the last reply is tried first.
        if (place < lastShape_.size()) {
            const int guess = lastShape_[place];
            field = guess >= 0 && nameIs(name, kNames[std::size_t(guess)]) ? guess : fieldOf(name);
            lastShape_[place] = std::int8_t(field);
        } else {
            field = fieldOf(name);
        }
        if (field >= 0)
            texts.fields[std::size_t(field)] = a.value();
        else if (texts.otherCount < texts.others.size())
            texts.others[texts.otherCount++] = a;
        else
            texts.moreOthers = true;
    }
    return texts;
}

void SpinResponseVO::readWonLines(pugi::xml_node winLines) {
    linesOf(winLines, nextLines_);
}

void SpinResponseVO::keepFields(const ResponseTexts& texts) {
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (const char* text = texts.fields[i])
            assign(Field(i), text);
        else if (!keptAcrossReplies(Field(i)))
            fields_[i].reset();
    }
    auto keepOther = [this](pugi::xml_attribute a) {
        const std::string_view name = a.name();
        if (auto it = additionalConfig_.find(name); it != additionalConfig_.end())
            it->second.assign(a.value());
        else
            additionalConfig_.emplace(name, a.value());
    };
    if (!texts.moreOthers) {
        for (std::size_t i = 0; i < texts.otherCount; ++i)
            keepOther(texts.others[i]);
    } else {
        for (pugi::xml_attribute a = texts.response.first_attribute(); a; a = a.next_attribute())
            if (fieldOf(a.name()) < 0)
                keepOther(a);
    }
    wonLines_.clear();
}

void SpinResponseVO::keepWonLines() {
    wonLines_.swap(nextLines_);
}

}  // namespace vuvizodizav::slots::intern::model::spin
