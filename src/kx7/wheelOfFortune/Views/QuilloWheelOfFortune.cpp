/*
 * Runs a prize wheel as a small physics world whose bodies steer the pictures. init() checks the
 * setup and builds everything off screen; addListeners() starts the frame loop, resets the state
 * and queues the slide-in, after which touches are accepted. On each frame calculatePhysics()
 * copies the bodies to the pictures, moves the few physical pegs along with the rotation, tests
 * for the start or end of a spin and then advances the world. mHasPassedMinimumRPM and
 * mSpinIsFinished mark the stages of a spin and stay set until reset().
 */
#include "kx7/wheelOfFortune/Views/QuilloWheelOfFortune.hpp"

#include <cmath>
#include <numbers>

#include "kx7/wheelOfFortune/Utils/IsoBody.hpp"
#include "kx7/wheelOfFortune/Views/MultiplierBonusGameContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/tween/DelayedCall.hpp"

namespace kx7::wheelOfFortune::Views {

namespace display = platform::display;
namespace physics = platform::physics;
namespace tween = platform::tween;
namespace tweens = zorvek::lobbyCore::view::tweens;

namespace {

constexpr double kPi = std::numbers::pi;
// Bodies report radians, while the peg, pointer and sector rules below work in degrees.
constexpr double kDegrees = 180 / kPi;
constexpr float kPixelsPerMetre = 50;
constexpr int kBoltCollisionType = 1;
constexpr int kPointerCollisionType = 2;
// Group A of the physical pegs is entries 0-2, group B entries 3-5.
constexpr int kStartPlaces[QuilloWheelOfFortune::kBoltsInWorld] = {108, 107, 106, 1, 2, 3};

// The integer half of a width: fraction dropped, then halved down.
float half(float w) {
    // 75.8 becomes 75 and then 37, so positions built from these halves do not pick up fractions
    // from the scaled sizes.
    return float(int(w) >> 1);
}

}  // namespace

QuilloWheelOfFortune::QuilloWheelOfFortune() {
    mWheelContainer = std::make_shared<display::Sprite>();
}

QuilloWheelOfFortune::~QuilloWheelOfFortune() {
    // The frame callback captures a bare this, so the loop has to stop before the members it uses
    // are destroyed.
    stopFrames();
    for (const auto& call : mCalls) {
        if (call) {
            call->kill();
        }
    }
}

// Needs the view to be owned by a shared_ptr already, so the constructor cannot use it. Tween
// callbacks hold this weak pointer and lock it, so a tween that outlasts the view does nothing.
std::weak_ptr<QuilloWheelOfFortune> QuilloWheelOfFortune::weakSelf() {
    return std::static_pointer_cast<QuilloWheelOfFortune>(shared_from_this());
}

void QuilloWheelOfFortune::setLobbyTextureAtlas(std::shared_ptr<display::TextureAtlas> atlas) {
    // init() hands both atlases to the panel once, so they have to be set before it. A later call
    // changes this member but not the panel.
    mLobbyAtlas = std::move(atlas);
}
void QuilloWheelOfFortune::setRegistrationAtlas(std::shared_ptr<display::TextureAtlas> atlas) {
    mRegistrationAtlas = std::move(atlas);
}

// Looks up the key first and the culture inside it. A missing collection, an unknown key or a
// value that is not a string gives an empty string instead of an exception.
std::string QuilloWheelOfFortune::text(const std::string& key) const {
    if (!mTexts || !mTexts->is_object()) {
        return {};
    }
    const auto entry = mTexts->find(key);
    if (entry == mTexts->end() || !entry->is_object()) {
        return {};
    }
    auto t = entry->find(mCulture);
    if (t == entry->end() || !t->is_string()) {
        // A culture the file lacks reads its English text rather than nothing.
        t = entry->find("en-GB");
    }
    return t != entry->end() && t->is_string() ? t->get<std::string>() : std::string();
}

void QuilloWheelOfFortune::readTexts() {
    // The texts are read where they are shown; the multiplier panel reads its own.
    if (mPanel) {
        mPanel->setCulture(mCulture);
    }
}

// init() replaces the culture with the one from its setup, so a value set earlier does not last.
void QuilloWheelOfFortune::setCulture(const std::string& culture) {
    if (culture == mCulture) {
        return;
    }
    mCulture = culture;
    readTexts();
}

// Builds the view once; a further call returns at once. The checks come before the first member is
// written, so a setup that throws leaves the view as it was and init() can be tried again.
void QuilloWheelOfFortune::init(WheelSetup s) {
    if (mInitialised) {
        return;
    }
    if (!s.rouletteWheelGraphic || !s.pointerGraphic || !s.boltGraphic || !s.wheelLogo ||
        !s.pointerBg) {
        throw platform::core::ArgumentError("QuilloWheelOfFortune: a wheel picture is missing");
    }
    // The jump of 7 in changeCurrBoltNumberOnRotationChange() corrects a wrap once, which needs a
    // peg count no smaller than the jump. The prize table may be longer than the sector count but
    // not shorter.
    if (s.numberOfWheelSectors <= 0 || s.numberOfBolts < 8 ||
        int(s.prizePositionsJson.size()) < s.numberOfWheelSectors) {
        throw platform::core::ArgumentError("QuilloWheelOfFortune: the prize table has " +
                                            std::to_string(s.prizePositionsJson.size()) +
                                            " entries for " +
                                            std::to_string(s.numberOfWheelSectors) + " sectors");
    }
    if (s.pointerBitmapData.width <= 0 || s.pointerBitmapData.height <= 0) {
        throw platform::core::ArgumentError("QuilloWheelOfFortune: the pointer picture is empty");
    }
    mCulture = s.culture;
    mStageWidth = s.stageWidth;
    mStageHeight = s.stageHeight;
    mFontName = s.fontName;
    mTexts = s.multiCultureTextsCollection;
    mSounds = s.sounds;
    mPrizes = s.prizePositionsJson;
    mNumberOfBolts = s.numberOfBolts;
    // Whole degrees: 18 sectors give 20, while 7 give 51 and leave 3 degrees over at the end of
    // the turn.
    mSectorAngle = int(360 / s.numberOfWheelSectors);
    // The view is shown at half scale: its width is the device's, on every scale factor.
    mW = float(2 * mStageWidth * mScreenScale);
    mH = float(2 * mStageHeight * mScreenScale);
    // Scales the wheel picture to a radius of about 1.2323 stage widths. For a stage 320 wide that
    // is 394, with the hub at x = 99, so the wheel reaches about 295 past the left edge. The other
    // pictures share the factor and keep their proportions to the wheel.
    mK = float(std::round(mStageWidth * 1.2323)) / (s.rouletteWheelGraphic->width() / 2);
    mCx = float(std::round(mStageWidth * 0.308));
    mCy = mStageHeight;

    const auto scaled = [this](const std::shared_ptr<display::Texture>& t) {
        auto image = std::make_shared<display::Image>(t);
        image->setScale(mK);
        return image;
    };
    mWheelImage = scaled(s.rouletteWheelGraphic);
    mPointerImage = scaled(s.pointerGraphic);
    mLogo = scaled(s.wheelLogo);
    mPointerBg = scaled(s.pointerBg);
    mWw = mWheelImage->width();
    mWp = mPointerImage->width();
    mHp = mPointerImage->height();
    mWb = s.boltGraphic->width() * mK;
    // The pointer's middle lies half its width outside the right rim, and the pegs' centres run
    // half a peg inside it.
    mXp = mCx + half(mWw) + half(mWp);
    mRb = half(mWw) - half(mWb);

    // Pivot and position are the same point, so children can be placed in the view's own
    // coordinates and still turn about the hub.
    mWheelContainer->setPivotX(mCx);
    mWheelContainer->setPivotY(mCy);
    mWheelContainer->setX(mCx);
    mWheelContainer->setY(mCy);
    mSpace = std::make_unique<physics::World>(kPixelsPerMetre);

    mPointerBg->setPivotX(s.pointerBg->width() / 2);
    mPointerBg->setPivotY(s.pointerBg->height() / 2);
    mPointerBg->setX(mXp - 0.1f * mWp);
    mPointerBg->setY(mCy);
    mPointerBg->setTouchable(false);
    addChild(mPointerBg);

    mWheelBody = mSpace->createBody(physics::BodyKind::Dynamic, {mCx, mCy});
    mWheelJoint = mSpace->createPivot(mWheelBody, {mCx, mCy}, {});
    addChild(mWheelContainer);
    const auto steel = physics::Material::steel();
    // In each filter pair the first number is the shape's own bit and the second a mask of the
    // bits it meets. The mask -3 leaves out the value 2, and -2 leaves out 1, so the disc passes
    // through pegs, pointer and stops, while pegs and pointer do hit each other. The disc gives
    // the body its area for mouseDownHandler() to find.
    mWheelBody.addCircle(half(mWw * float(mScreenScale)), {}, steel, {1, -3});
    mWheelImage->setPivotX(s.rouletteWheelGraphic->width() / 2);
    mWheelImage->setPivotY(s.rouletteWheelGraphic->height() / 2);
    mWheelImage->setX(mCx);
    mWheelImage->setY(mCy);
    mWheelContainer->addChild(mWheelImage);
    mLogo->setPivotX(s.wheelLogo->width() / 2);
    mLogo->setPivotY(s.wheelLogo->height() / 2);
    mLogo->setX(mCx);
    mLogo->setY(mCy);
    addChild(mLogo);

    const double step = 360.0 / mNumberOfBolts;
    for (int i = 0; i < mNumberOfBolts; ++i) {
        auto bolt = std::make_shared<display::Image>(s.boltGraphic);
        bolt->setPivotX(s.boltGraphic->width() / 2);
        bolt->setPivotY(s.boltGraphic->height() / 2);
        bolt->setScale(mK);
        const auto p = boltPlace(i + 1);
        bolt->setX(mCx + p.x);
        bolt->setY(mCy + p.y);
        bolt->setRotation(float(step * i / kDegrees));
        bolt->setTouchable(false);
        mWheelContainer->addChild(bolt);
    }
    // Every peg has a picture, but just kBoltsInWorld of them are shapes, which moveBolts() keeps
    // moving to the stretch near the pointer. Both take their places from boltPlace(); otherwise
    // the pointer would click where no peg is drawn.
    const float boltRadius = half(mWb) * 0.7f / float(mScreenScale);
    for (int i = 0; i < kBoltsInWorld; ++i) {
        mBolts[std::size_t(i)] = mWheelBody.addCircle(boltRadius, boltPlace(kStartPlaces[i]), steel,
                                                      {2, -2}, kBoltCollisionType);
    }
    // Belongs to kStartPlaces: it is the value an anticlockwise step leaves behind after placing
    // pegs 1, 2 and 3. Change the two together.
    mCurrBoltNumber = 3;
    // The wheel and its pegs only ever turn as a whole.
    mWheelContainer->flatten();
    // Runs after the disc and the pegs are added, since it reaches just the shapes the body has by
    // now.
    for (auto& shape : mWheelBody.shapes()) {
        shape.setMaterial(steel.withDensity(steel.density * mK));
    }
    // Engine drag: a released wheel coasts down over some seconds.
    mWheelBody.setDamping(0, 0.35f);

    // Needs the wheel picture in its container already, because the pointer body is shifted left
    // by the container's width.
    buildPointer(s.pointerBitmapData);

    // The guidance text.
    mTextField = std::make_shared<display::TextField>(mW / mK, 10.f, text("default"), mFontName,
                                                      s.fontSize * mK, 0xFFFFFF);
    mTextField->setAutoSize(display::text::AutoSize::Vertical);
    mTextField->setHAlign(display::text::HAlign::Right);
    mTextField->setVAlign(display::text::VAlign::Top);
    mTextField->setTouchable(false);
    mTextValue = text("default");
    mTextField->setPivotX(mTextField->width() / 2);
    mTextField->setPivotY(mTextField->height() / 2);
    mTextField->setY(mH / (2 * float(mScreenScale)));
    // The pivot is the field's middle, so half its width comes off to leave the right edge mW / 40
    // short of the view's right side.
    mTextFieldX = mW / float(mScreenScale) - mTextField->width() / 2 - mW / 40;
    addChild(mTextField);

    mWinningTextField = std::make_shared<display::TextField>(
        mW, 10.f, "", s.winningFontName, float(s.fontSize * mK * 1.5 * mScreenScale), 0xFF0000);
    mWinningTextField->setAutoSize(display::text::AutoSize::Vertical);
    mWinningTextField->setHAlign(display::text::HAlign::Right);
    mWinningTextField->setTouchable(false);
    mWinningTextField->setX(mW);
    addChild(mWinningTextField);

    // Off the screen to the left until the slide-in.
    const float d = mWheelContainer->width();
    for (const auto& o : std::initializer_list<std::shared_ptr<display::DisplayObject>>{
             mWheelContainer, mPointerBg, mPointerImage, mLogo}) {
        o->setX(o->x() - d);
    }
    // Works out which of the two shapes is the peg, as they may come in either order, and ignores
    // contacts without a pointer. The position in mBolts identifies the peg to
    // onPointerBoltCollision().
    mSpace->setContactListener([this](const physics::Shape& a, const physics::Shape& b) {
        const bool aBolt = a.callbackType() == kBoltCollisionType;
        const bool bBolt = b.callbackType() == kBoltCollisionType;
        const physics::Shape& bolt = aBolt ? a : b;
        const physics::Shape& other = aBolt ? b : a;
        if ((aBolt || bBolt) && other.callbackType() == kPointerCollisionType) {
            for (int i = 0; i < kBoltsInWorld; ++i) {
                if (mBolts[std::size_t(i)] == bolt) {
                    onPointerBoltCollision(i);
                }
            }
        }
    });
    // Radians: 5 is about 286 degrees. The pointer's angle is therefore counted in the turn that
    // ends at 360, which the 317 degree tests in calculatePhysics() rely on.
    mPointerBody.setRotation(5);
    mWelcomeOffset = int(mH * 0.1f);
    mWelcomeTextField = std::make_shared<display::TextField>(mW / mK, 10.f, text("welcomeMessage"),
                                                             mFontName, s.fontSize, 0xFFFFFF);
    mWelcomeTextField->setAutoSize(display::text::AutoSize::Vertical);
    mWelcomeTextField->setHAlign(display::text::HAlign::Center);
    mWelcomeTextField->setY(mH / 2 - mWelcomeTextField->height() / 2);
    mWelcomeTextField->setAlpha(0);

    // The dark backdrop of the multiplier panel.
    const float q = mW / mStageWidth;
    mTurnOffLightsBackground = std::make_shared<display::Quad>(mStageWidth, mStageHeight, 0x000000);
    mTurnOffLightsBackground->setScaleX(q);
    // The extra 5 percent of height is split above and below. With a stage 480 high and q = 2 the
    // quad is 1008 high, so its top lies at 480 - 504 - 1 = -25, less the margin.
    mTurnOffLightsBackground->setScaleY(q * 1.05f);
    mTurnOffLightsBackground->setX(mStageWidth * q / 2 - mTurnOffLightsBackground->width() / 2 -
                                   float(mMarginX));
    mTurnOffLightsBackground->setY(mStageHeight * q / 2 - mTurnOffLightsBackground->height() / 2 -
                                   float(mMarginY) - 1);
    mTurnOffLightsBackground->setAlpha(0);
    mTurnOffLightsBackground->setVisible(false);
    addChild(mTurnOffLightsBackground);

    mPanel = std::make_shared<MultiplierBonusGameContainer>();
    mPanel->setMultiCultureTextsCollection(mTexts);
    mPanel->setCulture(mCulture);
    mPanel->setRegistrationAtlas(mRegistrationAtlas);
    mPanel->setTextureAtlas(mLobbyAtlas);
    mPanel->init();
    // Works out to 2, which cancels the half scale of the view and puts the panel's centre at
    // mStageWidth, mStageHeight. The panel is not a child yet; addBonusGame() adds it, and so
    // above the dark backdrop.
    const float panelScale = mW / (mStageWidth * float(mScreenScale));
    mPanel->setScale(panelScale);
    mPanel->setPivotX(MultiplierBonusGameContainer::CREDITS_VIEW_WIDTH / 2);
    mPanel->setPivotY(MultiplierBonusGameContainer::CREDITS_VIEW_HEIGHT / 2);
    mPanel->setX(mStageWidth * panelScale / 2);
    mPanel->setY(mStageHeight * panelScale / 2);
    mPanel->setAlpha(0);
    mPanel->setVisible(false);
    // Set last, because addListeners(), removeListeners(), displayWelcomeMessage() and
    // calculatePhysics() take it to mean that all pictures, bodies and joints exist.
    mInitialised = true;
}

// Makes the pointer's body from its bitmap, fits the picture to it and ties it to the world. A
// pivot holds it beside the wheel, a soft pivot pulls its tip back towards the rim after a peg has
// pushed it, and two fixed circles stand in the way of wide swings.
void QuilloWheelOfFortune::buildPointer(const platform::gpu::Pixels& bitmap) {
    // The factor follows the screen scale up to 1.66 and is held at 1.6 above that.
    const float sPrime = mScreenScale > 1.66 ? 1.6f : float(mScreenScale);
    const float scale = mK * sPrime;
    Utils::BitmapDataIso iso(bitmap);
    physics::Vec offset;
    mPointerBody = Utils::IsoBody::run(*mSpace, iso, iso.bounds(), scale, kPointerCollisionType, 8,
                                       8, 2, 1.5f, &offset);
    const float d = mWheelContainer->width();
    mPointerBody.setPosition({mXp - d, mCy});
    for (auto& shape : mPointerBody.shapes()) {
        shape.setFilter({4, -2});
        shape.setMaterial(physics::Material::ice().withDensity(15 * mK * float(mScreenScale)));
    }
    // The picture turns about the body's centre of mass.
    const auto& tex = mPointerImage->texture();
    const float picScale = tex->width() / float(bitmap.width);
    // Dividing by the body's scale turns the offset into bitmap pixels, and picScale turns those
    // into texture units. An offset of 30 at scale 0.5 is 60 bitmap pixels, or 30 units in a
    // texture half as wide as the bitmap.
    mPointerPivotX = offset.x / scale * picScale;
    mPointerPivotY = offset.y / scale * picScale;
    mPointerImage->setPivotX(mPointerPivotX);
    mPointerImage->setPivotY(mPointerPivotY);
    mPointerImage->setTouchable(false);
    addChild(mPointerImage);

    mPointerLimitBody = mSpace->createBody(physics::BodyKind::Kinematic, {mXp, mCy});
    mPointerLimitBody.addCircle(10, {-half(mHp), 1.5f * mHp}, {}, {8, -2});
    mPointerLimitBody.addCircle(10, {-half(mHp), -1.5f * mHp}, {}, {8, -2});
    // These anchors name the pointer's final place although the body stands one wheel width to the
    // left. reset() moves them there, and calculatePhysics() brings them back during the slide-in.
    mPointerJoint = mSpace->createPivot(mPointerBody, {mXp, mCy}, {0.25f * mWp, 0});
    mPointerToWheelJoint = mSpace->createSoftPivot(
        mPointerBody, {mCx + half(mWw) - 0.3f * mWp, mCy}, {-half(mWp), 0}, 5, 0.5f);
    const auto centre = mPointerBody.worldCenterOfMass();
    mPointerImage->setX(centre.x);
    mPointerImage->setY(centre.y);
    // Attached to no body yet; mouseDownHandler() ties it to the wheel at the touched point.
    mHandJoint = mSpace->createSoftPivot(2, 0.7f);
}

// Gives the centre of peg n relative to the hub, cut to whole pixels. Angles repeat, so n may run
// past the count: with 108 pegs, 109 is the same place as 1.
physics::Vec QuilloWheelOfFortune::boltPlace(int n) const {
    const double a = n * 2 * kPi / mNumberOfBolts;
    return {float(std::trunc(mRb * std::cos(a))), float(std::trunc(mRb * std::sin(a)))};
}

std::vector<physics::Vec> QuilloWheelOfFortune::boltPlaces() const {
    std::vector<physics::Vec> out;
    for (const auto& b : mBolts) {
        out.push_back(b.circleCenter());
    }
    return out;
}

float QuilloWheelOfFortune::wheelRotationDegrees() const {
    return float(mWheelBody.rotation() * kDegrees);
}
void QuilloWheelOfFortune::setWheelRotationDegrees(float degrees) {
    mWheelBody.setRotation(float(degrees / kDegrees));
}
float QuilloWheelOfFortune::pointerRotationDegrees() const {
    return float(mPointerBody.rotation() * kDegrees);
}
void QuilloWheelOfFortune::setPointerRotationDegrees(float degrees) {
    mPointerBody.setRotation(float(degrees / kDegrees));
}

// Reduces the rotation to one turn from 0 up before dividing. With 20 degree sectors, -30 becomes
// 330 and gives sector 16, and 725 becomes 5 and gives sector 0.
int QuilloWheelOfFortune::calculateCurrentWheelSector(double rotationDegrees, int sectorAngle) {
    double r = std::fmod(rotationDegrees, 360.0);
    if (r < 0) {
        r += 360;
    }
    return int(r / sectorAngle);
}

std::string QuilloWheelOfFortune::formatPrizeAmount(double amount) {
    // Cuts the amount to whole thousands and writes the zeros as text, so 25000 reads 25.000 and
    // 1250000 reads 1250.000.
    return std::to_string(static_cast<long long>(amount / 1000)) + ".000";
}

// ---- showing ----

void QuilloWheelOfFortune::startFrames() {
    // Taken before the callback is added, so the first step covers one frame and not the whole
    // time since the loop last ran. A frame 16 ms later advances the world by 0.016 seconds.
    mLastFrameMs = platform::core::Timebase::scheduler().nowMs();
    mFrame = platform::core::Timebase::scheduler().addFrameCallback([this] {
        const std::int64_t now = platform::core::Timebase::scheduler().nowMs();
        const double seconds = double(now - mLastFrameMs) / 1000;
        mLastFrameMs = now;
        calculatePhysics(seconds);
    });
}

void QuilloWheelOfFortune::stopFrames() {
    mFrame = {};
}

void QuilloWheelOfFortune::addListeners() {
    if (!mInitialised) {
        return;
    }
    // The touch listener is added once and stays through removeListeners(), which shuts touches
    // off with mTouchOn instead. Without this flag a second showing would handle each touch twice.
    if (!mListening) {
        mListening = true;
        addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
            if (auto* touches = dynamic_cast<display::TouchEvent*>(&event)) {
                onTouch(*touches);
            }
        });
    }
    startFrames();
    // reset() puts the parts at their off-screen places, so it has to run before the queued
    // slide-in moves them.
    reset();
    mCalls.push_back(tween::delayedCall(
        tween::Delay::frames(2), std::static_pointer_cast<QuilloWheelOfFortune>(shared_from_this()),
        &QuilloWheelOfFortune::beginStartAnimation));
}

