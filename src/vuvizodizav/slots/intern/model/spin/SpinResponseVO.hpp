#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

    // The field of that attribute name; none for a name the record has no field for.
    static std::optional<Field> fieldNamed(std::string_view name);

    const std::optional<std::string>& get(Field f) const { return fields_[std::size_t(f)]; }
    void set(Field f, std::optional<std::string> v) { fields_[std::size_t(f)] = std::move(v); }
    // The field to text, in the place of its last text.
    void assign(Field f, std::string_view text);
    // The field's text, "" when it is none.
    const std::string& text(Field f) const;

    // The reply's line elements, in order.
    const std::vector<WonLine>& wonLines() const { return wonLines_; }
    void setWonLines(pugi::xml_node winLines);

    // Attributes of the response the record has no field for; entries stay.
    std::map<std::string, std::string>& additionalConfig() { return additionalConfig_; }
    const std::map<std::string, std::string>& additionalConfig() const { return additionalConfig_; }

    // Every field to none except the bet settings, which keep the values of earlier replies.
    void clearResponses();
    // clearResponses(), then every attribute of response into its field, or into
    // additionalConfig() when the record has none for it.
    void readResponse(pugi::xml_node response);

  private:
    static bool keptAcrossReplies(Field f) {
        return f == Field::betsPerLine || f == Field::minBet || f == Field::maxBet;
    }

    std::array<std::optional<std::string>, kFieldCount> fields_;
    std::vector<WonLine> wonLines_;
    std::map<std::string, std::string> additionalConfig_;
};

}  // namespace vuvizodizav::slots::intern::model::spin
