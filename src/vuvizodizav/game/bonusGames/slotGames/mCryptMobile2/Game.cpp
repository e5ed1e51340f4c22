/*
 * Sets up the game's screen, ties its views and the controller together by signals and takes it
 * down again. The constructor makes the views on the shared model and controller. init() stacks
 * them over the background, lights the fires and then starts the controller; end() stops sounds,
 * tweens and fires, removes the children and resets the controller last. The fires are optional:
 * where one cannot be made, the game runs without it.
 */
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/Game.hpp"

#include "platform/display/Juggler.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/tween/Property.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Main.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/LevelObject.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Platform.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCrypt/model/MCModel.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/Assets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/controller/Controller.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2 {

using gameSignal::GameSignal;
using platform::particles::ParticleSystem;

namespace {

// These properties tell the tween engine how to read and write one value of a fire. Each is built
// on first use and then kept.
const platform::tween::Property<ParticleSystem>& startSize() {
    static const auto p = platform::tween::property<ParticleSystem>(
        "startSize", &ParticleSystem::startSize, &ParticleSystem::setStartSize);
    return p;
}
const platform::tween::Property<ParticleSystem>& emitterX() {
    static const auto p = platform::tween::property<ParticleSystem>(
        "emitterX", &ParticleSystem::emitterX, &ParticleSystem::setEmitterX);
    return p;
}
const platform::tween::Property<ParticleSystem>& emitterY() {
    static const auto p = platform::tween::property<ParticleSystem>(
        "emitterY", &ParticleSystem::emitterY, &ParticleSystem::setEmitterY);
    return p;
}

std::shared_ptr<platform::display::Juggler> clock() {
    if (auto layer = Main::displayFrameworkLayer())
        return layer->jugglerPtr();
    return nullptr;
}

}  // namespace

Game::Game() : View(mCrypt::model::MCModel::instance(), controller::Controller::instance()) {
    game_ = std::static_pointer_cast<controller::Controller>(_controller);
    // Set before the views are made, so they find it in the model they are given.
    _model->platform = bonusMVC::Platform::PLATFORM_MOBILE;
    background_ = Assets::image("crypt.png", 320, 180);
    levels_ = std::make_shared<views::ViewLevels>(_model, _controller);
    message_ = std::make_shared<views::ViewMessageScreen>(_model, _controller);
    score_ = std::make_shared<views::ViewGameScore>(_model, _controller);
}

void Game::addListeners() {
    listen(GameSignal::SHOW_MESSAGE, [this](auto&, const gameSignal::Value& value) {
        // levels_ is added after the message in init() and would cover it, so the message is moved
        // to the top before it shows.
        setChildIndex(message_.get(), numChildren() - 1);
        message_->setScreenText(value.value_or(""));
        message_->tweenShow();
    });
    listen(GameSignal::HIDE_MESSAGE, [this](auto&, auto&) { message_->tweenHide(); });
    listen(GameSignal::OBJECT_CLICKED, [this](auto&, auto&) {
        // The fires sink at each tap and flare up again.
        for (std::size_t i = 0; i < fires_.size(); ++i) {
            // The goal is the size noted in init(), not the current one: a tap halfway through a
            // rise to 40, at 20, still leads back to 40.
            fires_[i]->setStartSize(0);
            platform::tween::to(fires_[i], 2, {startSize().to(fireSizes_[i])});
        }
    });
    listen(GameSignal::GAME_OVER, [this](auto&, auto&) {
        for (auto& fire : fires_)
            platform::tween::to(fire, 1, {emitterX().to(0), emitterY().to(0)});
        std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
        // The weak pointer keeps the wait from holding the game alive; if it is gone by then,
        // nothing happens.
        _controller->later(kRemovedAfter, [weak] {
            if (auto self = weak.lock())
                self->removeFromParent();
        });
    });
    listen(GameSignal::STOP_SOUNDS, [](auto&, auto&) { Assets::stopSounds(); });
}

void Game::init() {
    View::init();
    const float W = stageWidth(), H = stageHeight();
    const float k = H / background_->height();
    background_->setScale(k);
    background_->setWidth(W);
    addChild(background_);
    // One fire near each side: on a stage 1140 wide they stand at x 60 and about 1078.5.
    for (const float x : {W / 19, W / 1.057f}) {
        auto fire = Assets::fire();
        if (!fire)
            continue;
        fire->setX(x);
        fire->setY(H / 1.75f);
        fire->setScale(0.3f * k);
        addChild(fire);
        // The juggler advances the fire's time; end() has to take it out again.
        if (auto c = clock())
            c->add(fire);
        fire->start();
        // Pushed in pairs, so index i means the same fire in both lists when a tap restores the
        // sizes.
        fires_.push_back(fire);
        fireSizes_.push_back(fire->startSize());
    }
    addChild(message_);
    addChild(score_);
    addChild(levels_);
    // Held: the start may end the game and reset the shared slots.
    auto controller = game_;
    controller->start();
    if (auto* s = stage())
        s->announceSize();
    Assets::playSound("Intro", 0);
}

void Game::end() {
    View::end();
    // Every sound it started ends with the game, also one a later play of its name replaced.
    Assets::shared().stopSounds(true);
    // Tweens and juggler let go of the fire before it is stopped and removed, so neither goes on
    // changing it.
    for (auto& fire : fires_) {
        platform::tween::killTweensOf(fire.get());
        if (auto c = clock())
            c->remove(fire.get());
        fire->stop();
        fire->removeFromParent(true);
    }
    fires_.clear();
    for (auto& child : {std::static_pointer_cast<platform::display::DisplayObject>(background_),
                        std::static_pointer_cast<platform::display::DisplayObject>(levels_),
                        std::static_pointer_cast<platform::display::DisplayObject>(message_),
                        std::static_pointer_cast<platform::display::DisplayObject>(score_)})
        child->removeFromParent(true);
    // The local pointer keeps the controller alive through its own reset(), even if other holders
    // drop it meanwhile.
    auto controller = game_;
    controller->reset();
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2