void QuilloWheelOfFortune::removeListeners() {
    if (!mInitialised) {
        return;
    }
    stopFrames();
    mTouchOn = false;
    if (mHandJoint) {
        mHandJoint->release();
    }
    // A slide-in still waiting for its two frames must not start on a view that has been stopped.
    for (const auto& call : mCalls) {
        if (call) {
            call->kill();
        }
    }
    mCalls.clear();
}

void QuilloWheelOfFortune::removeListenerTouchOfWOF() {
    // hideNotification() turns touches on again.
    mTouchOn = false;
}

void QuilloWheelOfFortune::placeBoltsAtStart() {
    for (int i = 0; i < kBoltsInWorld; ++i) {
        mBolts[std::size_t(i)].setCircleCenter(boltPlace(kStartPlaces[i]));
    }
}

// Brings bodies, pictures, joints, texts and spin flags back to the state before a slide-in.
// Bodies and joint anchors have to be moved along with the pictures, because the next frame copies
// the bodies' positions and angles over the pictures.
void QuilloWheelOfFortune::reset() {
    const float d = mWheelContainer->width();
    mWheelContainer->setRotation(0);
    mWheelContainer->setX(mCx - d);
    mLogo->setX(mCx - d);
    mPointerBg->setX(mXp - 0.1f * mWp - d);
    mPointerImage->setX(mPointerBody.worldCenterOfMass().x - d);
    mPointerImage->setAlpha(0);
    mHandJoint->release();
    mWheelBody.setRotation(0);
    mWheelBody.setAngularVelocity(0);
    mWheelBody.setLinearVelocity({});
    // Has to match the body's rotation of 0 set above. Any difference would count as movement in
    // the next frame and make moveBolts() shift the pegs.
    mPrevRotation = 0;
    mWasTurningClockWise = false;
    mWheelSectorRotationLimit = 0;
    mHasPassedMinimumRPM = false;
    tween::killTweensOf(mTextField.get());
    setTextValue(text("default"));
    mTextField->setAlpha(1);
    mTextField->setScale(1);
    mTextField->setX(mW);
    mWinningTextField->setX(mW);
    mCurrBoltNumber = 3;
    mSpinIsFinished = false;
    mAnimatingOut = false;
    mAnimatedIn = false;
    mChangingText = false;
    mAnimatingTextSize = false;
    mLastClickedBolt = -1;
    tween::killTweensOf(mLogo.get());
    tween::killTweensOf(mWinningTextField.get());
    mWinningTextField->setScale(1);
    mLogo->setScale(mK);
    placeBoltsAtStart();
    // Joint anchors follow the container during the slide-in; start them where it is.
    mWheelJoint.setWorldAnchor({mCx - d, mCy});
    mPointerJoint.setWorldAnchor({mXp - d, mCy});
    mPointerToWheelJoint->setWorldAnchor({mCx - d + half(mWw) - 0.3f * mWp, mCy});
    // From here calculatePhysics() drags the joint anchors after the container until the slide-in
    // ends.
    mAnimatingIn = true;
}

