#include "kx7/zorvek/lobbyCore/view/LobbyBackground.hpp"

#include <algorithm>
#include <cmath>

#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Stage.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;
namespace particles = platform::particles;
namespace tween = platform::tween;

namespace {

constexpr float kLayerScale = 0.5f;
constexpr float kTileScale = 0.5f;
// The fog is soft: a picture of a quarter of the screen's pixels each way looks the same.
constexpr float kFogReduction = 4;
// However slow the fog, its fading shows within this.
constexpr double kLongestFogRedraw = 0.25;

class EachAdvance : public display::Animatable {
  public:
    explicit EachAdvance(std::function<void(double)> step) : mStep(std::move(step)) {}
    void advanceTime(double seconds) override { mStep(seconds); }

  private:
    std::function<void(double)> mStep;
};

// What of an object's local space can show: the clip of the nearest clipping container above
// it, else the stage.
display::Rect visibleArea(const display::DisplayObject& object) {
    for (const display::DisplayObjectContainer* up = object.parent(); up; up = up->parent()) {
        if (up->clipRect()) {
            return platform::gpu::transformedBounds(object.getTransformationMatrix(up).inverted(),
                                                    *up->clipRect());
        }
    }
    const display::Stage* stage = object.stage();
    return platform::gpu::transformedBounds(object.getTransformationMatrix(stage).inverted(),
                                            {0, 0, stage->stageWidth(), stage->stageHeight()});
}

bool sameRect(const display::Rect& a, const display::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

const tween::Property<particles::ParticleSystem>& speedProperty() {
    static const auto p = tween::property<particles::ParticleSystem>(
        "speed", &particles::ParticleSystem::speed, &particles::ParticleSystem::setSpeed);
    return p;
}
const tween::Property<particles::ParticleSystem>& lifespanProperty() {
    static const auto p = tween::property<particles::ParticleSystem>(
        "lifespan", &particles::ParticleSystem::lifespan, &particles::ParticleSystem::setLifespan);
    return p;
}

}  // namespace

ParticleLayer::~ParticleLayer() {
    if (auto clock = mClock.lock()) {
        for (const auto& e : mMoving) {
            clock->remove(e.get());
        }
    }
}

void ParticleLayer::dispose() {
    if (auto clock = mClock.lock()) {
        for (const auto& e : mMoving) {
            clock->remove(e.get());
        }
    }
    mMoving.clear();
    BackgroundView::dispose();
}

void ParticleLayer::keepMoving(const std::shared_ptr<display::Animatable>& emitter) {
    auto clock = mClock.lock();
    if (!clock) {
        if (auto* layer = display::Layer::current()) {
            clock = layer->jugglerPtr();
            mClock = clock;
        }
    }
    if (clock) {
        clock->add(emitter);
    }
    mMoving.push_back(emitter);
}

void ParticleLayer::stopMoving(const display::Animatable* emitter) {
    if (auto clock = mClock.lock()) {
        clock->remove(emitter);
    }
    std::erase_if(mMoving, [&](const auto& e) { return e.get() == emitter; });
}

void ParticleLayer::onEachAdvance(std::function<void(double)> step) {
    keepMoving(std::make_shared<EachAdvance>(std::move(step)));
}

namespace {

// Units a second that the fastest particle of an emitter moves by, its edge included.
float fastestUnitsPerSecond(const particles::ParticleConfig& c) {
    const float grows = c.lifespan > 0 ? std::abs(c.endSize - c.startSize) / c.lifespan / 2 : 0;
    return std::abs(c.speed) + std::abs(c.speedVariance) + grows;
}

}  // namespace

void SpaceBackground::onAddedToStage(
    const std::array<particles::ParticleConfig, kEmitters>& configs,
    const std::array<std::shared_ptr<display::Texture>, kEmitters>& textures) {
    // The two fogs cover the screen several times over; drawn as one picture they fill it once.
    mFog = std::make_shared<display::PictureSprite>();
    for (std::size_t i = 0; i < kEmitters; ++i) {
        auto emitter = std::make_shared<particles::ParticleSystem>(configs[i], textures[i]);
        float& fastest = i < 2 ? mStarSpeed : mFogSpeed;
        fastest = std::max(fastest, fastestUnitsPerSecond(configs[i]));
        if (i < 2) {
            addChild(emitter);
        } else {
            mFog->addChild(emitter);
        }
        mEmitters.push_back(std::move(emitter));
    }
    addChild(mFog);
    onEachAdvance([this](double seconds) { step(seconds); });
}

void SpaceBackground::step(double seconds) {
    // The stars move on when the fastest has gone a pixel of the screen, so a frame is drawn
    // as often as they move and no more.
    mSinceStars += seconds;
    mSinceFog += seconds;
    const float density = display::pixelsPerUnit(*this);
    mStepSeconds = density > 0 && mStarSpeed > 0 ? 1 / (double(mStarSpeed) * density) : 0;
    if (mSinceStars < mStepSeconds) {
        return;
    }
    for (std::size_t i = 0; i < std::min<std::size_t>(2, mEmitters.size()); ++i) {
        mEmitters[i]->advanceTime(mSinceStars);
    }
    mSinceStars = 0;
    redrawFog();
}

void SpaceBackground::redrawFog() {
    bool due = mSinceFog >= mFogEvery;
    const float density = display::pixelsPerUnit(*mFog);
    if (density > 0) {
        const display::Rect area = visibleArea(*mFog);
        const int w = std::max(1, int(std::ceil(area.width * density / kFogReduction)));
        const int h = std::max(1, int(std::ceil(area.height * density / kFogReduction)));
        if (!mFog->hasPicture() || w != mFog->pixelWidth() ||
            !sameRect(area, mFog->pictureArea())) {
            mFog->setPicture(display::Layer::current()->painter(), area, w, h, false);
            // Redrawn as often as the fastest fog moves by a pixel of the screen.
            const double perSecond = double(mFogSpeed) * density;
            mFogEvery =
                perSecond > 0 ? std::min(1 / perSecond, kLongestFogRedraw) : kLongestFogRedraw;
            due = true;
        }
    }
    // Without a picture the fogs draw themselves and move with the stars.
    if (!due && mFog->hasPicture()) {
        return;
    }
    for (std::size_t i = 2; i < mEmitters.size(); ++i) {
        mEmitters[i]->advanceTime(mSinceFog);
    }
    mSinceFog = 0;
    if (mFog->hasPicture()) {
        mFog->refresh();
    }
}

void SpaceBackground::startParticleAnimation() {
    for (const auto& e : mEmitters) {
        e->start();
    }
}

void SpaceBackground::fadeStars(double alpha) {
    // Main and large stars only: the fog keeps the screen from going bare.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, mEmitters.size()); ++i) {
        tweens::start(mEmitters[i], kFadeSeconds, {tweens::fade().to(alpha)});
    }
}

