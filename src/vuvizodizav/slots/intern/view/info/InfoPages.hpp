#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/NumberFormatter.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/slots/intern/model/info/vo/InfoVO.hpp"

namespace platform::inject {
class Logger;
}
namespace vuvizodizav::slots::intern::model {
class SlotsUITextureAtlas;
}

// The paytable's pages: symbols with their pays for the current bet, and texts.
namespace vuvizodizav::slots::intern::view::info {

// Marks a paytable page.
class IInfoState {
  public:
    virtual ~IInfoState() = default;
};
// Marks a symbol block.
class IInfoSymbol {
  public:
    virtual ~IInfoSymbol() = default;
};
class IInfoSymbolPay {
  public:
    virtual ~IInfoSymbolPay() = default;
};

// A colour written as decimal or "0x" hex; black when it is not a number.
std::uint32_t colourOf(const std::string& text);

// The pay rows of a symbol: a label right-aligned against a 5 px gap and the amount after it,
// the lower rows larger.
class InfoSymbolPay : public platform::display::Sprite, public IInfoSymbolPay {
  public:
    InfoSymbolPay(unsigned count, const std::vector<model::info::vo::InfoSymbolPayVO>& pays,
                  double symbolHeight, std::int32_t multiplier, const std::string& creditsColor,
                  double fontSize = 20);

    // Below 10^5 the number itself; then K, M and B with at most two decimals; "" from 10^12
    // on or for a text that is no number.
    static std::string formatNumberAddSimbol(const std::string& number);
    static std::string formatNumberAddSimbol(double number);
    // Rounds half up to that many decimals; a negative count leaves the number as it is.
    static double trim(double number, double decimals);
    // Each row's size factor: the last row 0.9, each row above it 0.1 less, never below
    // kMinRowScale.
    static double rowScale(unsigned row, unsigned count);
    static constexpr double kMinRowScale = 0.1;

    const std::vector<std::shared_ptr<platform::display::TextField>>& labels() const {
        return labels_;
    }
    const std::vector<std::shared_ptr<platform::display::TextField>>& values() const {
        return values_;
    }

  private:
    std::vector<std::shared_ptr<platform::display::TextField>> labels_, values_;
};

// One symbol of a page: its picture, its pays (unless hidden) and its caption.
class InfoSymbol : public platform::display::Sprite, public IInfoSymbol {
  public:
    InfoSymbol(std::shared_ptr<const model::info::vo::InfoStateSymbolVO> vo,
               std::shared_ptr<platform::display::Image> image, std::int32_t multiplier,
               const std::string& creditsColor);
    const std::shared_ptr<InfoSymbolPay>& pays() const { return pays_; }
    const std::shared_ptr<platform::display::TextField>& caption() const { return caption_; }
    std::int32_t multiplier() const { return multiplier_; }

  protected:
    struct Look {
        float imageX;
        bool payWhenHidden;
        float payScale;
        bool besideOnly;
    };
    InfoSymbol(std::shared_ptr<const model::info::vo::InfoStateSymbolVO> vo,
               std::shared_ptr<platform::display::Image> image, std::int32_t multiplier,
               const std::string& creditsColor, const Look& look);

  private:
    void build(const Look& look);

    std::shared_ptr<const model::info::vo::InfoStateSymbolVO> vo_;
    std::shared_ptr<platform::display::Image> image_;
    std::int32_t multiplier_;
    std::string creditsColor_;
    std::shared_ptr<InfoSymbolPay> pays_;
    std::shared_ptr<platform::display::TextField> caption_;
};

// The tip's block: the picture at 0, its pays 1.5 times larger, always beside it.
class InfoSymbolTip : public InfoSymbol {
  public:
    InfoSymbolTip(std::shared_ptr<const model::info::vo::InfoStateSymbolVO> vo,
                  std::shared_ptr<platform::display::Image> image, std::int32_t multiplier,
                  const std::string& creditsColor);
};

// One page, built at once and drawn as one batch.
class InfoState : public platform::display::Sprite, public IInfoState {
  public:
    InfoState(const model::SlotsUITextureAtlas& atlas, const model::info::vo::InfoStateVO& vo,
              std::int32_t multiplier = 0,
              std::shared_ptr<platform::inject::Logger> logger = nullptr,
              const std::string& lineId = {});
    const std::vector<std::shared_ptr<InfoSymbol>>& symbols() const { return symbols_; }
    const std::vector<std::shared_ptr<platform::display::TextField>>& textFields() const {
        return textFields_;
    }

  private:
    std::vector<std::shared_ptr<InfoSymbol>> symbols_;
    std::vector<std::shared_ptr<platform::display::TextField>> textFields_;
};

}  // namespace vuvizodizav::slots::intern::view::info
