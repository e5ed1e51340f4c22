/*
 * Builds and runs a screen of centred text lines with a column of four labelled pills. The
 * constructor makes the text lines at once, but the pills wait until their background textures
 * arrive, so the steps that touch pills check mPillsBuilt first. Texts are kept in mTextsShown
 * whether or not pills exist. A culture change refills them, then relabels, resizes and lays out
 * the column in that order. A finished touch leaves as one signal carrying a flag for each pill.
 */
#include "kx7/zorvek/lobbyCore/view/AboutView.hpp"

#include <cmath>

#include "kx7/zorvek/lobbyCore/view/SettingsSwitch.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Image.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;

namespace {

// Indexed by Pill, so the order here must match that enum: index 1 is both "legal" and
// LegalNotices.
constexpr const char* kKeys[] = {"termsOfUse", "legal", "privacy", "about"};

// The function-local static is created on first use and returned by reference, so the getter and
// the setter share one string for the whole program.
std::string& productLineSetting() {
    static std::string line = AboutSettings::kDefaultProductLine;
    return line;
}
std::string& webSiteSetting() {
    static std::string site = AboutSettings::kDefaultWebSite;
    return site;
}

// With wrapping off and both directions auto-sized, the 1 by 1 start size grows to fit the text.
// sizePills relies on this to measure a width.
std::shared_ptr<display::TextField> line(const std::string& font, double sy,
                                         const std::string& text) {
    auto field = std::make_shared<display::TextField>(1.f, 1.f, text, font, float(16 * sy),
                                                      settings::kTextColour);
    field->setWordWrap(false);
    field->setAutoSize(display::text::AutoSize::Both);
    return field;
}

}  // namespace

std::string AboutSettings::productLine() {
    return productLineSetting();
}
void AboutSettings::setProductLine(std::string text) {
    // Empty text brings the default back. A view reads this once, in its constructor, so a change
    // shows only in views made later.
    productLineSetting() = text.empty() ? kDefaultProductLine : std::move(text);
}
std::string AboutSettings::webSite() {
    return webSiteSetting();
}
void AboutSettings::setWebSite(std::string address) {
    webSiteSetting() = address.empty() ? kDefaultWebSite : std::move(address);
}

AboutView::AboutView(double stageWidth, double stageHeight, std::string textFont,
                     std::string labelFont,
                     std::shared_ptr<const nlohmann::json> multiCultureTextsCollection,
                     const std::string& culture)
    : mStageWidth(stageWidth),
      mStageHeight(stageHeight),
      mSx(stageWidth / 568),
      mSy(stageHeight / 320),
      mTextFont(std::move(textFont)),
      mLabelFont(std::move(labelFont)),
      mTexts(std::move(multiCultureTextsCollection)) {
    mProduct = line(mTextFont, mSy, AboutSettings::productLine());
    mVersion = line(mTextFont, mSy, kVersion);
    mUserId = line(mTextFont, mSy, "0");
    for (const auto& text : {mProduct, mVersion, mUserId}) {
        addChild(text);
    }
    // The top margin is a fixed 15 units, while the version line scales with the stage: at a
    // height of 320 it stands at 224.
    mProduct->setY(15);
    centre(*mProduct);
    mVersion->setY(float(0.7 * mStageHeight));
    centre(*mVersion);
    mUserId->setY(mVersion->y() + mVersion->height() + 2);
    centre(*mUserId);
    // No pills exist yet, so this only records the culture and fills mTextsShown for the labels
    // made later.
    setCulture(culture);
    addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
        if (auto* touches = dynamic_cast<display::TouchEvent*>(&event)) {
            onTouch(*touches);
        }
    });
    addEventListener(display::DisplayEvents::ADDED_TO_STAGE, [this](platform::core::Event&) {
        if (mPillsBuilt) {
            settings::startFlyIn({}, {mPills[TermsOfUse], mPills[LegalNotices]}, {}, {});
        }
    });
}

// Rounds down to a whole unit: on a stage 568 wide, an object 101 wide lands at 233, not 233.5.
// The result holds only for the current width, so call it again after a text or size change.
void AboutView::centre(display::DisplayObject& object) const {
    object.setX(std::floor((float(mStageWidth) - object.width()) / 2));
}

