/*
 * Moves one reel through its spin and plays the frame animations and expansions of its tiles. A
 * spin goes from run through windUpEnded to stop, whose tween calls beginStop once its delay is
 * over and reports the end when it has settled. Tweens and delayed calls drive each step, and
 * their callbacks hold weak pointers, so a reel may go away while they wait. The state text
 * decides whether a stop request counts, and signals tell the listeners when to change symbols,
 * play sounds or go on.
 */
#include "vuvizodizav/slotreels/intern/view/Reel.hpp"

#include <cmath>

#include "platform/core/Random.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Property.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/slotreels/api/impl/enum/ReelState.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelTextureModel.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"
#include "vuvizodizav/slotreels/intern/model/animation/AnimateVO.hpp"
#include "vuvizodizav/slotreels/intern/model/reel/vo/SymbolVO.hpp"

namespace vuvizodizav::slotreels::intern::view {

namespace tw = platform::tween;
using api::impl::enums::ReelState;

namespace {

const tw::Property<s3d::Object3D> kRotationX(
    "rotationX", [](const s3d::Object3D& o) { return o.rotationX(); },
    [](s3d::Object3D& o, double v) { o.setRotationX(static_cast<float>(v)); });
const tw::Property<s3d::Object3D> kRotationY(
    "rotationY", [](const s3d::Object3D& o) { return o.rotationY(); },
    [](s3d::Object3D& o, double v) { o.setRotationY(static_cast<float>(v)); });

// The frame an animation shows; each animation has its own.
struct Frame {
    double value = 0;
};
const tw::Property<Frame> kFrame(
    "frame", [](const Frame& f) { return f.value; }, [](Frame& f, double v) { f.value = v; });

// Gives the container as the base type that kRotationX is written for, so that the tween is
// created on an Object3D.
std::shared_ptr<s3d::Object3D> asObject(const std::shared_ptr<s3d::ObjectContainer3D>& c) {
    return c;
}

tw::TweenEngine& engine() {
    return tw::TweenEngine::shared();
}

}  // namespace

// Adding a mesh hooks up no listeners; they come with the next call of setMousePickingEnabled.
void ColorReel::addMesh(std::shared_ptr<s3d::Mesh> mesh) {
    addChild(mesh);
    meshes_.push_back(std::move(mesh));
}

void ColorReel::setMousePickingEnabled(bool enabled) {
    picking_ = enabled;
    listen(picking_ && touchable_);
}

void ColorReel::setTouchable(bool touchable) {
    touchable_ = touchable;
    if (!touchable)
        listen(false);
}

void ColorReel::listen(bool on) {
    // Dropping the old listeners first keeps repeated calls from dispatching one press several
    // times.
    listeners_.clear();
    if (meshes_.empty())
        return;
    meshes_[0]->setPickingEnabled(on);
    if (!on)
        return;
    for (const char* type : {s3d::PointerEvent3D::DOWN, s3d::PointerEvent3D::MOVE})
        listeners_.emplace_back(
            meshes_[0]->addEventListener(type, [this](platform::core::Event& e) {
                // Commands run later in the dispatch than the event lives: they get a copy.
                if (clicked_)
                    clicked_->dispatch(std::make_shared<s3d::PointerEvent3D>(
                        static_cast<s3d::PointerEvent3D&>(e)));
            }));
}

void SymbolReel::addMesh(std::shared_ptr<s3d::Mesh> mesh) {
    addChild(mesh);
    meshes_.push_back(std::move(mesh));
    // Just the first mesh listens for releases, so a picking switch made before it was added takes
    // effect here.
    if (meshes_.size() == 1)
        listen();
}

void SymbolReel::setMousePickingEnabled(bool enabled) {
    picking_ = enabled;
    listen();
}

void SymbolReel::listen() {
    release_ = {};
    if (meshes_.empty())
        return;
    meshes_[0]->setPickingEnabled(picking_);
    if (picking_)
        release_ = meshes_[0]->addEventListener(s3d::PointerEvent3D::UP,
                                                [this](platform::core::Event& e) { released(e); });
}

void SymbolReel::released(platform::core::Event& e) {
    auto event = std::make_shared<s3d::PointerEvent3D>(static_cast<s3d::PointerEvent3D&>(e));
    // The tap window sorts the release: a first one goes out as tapped, a second within the window
    // as clicked, both with the symbol name the tile has at that moment.
    if (window_.release() == SymbolTapWindow::Tap::SINGLE) {
        if (tapped_)
            tapped_->dispatch(name(), event);
    } else if (clicked_) {
        clicked_->dispatch(name(), event);
    }
}

void SymbolReel::rotateMeshes(float degrees) {
    for (auto& m : meshes_)
        m->setRotationX(degrees);
}

void SymbolReel::setUvOffset(const glm::vec2& offset) {
    for (auto& m : meshes_)
        m->setUvOffset(offset);
}

Reel::Reel() {
    // Drawn background first, then blur, tiles and lights over them.
    symbols_->setRenderOrder(2);
    order();
}

// Symbol animations without a cycle limit do not end by themselves, so they are killed with the
// reel.
Reel::~Reel() {
    stopAnimations();
}

// Works only once a shared pointer owns the reel, so it must not be called from the constructor.
std::weak_ptr<Reel> Reel::weakSelf() {
    return std::static_pointer_cast<Reel>(shared_from_this());
}

void Reel::setId(std::string id) {
    id_ = std::move(id);
    // Setting "0" again keeps the existing signal and with it its listeners.
    if (id_ == "0" && !startingSpinComplete_)
        startingSpinComplete_ = std::make_unique<platform::signals::Signal<>>();
}

void Reel::order() {
    for (const auto& part : {std::static_pointer_cast<s3d::Object3D>(lights_),
                             std::static_pointer_cast<s3d::Object3D>(symbols_),
                             std::static_pointer_cast<s3d::Object3D>(blur_),
                             std::static_pointer_cast<s3d::Object3D>(background_)})
        if (part)
            addChild(part);
}

// The part must not be null. It takes over the reel's current touchable flag, since setTouchable
// passes on changes only; the blur setter does the same.
void Reel::setBackgroundReel(std::shared_ptr<ColorReel> part) {
    if (background_)
        removeChild(background_);
    background_ = std::move(part);
    background_->setRenderOrder(0);
    background_->setTouchable(touchable_);
    order();
}

void Reel::setBlurReel(std::shared_ptr<ColorReel> part) {
    if (blur_)
        removeChild(blur_);
    blur_ = std::move(part);
    blur_->setRenderOrder(1);
    blur_->setTouchable(touchable_);
    order();
}

void Reel::setLightsReel(std::shared_ptr<ColorReel> part) {
    if (lights_)
        removeChild(lights_);
    lights_ = std::move(part);
    lights_->setRenderOrder(3);
    // Just outside the tiles, which stand at 1.001 of the drum.
    lights_->setScale({1.f, 1.002f, 1.002f});
    order();
}

// Gives null for an index out of range and also for a child that is not a symbol tile.
std::shared_ptr<SymbolReel> Reel::tileAt(int index) const {
    if (index < 0 || index >= symbols_->numChildren())
        return nullptr;
    return std::dynamic_pointer_cast<SymbolReel>(symbols_->getChildAt(index));
}

void Reel::setTouchable(bool touchable) {
    if (touchable == touchable_)
        return;
    touchable_ = touchable;
    if (background_)
        background_->setTouchable(touchable);
    if (blur_)
        blur_->setTouchable(touchable);
}

// Starts the wind-up, a one second turn by 40 degrees plus up to 40 more: r = 0.25 adds 70. The
// same r later sets the blur's start angle and speed. Stop requests made during the wind-up are
// dropped, because the state is not SPINNING yet.
void Reel::run() {
    const double r = platform::core::Random::next();
    state_ = ReelState::STARTING;
    auto container = asObject(symbols_);
    const double to = container->rotationX() + 40 + 40 * (1 - r);
    auto t = tw::Tween::create(container, 1.0, {kRotationX.to(to)});
    t->ease(&tw::ease::backIn).onComplete([self = weakSelf(), r] {
        if (auto reel = self.lock())
            reel->windUpEnded(r);
    });
    engine().start(t);
}

void Reel::windUpEnded(double r) {
    // Animations left from the last result end before the tiles are hidden: on all reels if a
    // handler is set, otherwise on this one. The name is moved out first, so the member is already
    // empty when the handler runs.
    if (!lastAnimated_.empty()) {
        std::string symbol = std::move(lastAnimated_);
        lastAnimated_.clear();
        if (endAnimationsOf_)
            endAnimationsOf_(symbol);
        else
            stopAnimationsOf(symbol);
    }
    state_ = ReelState::SPINNING;
    symbols_->setVisible(false);
    if (blur_) {
        blur_->setVisible(true);
        // With r = 0.5 the blur turns from 180 to 540 degrees in 0.266 seconds. Each full turn
        // ends where it began, so the endless repeat shows no jump.
        const double from = r * 360;
        auto t = tw::Tween::create(std::static_pointer_cast<s3d::Object3D>(blur_),
                                   0.2 * (1 + 0.66 * r), {kRotationX.fromTo(from, from + 360)});
        t->repeat(-1);
        engine().start(t);
    }
    if (shake_ && shake_->shakeEnabled()) {
        const double amplitude = platform::core::Random::next() * shake_->shakeFactor();
        // endShake needs this angle to put the reel straight again, since the shake can be cut off
        // at any point of its swing.
        restRotationY_ = rotationY();
        auto t = tw::Tween::create(std::static_pointer_cast<s3d::Object3D>(shared_from_this()), 0.4,
                                   {kRotationY.fromTo(restRotationY_, restRotationY_ + amplitude)});
        t->yoyo(true).repeat(-1);
        engine().start(t);
        // A random starting point keeps the reels from swinging in step.
        t->seek(platform::core::Random::next());
    }
    if (startingSpinComplete_)
        tw::delayedCall(tw::Delay::seconds(0.1), [self = weakSelf()] {
            if (auto reel = self.lock(); reel && reel->startingSpinComplete_)
                reel->startingSpinComplete_->dispatch();
        });
}

void Reel::endShake() {
    // Without a running shake the stored angle may be unset or from an earlier spin, so it is
    // restored only when a shake was really killed.
    if (engine().isTweening(static_cast<s3d::Object3D*>(this))) {
        engine().killTweensOf(static_cast<s3d::Object3D*>(this));
        setRotationY(restRotationY_);
    }
}

void Reel::stop(double settle, double delay) {
    // The state stays SPINNING until the delay is over, so a new request can still replace a
    // waiting one. Once beginStop has run, further requests are ignored.
    if (state_ != ReelState::SPINNING)
        return;
    auto container = asObject(symbols_);
    // The strip is still hidden here, so the jump to the tween's first angle is not seen.
    container->setRotationX(5);
    // A later request for this reel replaces one still waiting.
    engine().killTweensOf(container.get());
    auto t = tw::Tween::create(container, settle, {kRotationX.fromTo(5, 0)});
    t->ease(&tw::ease::elasticOut).delay(delay);
    t->onStart([self = weakSelf()] {
         if (auto reel = self.lock())
             reel->beginStop();
     }).onComplete([self = weakSelf()] {
        if (auto reel = self.lock()) {
            // The state changes before the signal, so listeners already find the reel IDLE.
            reel->state_ = ReelState::IDLE;
            reel->stopReelSignal.dispatch();
        }
    });
    engine().start(t);
}

// Runs when the stop delay is over. Listeners get the container while it is hidden, so they can
// put the new symbols on before it is shown.
void Reel::beginStop() {
    state_ = ReelState::STOPPING;
    endShake();
    updateSingleSymbolValuesSignal.dispatch(symbols_);
    symbols_->setVisible(true);
    if (blur_) {
        // The blur turn repeats without end and has to be killed, not just hidden.
        engine().killTweensOf(static_cast<s3d::Object3D*>(blur_.get()));
        blur_->setVisible(false);
    }
    if (background_)
        background_->setMousePickingEnabled(false);
    reelStartedToStop.dispatch();
}

// Picks the frame range, then runs a number through it and shows the matching frame by moving the
// tile's texture offset. Without a rule, or with a rule of another kind, all the symbol's frames
// are used.
void Reel::tweenSymbols(const model::reel::vo::SymbolVO& symbol,
                        const std::shared_ptr<SymbolReel>& tile, double cycleSeconds, int cycles) {
    if (!tile || !texture_)
        return;
    int start = 0, end = symbol.totalFrames();
    if (const auto& rule = symbol.animateVO()) {
        if (rule->id == model::animation::AnimateVOID::STANDARD) {
            if (!rule->range.firstFrame)
                return;
            start = *rule->range.firstFrame;
            end = *rule->range.lastFrame;
        } else if (rule->id == model::animation::AnimateVOID::REEL) {
            // Reels count from 1 in this key: id "2" during free spins gives "3true", id "0"
            // otherwise gives "1false".
            const std::string key =
                std::to_string(std::atoi(id_.c_str()) + 1) + (freeSpins_ ? "true" : "false");
            auto it = rule->aniReelCollection.find(key);
            // Without a range for this reel and background the animation cannot start.
            if (it == rule->aniReelCollection.end() || !it->second.range.firstFrame)
                return;
            start = *it->second.range.firstFrame;
            end = *it->second.range.lastFrame;
        }
    }
    // The end frame is not shown itself, so "5-5" holds no frames, and a reversed range is turned
    // away here too.
    if (end <= start)
        return;
    // A range past the symbol's frames fails here, not in the middle of a frame.
    for (int f = start; f < end; ++f)
        texture_->getPositionInScaleById(symbol.symbolID(), f);
    const glm::vec2 rest = texture_->getPositionInScaleById(symbol.symbolID(), 0);

    auto frame = std::make_shared<Frame>();
    // Stopping just short of the end keeps the cut to a whole frame in range: for 0 to 8 the
    // highest value is 7.999, which shows frame 7.
    auto t = tw::Tween::create(frame, cycleSeconds, {kFrame.fromTo(start, end - 0.001)});
    std::weak_ptr<SymbolReel> weakTile = tile;
    std::weak_ptr<model::ReelTextureModel> weakTexture = texture_;
    std::string id = symbol.symbolID();
    // The frame lives as long as its tween.
    t->ease(&tw::ease::quadOut)
        .repeat(cycles > 0 ? cycles - 1 : -1)
        .onUpdate([frame, weakTile, weakTexture, id] {
            auto tile = weakTile.lock();
            auto texture = weakTexture.lock();
            if (tile && texture)
                tile->setUvOffset(
                    texture->getPositionInScaleById(id, static_cast<int>(frame->value)));
        })
        .onComplete([weakTile, rest] {
            if (auto tile = weakTile.lock())
                tile->setUvOffset(rest);
        });
    engine().start(t);
    // Finished animations stay in this list until they are stopped, which is why runningAnimations
    // asks each tween whether it is active.
    animations_.push_back({id, t});
    // Remembered so that the next spin's wind-up can end this symbol's animations.
    lastAnimated_ = id;
}

void Reel::stopAnimations() {
    for (auto& a : animations_)
        a.tween->kill();
    animations_.clear();
}

void Reel::stopAnimationsOf(const std::string& symbolId) {
    std::erase_if(animations_, [&](Animation& a) {
        if (a.symbol != symbolId)
            return false;
        a.tween->kill();
        return true;
    });
}

std::size_t Reel::runningAnimations() const {
    std::size_t n = 0;
    for (const auto& a : animations_)
        n += a.tween->active() ? 1 : 0;
    return n;
}

// Changes the visible rows from top to bottom to one symbol, passing over tiles that already show
// it. The position given by setExpanded comes first, then frame 0 of the requested symbol.
void Reel::expand(const model::ExpandSymbolVO& vo) {
    glm::vec2 position =
        expanded_ ? *expanded_
                  : (texture_ ? texture_->getPositionInScaleById(vo.symbolID, 0) : glm::vec2(0));
    int count = 0;
    for (std::uint32_t row = 1; row <= rows_; ++row) {
        auto tile = tileAt(static_cast<int>(row));
        if (!tile || tile->uvOffset() == position)
            continue;
        // Only tiles that change take up a time slot: with a delay of 0.5 and rows 1 and 3 to
        // change, row 1 goes at 0 seconds and row 3 at 0.5.
        tw::delayedCall(
            tw::Delay::seconds(vo.delayOnReel * count),
            [self = weakSelf(), tile, position, animate = vo.animate, onReel = vo.delayOnReel,
             between = vo.delayBetweenReels, symbol = vo.symbolVO, spin = vo.spin] {
                if (auto reel = self.lock())
                    reel->delayedExpand(tile, position, animate, onReel, between, symbol, spin);
            });
        ++count;
    }
    // The preset position serves one expansion only, and clearing it makes toExpand false again.
    expanded_.reset();
    pendingSteps_ = count;
    // Nothing to change: the reel is done at once, so that the stop can end.
    if (count == 0)
        symbolExpanded.dispatch({true, true, vo.spin});
}

// Carries out one step of expand, by a two-cycle animation or by setting the offset directly, and
// reports it with the spin it belongs to.
void Reel::delayedExpand(const std::shared_ptr<SymbolReel>& tile, glm::vec2 position, bool animate,
                         double delayOnReel, double delayBetweenReels,
                         std::shared_ptr<model::reel::vo::SymbolVO> symbol, std::uint64_t spin) {
    if (animate && symbol)
        tweenSymbols(*symbol, tile, 0.8 * delayOnReel, 2);
    else
        tile->setUvOffset(position);
    // The last step also schedules the report that the whole reel is done, after the pause between
    // reels.
    if (--pendingSteps_ == 0)
        tw::delayedCall(tw::Delay::seconds(delayBetweenReels), [self = weakSelf(), spin] {
            if (auto reel = self.lock())
                reel->symbolExpanded.dispatch({true, true, spin});
        });
    symbolExpanded.dispatch({false, animate, spin});
}

}  // namespace vuvizodizav::slotreels::intern::view