void QuilloWheelOfFortune::beginStartAnimation() {
    // A draw of 0.5 gives 0.55. checkIfMinimumRPM() runs during the slide-in too, so this speed
    // must not exceed kMaxWheelVelocity, or the entrance would count as a spin.
    mWheelBody.setAngularVelocity(float(0.4 + 0.3 * platform::core::Random::next()));
    mPointerImage->setAlpha(1);
    mPointerImage->setVisible(true);
    tweens::start(mLogo, 2, {tweens::x().to(mCx)});
    tweens::start(mPointerBg, 2, {tweens::x().to(mXp - 0.1f * mWp)});
    // Only the container is moved here for wheel and pointer together: the joints follow its x,
    // the pointer body follows the joints, and the pointer picture follows its body. Touches wait
    // for the end, when the wheel is in place.
    tweens::start(mWheelContainer, 2, {tweens::x().to(mCx)})->onComplete([w = weakSelf()] {
        if (auto self = w.lock()) {
            self->mTouchOn = true;
            self->mAnimatedIn = true;
            self->mAnimatingIn = false;
            self->startAnimationFinished.dispatch();
        }
    });
    tweens::start(mTextField, 1, {tweens::x().to(mTextFieldX)});
}

void QuilloWheelOfFortune::beginEndAnimation(bool) {
    mAnimatedIn = false;
    // Makes calculatePhysics() return early, so bodies stop driving pictures. That is why the
    // pointer picture needs its own tween below, unlike in the slide-in. The flag stays set until
    // reset().
    mAnimatingOut = true;
    mTouchOn = false;
    const float d = mWheelContainer->width();
    tweens::start(mWheelContainer, 1, {tweens::x().to(mWheelContainer->x() - d)})
        ->onComplete([w = weakSelf()] {
            if (auto self = w.lock()) {
                self->mAnimatingIn = false;
                self->endAnimationFinished.dispatch();
            }
        });
    tweens::start(mLogo, 1, {tweens::x().to(mWheelContainer->x() - d)});
    tweens::start(mPointerBg, 1, {tweens::x().to(mPointerBg->x() - d)});
    tweens::start(mPointerImage, 1, {tweens::x().to(mPointerImage->x() - d)});
    tweens::start(mTextField, 1, {tweens::x().to(mW)});
    tweens::start(mWinningTextField, 1, {tweens::x().to(mW)});
}

