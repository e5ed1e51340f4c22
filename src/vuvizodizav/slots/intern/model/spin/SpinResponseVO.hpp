#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace vuvizodizav::slots::intern::model::spin {

// The last good play reply: every attribute of its response as text (none until a reply
// carried it), the balance text and the won lines. A reply is read into the texts kept from the
// last one, so that a run of replies of the same shape allocates nothing for them.
class SpinResponseVO {
  public:
    // One won line as the reply gives it; b is none when the line has no such attribute.
    struct WonLine {
        WonLine() {}  // not value-initialised: its members construct themselves
        std::string l, p, w, m;
        std::optional<std::string> b;
        std::string fsRemaining;
    };

    // The record's fields, in their order.
    enum class Field {
        bonLevel,
        subGame,
        bonValue,
        bonWin,
        baseWin,
        bonCurrWin,
        tWin,
        tBet,
        stops,
        extraStops,
        fsRemaining,
        gameState,
        bonSelItm,
        bonMult,
        pendingAct,
        bonMultNum,
        credits,
        bonObject,
        betsPerLine,
        minBet,
        maxBet,
    };
    static constexpr std::size_t kFieldCount = std::size_t(Field::maxBet) + 1;

    const std::optional<std::string>& get(Field f) const { return fields_[std::size_t(f)]; }
    void set(Field f, std::optional<std::string> v) { fields_[std::size_t(f)] = std::move(v); }
    // The field to a text as the document holds it, in the place of its last text.
    void assign(Field f, const char* text);
    // The field's text, "" when it is none.
    const std::string& text(Field f) const;

    // The reply's line elements, in order.
    const std::vector<WonLine>& wonLines() const { return wonLines_; }
    // The line children of winLines become the won lines.
    void setWonLines(pugi::xml_node winLines);

    // Attributes of the response the record has no field for; entries stay.
    using Config = std::map<std::string, std::string, std::less<>>;
    Config& additionalConfig() { return additionalConfig_; }
    const Config& additionalConfig() const { return additionalConfig_; }

    // Every field to none except the bet settings, which keep the values of earlier replies.
    void clearResponses();

    // A reply is read in two steps, so that one the game cannot show changes nothing. First
    // its response's texts are found where the document holds them (ResponseTexts) and its won
    // lines are read into a spare list; the reply's checks look at both. keepFields() and
    // keepWonLines() then make them the record's. The lists take turns and keep their lines,
    // so a reply of the shape of the one before last is read over that one's texts.
    struct ResponseTexts {
        pugi::xml_node response;
        // The last text of each name, set where `present` has the field's bit: a reply does
        // not clear the whole list first.
        std::array<const char*, kFieldCount> fields;
        std::uint32_t present = 0;
        // Attributes the record has no field for, name and text: the first few, and whether
        // there are more.
        std::array<std::pair<const char*, const char*>, 4> others;
        std::size_t otherCount = 0;
        bool moreOthers = false;
        // Null when the response has no such attribute.
        const char* text(Field f) const {
            return (present >> unsigned(f)) & 1u ? fields[std::size_t(f)] : nullptr;
        }
        void set(Field f, const char* text) {
            fields[std::size_t(f)] = text;
            present |= 1u << unsigned(f);
        }
    };
    static_assert(kFieldCount <= 32, "a field's bit in ResponseTexts::present");
    // The response's texts into texts, which are empty. A server sends its replies in one
    // shape: the record remembers the field of each place.
    void responseTexts(pugi::xml_node response, ResponseTexts& texts);
    void readWonLines(pugi::xml_node winLines);
    const std::vector<WonLine>& nextWonLines() const { return nextLines_; }
    // clearResponses(), then every attribute of the response into its field, or into
    // additionalConfig() when the record has none for it. The texts' document must still be.
    void keepFields(const ResponseTexts& texts);
    // The read won lines become the record's.
    void keepWonLines();

    // The bet settings, which a reply without them leaves as they were.
    static constexpr bool keptAcrossReplies(Field f) {
        return f == Field::betsPerLine || f == Field::minBet || f == Field::maxBet;
    }

  private:
    static void linesOf(pugi::xml_node winLines, std::vector<WonLine>& into);

    std::array<std::optional<std::string>, kFieldCount> fields_;
    std::vector<WonLine> wonLines_;
    Config additionalConfig_;
    std::vector<WonLine> nextLines_;
    std::vector<WonLine> oldLines_;  // the record's last lines, until the next are kept
    std::array<std::int8_t, 32> lastShape_ = filledShape();

    static constexpr std::array<std::int8_t, 32> filledShape() {
        std::array<std::int8_t, 32> shape{};
        shape.fill(-1);
        return shape;
    }
};

}  // namespace vuvizodizav::slots::intern::model::spin
