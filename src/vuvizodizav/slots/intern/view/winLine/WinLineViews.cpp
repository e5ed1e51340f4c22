#include "vuvizodizav/slots/intern/view/winLine/WinLineViews.hpp"

#include <algorithm>

namespace vuvizodizav::slots::intern::view::winLine {

WinLineCredits::WinLineCredits(std::shared_ptr<platform::display::Image> left,
                               std::shared_ptr<platform::display::Image> middle,
                               std::shared_ptr<platform::display::Image> right,
                               platform::display::Point offset, std::int32_t fontSize,
                               std::string fontName, std::int32_t showOn)
    : offset_(offset), showOn_(showOn) {
    setName("winLineCredits");
    setTouchable(false);
    float x = 0, height = 0;
    for (auto* piece : {&left, &middle, &right}) {
        if (!*piece)
            continue;
        (*piece)->setX(x);
        x += (*piece)->width();
        height = std::max(height, (*piece)->height());
        addChild(*piece);
    }
    text_ = std::make_shared<platform::display::TextField>(
        std::max(x, 1.f), std::max(height, 1.f), "", std::move(fontName),
        float(fontSize > 0 ? fontSize : 20), 0xFFFFFF);
    text_->setHAlign(platform::display::text::HAlign::Center);
    text_->setVAlign(platform::display::text::VAlign::Center);
    addChild(text_);
    // Shown with a won line only.
    setVisible(false);
}

}  // namespace vuvizodizav::slots::intern::view::winLine
