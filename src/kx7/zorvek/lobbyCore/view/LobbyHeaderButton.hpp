#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/view/LobbyViews.hpp"
#include "platform/display/Texture.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::scale3Image {
class Scale3Background;
}
namespace platform::display {
class TextField;
class Image;
}  // namespace platform::display

namespace kx7::zorvek::lobbyCore::view {

// The credit meter's role: a writable label.
class ICreditMeterButton {
  public:
    virtual ~ICreditMeterButton() = default;
    virtual void setLabel(const std::string& text) = 0;
};
// The header free-credits button's role.
class IFreeCreditButton {
  public:
    virtual ~IFreeCreditButton() = default;
};
// The player-level button's role.
class IPlayerInfoButton {
  public:
    virtual ~IPlayerInfoButton() = default;
    virtual void setLevelTFText(const std::string& text) = 0;
};

// A top-bar button: a three-slice pill with an optional icon and a label. It plays all three
// header roles; its name picks the mediator it gets.
class LobbyHeaderButton : public LobbyView,
                          public ICreditMeterButton,
                          public IFreeCreditButton,
                          public IPlayerInfoButton {
  public:
    using TexturePtr = std::shared_ptr<platform::display::Texture>;

    // Builds the pill; throws ArgumentError when a slice is missing, or the icon when one is
    // asked for. A second call builds it again. Every piece bears the button's name, so a tap
    // on any of them reports the button.
    void initButton(TexturePtr left, TexturePtr center, TexturePtr right,
                    const std::string& fontName, bool hasIcon, TexturePtr icon, double margin = 10,
                    double fontSize = 32, std::uint32_t color = 0xFFFFFF);

    // A label set before the build shows when it is built, without labelUpdated.
    void setLabel(const std::string& text) override;
    const std::string& labelText() const { return mLabelText; }
    // Nothing without a level figure.
    void setLevelTFText(const std::string& text) override;
    // The home button's width rule; set before initButton.
    void setLobbyButton(bool on) { mLobbyButton = on; }
    // Adds the level figure; after the build.
    void configLevelInfoButton();
    void centerIcon();
    const std::shared_ptr<platform::display::TextField>& levelField() const { return mLevel; }

    platform::signals::Signal<> labelUpdated;

    const std::shared_ptr<scale3Image::Scale3Background>& pill() const { return mPill; }
    const std::shared_ptr<platform::display::TextField>& label() const { return mLabel; }
    const std::shared_ptr<platform::display::Image>& icon() const { return mIcon; }

  private:
    void applyWidth();

    std::shared_ptr<scale3Image::Scale3Background> mPill;
    std::shared_ptr<platform::display::Image> mIcon;
    std::shared_ptr<platform::display::TextField> mLabel;
    std::shared_ptr<platform::display::TextField> mLevel;
    std::string mLabelText;
    double mMargin = 10;
    bool mLobbyButton = false;
};

}  // namespace kx7::zorvek::lobbyCore::view