void QuilloWheelOfFortune::addBonusGame() {
    // Checking the parent makes repeated calls harmless to the child order, since a panel that is
    // already here is not added again.
    if (mPanel && mPanel->parent() != this) {
        addChild(mPanel);
    }
}

void QuilloWheelOfFortune::removeBonusGame() {
    if (mPanel && mPanel->parent() == this) {
        mPanel->removeFromParent();
    }
}

// Fades in the backdrop and the panel but does not add the panel to the view, so addBonusGame()
// has to be called for it to be seen.
void QuilloWheelOfFortune::showNotification() {
    if (!mPanel) {
        return;
    }
    mPanel->setActive(true);
    mTurnOffLightsBackground->setVisible(true);
    tweens::start(mTurnOffLightsBackground, 1, {tweens::fade().to(0.8)});
    mPanel->setVisible(true);
    tweens::start(mPanel, 0.4, {tweens::fade().to(1)}, 0.2);
}

void QuilloWheelOfFortune::hideNotification() {
    mTouchOn = mInitialised;
    tweens::start(mTurnOffLightsBackground, 1, {tweens::fade().to(0)});
    if (!mPanel) {
        return;
    }
    mPanel->setActive(false);
    tweens::start(mPanel, 0.4, {tweens::fade().to(0)}, 0.2);
    removeBonusGame();
}

