/*
 * Builds a two-state button from two backgrounds and one text, and supplies the label, text
 * lookup, touch and fly-in helpers that go with it. Both backgrounds exist all the time at one
 * shared place, and a state change only swaps their visibility, which the touch test relies on to
 * ignore the hidden one. Lay labels out before startFlyIn, since it takes the flight's length from
 * their current x.
 */
#include "kx7/zorvek/lobbyCore/view/SettingsSwitch.hpp"

#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/Image.hpp"

namespace kx7::zorvek::lobbyCore::view::settings {

namespace display = platform::display;
using scale3Image::Scale3Background;

namespace {

// The scale is half of sy, so sy = 1 draws the texture at half size and sy = 2 at full size. A
// missing texture throws before an image is made.
std::shared_ptr<display::Image> piece(const std::shared_ptr<display::Texture>& texture, double sy,
                                      bool smooth) {
    if (!texture) {
        throw platform::core::ArgumentError("a settings switch is missing a background piece");
    }
    auto image = std::make_shared<display::Image>(texture);
    image->setScale(float(0.5 * sy));
    image->setSmoothing(smooth);
    return image;
}

}  // namespace

SettingsSwitch::SettingsSwitch(const SwitchTextures& t, double sy, const std::string& font,
                               const std::string& text) {
    // Checked here as well as in piece because the next statement already reads this texture's
    // height.
    if (!t.centerOn) {
        throw platform::core::ArgumentError("a settings switch is missing a background piece");
    }
    const double side = t.centerOn->height() * 0.5 * sy;
    mOn = std::make_shared<Scale3Background>(piece(t.leftOn, sy, true), piece(t.centerOn, sy, true),
                                             piece(t.rightOn, sy, true));
    // The OFF ends are drawn unsmoothed, as the art was made for.
    mOff = std::make_shared<Scale3Background>(
        piece(t.leftOff, sy, false), piece(t.centerOff, sy, true), piece(t.rightOff, sy, false));
    // Both states get the same side, taken from the ON art: a centre 80 high with sy = 1.5 gives
    // 60. This is why width() and height() can answer from mOn alone. No state is chosen here, so
    // call show or select before display.
    mOn->scaleNewBackground(side);
    mOff->scaleNewBackground(side);
    mText = std::make_shared<display::TextField>(float(side), 1.f, text, font, float(12.5 * sy),
                                                 kTextColour);
    mText->setHAlign(display::text::HAlign::Center);
    // The field starts 1 high and takes its real height from the text, which moveTo needs for
    // centring.
    mText->setAutoSize(display::text::AutoSize::Vertical);
}

// Replaces the constructor's text with the on or off wording; use select for a button that must
// keep its own caption.
void SettingsSwitch::show(bool value) {
    mOn->setVisible(value);
    mOff->setVisible(!value);
    mText->setText(value ? kOnText : kOffText);
    mText->setColor(value ? kTextColour : kOffColour);
}

void SettingsSwitch::select(bool selected) {
    mOn->setVisible(selected);
    mOff->setVisible(!selected);
    mText->setColor(selected ? kTextColour : 0x000000);
}

// The text is tested too, since a touch on it need not count for the background beneath.
bool SettingsSwitch::tapped(const display::TouchEvent& event) const {
    return endedOn(event, mText.get()) || endedOn(event, mOn.get()) || endedOn(event, mOff.get());
}

// Moves the hidden background along, so a later switch happens in place. With y = 100, a height of
// 60 and a text 20 high, the text goes to 120. Call it again if the text's height changes.
void SettingsSwitch::moveTo(float x, float y) {
    mOn->setX(x);
    mOn->setY(y);
    mOff->setX(x);
    mOff->setY(y);
    mText->setX(x);
    // The text stands in the button's middle.
    mText->setY(y + (height() - mText->height()) / 2);
}

float SettingsSwitch::width() const {
    return mOn->width();
}

float SettingsSwitch::height() const {
    return mOn->height();
}

// Width follows sx while the font follows sy: sx = 0.5 gives a field 150 wide. Right alignment
// makes labels of different lengths end at the same edge.
std::shared_ptr<display::TextField> makeLabel(const std::string& font, double sx, double sy,
                                              const std::string& text) {
    auto label = std::make_shared<display::TextField>(float(300 * sx), 1.f, text, font,
                                                      float(16 * sy), kTextColour);
    label->setHAlign(display::text::HAlign::Right);
    label->setVAlign(display::text::VAlign::Center);
    label->setAutoSize(display::text::AutoSize::Vertical);
    return label;
}

// Looks up texts[key][culture] with no fallback to another culture. Null texts, a missing key or a
// value that is not a string all give an empty string, which callers cannot tell from an empty
// translation.
std::string cultureText(const nlohmann::json* texts, const std::string& key,
                        const std::string& culture) {
    if (!texts || !texts->is_object()) {
        return {};
    }
    const auto entry = texts->find(key);
    if (entry == texts->end() || !entry->is_object()) {
        return {};
    }
    const auto text = entry->find(culture);
    return text != entry->end() && text->is_string() ? text->get<std::string>() : std::string();
}

// Any one ended touch is enough, so a second finger still down does not block the tap. Only the
// object's own visible flag is read, not its parents'.
bool endedOn(const display::TouchEvent& event, const display::DisplayObject* object) {
    if (!object || !object->visible()) {
        return false;
    }
    for (const display::Touch& touch : event.touches()) {
        if (touch.phase == display::TouchPhase::ENDED && touch.isTouching(object)) {
            return true;
        }
    }
    return false;
}

// Unlike endedOn, this looks at the single touch the event returns for the view and does not test
// visibility.
bool firstTouchEnded(const display::TouchEvent& event, const display::DisplayObject* view) {
    const auto touch = event.getTouch(view);
    return touch && touch->phase == display::TouchPhase::ENDED;
}

namespace {

// Alpha without the fade rule, so that a hidden OFF button stays hidden while its run plays.
const tweens::DisplayProperty& alpha() {
    // Built once on the first call, so the returned reference stays valid for tweens that outlast
    // the caller.
    static const tweens::DisplayProperty p(
        "alpha", [](const display::DisplayObject& o) { return double(o.alpha()); },
        [](display::DisplayObject& o, double v) { o.setAlpha(float(v)); });
    return p;
}

const tweens::DisplayProperty& pivotX() {
    static const tweens::DisplayProperty p(
        "pivotX", [](const display::DisplayObject& o) { return double(o.pivotX()); },
        [](display::DisplayObject& o, double v) { o.setPivotX(float(v)); });
    return p;
}

// Rows start one step apart: index 3 waits 0.15 seconds and finishes at 0.35.
constexpr double kStep = 0.05;
constexpr double kSeconds = 0.2;

void fadeIn(const std::shared_ptr<display::DisplayObject>& object, double delay) {
    // Set at once, because the object would otherwise stay visible until its delayed tween begins.
    object->setAlpha(0);
    tweens::start(object, kSeconds, {alpha().fromTo(0, 1)}, delay);
}

}  // namespace

void startFlyIn(const std::vector<FlyInLabel>& labels,
                const std::vector<std::shared_ptr<display::DisplayObject>>& ons,
                const std::vector<std::shared_ptr<display::DisplayObject>>& offs,
                std::function<void()> sound) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const FlyInLabel& entry = labels[i];
        // The label flies on its pivot, so that a layout during the flight moves its place and
        // not where the flight stands.
        const double offset = entry.label->x() - entry.fromX;
        entry.label->setAlpha(0);
        // With x = 200 and fromX = 50 the pivot starts at 150, which draws an unscaled label at
        // 50; it slides to 200 as the pivot runs down to 0.
        entry.label->setPivotX(float(offset));
        auto tween =
            tweens::start(entry.label, kSeconds, {alpha().fromTo(0, 1), pivotX().fromTo(offset, 0)},
                          double(i) * kStep);
        // An empty function is skipped here, as calling one would throw when the tween completes.
        if (entry.sound && sound) {
            tween->onComplete(sound);
        }
    }
    // Delays count from zero again, so a button fades in together with the label of the same
    // index. The lists may differ in length.
    for (std::size_t i = 0; i < ons.size(); ++i) {
        fadeIn(ons[i], double(i) * kStep);
    }
    for (std::size_t i = 0; i < offs.size(); ++i) {
        fadeIn(offs[i], double(i) * kStep);
    }
}

}  // namespace kx7::zorvek::lobbyCore::view::settings