void SpaceBackground::accelerateParticles() {
    fadeStars(0);
}

void SpaceBackground::decelerateParticles() {
    fadeStars(1);
}

void SpaceWarpSpeed::onAddedToStage(particles::ParticleConfig config,
                                    std::shared_ptr<display::Texture> texture) {
    mConfig = std::move(config);
    mTexture = std::move(texture);
    initWarpParticles();
}

void SpaceWarpSpeed::initWarpParticles() {
    mEmitter = std::make_shared<particles::ParticleSystem>(mConfig, mTexture);
    addChild(mEmitter);
    keepMoving(mEmitter);
}

void SpaceWarpSpeed::rush() {
    mEmitter->setStartSize(kWarpSize);
    mEmitter->setLifespan(kWarpLifespan);
    mEmitter->setSpeed(kWarpSpeed);
}

void SpaceWarpSpeed::accelerateParticles() {
    if (!mEmitter) {
        return;
    }
    tween::TweenEngine::shared().killTweensOf(mEmitter.get());
    rush();
    mEmitter->start();
}

void SpaceWarpSpeed::decelerateParticles() {
    if (!mTexture) {
        return;
    }
    // A fresh emitter, so that the stars still out from the launch vanish with the old one.
    if (mEmitter) {
        tween::TweenEngine::shared().killTweensOf(mEmitter.get());
        stopMoving(mEmitter.get());
        removeChild(mEmitter.get());
        mEmitter->dispose();
    }
    initWarpParticles();
    rush();
    mEmitter->start(kSlowDownSeconds);
    auto t = tween::Tween::create<particles::ParticleSystem>(
        mEmitter, kSlowDownSeconds,
        {speedProperty().to(kSlowSpeed), lifespanProperty().to(kSlowLifespan)});
    t->ease(&tween::ease::quintIn);
    tween::TweenEngine::shared().start(t);
}