void AboutView::setButtonBackgroundTextures(std::shared_ptr<display::Texture> left,
                                            std::shared_ptr<display::Texture> center,
                                            std::shared_ptr<display::Texture> right) {
    if (mPillsBuilt) {
        return;
    }
    // Checked before anything is built, so a failed call leaves the view unchanged and can be
    // repeated with all three pieces.
    if (!left || !center || !right) {
        throw platform::core::ArgumentError("AboutView: a pill background piece is missing");
    }
    // Makes a new image on each call, because a display object can have only one parent. The pills
    // share textures, not images.
    const auto piece = [this](const std::shared_ptr<display::Texture>& texture) {
        auto image = std::make_shared<display::Image>(texture);
        image->setScaleX(float(0.5 * mSx));
        image->setScaleY(float(0.5 * mSy));
        return image;
    };
    for (int i = 0; i < 4; ++i) {
        mPills[i] = std::make_shared<scale3Image::Scale3Background>(piece(left), piece(center),
                                                                    piece(right));
        // The about label keeps its built-in text until the culture is next set.
        auto label = std::make_shared<display::TextField>(
            1.f, 1.f, i == AboutUs ? std::string("About Us") : mTextsShown[i], mLabelFont,
            float(12.5 * mSy), settings::kTextColour);
        label->setHAlign(display::text::HAlign::Center);
        // Only the height follows the text; the width stays at 1 until sizePills sets it.
        label->setAutoSize(display::text::AutoSize::Vertical);
        mLabels[i] = std::move(label);
    }
    for (const auto& pill : mPills) {
        addChild(pill);
    }
    // Added after the pills so that the labels are drawn on top of them.
    for (const auto& label : mLabels) {
        addChild(label);
    }
    // Must be set before the next two calls, which do nothing while it is false.
    mPillsBuilt = true;
    sizePills();
    layOut();
}

void AboutView::sizePills() {
    if (!mPillsBuilt) {
        return;
    }
    // A throwaway line measures the legal text in the text font at size 16, not in the label font.
    // A measured width of 120 gives all four pills and labels a width of 140.
    const float width = line(mTextFont, mSy, mTextsShown[LegalNotices])->width() + 20;
    for (int i = 0; i < 4; ++i) {
        mPills[i]->scaleNewBackground(width);
        mLabels[i]->setWidth(width);
    }
}

void AboutView::layOut() {
    if (!mPillsBuilt) {
        return;
    }
    constexpr int n = 4;
    const float g = float(5 * mSy);
    const float h = mPills[0]->height();
    // Centres the column in the height left below the view's own y. With height 320, y 0, h 30 and
    // g 5, (320 - 140 - 5) / 2 is 87.5, so the pills start at 87, 122, 157 and 192.
    float top = std::floor((float(mStageHeight) - y() - n * (h + g) - g) / 2);
    for (int i = 0; i < n; ++i) {
        mPills[i]->setY(top);
        centre(*mPills[i]);
        centre(*mLabels[i]);
        mLabels[i]->setY(top + (h - mLabels[i]->height()) / 2);
        top += h + g;
    }
}

void AboutView::applyTexts() {
    if (!mPillsBuilt) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        mLabels[i]->setText(mTextsShown[i]);
    }
}

// Replaces all four texts, including those set through setTermsOfUseText or
// setLegalConditionsText. Sizing comes before layout because centring needs the final widths and
// label heights.
void AboutView::setCulture(const std::string& culture) {
    mCulture = culture;
    for (int i = 0; i < 4; ++i) {
        mTextsShown[i] = settings::cultureText(mTexts.get(), kKeys[i], culture);
    }
    applyTexts();
    sizePills();
    layOut();
}

void AboutView::populateValues(bool, bool, bool, const std::string& culture) {
    setCulture(culture);
}

void AboutView::userIdUpdate(const std::string& id) {
    mUserId->setText("UserId: " + id);
    // The field grows with its text, so the old x would leave a longer id off centre.
    centre(*mUserId);
}

// Works before the pills exist too: the text is kept and used when the labels are made.
void AboutView::setTermsOfUseText(const std::string& text) {
    mTextsShown[TermsOfUse] = text;
    applyTexts();
}

void AboutView::setLegalConditionsText(const std::string& text) {
    mTextsShown[LegalNotices] = text;
    applyTexts();
}

void AboutView::onTouch(display::TouchEvent& event) {
    if (!settings::firstTouchEnded(event, this)) {
        return;
    }
    // A label covers part of its pill, so a touch ending on either counts. The mPillsBuilt test
    // comes first because the pill pointers are null until then.
    const auto on = [&](Pill which) {
        return mPillsBuilt && (settings::endedOn(event, mPills[which].get()) ||
                               settings::endedOn(event, mLabels[which].get()));
    };
    // Sent even when no pill was hit, with all four flags false, so listeners must test the flags.
    appSettingsChanged.dispatch(std::make_shared<model::vo::AboutViewVO>(
        on(TermsOfUse), on(LegalNotices), on(PrivacyPolicy), on(AboutUs)));
}

}  // namespace kx7::zorvek::lobbyCore::view
