#pragma once

#include <array>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/model/vo/ModelVOs.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyViews.hpp"
#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Touch.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::lobbyCore::view {

// What the about screen says of the product and where its pages live.
class AboutSettings {
  public:
    static constexpr const char* kDefaultProductLine = "Velmora Casino (c) Kx7 Games";
    static constexpr const char* kDefaultWebSite = "https://www.kx7games.invalid";
    static std::string productLine();
    static void setProductLine(std::string line);
    static std::string webSite();
    static void setWebSite(std::string address);
};

// The "About Us" screen: the product line, four pills opening the operator's pages in the
// player's language, the version and the player's server id. Make it with std::make_shared.
class AboutView : public LobbyView {
  public:
    static constexpr const char* kVersion = "v1.11.1";
    enum Pill { TermsOfUse, LegalNotices, PrivacyPolicy, AboutUs };

    AboutView(double stageWidth, double stageHeight, std::string textFont, std::string labelFont,
              std::shared_ptr<const nlohmann::json> multiCultureTextsCollection,
              const std::string& culture);

    // Builds the four pills, once.
    void setButtonBackgroundTextures(std::shared_ptr<platform::display::Texture> left,
                                     std::shared_ptr<platform::display::Texture> center,
                                     std::shared_ptr<platform::display::Texture> right);
    bool buttonsInitialized() const { return mPillsBuilt; }

    const std::string& culture() const { return mCulture; }
    // Relabels the pills, gives them their common width again and lays the column out.
    void setCulture(const std::string& culture);
    // Only the culture counts.
    void populateValues(bool notifications, bool wofNotifications, bool instructions,
                        const std::string& culture);
    void userIdUpdate(const std::string& id);
    void setTermsOfUseText(const std::string& text);
    // Also the text whose width gives every pill's width.
    void setLegalConditionsText(const std::string& text);
    void setMultiCultureTextsCollection(std::shared_ptr<const nlohmann::json> texts) {
        mTexts = std::move(texts);
    }

    platform::signals::Signal<std::shared_ptr<model::vo::AboutViewVO>> appSettingsChanged;

    const std::shared_ptr<platform::display::TextField>& productLine() const { return mProduct; }
    const std::shared_ptr<platform::display::TextField>& versionLine() const { return mVersion; }
    const std::shared_ptr<platform::display::TextField>& userIdLine() const { return mUserId; }
    // Once built.
    const std::shared_ptr<scale3Image::Scale3Background>& pill(Pill which) const {
        return mPills[which];
    }
    const std::shared_ptr<platform::display::TextField>& pillLabel(Pill which) const {
        return mLabels[which];
    }
    const std::string& labelText(Pill which) const { return mTextsShown[which]; }

  private:
    void applyTexts();
    void sizePills();
    void layOut();
    void centre(platform::display::DisplayObject& object) const;
    void onTouch(platform::display::TouchEvent& event);

    double mStageWidth;
    double mStageHeight;
    double mSx;
    double mSy;
    std::string mTextFont;
    std::string mLabelFont;
    std::shared_ptr<const nlohmann::json> mTexts;
    std::string mCulture = "en-GB";
    std::array<std::string, 4> mTextsShown = {"Terms of Use", "Legal Notices", "Privacy Policy",
                                              "About Us"};
    bool mPillsBuilt = false;
    std::shared_ptr<platform::display::TextField> mProduct;
    std::shared_ptr<platform::display::TextField> mVersion;
    std::shared_ptr<platform::display::TextField> mUserId;
    std::array<std::shared_ptr<scale3Image::Scale3Background>, 4> mPills;
    std::array<std::shared_ptr<platform::display::TextField>, 4> mLabels;
};

}  // namespace kx7::zorvek::lobbyCore::view
