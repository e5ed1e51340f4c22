/*
 * Holds the state of a coin-picking panel: its texts with their culture, two atlases, the coins
 * and the prize. The wheel view supplies texts, culture and atlases, then calls init(), and later
 * switches the panel with setActive(). The inline setters just store what they get, so a new prize
 * or atlas changes nothing on screen by itself.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/wheelOfFortune/Views/WheelView.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::wheelOfFortune::Views {

// A forward declaration is enough because the header holds coins through shared_ptr.
class Coin;

// The coin multiplier panel: three coins over a framed backdrop, a header and a bottom line
// that asks for a coin and later shows the multiplied win.
class MultiplierBonusGameContainer : public WheelView {
  public:
    // The wheel view puts the panel's pivot at half of this width and height, 185 by 95, so a
    // change here also shifts the point it is centred on.
    static constexpr float CREDITS_VIEW_WIDTH = 370;
    static constexpr float CREDITS_VIEW_HEIGHT = 190;
    static constexpr float CREDITS_VIEW_BACKGROUND_MARGIN = 6;
    static constexpr float CLOSE_BUTTON_MARGIN = 7.5f;
    static constexpr const char* TITLE = "Please select a coin";
    static constexpr const char* HEADER_TITLE = "VIZAVUV UVOZI ZEDIRUDOZI";

    void setMultiCultureTextsCollection(std::shared_ptr<const nlohmann::json> texts) {
        // The wheel view shares this collection, and the const keeps either side from editing it
        // through the pointer.
        mTexts = std::move(texts);
    }
    void setCulture(const std::string& culture);
    void setRegistrationAtlas(std::shared_ptr<platform::display::TextureAtlas> a) {
        mRegistrationAtlas = std::move(a);
    }
    void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> a) {
        mTextureAtlas = std::move(a);
    }
    void init();

    void updatePrize(int prize) { mWinningPrize = prize; }
    int winningPrize() const { return mWinningPrize; }
    void addCoins(std::vector<std::shared_ptr<Coin>> coins);
    void removeCoins();
    const std::vector<std::shared_ptr<Coin>>& coins() const { return mCoins; }
    bool active() const { return mActive; }
    void setActive(bool on);
    void setBottomTextFieldText(const std::string& text);
    const std::string& bottomText() const { return mBottomText; }
    const std::string& multiplierBonusGameText() const { return mMultiplierBonusGameText; }

  private:
    void adjustTextFields();

    int mWinningPrize = 0;
    std::vector<std::shared_ptr<Coin>> mCoins;
    bool mActive = false;
    bool mBuilt = false;
    std::shared_ptr<const nlohmann::json> mTexts;
    std::string mCulture = "en-GB";
    std::string mMultiplierBonusGameText;
    // Starts as the prompt, so bottomText() has a value before setBottomTextFieldText() is called.
    std::string mBottomText = TITLE;
    std::shared_ptr<platform::display::TextureAtlas> mTextureAtlas;
    std::shared_ptr<platform::display::TextureAtlas> mRegistrationAtlas;
    std::shared_ptr<platform::display::TextField> mTextField1;
    std::shared_ptr<platform::display::TextField> mTextFieldHeaderTitle;
};

}  // namespace kx7::wheelOfFortune::Views