void QuilloWheelOfFortune::displayWelcomeMessage() {
    if (!mInitialised) {
        return;
    }
    const auto slideInSoon = [this] {
        mCalls.push_back(
            tween::delayedCall(tween::Delay::frames(2),
                               std::static_pointer_cast<QuilloWheelOfFortune>(shared_from_this()),
                               &QuilloWheelOfFortune::beginStartAnimation));
    };
    // The message appears on the first call; later calls go straight to the slide-in.
    if (mWelcomeShown) {
        slideInSoon();
        return;
    }
    mWelcomeShown = true;
    mWelcomeWaiting = true;
    mWelcomeTextField->setText(text("welcomeMessage"));
    mWelcomeTextField->setAlpha(1);
    // A welcome that is called for is seen: it stands above the wheel until dismissed.
    addChild(mWelcomeTextField);
    moveSpriteForWelcomeScreen();
    // A touch anywhere dismisses it: the stage hears every touch, the wheel is still off screen.
    platform::core::EventDispatcher* heard = stage();
    if (!heard) {
        heard = this;
    }
    mWelcomeTouch = heard->addEventListener(
        display::DisplayEvents::TOUCH,
        [this, slideInSoon](platform::core::Event& event) {
            auto* touches = dynamic_cast<display::TouchEvent*>(&event);
            if (!mWelcomeWaiting || !touches || touches->touches().empty() ||
                touches->touches().front().phase != display::TouchPhase::ENDED) {
                return;
            }
            // Cleared first, so another touch that ends before the listener is gone cannot start a
            // second slide-in or move the view back twice.
            mWelcomeWaiting = false;
            mWelcomeTouch.disconnect();
            unMoveSpriteForWelcomeScreen();
            tweens::start(mWelcomeTextField, 0.5, {tweens::fade().to(0)});
            slideInSoon();
        },
        0, weakSelf());
}

