/*
 * Lets a finger turn a prize wheel that a physics world carries on, and reports the outcome
 * through signals. init takes a WheelSetup once; before it the members start from defaults such as
 * a zero radius and an empty prize table. Touches arrive through touchAt and time arrives through
 * calculatePhysics, and both concern the same bodies, joints and flags. Listeners learn of the
 * start and finish of spins and animations from the four public signals. The accessors further
 * down let a test read or set that state directly.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/wheelOfFortune/Views/WheelView.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/Touch.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/physics/World.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/tween/Tween.hpp"

namespace kx7::wheelOfFortune::Views {

// A forward declaration is enough for the shared_ptr member and its accessor. Code that calls into
// the bonus game must include that class's own header.
class MultiplierBonusGameContainer;

// What the lobby hands the wheel once.
struct WheelSetup {
    std::vector<double> prizePositionsJson;  // sector -> credits
    std::shared_ptr<platform::display::Texture> rouletteWheelGraphic;
    std::shared_ptr<platform::display::Texture> pointerGraphic;
    std::shared_ptr<platform::display::Texture> boltGraphic;
    // With the defaults, 108 bolts over 36 sectors give 3 bolts to a sector, one every 3.33
    // degrees, and a sector spans 360 / 36 = 10 degrees.
    int numberOfBolts = 108;
    int numberOfWheelSectors = 36;
    platform::gpu::Pixels pointerBitmapData;  // its alpha outlines the pointer's body
    std::shared_ptr<platform::display::Texture> wheelLogo;
    std::shared_ptr<platform::display::Texture> pointerBg;
    std::string fontName = "WOFFont";
    float fontSize = 45;
    std::string winningFontName = "WOFFont";
    std::vector<std::shared_ptr<platform::audio::Sound>> sounds;
    // The pointee is const, so the wheel can read the shared texts but not change them for other
    // holders.
    std::shared_ptr<const nlohmann::json> multiCultureTextsCollection;
    std::string culture = "en-GB";
    float stageWidth = 568;
    float stageHeight = 320;
};

// The daily wheel: a prize wheel pinned at its centre in a 2D physics world, turned by a drag,
// with a pointer at its rim that the pegs knock aside. The sector under the pointer once the
// wheel rests is the prize. Make it with std::make_shared.
class QuilloWheelOfFortune : public WheelView {
  public:
    static constexpr float kMaxWheelVelocity = 1;  // rad/s: a faster release counts as a spin
    static constexpr float kStopVelocity = 0.008f;
    static constexpr float kStopAngle = 5;  // degrees either side of the pointer's rest
    static constexpr double kAnimationDuration = 1;
    // Sizes mBolts: just six pegs have a shape there at a time, against a default of 108 on the
    // wheel, so a shape's index is not a peg's number on the rim.
    static constexpr int kBoltsInWorld = 6;

    QuilloWheelOfFortune();
    ~QuilloWheelOfFortune() override;

    void setLobbyTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas);
    void setRegistrationAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas);
    // The margin setters only store their value; a call moves nothing by itself.
    void setMarginX(int v) { mMarginX = v; }
    void setMarginY(int v) { mMarginY = v; }
    // Factors up to and including 1.2 count as no scaling: 1.2 is stored as 1, while 1.5 is kept
    // as 1.5. A NaN fails the comparison and also becomes 1.
    void setScreenScaleFactor(double v) { mScreenScale = v > 1.2 ? v : 1; }
    double screenScaleFactor() const { return mScreenScale; }

    // Once; throws ArgumentError when a picture is missing or the prize table does not cover
    // the sectors.
    void init(WheelSetup setup);
    bool initialised() const { return mInitialised; }

    // Returns a reference into the view, so copy the string if it must outlive the view or a later
    // change of culture.
    const std::string& culture() const { return mCulture; }
    void setCulture(const std::string& culture);
    bool playSounds() const { return mPlaySounds; }
    void setPlaySounds(bool on) { mPlaySounds = on; }

    void addListeners();
    void removeListeners();
    void reset();
    void beginStartAnimation();
    void beginEndAnimation(bool backSignal = false);
    void showNotification();
    void hideNotification();
    void addBonusGame();
    void removeBonusGame();
    void removeListenerTouchOfWOF();

    // Nothing in the lobby calls these: a welcome over the lowered wheel that a touch dismisses
    // before the slide-in, and an endless pulse of the amount field.
    void displayWelcomeMessage();
    void moveSpriteForWelcomeScreen();
    void unMoveSpriteForWelcomeScreen();
    void animateWinningText();

    void setMultiplier(int m);
    double prize() const { return mPrize; }
    // The pointer is null as long as no panel is stored, so test it before use.
    const std::shared_ptr<MultiplierBonusGameContainer>& multiplierBonusGame() const {
        return mPanel;
    }

    platform::signals::Signal<> spinStarted;
    platform::signals::Signal<double> spinFinished;
    platform::signals::Signal<> startAnimationFinished;
    platform::signals::Signal<> endAnimationFinished;

    // The frame step, with the frame's elapsed seconds; the frame callback calls it.
    void calculatePhysics(double seconds);

    // ---- read by tests and the bench ----
    static int calculateCurrentWheelSector(double rotationDegrees, int sectorAngle = 10);
    static std::string formatPrizeAmount(double amount);
    float angularVelocity() const { return mWheelBody.angularVelocity(); }
    // Writes straight to the body. The call itself touches neither mHasPassedMinimumRPM nor
    // mSpinIsFinished, so it is not the same as a finger's release.
    void setAngularVelocity(float w) { mWheelBody.setAngularVelocity(w); }
    // Angles pass through these accessors in degrees, while kMaxWheelVelocity is in radians a
    // second. One default sector of 10 degrees is about 0.175 radians, so convert before combining
    // the two.
    float wheelRotationDegrees() const;
    void setWheelRotationDegrees(float degrees);
    float pointerRotationDegrees() const;
    void setPointerRotationDegrees(float degrees);
    bool hasPassedMinimumRPM() const { return mHasPassedMinimumRPM; }
    bool spinIsFinished() const { return mSpinIsFinished; }
    bool animatedIn() const { return mAnimatedIn; }
    bool touchEnabled() const { return mTouchOn; }
    // The pointer is tested first because mHandJoint starts out null; without that test, asking
    // before a joint exists would dereference null.
    bool handJointActive() const { return mHandJoint && mHandJoint->active(); }
    // Reads the stored string rather than the text field, so it needs no field to exist.
    const std::string& shownText() const { return mTextValue; }
    std::string text(const std::string& key) const;
    platform::display::Point wheelCentre() const { return {mCx, mCy}; }
    // mWw is the wheel's full width, hence the half. The result is 0 until that width is set.
    float wheelRadius() const { return mWw / 2; }
    int currBoltNumber() const { return mCurrBoltNumber; }
    std::vector<platform::physics::Vec> boltPlaces() const;
    platform::physics::Vec boltPlace(int n) const;
    // mSpace must already hold a world, as it is dereferenced without a test. The reference is
    // valid only as long as the view keeps that world.
    platform::physics::World& world() { return *mSpace; }
    // A peg-pointer contact, as the world reports it.
    void onPointerBoltCollision(int boltIndex);
    // The touch handling, with the position in the view's own coordinates.
    void touchAt(platform::display::TouchPhase phase, platform::display::Point local);
    const std::shared_ptr<platform::display::TextField>& textField() const { return mTextField; }
    const std::shared_ptr<platform::display::Image>& logo() const { return mLogo; }
    const std::shared_ptr<platform::display::TextField>& welcomeTextField() const {
        return mWelcomeTextField;
    }
    const std::shared_ptr<platform::display::TextField>& winningTextField() const {
        return mWinningTextField;
    }
    int welcomeOffset() const { return mWelcomeOffset; }
    bool welcomeWaiting() const { return mWelcomeWaiting; }

  private:
    void readTexts();
    void buildPointer(const platform::gpu::Pixels& bitmap);
    void onTouch(platform::display::TouchEvent& event);
    void mouseDownHandler(platform::display::Point local);
    void mouseUpHandler();
    void checkIfMinimumRPM();
    void checkIfInWinningPosition();
    void moveBolts();
    void changeCurrBoltNumberOnRotationChange(bool clockwise);
    void changeBoltsPositions(bool clockwise);
    void placeBoltsAtStart();
    void changeText(const std::string& t);
    void animateTextBigger();
    void slideTextOut(std::function<void()> then);
    void setTextValue(const std::string& t);
    void startFrames();
    void stopFrames();
    bool logoHit(platform::display::Point local) const;
    // The result keeps nothing alive: a callback that stores it must lock it and cope with a view
    // that is gone. Capturing a shared_ptr in a callback the view itself holds would form a cycle
    // and keep both alive.
    std::weak_ptr<QuilloWheelOfFortune> weakSelf();

    // display
    std::shared_ptr<platform::display::Sprite> mWheelContainer;
    std::shared_ptr<platform::display::Image> mWheelImage;
    std::shared_ptr<platform::display::Image> mLogo;
    std::shared_ptr<platform::display::Image> mPointerImage;
    std::shared_ptr<platform::display::Image> mPointerBg;
    std::shared_ptr<platform::display::TextField> mTextField;
    std::shared_ptr<platform::display::TextField> mWinningTextField;
    std::shared_ptr<platform::display::TextField> mWelcomeTextField;
    std::shared_ptr<platform::display::Quad> mTurnOffLightsBackground;
    std::shared_ptr<MultiplierBonusGameContainer> mPanel;
    std::shared_ptr<platform::display::TextureAtlas> mLobbyAtlas;
    std::shared_ptr<platform::display::TextureAtlas> mRegistrationAtlas;

    // physics; the soft pivots go before the world that holds them
    std::unique_ptr<platform::physics::World> mSpace;
    platform::physics::Body mWheelBody;
    platform::physics::Body mPointerBody;
    platform::physics::Body mPointerLimitBody;
    platform::physics::PivotJoint mWheelJoint;
    platform::physics::PivotJoint mPointerJoint;
    // Both soft pivots must stay declared below mSpace. C++ destroys members in reverse order of
    // declaration, so this position releases them while the world still exists; moving them above
    // it would reverse that.
    std::unique_ptr<platform::physics::SoftPivot> mPointerToWheelJoint;
    std::unique_ptr<platform::physics::SoftPivot> mHandJoint;
    std::array<platform::physics::Shape, kBoltsInWorld> mBolts;
    platform::physics::Vec mHandPoint;
    // -1 stands for no bolt, since 0 is already a valid index into mBolts.
    int mLastClickedBolt = -1;

    // setup
    std::vector<double> mPrizes;
    std::vector<std::shared_ptr<platform::audio::Sound>> mSounds;
    std::shared_ptr<const nlohmann::json> mTexts;
    std::string mCulture;
    std::string mFontName;
    float mStageWidth = 568, mStageHeight = 320;
    double mScreenScale = 1;
    int mMarginX = 0, mMarginY = 0;
    // These defaults are exactly twice the 568 by 320 of mStageWidth and mStageHeight.
    float mW = 1136, mH = 640;
    float mK = 1;
    float mCx = 0, mCy = 0;
    float mWw = 0, mWp = 0, mHp = 0, mWb = 0;
    float mXp = 0;
    float mRb = 0;
    int mNumberOfBolts = 108;
    // A whole number of degrees, matching the default of 36 sectors. A count that does not divide
    // 360 cannot be held exactly: 7 sectors would need 51.43.
    int mSectorAngle = 10;
    float mTextFieldX = 0;
    int mWelcomeOffset = 0;
    bool mWelcomeShown = false, mWelcomeWaiting = false;
    platform::core::Connection mWelcomeTouch;
    float mPointerPivotX = 0, mPointerPivotY = 0;

    // state
    int mCurrBoltNumber = 3;
    bool mBoltsSwitch = false;
    double mWheelSectorRotationLimit = 0;
    double mCurRotation = 0, mPrevRotation = 0;
    // Holding the present and the previous direction side by side makes a reversal visible as two
    // values that differ.
    bool mIsTurningClockWise = false, mWasTurningClockWise = false;
    bool mInitialised = false, mAnimatingIn = false, mAnimatedIn = false, mAnimatingOut = false;
    bool mHasPassedMinimumRPM = false, mSpinIsFinished = false, mWheelLogoTouched = false;
    bool mChangingText = false, mAnimatingTextSize = false, mPlaySounds = false;
    bool mTouchOn = false;
    bool mListening = false;
    double mPrize = 0;
    // 1 is the neutral factor: a prize multiplied by it is unchanged.
    int mMultiplier = 1;
    std::string mTextValue;
    // Starts at -1, which no time of zero or more can equal. The 64 bits matter for milliseconds,
    // as a signed 32-bit count runs out after about 24.8 days.
    std::int64_t mLastFrameMs = -1;
    platform::core::ScopedConnection mFrame;
    // Shared ownership keeps a tween alive for as long as it is listed here.
    std::vector<std::shared_ptr<platform::tween::Tween>> mCalls;
};

}  // namespace kx7::wheelOfFortune::Views
