/*
 * Shows the bonus's messages on a panel over the reels, switching between a header with two
 * running counters and a single info line. WyrmelDisplay2D scales the background, builds the
 * MessagePanel from it and places it; setInitialValues and showMessage then drive the panel and do
 * nothing before init or after destroy. The panel keeps its own totals in counted_ and rewrites
 * the counter texts from them. An "end" message waits in a delayed call, which must be killed
 * before the view goes away.
 */
#include "vuvizodizav/slots/wyrmel/bonus/view/WyrmelDisplay2D.hpp"

#include "platform/display/TextField.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/signal/vo/ShowMessageVO.hpp"

namespace vuvizodizav::slots::wyrmel::bonus::view {

namespace text = platform::display::text;

MessagePanel::MessagePanel(std::shared_ptr<platform::display::DisplayObject> background)
    : background_(std::move(background)) {
    setName("messagePanel");
    // Without a background the panel still lays its texts out, on an assumed 300 x 80 area.
    const float w = background_ ? background_->width() : 300;
    const float h = background_ ? background_->height() : 80;
    // Placed by the background's centre.
    const float left = -w / 2, top = -h / 2;
    if (background_) {
        background_->setX(left);
        background_->setY(top);
        // Background and texts start hidden; the first message decides which of them appear.
        background_->setVisible(false);
        addChild(background_);
    }
    // Makes one hidden text field as wide as the panel. x and y count from the panel's top left
    // corner, not its centre, and since fields are added after the background they draw over it.
    auto field = [&](const std::string& s, float size, std::uint32_t colour, float height,
                     text::HAlign align, float x, float y) {
        auto f = std::make_shared<platform::display::TextField>(w, height, s, "bitmapFont", size,
                                                                colour);
        f->setHAlign(align);
        f->setVAlign(text::VAlign::Top);
        f->setAutoScale(true);
        f->setX(left + x);
        f->setY(top + y);
        f->setVisible(false);
        f->setTouchable(false);
        addChild(f);
        return f;
    };
    freeSpinsLabel_ = field("FREE\nSPINS", 12, 0xFFFFFF, h, text::HAlign::Left, 40, 15);
    // Positions follow the panel's width: at 300 this counter starts 90 from the left edge, the
    // multiplier's label at 135 and its counter at 225.
    freeSpinsCounter_ = field("0", 18, 0xFF0000, 300, text::HAlign::Left, w / 4 + 15, 15);
    multiplierLabel_ = field("MULTIPLIER", 12, 0xFFFFFF, h, text::HAlign::Left, w / 2 - 15, 20);
    multiplierCounter_ = field("1", 18, 0x00FF00, 300, text::HAlign::Left, 3 * w / 4, 15);
    info_ = field("", 10, 0xFFFFFF, h, text::HAlign::Center, 0, 15);
}

void MessagePanel::setVisibilityHeaderPanel(bool visible) {
    for (auto* f : {&freeSpinsLabel_, &freeSpinsCounter_, &multiplierLabel_, &multiplierCounter_})
        (*f)->setVisible(visible);
}

void MessagePanel::setVisibilityHeaderPanelBackground(bool visible) {
    // The background has its own switch because the info line needs it as well as the header.
    if (background_)
        background_->setVisible(visible);
}

void MessagePanel::setVisibilityInfo(bool visible) {
    info_->setVisible(visible);
}

void MessagePanel::addInfoText(const std::string& s) {
    info_->setText(s);
}

void MessagePanel::addFreeSpins(const std::string& value) {
    // The value is added to the running total and the text is written from that total, so the
    // counter shows the sum and not the last win.
    counted_.updateFreeSpins(value);
    freeSpinsCounter_->setText(std::to_string(counted_.freeSpins()));
}

void MessagePanel::addMultiplier(const std::string& value) {
    counted_.updateMultiplier(value);
    multiplierCounter_->setText(std::to_string(counted_.multiplier()));
}

bool MessagePanel::headerShown() const {
    // The four header fields are switched together, so one of them answers for all.
    return freeSpinsCounter_->visible();
}

bool MessagePanel::backgroundShown() const {
    return background_ && background_->visible();
}

WyrmelDisplay2D::~WyrmelDisplay2D() {
    // The delayed call holds a bare pointer to this view and must not fire once the view is gone.
    if (endMessage_)
        endMessage_->kill();
}

void WyrmelDisplay2D::init(pugi::xml_node uiBonusConfig,
                           std::shared_ptr<platform::display::DisplayObject> background) {
    // Scaling comes before the panel is built, because MessagePanel takes the background's width
    // and height to centre itself. A missing scaleBg reads as 0 and leaves the background's own
    // scale.
    const double scale = uiBonusConfig.attribute("scaleBg").as_double();
    if (background && scale != 0) {
        background->setScaleX(float(scale));
        background->setScaleY(float(scale));
    }
    panel_ = std::make_shared<MessagePanel>(std::move(background));
    panel_->setX(uiBonusConfig.attribute("x").as_float());
    panel_->setY(uiBonusConfig.attribute("y").as_float());
    panel_->setTouchable(false);
    panel_->setVisibilityHeaderPanel(false);
    panel_->setVisibilityInfo(false);
    content().addChild(panel_);
}

void WyrmelDisplay2D::setInitialValues(int freeSpins, int multiplier) {
    if (!panel_)
        return;
    panel_->addFreeSpins(std::to_string(freeSpins));
    // The multiplier's text starts at "1", so only the part above 1 is added: a multiplier of 3
    // passes on "2".
    panel_->addMultiplier(std::to_string(multiplier - 1));
}

void WyrmelDisplay2D::showMessage(const signal::vo::ShowMessageVO& message) {
    if (!panel_)
        return;
    // The type picks the layout: wins bring up the header, "tap" swaps it for the info line, and
    // an unknown type changes nothing.
    const std::string& type = message.type();
    if (type == "free" || type == "mult") {
        panel_->setVisibilityHeaderPanelBackground(true);
        panel_->setVisibilityHeaderPanel(true);
        panel_->setVisibilityInfo(false);
        if (type == "free")
            panel_->addFreeSpins(message.bonValue());
        else
            panel_->addMultiplier(message.bonValue());
    } else if (type == "tap") {
        panel_->setVisibilityHeaderPanelBackground(true);
        panel_->setVisibilityHeaderPanel(false);
        panel_->setVisibilityInfo(true);
        panel_->addInfoText(message.bonValue());
    } else if (type == "end") {
        // Only one closing message waits at a time; a newer one replaces it and starts the delay
        // over.
        if (endMessage_)
            endMessage_->kill();
        // The text is copied into the call, since the message may be gone when it fires. It then
        // comes back through showMessage as a "tap", leaving the last win's counters in view until
        // then.
        endMessage_ = platform::tween::delayedCall(
            platform::tween::Delay::seconds(1.5), [this, text = message.bonValue()] {
                showMessage(signal::vo::ShowMessageVO(true, text, "tap"));
            });
    }
}

void WyrmelDisplay2D::destroy() {
    if (endMessage_)
        endMessage_->kill();
    // After the first call panel_ is empty, so a repeated call ends here.
    if (!panel_)
        return;
    panel_->removeFromParent();
    panel_->dispose();
    panel_.reset();
}

}  // namespace vuvizodizav::slots::wyrmel::bonus::view