// Lowers the view and lifts the message by twice as much in the view's own units. At half scale
// the two cancel: with an offset of 96 the view drops 96 and the message rises 192 / 2 = 96, so it
// stays where it was. Each call needs exactly one unMoveSpriteForWelcomeScreen().
void QuilloWheelOfFortune::moveSpriteForWelcomeScreen() {
    setY(y() + float(mWelcomeOffset));
    mWelcomeTextField->setY(mWelcomeTextField->y() - 2 * float(mWelcomeOffset));
}

void QuilloWheelOfFortune::unMoveSpriteForWelcomeScreen() {
    setY(y() - float(mWelcomeOffset));
    mWelcomeTextField->setY(mWelcomeTextField->y() + 2 * float(mWelcomeOffset));
}

void QuilloWheelOfFortune::animateWinningText() {
    const float width = mWinningTextField->width() / mWinningTextField->scaleX();
    const float x = mWinningTextField->x();
    // Grows the amount about its middle by moving it left by half the growth: a width of 200 gains
    // 20, so x drops by 10. The pulse repeats without end until reset() kills it.
    auto t = tween::Tween::create(
        std::static_pointer_cast<display::DisplayObject>(mWinningTextField), 0.5,
        {tweens::scale().to(1.1), tweens::x().to(x - (1.1f * width - width) / 2)});
    t->repeat(-1).yoyo(true);
    tween::TweenEngine::shared().start(t);
}

void QuilloWheelOfFortune::setMultiplier(int m) {
    mMultiplier = m;
    // Multiplies the prize already won, so it belongs after spinFinished and once per spin; 2 and
    // then 3 would give six times the prize.
    mPrize *= m;
}

// ---- the frame step ----

void QuilloWheelOfFortune::calculatePhysics(double seconds) {
    if (!mInitialised) {
        return;
    }
    if (mAnimatingIn) {
        const float x = mWheelContainer->x();
        const auto bounds = mPointerImage->getBounds(mPointerImage->parent());
        mWheelJoint.setWorldAnchor({x, mCy});
        mPointerJoint.setWorldAnchor({x + half(mWw) + half(bounds.width), mCy});
        mPointerToWheelJoint->setWorldAnchor({x + half(mWw) - 0.3f * mWp, mCy});
    }
    if (mAnimatingOut) {
        return;
    }
    if (mHandJoint->active()) {
        mHandJoint->setWorldAnchor(mHandPoint);
    }
    const auto centre = mPointerBody.worldCenterOfMass();
    mPointerImage->setX(centre.x);
    mPointerImage->setY(centre.y);
    mPointerImage->setRotation(mPointerBody.rotation());
    mWheelContainer->setRotation(mWheelBody.rotation());

    mCurRotation = mWheelBody.rotation() * kDegrees;
    // A wheel at rest counts as not clockwise. If it pauses and goes on clockwise, the peg number
    // jumps by 7 one way and then back again, and the group switch flips twice.
    mIsTurningClockWise = mCurRotation > mPrevRotation;
    moveBolts();
    if (mHasPassedMinimumRPM) {
        if (!mSpinIsFinished) {
            checkIfInWinningPosition();
        }
    } else {
        checkIfMinimumRPM();
    }
    mWasTurningClockWise = mIsTurningClockWise;
    mPrevRotation = mCurRotation;

    mSpace->advance(seconds);

    const double pointer = mPointerBody.rotation() * kDegrees;
    const float w = mWheelBody.angularVelocity();
    // Keeps the wheel from resting against a bent pointer: while it is almost still and the
    // pointer stands between 317 and 322 degrees, each frame adds a little forward speed.
    if (pointer >= 317 && pointer < 322 && std::fabs(w) < 0.0015f) {
        mWheelBody.setAngularVelocity(w + 0.002f);
    }
    if (pointer < 317 && mWheelBody.angularVelocity() != 0) {
        // The value is 317 degrees in radians, so a moving wheel cannot bend the pointer further
        // than that.
        mPointerBody.setRotation(5.532693728822025f);
    }
}

// Lets a few shapes stand in for the whole ring. With 108 pegs, three places span 10 degrees, so
// for every 10 degrees turned the group left behind jumps ahead of the other.
void QuilloWheelOfFortune::moveBolts() {
    if (mIsTurningClockWise && !mWasTurningClockWise) {
        changeCurrBoltNumberOnRotationChange(true);
    } else if (!mIsTurningClockWise && mWasTurningClockWise) {
        changeCurrBoltNumberOnRotationChange(false);
    }
    mWheelSectorRotationLimit += mCurRotation - mPrevRotation;
    if (mIsTurningClockWise) {
        // Steps fall at 5, 15, 25 degrees and so on. A sum of 17 moves two groups and leaves -3,
        // so a long frame catches up in one go.
        while (mWheelSectorRotationLimit > 5) {
            changeBoltsPositions(true);
            mWheelSectorRotationLimit -= 10;
        }
    } else {
        while (mWheelSectorRotationLimit < -5) {
            changeBoltsPositions(false);
            mWheelSectorRotationLimit += 10;
        }
    }
}