LobbyBackgroundContainer::LobbyBackgroundContainer()
    : mTiles(std::make_shared<display::PictureSprite>()),
      mStars(std::make_shared<SpaceBackground>()),
      mWarp(std::make_shared<SpaceWarpSpeed>()) {
    addChild(mTiles);
}

float LobbyBackgroundContainer::stageWidth() const {
    return stage() ? stage()->stageWidth() : 568.f;
}

float LobbyBackgroundContainer::stageHeight() const {
    return stage() ? stage()->stageHeight() : 320.f;
}

void LobbyBackgroundContainer::initializeBackground(const std::shared_ptr<display::Texture>& tile) {
    if (!tile) {
        return;
    }
    const float width = stageWidth(), height = stageHeight();
    const float w = tile->width() * kTileScale, h = tile->height() * kTileScale;
    // Three stage widths, so that the backdrop still covers the screen while the main layer
    // slides aside; neighbours overlap so that no seam shows between them.
    const int columns = int(std::floor(3 * width / w + 1));
    const int rows = int(std::floor(height / h + 1));
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            auto image = std::make_shared<display::Image>(tile);
            image->setScale(kTileScale);
            image->setX(i * w - 2.f * i);
            image->setY(j * h - float(j));
            mTiles->addChild(image);
        }
    }
    setClipRect(display::Rect{0, 0, width, height});
    pictureTiles();
    // A new pixel size (a resized window) takes a new picture.
    onEachAdvance([this](double) { pictureTiles(); });
}

void LobbyBackgroundContainer::pictureTiles() {
    const float density = display::pixelsPerUnit(*mTiles);
    if (density <= 0 || !clipRect()) {
        return;
    }
    const display::Rect area = *clipRect();
    const int w = int(std::lround(area.width * density));
    const int h = int(std::lround(area.height * density));
    if (w <= 0 || h <= 0 ||
        (mTiles->hasPicture() && w == mTiles->pixelWidth() &&
         sameRect(area, mTiles->pictureArea()))) {
        return;
    }
    // The tiles overlap and are opaque: every pixel of the clip is covered.
    mTiles->setPicture(display::Layer::current()->painter(), area, w, h, true);
    mTiles->refresh();
}

void LobbyBackgroundContainer::centre(const std::shared_ptr<display::DisplayObject>& layer) const {
    layer->setScale(kLayerScale);
    layer->setX(stageWidth() / 2);
    layer->setY(stageHeight() / 2);
}

void LobbyBackgroundContainer::initializeWarpStars() {
    centre(mWarp);
    // Over the tiles, under the stars and fog.
    addChildAt(mWarp, getChildIndex(mTiles.get()) + 1);
}

void LobbyBackgroundContainer::initializeStarsBackground() {
    centre(mStars);
    addChild(mStars);
}

void LobbyBackgroundContainer::startSpaceBackground() {
    mStars->startParticleAnimation();
}

void LobbyBackgroundContainer::accelerateSpaceBg() {
    if (mAccelerateStars) {
        mStars->accelerateParticles();
    }
    mWarp->accelerateParticles();
}

void LobbyBackgroundContainer::decelerateSpaceBg() {
    if (mAccelerateStars) {
        mStars->decelerateParticles();
    }
    mWarp->decelerateParticles();
}

}  // namespace kx7::zorvek::lobbyCore::view
