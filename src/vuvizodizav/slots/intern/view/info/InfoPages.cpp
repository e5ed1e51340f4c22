/*
 * Turns paytable data into display objects: an InfoState page holds InfoSymbol blocks and text
 * fields, and a block holds its picture, its pay rows and a caption. Everything is built in the
 * constructors, with the multiplier passed down from the page to the rows and worked into the
 * amounts as text. A later change of bet therefore needs new objects. Blocks and pages are
 * flattened at the end of their construction, once their children are in place. InfoSymbolTip
 * reuses the block with another Look.
 */
#include "vuvizodizav/slots/intern/view/info/InfoPages.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/display/Quad.hpp"
#include "platform/inject/Logger.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"

namespace vuvizodizav::slots::intern::view::info {

namespace {

namespace text = platform::display::text;
using platform::display::TextField;
namespace vo = model::info::vo;

constexpr std::uint32_t kWhite = 0xFFFFFF;

std::int32_t whole(const std::string& t) {
    return model::credits::CreditModel::toInt32(mvc::Model::readNumber(t));
}

// The 10 by 10 box is a start size; auto-sizing fits it to the text, so width() and height() then
// measure the text itself, which the row layout relies on.
std::shared_ptr<TextField> fitted(const std::string& content, float size, std::uint32_t colour) {
    auto field = std::make_shared<TextField>(10.f, 10.f, content, "bitmapFont", size, colour);
    field->setAutoSize(text::AutoSize::Both);
    field->setTouchable(false);
    return field;
}

// Any other text, the empty one included, centres.
text::HAlign hAlignOf(const std::string& v) {
    return v == "left"    ? text::HAlign::Left
           : v == "right" ? text::HAlign::Right
                          : text::HAlign::Center;
}
text::VAlign vAlignOf(const std::string& v) {
    return v == "top"      ? text::VAlign::Top
           : v == "bottom" ? text::VAlign::Bottom
                           : text::VAlign::Center;
}

// The amounts' "de_DE" form, at most two decimals.
const platform::core::NumberFormatter& payFormatter() {
    static const platform::core::NumberFormatter f("de_DE");
    return f;
}

}  // namespace

std::uint32_t colourOf(const std::string& t) {
    // "0xFF8800" and "16746496" give the same colour. A bare "0x" is too short for the hex branch
    // and reads as decimal "0" with a stray x, so it ends black.
    const bool hex = t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
    const char* begin = t.c_str() + (hex ? 2 : 0);
    char* end = nullptr;
    const unsigned long v = std::strtoul(begin, &end, hex ? 16 : 10);
    // The whole text has to be consumed: "#FF0000" or "255px" gives black rather than a partial
    // value.
    if (end == begin || *end != '\0')
        return 0x000000;
    return std::uint32_t(v) & 0xFFFFFF;
}

double InfoSymbolPay::trim(double number, double decimals) {
    if (decimals < 0)
        return number;
    const double unit = std::pow(10.0, decimals);
    // 12.346 with 2 decimals: 1234.6 + 0.5 is cut to 1235, giving 12.35. A negative half goes up
    // as well, -2.5 with 0 decimals to -2.
    return std::floor(number * unit + 0.5) / unit;
}

std::string InfoSymbolPay::formatNumberAddSimbol(const std::string& number) {
    return formatNumberAddSimbol(mvc::Model::readNumber(number));
}

std::string InfoSymbolPay::formatNumberAddSimbol(double v) {
    if (std::isnan(v))
        return {};
    // The unit is picked from the unrounded amount: 99999 stays as it is, while 123456 becomes
    // 123.456, is rounded to 123.46 and takes K. Negative amounts of any size leave here
    // unshortened.
    if (v < 1e5)
        return payFormatter().formatNumber(v);
    if (v < 1e6)
        return payFormatter().formatNumber(trim(v / 1e3, 2)) + "K";
    if (v < 1e9)
        return payFormatter().formatNumber(trim(v / 1e6, 2)) + "M";
    if (v < 1e12)
        return payFormatter().formatNumber(trim(v / 1e9, 2)) + "B";
    return {};
}

// Three rows get 0.7, 0.8 and 0.9; with twelve, the first would get -0.2 and is raised to 0.1.
double InfoSymbolPay::rowScale(unsigned row, unsigned count) {
    // Ten or more rows would reach 0 and below: the top rows stay readable instead.
    return std::max(kMinRowScale, 1.0 - double(count - row) * 0.1);
}

InfoSymbolPay::InfoSymbolPay(unsigned count, const std::vector<vo::InfoSymbolPayVO>& pays,
                             double symbolHeight, std::int32_t multiplier,
                             const std::string& creditsColor, double /*fontSize*/) {
    const double top = std::floor(symbolHeight * 0.25);
    const unsigned n = std::min<unsigned>(count, unsigned(pays.size()));
    const std::uint32_t valueColour = creditsColor.empty() ? kWhite : colourOf(creditsColor);
    double below = top;
    for (unsigned i = 0; i < n; ++i) {
        const vo::InfoSymbolPayVO& pay = pays[i];
        const float size = float(whole(pay.tfSize));
        auto label = fitted(pay.label, size, kWhite);
        const float w = std::floor(label->width());
        // The pivot at the right edge makes the label shrink towards the amount, so scaling does
        // not widen the 5 px gap. Each row measures from its own label's width.
        label->setPivotX(label->width());
        label->setX(w);
        const double amount = mvc::Model::readNumber(pay.value) * multiplier;
        auto value = fitted(formatNumberAddSimbol(amount), size, valueColour);
        value->setX(w + 5);
        // Rows advance by the unscaled height, and the outer rows move inwards by half the height
        // lost to scaling. With a symbol 80 high and three labels of 20, the rows start at 20, 40
        // and 60; the first, scaled to 14, moves down 3 to 23, and the last, scaled to 18, moves
        // up 1 to 59. A single row counts as the first.
        const float before = label->height();
        float y = float(below);
        below += before;
        const float f = float(rowScale(i, n));
        label->setScale(f);
        value->setScale(f);
        const float d = (before - label->height()) / 2;
        if (i == 0)
            y += d;
        else if (i + 1 == n)
            y -= d;
        label->setY(y);
        value->setY(y);
        addChild(label);
        addChild(value);
        labels_.push_back(label);
        values_.push_back(value);
    }
}

InfoSymbol::InfoSymbol(std::shared_ptr<const vo::InfoStateSymbolVO> vo,
                       std::shared_ptr<platform::display::Image> image, std::int32_t multiplier,
                       const std::string& creditsColor)
    : InfoSymbol(std::move(vo), std::move(image), multiplier, creditsColor,
                 Look{15, false, 1, false}) {}

InfoSymbol::InfoSymbol(std::shared_ptr<const vo::InfoStateSymbolVO> vo,
                       std::shared_ptr<platform::display::Image> image, std::int32_t multiplier,
                       const std::string& creditsColor, const Look& look)
    : vo_(std::move(vo)),
      image_(std::move(image)),
      multiplier_(multiplier),
      creditsColor_(creditsColor) {
    build(look);
}

void InfoSymbol::build(const Look& look) {
    float imageW = 0, imageH = 0;
    // The size is read after scaling. Without a picture it stays 0 by 0, and the pays and caption
    // are laid out against that empty box.
    if (image_) {
        image_->setScale(float(vo_->scale));
        image_->setX(look.imageX);
        image_->setY(0);
        addChild(image_);
        imageW = image_->width();
        imageH = image_->height();
    }
    // The tip's Look shows the pays even for a symbol whose page hides them.
    if (!vo_->symbolPays.empty() && (look.payWhenHidden || !vo_->hidePayTable)) {
        pays_ = std::make_shared<InfoSymbolPay>(unsigned(vo_->symbolPays.size()), vo_->symbolPays,
                                                imageH, multiplier_, creditsColor_);
        pays_->setScale(look.payScale);
        if (look.besideOnly) {
            pays_->setX(imageW - 10);
            pays_->setY(-22);
        } else if (vo_->symbolPaysPosition) {
            pays_->setX(float(vo_->symbolPaysPosition->x));
            pays_->setY(float(vo_->symbolPaysPosition->y));
        } else {
            // Beside the picture and centred on its height: pays 60 high next to a picture of 100
            // start at 20, and pays of 130 start at -15.
            pays_->setX(imageW);
            pays_->setY(std::floor((imageH - pays_->height()) / 2));
        }
        addChild(pays_);
    }
    // width() is taken after the pays have joined, so the caption spans picture and pays together.
    // The minimum of 1 keeps a usable box for a block with nothing else in it.
    if (!vo_->text.empty()) {
        caption_ = std::make_shared<TextField>(std::max(1.f, width()), 60.f, vo_->text,
                                               "bitmapFont", 20.f, kWhite);
        caption_->setHAlign(text::HAlign::Center);
        caption_->setVAlign(text::VAlign::Top);
        caption_->setAutoScale(true);
        caption_->setTouchable(false);
        caption_->setX(0);
        caption_->setY(imageH);
        addChild(caption_);
    }
    setX(float(vo_->position.x));
    setY(float(vo_->position.y));
    flatten();
}

InfoSymbolTip::InfoSymbolTip(std::shared_ptr<const vo::InfoStateSymbolVO> vo,
                             std::shared_ptr<platform::display::Image> image,
                             std::int32_t multiplier, const std::string& creditsColor)
    : InfoSymbol(std::move(vo), std::move(image), multiplier, creditsColor,
                 Look{0, true, 1.5f, true}) {}

InfoState::InfoState(const model::SlotsUITextureAtlas& atlas, const vo::InfoStateVO& state,
                     std::int32_t multiplier, std::shared_ptr<platform::inject::Logger> logger,
                     const std::string& lineId) {
    for (const auto& symbol : state.stateSymbols) {
        auto image = atlas.getImage(symbol->id + "0000");
        if (!image) {
            if (logger)
                logger->error("UI texture atlas is missing the symbol " + symbol->id + "\n" +
                              "  correct Name should be: " + symbol->id + "0000");
            // Nothing to draw it with: the page goes on without it.
            continue;
        }
        const std::int32_t m =
            symbol->multiplier == "linesMult" ? whole(lineId) * multiplier : multiplier;
        auto block = std::make_shared<InfoSymbol>(symbol, image, m, state.creditsColor);
        // Symbols without an image are not in symbols_, so its indexes can differ from those of
        // stateSymbols.
        addChild(block);
        symbols_.push_back(block);
    }
    for (const vo::InfoStateTextFieldVO& t : state.stateTextFields) {
        auto field = std::make_shared<TextField>(float(t.width), float(t.height), t.text,
                                                 "bitmapFont", float(t.fontSize), kWhite, t.bold);
        field->setHAlign(hAlignOf(t.hAlign));
        field->setVAlign(vAlignOf(t.vAlign));
        field->setAutoScale(t.autoscale);
        field->setTouchable(false);
        field->setX(float(t.position.x));
        field->setY(float(t.position.y));
        if (t.border) {
            // A one-pixel frame around the text's box.
            const float x = field->x(), y = field->y(), w = float(t.width), h = float(t.height);
            // A box of 100 by 30 at (10, 20) gets its lower line at y 49 and its right one at x
            // 109, both inside the box. The lines join before the field, so the text is drawn over
            // them.
            for (auto [qx, qy, qw, qh] :
                 {std::array<float, 4>{x, y, w, 1}, std::array<float, 4>{x, y + h - 1, w, 1},
                  std::array<float, 4>{x, y, 1, h}, std::array<float, 4>{x + w - 1, y, 1, h}}) {
                auto line = std::make_shared<platform::display::Quad>(qw, qh, kWhite);
                line->setX(qx);
                line->setY(qy);
                line->setTouchable(false);
                addChild(line);
            }
        }
        addChild(field);
        textFields_.push_back(field);
    }
    flatten();
}

}  // namespace vuvizodizav::slots::intern::view::info
