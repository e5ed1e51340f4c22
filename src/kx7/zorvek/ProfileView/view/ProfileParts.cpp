/*
 * Supplies the building blocks that the cards and the view share: self-sizing texts, tap
 * detection, nine-piece backgrounds and small sprites that turn taps into signals. Button and
 * EditButton both get their taps through onTap. moveTextsInto lifts texts out of their cards into
 * one column, and can be run repeatedly because a field whose parent is already the column is left
 * alone. A missing picture raises ArgumentError for backgrounds and dividers, while Button and
 * EditButton do without.
 */
#include "kx7/zorvek/ProfileView/view/ProfileParts.hpp"

#include <cmath>

#include "platform/core/Errors.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Touch.hpp"

namespace kx7::zorvek::ProfileView::view {

namespace display = platform::display;

std::shared_ptr<display::TextField> cardText(const std::string& font, float size,
                                             std::uint32_t colour) {
    // The 1 by 1 size is just a start: with AutoSize::Both and no wrapping, the field grows with
    // its text.
    auto field = std::make_shared<display::TextField>(1.f, 1.f, "0", font, size, colour);
    field->setWordWrap(false);
    field->setHAlign(display::text::HAlign::Center);
    field->setAutoSize(display::text::AutoSize::Both);
    field->setTouchable(false);
    return field;
}

void onTap(display::DisplayObject& target, std::function<void()> fn) {
    target.addEventListener(
        display::DisplayEvents::TOUCH, [&target, fn = std::move(fn)](platform::core::Event& event) {
            auto* touches = dynamic_cast<display::TouchEvent*>(&event);
            if (!touches) {
                return;
            }
            const auto ended = touches->getTouches(&target, display::TouchPhase::ENDED);
            // With two fingers down and one lifting, there is one ended touch out of two, and fn
            // does not run.
            if (ended.size() == 1 && touches->getTouches(&target).size() == 1) {
                fn();
            }
        });
}

void moveTextsInto(const display::DisplayObject& card,
                   const std::vector<std::shared_ptr<display::DisplayObject>>& fields,
                   display::DisplayObjectContainer& column, float extraX, float extraY) {
    for (const auto& field : fields) {
        if (!field) {
            continue;
        }
        // A field without a parent is taken to be placed in the card's coordinates.
        const display::DisplayObject* from = field->parent() ? field->parent() : &card;
        if (from == &column) {
            continue;  // already moved; its place was taken from the card then
        }
        // The card must already hang in the same tree as the column. A card at (0, 215) with a
        // field at (185, 20) gives (185, 235); position alone is carried over, not the card's
        // scale.
        const display::Matrix2D m = from->getTransformationMatrix(&column);
        const display::Point at = m.transform({field->x(), field->y()});
        field->removeFromParent();
        field->setX(at.x + extraX);
        field->setY(at.y + extraY);
        column.addChild(field);
    }
}

std::shared_ptr<scale9image::Scale9Image> buttonBackground(const display::TextureAtlas& atlas,
                                                           const std::string& stem,
                                                           const std::string& id) {
    // Each call makes an image of its own, since one display object cannot fill several places of
    // the grid.
    const auto piece = [&](const char* suffix) {
        auto texture = atlas.getTexture(stem + suffix);
        if (!texture) {
            throw platform::core::ArgumentError("profile: the picture " + stem + suffix +
                                                " is missing");
        }
        auto image = std::make_shared<display::Image>(texture);
        image->setScale(0.5f);
        return image;
    };
    scale9image::Scale9Image::Pieces pieces = {
        piece("_topLeft.png"),    piece("_Middle.png"), piece("_topRight.png"),
        piece("_Middle.png"),     piece("_Middle.png"), piece("_Middle.png"),
        piece("_bottomLeft.png"), piece("_Middle.png"), piece("_bottomRight.png")};
    if (stem == "whiteButton") {
        // Counted row by row from the top left, these are the corners of the three by three grid.
        for (const std::size_t corner : {0u, 2u, 6u, 8u}) {
            pieces[corner]->setSmoothing(false);
        }
    }
    return std::make_shared<scale9image::Scale9Image>(std::move(pieces), id);
}

void Button::init(float width, float height, const std::string& fontName, float fontSize,
                  std::uint32_t fontColour, bool /*roundedCorners*/,
                  std::shared_ptr<scale9image::Scale9Image> scale9Bg,
                  std::shared_ptr<display::Image> bgImage) {
    // The nine-piece background wins when both are given; with neither, the button is just its
    // label.
    if (scale9Bg) {
        scale9Bg->setWidth(width);
        scale9Bg->setHeight(height);
        mBackground = scale9Bg;
    } else if (bgImage) {
        bgImage->setWidth(width);
        bgImage->setHeight(height);
        mBackground = bgImage;
    }
    if (mBackground) {
        addChild(mBackground);
    }
    mLabel =
        std::make_shared<display::TextField>(width, height, "", fontName, fontSize, fontColour);
    mLabel->setHAlign(display::text::HAlign::Center);
    mLabel->setVAlign(display::text::VAlign::Center);
    // Once in the column the label lies above the button, where a touchable one would take the
    // button's taps.
    mLabel->setTouchable(false);
    addChild(mLabel);
    // A repeated init must not add a second listener, or one tap would dispatch twice.
    if (!mListening) {
        mListening = true;
        onTap(*this, [this] {
            if (mEnabled) {
                tapped.dispatch();
            }
        });
    }
}

void Button::enableText(display::DisplayObjectContainer& container, float extraX, float extraY) {
    moveTextsInto(*this, {mLabel}, container, extraX, extraY);
}

void Button::setText(const std::string& text) {
    // Before init there is no label, and the text is dropped.
    if (mLabel) {
        mLabel->setText(text);
    }
}

void Button::enable() {
    mEnabled = true;
    setAlpha(1);
    setTouchable(true);
}

void Button::disable() {
    mEnabled = false;
    // Fades the button and its children; a label already moved to the column is no longer one of
    // them.
    setAlpha(0.5f);
    setTouchable(false);
}

void EditButton::init(std::shared_ptr<display::Image> editIcon) {
    if (editIcon) {
        addChild(editIcon);
    }
    onTap(*this, [this] { tapped.dispatch(); });
}

// Both sizes are ignored: the picture keeps its own size, and scaling is left to the caller.
void Divider::init(float /*width*/, float /*height*/, std::shared_ptr<display::Texture> bg) {
    if (!bg) {
        throw platform::core::ArgumentError("profile: a divider picture is missing");
    }
    mImage = std::make_shared<display::Image>(std::move(bg));
    addChild(mImage);
}

}  // namespace kx7::zorvek::ProfileView::view
