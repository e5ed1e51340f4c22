#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/Touch.hpp"

// The pieces the settings screens share: the ON/OFF switch, the row label and the culture text
// lookup.
namespace kx7::zorvek::lobbyCore::view::settings {

constexpr std::uint32_t kTextColour = 0xFFFFFF;
constexpr std::uint32_t kOffColour = 0x404040;
constexpr const char* kOnText = "ON";
constexpr const char* kOffText = "OFF";

// The six pieces of a switch, OFF first, as the screens are given them.
struct SwitchTextures {
    std::shared_ptr<platform::display::Texture> leftOff, centerOff, rightOff;
    std::shared_ptr<platform::display::Texture> leftOn, centerOn, rightOn;
    bool complete() const {
        return leftOff && centerOff && rightOff && leftOn && centerOn && rightOn;
    }
};

// One switch: an ON and an OFF background at the same place, one of them visible, and the text
// on top. Its parent adds the parts.
class SettingsSwitch {
  public:
    // Both backgrounds as wide as one scaled centre ON piece is high, so every switch has the
    // same size; the text as wide as the button.
    SettingsSwitch(const SwitchTextures& textures, double sy, const std::string& font,
                   const std::string& text);

    const std::shared_ptr<scale3Image::Scale3Background>& on() const { return mOn; }
    const std::shared_ptr<scale3Image::Scale3Background>& off() const { return mOff; }
    const std::shared_ptr<platform::display::TextField>& text() const { return mText; }

    // ON: the ON background and "ON" in white; OFF: the OFF background and "OFF" in grey.
    void show(bool value);
    // A language button: its ON background and a white text while selected, else black.
    void select(bool selected);
    bool reads(const char* text) const { return mText->text() == text; }
    // An ended touch of the event lies on the text or one of the backgrounds.
    bool tapped(const platform::display::TouchEvent& event) const;

    void moveTo(float x, float y);
    float width() const;
    float height() const;

  private:
    std::shared_ptr<scale3Image::Scale3Background> mOn;
    std::shared_ptr<scale3Image::Scale3Background> mOff;
    std::shared_ptr<platform::display::TextField> mText;
};

// A row label: white, 300 sx wide, right-aligned, its height following its text.
std::shared_ptr<platform::display::TextField> makeLabel(const std::string& font, double sx,
                                                        double sy, const std::string& text = {});

// The entry of key for culture; empty when the texts have none.
std::string cultureText(const nlohmann::json* texts, const std::string& key,
                        const std::string& culture);

// True when an ended touch of the event lies on object.
bool endedOn(const platform::display::TouchEvent& event,
             const platform::display::DisplayObject* object);
// The view acts only when the first touch of the event on it has ended.
bool firstTouchEnded(const platform::display::TouchEvent& event,
                     const platform::display::DisplayObject* view);

// One label of the fly-in and where it flies in from.
struct FlyInLabel {
    std::shared_ptr<platform::display::DisplayObject> label;
    double fromX;
    // Its end plays the text sound.
    bool sound;
};

// The fly-in of a settings screen: three staggered runs started together, 0.05 s apart and
// 0.2 s each: the labels from alpha 0 and fromX to where they stand, the ON buttons and the
// OFF buttons from alpha 0. Hidden buttons stay hidden. sound runs at the ends marked.
void startFlyIn(const std::vector<FlyInLabel>& labels,
                const std::vector<std::shared_ptr<platform::display::DisplayObject>>& ons,
                const std::vector<std::shared_ptr<platform::display::DisplayObject>>& offs,
                std::function<void()> sound);

}  // namespace kx7::zorvek::lobbyCore::view::settings
