/*
 * Connects a bonus game to its host. The host hands over a layer, the game is created on it, and
 * the ready signal tells the host it can be added; init then runs on arrival on the stage and end
 * on departure. The layer, volume and sound transform are static, so the latest values given apply
 * to all adapters.
 */
#include "vuvizodizav/game/bonusGames/slotGames/Main.hpp"

#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Layer.hpp"

namespace vuvizodizav::game::bonusGames::slotGames {

using platform::display::DisplayEvents;

namespace {
// Weak: a layer belongs to its slot game and must not outlive it here.
std::weak_ptr<platform::display::Layer>& lastLayer() {
    static std::weak_ptr<platform::display::Layer> layer;
    return layer;
}
}  // namespace

double Main::volume = 1;
std::optional<platform::audio::SoundTransform> Main::soundTransform;

Main::Main()
    : _readyToAddSignal(std::make_shared<slots::bonus::BonusSignal>()),
      _bonusGameEndedSignal(std::make_shared<slots::bonus::BonusSignal>()),
      _gameRequestSignal(std::make_shared<slots::bonus::BonusRequestSignal>()) {
    added_ = addEventListener(DisplayEvents::ADDED_TO_STAGE, [this](platform::core::Event&) {
        added_.disconnect();
        // Connected before init, so a removal during init still reaches end. Both listeners
        // disconnect on first use, so adding the adapter again repeats neither step.
        removed_ =
            addEventListener(DisplayEvents::REMOVED_FROM_STAGE, [this](platform::core::Event&) {
                removed_.disconnect();
                end();
            });
        init();
    });
}

Main::~Main() = default;

void Main::init() {}

void Main::setDisplayFramework(std::shared_ptr<platform::display::Layer> layer) {
    // Stored before createGame because the model's textures are made with this layer's painter.
    lastLayer() = layer;
    createGame();
    // Held for the dispatch: the host may show the game inside it.
    auto ready = _readyToAddSignal;
    ready->dispatch();
}

std::shared_ptr<platform::display::Layer> Main::displayFrameworkLayer() {
    return lastLayer().lock();
}

void Main::setSoundTransformSignal(std::shared_ptr<slots::bonus::SoundTransformSignal> signal) {
    // The earlier signal is dropped first, so only one drives the volume; passing null just
    // disconnects.
    transform_.disconnect();
    if (signal)
        transform_ = signal->add(
            [this](const platform::audio::SoundTransform& t) { onSoundTransformed(t); });
}

void Main::onSoundTransformed(const platform::audio::SoundTransform& transform) {
    soundTransform = transform;
    volume = transform.volume;
}

}  // namespace vuvizodizav::game::bonusGames::slotGames
