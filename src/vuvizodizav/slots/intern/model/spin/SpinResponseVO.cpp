#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"

#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/core/Xml.hpp"

namespace vuvizodizav::slots::intern::model::spin {

// A reply is read into the record on every spin: the functions that do it are marked hot, so
// that their code lies together.

namespace {

// Each ended by a NUL, as the literals are.
constexpr std::array<std::string_view, SpinResponseVO::kFieldCount> kNames = {
    "bonLevel",   "subGame",    "bonValue",   "bonWin",      "baseWin",     "bonCurrWin", "tWin",
    "tBet",       "stops",      "extraStops", "fsRemaining", "gameState",   "bonSelItm",  "bonMult",
    "pendingAct", "bonMultNum", "credits",    "bonObject",   "betsPerLine", "minBet",     "maxBet",
};

// The fields a reply without them empties, one bit each.
constexpr std::uint32_t kClearedFields = [] {
    std::uint32_t fields = 0;
    for (std::size_t i = 0; i < SpinResponseVO::kFieldCount; ++i)
        if (!SpinResponseVO::keptAcrossReplies(SpinResponseVO::Field(i)))
            fields |= std::uint32_t(1) << i;
    return fields;
}();

// The lower-case letters field names start with, one bit each.
constexpr std::uint32_t kFirstLetters = [] {
    std::uint32_t letters = 0;
    for (std::string_view name : kNames)
        letters |= std::uint32_t(1) << (name[0] - 'a');
    return letters;
}();

// The field of an attribute name as the document holds it, ended by a NUL; -1 for none. Asked
// only where the last reply held no field at that place, so a scan does, after a look at the
// first letter: a name no field starts with is told at once.
[[gnu::hot]] int fieldOf(const char* name) {
    const unsigned letter = unsigned(static_cast<unsigned char>(name[0])) - 'a';
    if (letter >= 26 || !((kFirstLetters >> letter) & 1u))
        return -1;
    for (std::size_t f = 0; f < kNames.size(); ++f) {
        if (platform::core::Xml::nameIs(name, kNames[f]))
            return int(f);
    }
    return -1;
}

}  // namespace

const std::string& SpinResponseVO::text(Field f) const {
    static const std::string kEmpty;
    const auto& v = fields_[std::size_t(f)];
    return v ? *v : kEmpty;
}

[[gnu::hot]] void SpinResponseVO::assign(Field f, const char* text) {
    auto& v = fields_[std::size_t(f)];
    if (v)
        platform::core::Xml::copyText(*v, text);
    else
        v.emplace(text);
}

[[gnu::hot]] void SpinResponseVO::linesOf(pugi::xml_node winLines, std::vector<WonLine>& into) {
    // The lines already in the list are read into: their texts keep their room.
    std::size_t count = 0;
    for (pugi::xml_node line = winLines.child("line"); line; line = line.next_sibling("line")) {
        WonLine& won = count < into.size() ? into[count] : into.emplace_back();
        ++count;
        // The first of a repeated attribute counts, as for the checks of the reply.
        unsigned seen = 0;
        for (pugi::xml_attribute a = line.first_attribute();; a = a.next_attribute()) {
            const char* name = a.name();
            if (name[0] == '\0')
                break;  // past the last (see the response's loop)
            const bool single = name[1] == '\0';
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
            else if (platform::core::Xml::nameIsLiteral(name, "fsRemaining"))
                to = &won.fsRemaining, bit = 32;
            if (bit == 0 || (seen & bit))
                continue;
            seen |= bit;
            if (!to && !won.b)
                won.b.emplace();
            platform::core::Xml::copyText(to ? *to : *won.b, a.value());
        }
        // What the line lacks is empty, b none. A line mostly has all.
        if (seen != 63u) [[unlikely]] {
            for (auto [text, bit] : {std::pair{&won.l, 1u},
                                     {&won.p, 2u},
                                     {&won.w, 4u},
                                     {&won.m, 8u},
                                     {&won.fsRemaining, 32u}})
                if (!(seen & bit))
                    text->clear();
            if (!(seen & 16))
                won.b.reset();
        }
    }
    into.erase(into.begin() + std::ptrdiff_t(count), into.end());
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

[[gnu::hot]] void SpinResponseVO::responseTexts(pugi::xml_node response, ResponseTexts& texts) {
    texts.response = response;
    std::size_t place = 0;
    // The end is told by the name: past the last attribute it is "", and a parsed attribute's
    // is never empty. A call less per attribute than asking the attribute.
    for (pugi::xml_attribute a = response.first_attribute();; a = a.next_attribute(), ++place) {
        const char* name = a.name();
        if (name[0] == '\0')
            break;
        int field = -1;
        // The field this place had in the last reply is tried first; as it mostly matches,
        // strcmp tells it quicker than a loop.
        if (place < lastShape_.size()) {
            const int guess = lastShape_[place];
            field = guess >= 0 && std::strcmp(name, kNames[std::size_t(guess)].data()) == 0
                        ? guess
                        : fieldOf(name);
            lastShape_[place] = std::int8_t(field);
        } else {
            field = fieldOf(name);
        }
        if (field >= 0)
            texts.set(Field(field), a.value());
        else if (texts.otherCount < texts.others.size())
            texts.others[texts.otherCount++] = {name, a.value()};
        else
            texts.moreOthers = true;
    }
}

[[gnu::hot]] void SpinResponseVO::readWonLines(pugi::xml_node winLines) {
    linesOf(winLines, nextLines_);
}

[[gnu::hot]] void SpinResponseVO::keepFields(const ResponseTexts& texts) {
    // By the bits of the fields: the reply's texts, then none for the fields it lacks (but
    // the ones kept across replies).
    for (std::uint32_t bits = texts.present; bits != 0; bits &= bits - 1) {
        const auto i = std::size_t(std::countr_zero(bits));
        assign(Field(i), texts.fields[i]);
    }
    for (std::uint32_t bits = ~texts.present & kClearedFields; bits != 0; bits &= bits - 1)
        fields_[std::size_t(std::countr_zero(bits))].reset();
    auto keepOther = [this](std::string_view name, const char* value) {
        if (auto it = additionalConfig_.find(name); it != additionalConfig_.end())
            platform::core::Xml::copyText(it->second, value);
        else
            additionalConfig_.emplace(name, value);
    };
    if (!texts.moreOthers) {
        for (std::size_t i = 0; i < texts.otherCount; ++i)
            keepOther(texts.others[i].first, texts.others[i].second);
    } else {
        for (pugi::xml_attribute a = texts.response.first_attribute(); a; a = a.next_attribute())
            if (fieldOf(a.name()) < 0)
                keepOther(a.name(), a.value());
    }
    // The record's lines are emptied by setting them aside, for the next reply to read into.
    oldLines_.clear();
    wonLines_.swap(oldLines_);
}

[[gnu::hot]] void SpinResponseVO::keepWonLines() {
    wonLines_.swap(nextLines_);
    nextLines_.swap(oldLines_);
}

}  // namespace vuvizodizav::slots::intern::model::spin