// On a change of direction the next free place lies at the other end of the six pegs, so the
// number jumps across them and the other group moves next. With 108 pegs and groups at 106-108 and
// 103-105 the number is 101; turning back makes it 108, and the next step fills 1, 2 and 3.
void QuilloWheelOfFortune::changeCurrBoltNumberOnRotationChange(bool clockwise) {
    if (clockwise) {
        mCurrBoltNumber -= 7;
        if (mCurrBoltNumber < 1) {
            mCurrBoltNumber += mNumberOfBolts;
        }
    } else {
        mCurrBoltNumber += 7;
        if (mCurrBoltNumber > mNumberOfBolts) {
            mCurrBoltNumber -= mNumberOfBolts;
        }
    }
    mBoltsSwitch = !mBoltsSwitch;
}

void QuilloWheelOfFortune::changeBoltsPositions(bool clockwise) {
    const int first = mBoltsSwitch ? 3 : 0;
    for (int i = first; i < first + 3; ++i) {
        // The number plus one is the place to fill. From 104 a clockwise step fills 105, 104 and
        // 103 and leaves 101, ready for the other group to take 102, 101 and 100.
        mBolts[std::size_t(i)].setCircleCenter(boltPlace(mCurrBoltNumber + 1));
        if (clockwise) {
            mCurrBoltNumber = mCurrBoltNumber == 1 ? mNumberOfBolts : mCurrBoltNumber - 1;
        } else {
            mCurrBoltNumber = mCurrBoltNumber == mNumberOfBolts ? 1 : mCurrBoltNumber + 1;
        }
    }
    mBoltsSwitch = !mBoltsSwitch;
}

// Turns a fast enough push into a spin, once, until reset(). From then on the wheel runs free: the
// hand lets go and touchAt() ignores drags.
void QuilloWheelOfFortune::checkIfMinimumRPM() {
    float w = mWheelBody.angularVelocity();
    if (!(w > kMaxWheelVelocity)) {
        return;
    }
    const double r = platform::core::Random::next();
    // The random extra makes equal throws end differently. With a draw of 0.5 a speed of 2 becomes
    // 2.15, and 1.1 becomes 1.15.
    w += float(w > 1.2f ? 0.3 * r : 0.1 * r);
    mWheelBody.setAngularVelocity(w);
    mHandJoint->release();
    mHasPassedMinimumRPM = true;
    tween::killTweensOf(mTextField.get());
    mChangingText = false;
    if (mTextField->scaleX() > 1) {
        mAnimatingTextSize = true;
        tweens::start(mTextField, 0.5, {tweens::scale().to(1)}, 0, &tween::ease::quintOut)
            ->onComplete([w = weakSelf()] {
                if (auto self = w.lock()) {
                    self->mAnimatingTextSize = false;
                }
            });
    } else {
        mAnimatingTextSize = false;
    }
    changeText(text("spinStarted"));
    spinStarted.dispatch();
}

// Ends the spin when the wheel is slow and the pointer stands nearly straight. A pointer still
// bent by a peg could push the wheel on into another sector.
void QuilloWheelOfFortune::checkIfInWinningPosition() {
    if (!(mWheelBody.angularVelocity() < kStopVelocity)) {
        return;
    }
    // Angles near a full turn count as small ones: 350 becomes -10, while 317 becomes -43.
    double a = mPointerBody.rotation() * kDegrees;
    while (a >= 90) {
        a -= 360;
    }
    while (a <= -90) {
        a += 360;
    }
    if (!(a > -kStopAngle && a < kStopAngle)) {
        return;
    }
    const int sector = calculateCurrentWheelSector(mWheelBody.rotation() * kDegrees, mSectorAngle);
    // Sector angles are cut to whole degrees, so the last degrees of a turn can give an index past
    // the last sector: with 7 sectors, 358 / 51 is 7. The modulo keeps it inside the table.
    mPrize = mPrizes[std::size_t(sector) % mPrizes.size()];
    tween::killTweensOf(mTextField.get());
    mSpinIsFinished = true;
    // The amount is read when the slide-out has ended, so a setMultiplier() call made by then
    // shows in the text.
    slideTextOut([this] {
        setTextValue(text("spinFinished"));
        mWinningTextField->setText(formatPrizeAmount(mPrize));
    });
    auto pulse = tween::Tween::create(std::static_pointer_cast<display::DisplayObject>(mLogo), 0.5,
                                      {tweens::scale().to(1.2 * mK)});
    // The pulse runs until reset() kills it and sets the logo back to mK, its normal scale.
    pulse->ease(&tween::ease::quintOut).delay(1).repeat(-1).yoyo(true);
    tween::TweenEngine::shared().start(pulse);
    spinFinished.dispatch(mPrize);
}

// ---- texts ----

void QuilloWheelOfFortune::setTextValue(const std::string& t) {
    mTextValue = t;
    // The new text can change the field's height, so the pivot is worked out again to stay in the
    // middle.
    mTextField->setText(t);
    mTextField->setPivotX(mTextField->width() / 2);
    mTextField->setPivotY(mTextField->height() / 2);
}

// Moves the text out, runs the given step while the field is invisible, then brings it back. The
// callers' steps hold a bare this, so the weak pointer has to lock before they run.
void QuilloWheelOfFortune::slideTextOut(std::function<void()> then) {
    tweens::start(mTextField, 0.5, {tweens::x().to(mW), tweens::fade().to(0)}, 0,
                  &tween::ease::linear)
        ->onComplete([w = weakSelf(), then = std::move(then)] {
            auto self = w.lock();
            if (!self) {
                return;
            }
            then();
            tweens::start(self->mTextField, 0.5,
                          {tweens::x().to(self->mTextFieldX), tweens::fade().to(1)}, 0,
                          &tween::ease::linear)
                ->onComplete([w] {
                    if (auto s = w.lock()) {
                        s->mChangingText = false;
                    }
                });
        });
}

