/*
 * Declares a registration window and the screens it swaps: a base screen with header, message line
 * and inputs, derived screens for the start choice, email login, email sign-up and promo code, and
 * the view that holds one pointer to each. The view is given its atlases, texts, culture and scale
 * through setters, apart from init, which builds the display. Tap names and collected values leave
 * through public signals, so the window itself takes no decision about them. Screens are handled
 * through the base type wherever fading, messages or input removal are the same for all of them.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/facebookService/mobile/vo/PromoCodeValidationVO.hpp"
#include "kx7/zorvek/lobbyCore/view/InputTextField.hpp"
#include "kx7/zorvek/lobbyCore/view/vo/ViewVOs.hpp"
#include "kx7/zorvek/scale9image/Scale9Image.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/PictureSprite.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/Touch.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace kx7::zorvek::lobbyCore::view {

// One screen of the registration window in its 462 x 300 area: header, buttons, inputs and a
// message line that pulses when written. Make screens with std::make_shared.
class RegistrationScreen : public platform::display::Sprite {
  public:
    // RegistrationNotificationView declares the same two sizes as constants of its own, so a
    // change of panel size has to be made in both classes.
    static constexpr float kWidth = 462;
    static constexpr float kHeight = 300;

    // Stores the point and nothing more: the sprite itself is not moved by this call.
    void setGlobalPosition(platform::display::Point point) { mGlobal = point; }
    // The base version records the factor and rescales nothing that is already built.
    // MainRegistrationContainer overrides it.
    virtual void setScaleFactor(double factor) { mScaleText = factor; }
    // Both input calls are virtual, so code holding a plain RegistrationScreen pointer still gets
    // the right behaviour: the main screen overrides both, the promo-code screen only the removal,
    // and the two email screens use these as they are.
    virtual void showInputText();
    virtual void removeInputText();

    void setMessage(const std::string& text);
    // Hands out a reference, so a caller that needs the old text after a setMessage has to copy it
    // first.
    const std::string& message() const;
    const std::shared_ptr<platform::display::TextField>& messageField() const { return mMessage; }
    const std::shared_ptr<platform::display::TextField>& header() const { return mHeader; }
    // This is the screen's own list and not a copy, so do not hold an iterator into it across a
    // call that may add inputs.
    const std::vector<std::shared_ptr<InputTextField>>& inputs() const { return mInputs; }
    // The input whose delete button is object, if any.
    std::shared_ptr<InputTextField> inputOfDeleteButton(const platform::display::DisplayObject* o);
    // Empties one input of this screen and shows its placeholder.
    void clearInput(const std::shared_ptr<InputTextField>& input);

  protected:
    void addHeader(const std::string& text);
    void addMessageLine(float centreY);
    // The atlas is an argument because a screen holds two of them. Picture and name are given
    // apart, so one picture can serve under several names, and the name is what a tap is reported
    // by.
    std::shared_ptr<platform::display::Image> addPicture(
        const std::shared_ptr<platform::display::TextureAtlas>& atlas, const std::string& picture,
        const std::string& name);
    // restrict is optional so that "no restriction" stays distinct from an empty string.
    std::shared_ptr<InputTextField> addInput(float x, float y, int width, int height, bool password,
                                             const std::string& placeholder,
                                             std::optional<std::string> restrict);
    void stopPulse();

    std::shared_ptr<platform::display::TextureAtlas> mRegistrationAtlas;
    std::shared_ptr<platform::display::TextureAtlas> mSpriteAtlas;
    platform::display::Point mGlobal;
    double mScaleText = 1;
    std::shared_ptr<platform::display::TextField> mHeader;
    // Like the header, this pointer starts out empty, so messageField() can return null on a
    // screen that has not been built yet.
    std::shared_ptr<platform::display::TextField> mMessage;
    std::vector<std::shared_ptr<InputTextField>> mInputs;
    // The tweens are kept as members so that a pulse can still be reached and stopped after the
    // call that began it has returned.
    std::vector<std::shared_ptr<platform::tween::Tween>> mPulse;
    bool mPulsing = false;
};

class MainRegistrationContainer : public RegistrationScreen {
  public:
    // Building is done here and not in a constructor, where the object has no shared owner yet.
    // The base has no init and this one is not virtual, so it must be called on the concrete type.
    void init(std::shared_ptr<platform::display::TextureAtlas> registrationAtlas,
              std::shared_ptr<platform::display::TextureAtlas> spriteAtlas);
    void setScaleFactor(double factor) override;
    void addPromoCodeInput(const std::shared_ptr<platform::display::TextureAtlas>& spriteAtlas);
    const std::shared_ptr<InputTextField>& promoCodeInput() const { return mPromo; }
    // An empty result is a normal answer, so test it before using the text.
    std::optional<std::string> promoCode() const;
    void resetInputText();
    void hideInputText();
    void showInputText() override;
    // For this screen, removal through the base type means hiding: it does exactly what
    // hideInputText does, and showInputText is its counterpart.
    void removeInputText() override { hideInputText(); }
    void onInputTextChange(bool filled);
    bool buttonsDisabled() const { return mButtonsDisabled; }

  private:
    // This is a second factor beside the base's mScaleText. The fields are independent, so a
    // change to the scaling here has to consider both.
    double mScaleFactor = 1;
    std::shared_ptr<platform::display::Image> mSocial;
    std::shared_ptr<platform::display::Image> mGuest;
    std::shared_ptr<platform::display::Image> mEmailLogin;
    std::shared_ptr<InputTextField> mPromo;
    std::shared_ptr<platform::display::TextField> mExplanation;
    platform::signals::Connection mFilled;
    bool mButtonsDisabled = false;
};

// Adds two inputs to the base screen and overrides nothing, so showing, removing and scaling
// follow the base versions.
class EmailLoginContainer : public RegistrationScreen {
  public:
    void init(std::shared_ptr<platform::display::TextureAtlas> registrationAtlas,
              std::shared_ptr<platform::display::TextureAtlas> spriteAtlas);
    std::optional<std::string> email() const;
    std::optional<std::string> password() const;

  private:
    std::shared_ptr<InputTextField> mEmail;
    std::shared_ptr<InputTextField> mPassword;
};

class EmailRegistrationFormContainer : public RegistrationScreen {
  public:
    void init(std::shared_ptr<platform::display::TextureAtlas> registrationAtlas,
              std::shared_ptr<platform::display::TextureAtlas> spriteAtlas);
    std::optional<std::string> email() const;
    std::optional<std::string> password() const;
    std::optional<std::string> passwordConfirm() const;
    std::optional<std::string> username() const;
    void enableCloseButton();
    void disableCloseButton();
    // Gives false both when the button is hidden and when it has not been made. The null test
    // comes first, which lets callers ask before init has run.
    bool closeButtonShown() const { return mClose && mClose->visible(); }

  private:
    std::shared_ptr<InputTextField> mEmail;
    std::shared_ptr<InputTextField> mUsername;
    std::shared_ptr<InputTextField> mPassword;
    std::shared_ptr<InputTextField> mConfirm;
    std::shared_ptr<platform::display::Image> mReturn;
    std::shared_ptr<platform::display::Image> mClose;
};

// The promo-code screen: a code typed here goes out with the device's registration; the start
// button registers with the default code when none is typed.
class PromoRegistrationContainer : public RegistrationScreen {
  public:
    void init(std::shared_ptr<platform::display::TextureAtlas> registrationAtlas,
              std::shared_ptr<platform::display::TextureAtlas> spriteAtlas);
    // Keeps the typed code and the line's text.
    void removeInputText() override;
    std::optional<std::string> promoCode() const;
    // The validation text is the base's message line under another name. There is one line per
    // screen, so a setMessage from elsewhere replaces what was set here, and the reverse.
    const std::string& promoValidationText() const { return message(); }
    void setPromoValidationText(const std::string& text) { setMessage(text); }
    const std::shared_ptr<platform::display::TextField>& promoValidationTextField() const {
        return messageField();
    }
    const std::shared_ptr<InputTextField>& promoInput() const { return mPromo; }
    // Centres a text box across the panel at the header's height.
    void adjustTextFields(platform::display::TextField& box) const;

  private:
    std::shared_ptr<InputTextField> mPromo;
};

// The first-run registration and login window: a framed 462 x 300 panel with its three
// screens. It reports taps by name and collected inputs; its mediator decides what they mean.
class RegistrationNotificationView
    : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    static constexpr float kWidth = 462;
    static constexpr float kHeight = 300;
    static constexpr float kMessageSeconds = 6;

    // Replaces the pointer only; nothing already drawn is rebuilt by this call.
    void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        mTextureAtlas = std::move(atlas);
    }
    const std::shared_ptr<platform::display::TextureAtlas>& textureAtlas() const {
        return mTextureAtlas;
    }
    void setRegistrationAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        mRegistrationAtlas = std::move(atlas);
    }
    // The collection is shared with its giver but held as const, so the view can look texts up and
    // cannot alter them.
    void setMultiCultureTextsCollection(std::shared_ptr<const nlohmann::json> texts) {
        mTexts = std::move(texts);
    }
    const std::string& culture() const { return mCulture; }
    // Texts already on screen are not looked up again by this call.
    void setCulture(std::string culture) { mCulture = std::move(culture); }
    // Stored for the view alone: screens have their own setScaleFactor, and this call does not
    // pass the value on to them.
    void setScaleFactor(double factor) { mScaleFactor = factor; }
    double scaleFactor() const { return mScaleFactor; }

    void init();
    bool viewInit() const { return mViewInit; }
    // The frame, stars and logo under the screens, drawn from one picture.
    const std::shared_ptr<platform::display::PictureSprite>& backdrop() const { return mBackdrop; }
    bool active() const { return mActive; }
    void setActive(bool on);

    const std::string& buttonClicked() const { return mButtonClicked; }
    // Writes the stored name without dispatching buttonName, so listeners do not hear of it.
    // setRegistrationType is equally silent.
    void setButtonClicked(std::string name) { mButtonClicked = std::move(name); }
    const std::string& registrationType() const { return mRegistrationType; }
    void setRegistrationType(std::string type) { mRegistrationType = std::move(type); }
    // After this call the optional point is set, even for (0, 0), which keeps a window at the
    // origin distinct from one whose position was never given.
    void setupGlobalPoint(int x, int y) {
        mGlobalPoint = platform::display::Point{float(x), float(y)};
    }
    void addStageTextInputs();

    void addMainRegistrationView();
    void addEmailLoginView();
    void addEmailRegistrationFormView(const std::string& source = "default");
    void removeMainRegistrationView();
    void removeEmailLoginView();
    void removeEmailRegistrationView();
    void removeCurrentScreen();
    // The promo-code screen, made on first use and kept.
    void addPromoCodeView();
    void removePromoRegistrationView();
    // The text as given, on the promo-code screen's line, for a while.
    void showValidationPromoText(const std::string& text);
    const std::string& currentScreen() const { return mCurrentScreen; }

    void readPromoCodeInput();
    void readEmailLoginFormInput();
    void readEmailRegistrationFormInput();
    // Omitting the type passes an empty string, so the implementation cannot tell that from an
    // explicit empty type. The promo-code screen itself comes from addPromoCodeView.
    void addPromoRegistrationView(const std::string& registrationType = "");
    void resetAllRegistrationInput();
    void resetPromoCodeInput();
    // The delete button tapped last empties its own input only; a hidden screen stays hidden.
    void clearTappedInput();

    void updatePromoValidationTextField(
        const facebookService::mobile::vo::PromoCodeValidationVO& value);
    void showValidationText(const std::string& id);
    void showValidationEmailLoginText(const std::string& id);
    void updateLoginValidationText(const std::string& id);
    // The culture text of id; empty when there is none.
    std::string cultureText(const std::string& id) const;

    // Dimmed while a request is out.
    void dim();
    void undim();

    // The screen pointers start out empty, and the promo-code screen exists only after its first
    // use, so callers must test what these accessors return.
    const std::shared_ptr<MainRegistrationContainer>& mainScreen() const { return mMain; }
    const std::shared_ptr<EmailLoginContainer>& emailLoginScreen() const { return mLogin; }
    const std::shared_ptr<EmailRegistrationFormContainer>& emailRegistrationScreen() const {
        return mSignUp;
    }
    const std::shared_ptr<PromoRegistrationContainer>& promoCodeScreen() const {
        return mPromoScreen;
    }

    platform::signals::Signal<std::string> buttonName;
    // The payload is a shared pointer: listeners receive the same object, and a change made by one
    // is seen by those called after it.
    platform::signals::Signal<std::shared_ptr<vo::RegistrationVO>> updateVO;
    platform::signals::Signal<> viewsInitialized;

  private:
    // Returns a plain point although mGlobalPoint may be unset, so it has to yield a position in
    // that case too.
    platform::display::Point globalPosition() const;
    // Both fades take the base type, so one implementation serves every screen of the window.
    void fadeIn(const std::shared_ptr<RegistrationScreen>& screen);
    void fadeOut(const std::shared_ptr<RegistrationScreen>& screen);
    void dispatchVO(const std::string& button, const std::string& type);
    void showFor(const std::shared_ptr<RegistrationScreen>& screen, const std::string& text);
    void onTouch(platform::display::TouchEvent& event);

    std::shared_ptr<platform::display::TextureAtlas> mTextureAtlas;
    std::shared_ptr<platform::display::TextureAtlas> mRegistrationAtlas;
    std::shared_ptr<platform::display::Quad> mSizeHolder;
    std::shared_ptr<platform::display::PictureSprite> mBackdrop;
    std::shared_ptr<scale9image::Scale9Image> mFrame;
    std::shared_ptr<platform::display::Image> mStars;
    bool mActive = false;
    bool mViewInit = false;
    std::shared_ptr<MainRegistrationContainer> mMain;
    std::shared_ptr<EmailLoginContainer> mLogin;
    std::shared_ptr<EmailRegistrationFormContainer> mSignUp;
    std::shared_ptr<PromoRegistrationContainer> mPromoScreen;
    // Optional, so that a value never collected can be told apart from one collected as an empty
    // string.
    std::optional<std::string> mPromoCode, mEmail, mPassword, mPasswordConfirm, mUsername;
    std::string mRegistrationType;
    std::string mButtonClicked;
    std::optional<platform::display::Point> mGlobalPoint;
    std::string mCurrentScreen;
    double mScaleFactor = 1;
    std::shared_ptr<const nlohmann::json> mTexts;
    // The default gives text lookups a culture to ask for before setCulture is called.
    std::string mCulture = "en-GB";
    std::vector<std::shared_ptr<platform::tween::Tween>> mClears;
    // Kept apart from mClears, so this tween can be replaced or stopped without disturbing the
    // ones in that list.
    std::shared_ptr<platform::tween::Tween> mPromoReset;
    // Weak, so remembering the tap does not keep an input alive after its screen has let go of it.
    // Lock it and test the result before use.
    std::weak_ptr<InputTextField> mTappedDelete;
};

}  // namespace kx7::zorvek::lobbyCore::view
