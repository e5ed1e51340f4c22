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
// carried it), the balance text and the won lines.
class SpinResponseVO {
  public:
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
    // The field's text, "" when it is none.
    const std::string& text(Field f) const;

    // Copies of the reply's line elements, in order.
    const std::vector<pugi::xml_node>& wonLines() const { return wonLines_; }
    void setWonLines(pugi::xml_node winLines);

    // Attributes of the response the record has no field for; entries stay.
    std::map<std::string, std::string>& additionalConfig() { return additionalConfig_; }
    const std::map<std::string, std::string>& additionalConfig() const { return additionalConfig_; }

    // Every field to none except the bet settings, which keep the values of earlier replies.
    void clearResponses();

  private:
    std::array<std::optional<std::string>, kFieldCount> fields_;
    std::shared_ptr<pugi::xml_document> lines_;
    std::vector<pugi::xml_node> wonLines_;
    std::map<std::string, std::string> additionalConfig_;
};

}  // namespace vuvizodizav::slots::intern::model::spin
