#include "vuvizodizav/slots/intern/view/message/GameMessages.hpp"

#include <pugixml.hpp>

#include <cstdlib>
#include <string>
#include <string_view>

#include "vuvizodizav/mvc/Model.hpp"

namespace vuvizodizav::slots::intern::view::message {

namespace {

namespace text = platform::display::text;

float positive(const pugi::xml_node& layer, const char* attribute, float otherwise) {
    const double v = mvc::Model::readNumber(layer.attribute(attribute).value());
    return v > 0 ? float(v) : otherwise;
}

// "0xRRGGBB" or decimal; the first colour of a list.
std::uint32_t firstColour(std::string_view list) {
    const std::string first(list.substr(0, list.find(',')));
    if (first.empty())
        return 0xFFFFFF;
    return std::uint32_t(std::strtoul(first.c_str(), nullptr, 0));
}

bool flag(const pugi::xml_node& layer, const char* attribute) {
    return std::string_view(layer.attribute(attribute).value()) == "true";
}

}  // namespace

GameSuggestionMessage::GameSuggestionMessage()
    : text_(std::make_shared<platform::display::TextField>(kWidth, kHeight, "", "bitmapFont", 28.f,
                                                           0xFFFFFF)) {
    text_->setHAlign(text::HAlign::Center);
    text_->setVAlign(text::VAlign::Center);
    text_->setTouchable(false);
    setTouchable(false);
    addChild(text_);
}

GameStateMessage::GameStateMessage(const pugi::xml_node& layer) {
    const std::string font = layer.attribute("font").value();
    text_ = std::make_shared<platform::display::TextField>(
        positive(layer, "width", 400), positive(layer, "height", 40), "",
        font.empty() ? "bitmapFont" : font, positive(layer, "size", 20),
        firstColour(layer.attribute("color").value()));
    text_->setBold(flag(layer, "bold"));
    text_->setAutoScale(flag(layer, "autoScale"));
    const std::string_view h = layer.attribute("hAlign").value();
    text_->setHAlign(h == "left"    ? text::HAlign::Left
                     : h == "right" ? text::HAlign::Right
                                    : text::HAlign::Center);
    const std::string_view v = layer.attribute("vAlign").value();
    text_->setVAlign(v == "top"      ? text::VAlign::Top
                     : v == "bottom" ? text::VAlign::Bottom
                                     : text::VAlign::Center);
    setTouchable(false);
    addChild(text_);
}

}  // namespace vuvizodizav::slots::intern::view::message