void QuilloWheelOfFortune::changeText(const std::string& t) {
    // Stops a change still under way, so that two slides do not pull the field in different
    // directions.
    tween::killTweensOf(mTextField.get());
    mChangingText = true;
    slideTextOut([this, t] { setTextValue(t); });
}

void QuilloWheelOfFortune::animateTextBigger() {
    mAnimatingTextSize = true;
    const float width = mTextField->width() / mTextField->scaleX();
    const float x = mTextField->x();
    // The pivot is in the middle here, so moving left by half the growth keeps the right edge in
    // place: a width of 300 gains 60 and shifts by 30. One repeat with yoyo returns the field to
    // its size.
    auto t = tween::Tween::create(
        std::static_pointer_cast<display::DisplayObject>(mTextField), 0.5,
        {tweens::scale().to(1.2), tweens::x().to(x - (1.2f * width - width) / 2)});
    t->ease(&tween::ease::quintOut).repeat(1).yoyo(true).onComplete([w = weakSelf()] {
        if (auto self = w.lock()) {
            self->mAnimatingTextSize = false;
        }
    });
    tween::TweenEngine::shared().start(t);
}

// ---- touches ----

bool QuilloWheelOfFortune::logoHit(display::Point p) const {
    const float x = p.x - mLogo->width() / 4;
    const float y = p.y - mLogo->height() / 2;
    const auto& tex = mLogo->texture();
    return x >= 0 && y >= 0 && x <= tex->width() && y <= tex->height();
}

void QuilloWheelOfFortune::onTouch(display::TouchEvent& event) {
    if (!mTouchOn || event.touches().empty()) {
        return;
    }
    const display::Touch& touch = event.touches().front();
    // Converts to the view's coordinates, which the bodies and joints use as well.
    touchAt(touch.phase, touch.getLocation(this));
}

void QuilloWheelOfFortune::touchAt(display::TouchPhase phase, display::Point p) {
    if (!mTouchOn) {
        return;
    }
    // Stored for every phase, moves included, because calculatePhysics() pulls the grabbed wheel
    // towards this point on each frame.
    mHandPoint = {p.x, p.y};
    const bool hit = logoHit(p);
    const bool logoMayAct = mAnimatedIn && (!mHasPassedMinimumRPM || mSpinIsFinished);
    // The logo acts when a press began and ended on it, and not while the wheel is spinning.
    // Returning here skips mouseUpHandler(), so a tap on the logo brings up no message about a
    // weak spin.
    if (phase == display::TouchPhase::ENDED && hit && mWheelLogoTouched && logoMayAct) {
        mWheelLogoTouched = false;
        // A drag that ends on the logo lets go of the wheel as any other does.
        mHandJoint->release();
        if (mSpinIsFinished) {
            beginEndAnimation(true);
        }
        return;
    }
    if (phase == display::TouchPhase::BEGAN && hit && logoMayAct) {
        mWheelLogoTouched = true;
    }
    if (mHasPassedMinimumRPM) {
        return;
    }
    if (phase == display::TouchPhase::BEGAN) {
        mouseDownHandler(p);
    } else if (phase == display::TouchPhase::ENDED) {
        mouseUpHandler();
    }
}

void QuilloWheelOfFortune::mouseDownHandler(display::Point p) {
    // Several bodies can lie under the finger, so the list is searched for the wheel. The local
    // point ties the joint to the spot that was grabbed.
    for (const auto& body : mSpace->bodiesAt({p.x, p.y})) {
        if (body == mWheelBody) {
            mHandJoint->attach(mWheelBody, mWheelBody.localPoint({p.x, p.y}), {p.x, p.y});
            return;
        }
    }
}

// Lets go of the wheel and explains a failed throw. At -0.05 or below it went the wrong way; from
// there up to kMaxWheelVelocity it was too slow, so -0.02 counts as weak. A faster throw gets no
// message here, since checkIfMinimumRPM() takes it up.
void QuilloWheelOfFortune::mouseUpHandler() {
    mHandJoint->release();
    const float w = mWheelBody.angularVelocity();
    const bool busy = mChangingText || mAnimatingTextSize;
    const bool onError = mTextValue == text("spinError");
    const bool onWrong = mTextValue == text("wrongSpinDirection");
    if (w <= -0.05f) {
        if (onError) {
            // The other error is replaced even in the middle of an animation, as it no longer
            // fits. The same error already on show is enlarged for a moment instead of sliding out
            // and in.
            changeText(text("wrongSpinDirection"));
        } else if (!busy) {
            onWrong ? animateTextBigger() : changeText(text("wrongSpinDirection"));
        }
    } else if (w <= kMaxWheelVelocity) {
        if (onWrong) {
            changeText(text("spinError"));
        } else if (!busy) {
            onError ? animateTextBigger() : changeText(text("spinError"));
        }
    }
}

void QuilloWheelOfFortune::onPointerBoltCollision(int boltIndex) {
    const float w = mWheelBody.angularVelocity();
    if (w <= -0.1f) {
        // Each peg that hits the pointer brakes a wheel turning backwards: -0.5 becomes -0.45.
        mWheelBody.setAngularVelocity(w + 0.05f);
    }
    // Repeated contacts with one peg sound once. The empty test also guards the size() - 1 below,
    // which would wrap round to a huge index.
    if (!mPlaySounds || boltIndex == mLastClickedBolt || mSounds.empty()) {
        return;
    }
    mLastClickedBolt = boltIndex;
    const double volume = std::fabs(w / 8 * kMaxWheelVelocity);
    // The limit covers a draw of exactly 1. With three sounds, a draw of 0.5 picks index 1.
    const auto pick = std::min(
        mSounds.size() - 1, std::size_t(platform::core::Random::next() * double(mSounds.size())));
    if (const auto& sound = mSounds[pick]) {
        sound->play(0, 0, {volume, 0});
    }
}

}  // namespace kx7::wheelOfFortune::Views
