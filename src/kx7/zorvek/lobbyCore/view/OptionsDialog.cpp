/*
 * Lays out a question panel with two answers and an optional close picture, and turns taps on them
 * into signals. Tappable pieces carry a name, and a single touch handler on the dialog picks the
 * signal from the name of the piece that was hit. Each time the dialog joins the stage, an
 * invisible layer is fitted behind the panel so that a tap beside it closes too.
 */
#include "kx7/zorvek/lobbyCore/view/OptionsDialog.hpp"

#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Stage.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;

// The answer object and both signals exist from construction, before init builds any child.
OptionsDialog::OptionsDialog()
    : mOptions(std::make_shared<model::vo::OptionsVO>("OptioDialog", false)),
      mOptionsSelected(
          std::make_shared<platform::signals::Signal<std::shared_ptr<model::vo::OptionsVO>>>()),
      mClose(std::make_shared<platform::signals::Signal<>>()) {}

std::shared_ptr<display::TextField> OptionsDialog::addAnswer(const std::string& text,
                                                             const std::string& font, bool right,
                                                             const std::string& name) {
    auto label = std::make_shared<display::TextField>(10, 10, text, font, 16, 0xFFFFFF);
    label->setAutoSize(display::text::AutoSize::Both);
    // The label lies over its target, so it must let touches through: the handler knows the
    // target's name, not the label's.
    label->setTouchable(false);
    // Centred in its half of the panel, in whole units.
    const int half = int(mWidth / 2);
    // With a panel 301 wide and a label 40 wide, half is 150: the left label goes to (150 - 40) /
    // 2 = 55, the right one to (150 + 301 - 40) / 2 = 205.5, cut to 205.
    label->setX(float(int(((right ? half + mWidth : half) - label->width()) / 2)));
    label->setY(0.75f * mHeight);
    auto target = std::make_shared<display::Quad>(0.2f * mWidth, 0.2f * mHeight, 0xFFFFFF);
    target->setAlpha(0.7f);
    target->setName(name);
    target->setX(label->x() + (label->width() - target->width()) / 2);
    target->setY(label->y() + (label->height() - target->height()) / 2);
    addChild(target);
    addChild(label);
    return label;
}

void OptionsDialog::init(float width, float height, std::shared_ptr<display::Image> closeImage,
                         const std::string& question, const std::string& firstAnswer,
                         const std::string& secondAnswer,
                         std::shared_ptr<scale9image::Scale9Image> background,
                         const std::string& fontName) {
    mWidth = width;
    mHeight = height;
    // The background is optional; it goes in first so that the answers, question and close picture
    // draw over it.
    if ((mBackground = std::move(background))) {
        mBackground->setWidth(width);
        mBackground->setHeight(height);
        addChild(mBackground);
    }
    mFirst = addAnswer(firstAnswer, fontName, false, kYes);
    mSecond = addAnswer(secondAnswer, fontName, true, kNo);
    mQuestion =
        std::make_shared<display::TextField>(width - 5, 10, question, fontName, 20, 0xFFFFFF);
    mQuestion->setAutoSize(display::text::AutoSize::Vertical);
    mQuestion->setHAlign(display::text::HAlign::Center);
    mQuestion->setWordWrap(true);
    mQuestion->setX((width - mQuestion->width()) / 2);
    mQuestion->setY(0.25f * height);
    addChild(mQuestion);
    if ((mCloseImage = std::move(closeImage))) {
        mCloseImage->setName(kClose);
        mCloseImage->setX(width - mCloseImage->width() - 6);
        mCloseImage->setY(5);
        addChild(mCloseImage);
        // A flat target over the picture, so its transparent corners still take the tap.
        auto target = std::make_shared<display::Quad>(mCloseImage->width(), mCloseImage->height());
        target->setAlpha(0);
        // The picture and its target share one name, so a hit on either closes the dialog.
        target->setName(kClose);
        target->setX(mCloseImage->x());
        target->setY(mCloseImage->y());
        addChild(target);
    }
    addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
        if (auto* touches = dynamic_cast<display::TouchEvent*>(&event)) {
            onTouch(*touches);
        }
    });
    addEventListener(display::DisplayEvents::ADDED_TO_STAGE,
                     [this](platform::core::Event&) { onAddedToStage(); });
    // A dialog already on the stage gets no added event for this showing, so the layer is fitted
    // directly.
    if (stage()) {
        onAddedToStage();
    }
}

void OptionsDialog::onAddedToStage() {
    const display::Stage* top = stage();
    if (!top) {
        return;
    }
    // One layer for every showing, sized to the stage of this one.
    if (!mOutside) {
        mOutside = std::make_shared<display::Quad>(top->stageWidth(), top->stageHeight());
        mOutside->setAlpha(0);
        mOutside->setName(kOutside);
    } else {
        mOutside->setSize(top->stageWidth(), top->stageHeight());
    }
    // Cancels the dialog's own offset: at (100, 50) the layer sits at (-100, -50), which is the
    // parent's origin. The position is read only here, so set it before adding the dialog to the
    // stage.
    mOutside->setX(-x());
    mOutside->setY(-y());
    if (mOutside->parent() != this) {
        // At index 0 the layer is beneath everything else and gets only the taps that the panel's
        // pieces leave.
        addChildAt(mOutside, 0);
    }
}

void OptionsDialog::onTouch(display::TouchEvent& event) {
    if (event.touches().empty()) {
        return;
    }
    const display::Touch& touch = event.touches().front();
    if (touch.phase != display::TouchPhase::ENDED) {
        return;
    }
    const auto target = touch.target.lock();
    if (!target) {
        return;
    }
    // A listener may take the dialog off the display tree and drop the last hold on it.
    const auto self = shared_from_this();
    // A copy of the name, compared before any signal goes out; a target with another name is
    // ignored.
    const std::string name = target->name();
    if (name == kYes || name == kNo) {
        // The same object goes out with every answer, so a listener that keeps it sees the next
        // choice overwrite this one.
        mOptions->setSelected(name == kYes);
        mOptionsSelected->dispatch(mOptions);
    } else if (name == kClose || name == kOutside) {
        mClose->dispatch();
    }
}

}  // namespace kx7::zorvek::lobbyCore::view
