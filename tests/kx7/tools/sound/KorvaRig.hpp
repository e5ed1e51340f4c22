/*
 * Stands in for a game that plays sounds, and records what would be heard. A Host couples an
 * injection context with one manager, and a test dispatches the signals it gets from that context.
 * A Rig runs an audio engine on a recording backend and a manual clock. The two meet when a test
 * hands a clip made by the Rig to a Host's manager; after a dispatch, the Rig tells which clips
 * play.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assetgen/Wav.hpp"
#include "kx7/tools/sound/api/KORVAManager.hpp"
#include "kx7/tools/sound/api/VO/KorvaVO.hpp"
#include "kx7/tools/sound/api/signal/KorvaApiSignals.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/RecordingBackend.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/inject/Context.hpp"
#include "platform/signals/SignalRegistrar.hpp"
#include "support/ManualTime.hpp"

// Signals of a made-up host, registered under configuration names, and a host whose sounds
// play on the recording backend.
namespace korva_test {

using kx7::tools::sound::api::KORVAManager;
using kx7::tools::sound::api::VO::KorvaVO;

class Spin : public platform::signals::Signal<> {};
class Stopped : public platform::signals::Signal<> {};
class Win : public platform::signals::Signal<std::shared_ptr<KorvaVO>> {};
class Started : public platform::signals::Signal<> {};
class Tick : public platform::signals::Signal<> {};
class NotASignal {};

// The registrars are function statics, so they are built once however many hosts call this. Their
// names are what a package and a path join to: "test.game" and "sounds::Win" give
// "test.game.sounds::Win".
inline void registerSignals() {
    static const platform::signals::SignalRegistrar<Spin> spin("test.game.spin::Spin");
    static const platform::signals::SignalRegistrar<Stopped> stopped("test.game.sounds::Stopped");
    static const platform::signals::SignalRegistrar<Win> win("test.game.sounds::Win");
    static const platform::signals::SignalRegistrar<Started> started("test.game::Started");
    static const platform::signals::SignalRegistrar<Tick> tick("test.reels.sounds::Tick");
    // Registered as a plain class, so the name can be looked up but does not lead to a signal.
    static const platform::core::ClassRegistrar<NotASignal> plain("test.game::NotASignal");
}

struct Host {
    std::shared_ptr<platform::inject::Context> context = [] {
        auto c = platform::inject::Context::create();
        c->initialize();
        return c;
    }();
    std::shared_ptr<KORVAManager> manager;

    explicit Host(const std::string& name) {
        registerSignals();
        // A context takes one manager at a time; a second one throws.
        manager = std::make_shared<KORVAManager>(context);
        manager->setKorvaName(name);
    }
    template <class S>
    std::shared_ptr<S> signal() {
        return context->injector().getInstance<S>();
    }
};

class Rig {
  public:
    Rig() {
        auto backend = std::make_unique<platform::audio::RecordingBackend>(time.clock(), 16);
        // The engine takes ownership in the next step, so the plain pointer is kept first and is
        // valid only while the engine lives.
        recording = backend.get();
        engine = platform::audio::AudioEngine::create(std::move(backend), time.scheduler());
    }
    // A clip of its own length: the length tells the clips apart on the backend.
    std::shared_ptr<platform::audio::Sound> clip(int ms) {
        // At 8000 samples a second a millisecond is 8 samples, so clip(100) has 800.
        return engine->loadSound(assetgen::monoWav(std::vector<std::int16_t>(ms * 8, 100), 8000));
    }
    static std::shared_ptr<const nlohmann::ordered_json> json(const std::string& text) {
        return std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::parse(text));
    }
    // The clip lengths playing now, by backend channel order.
    std::vector<int> playing() const {
        std::vector<int> out;
        for (int i = 0; i < recording->channelCount(); ++i)
            if (recording->channel(i).active)
                out.push_back(int(recording->channel(i).lengthMs + 0.5));
        return out;
    }
    int plays() const {
        int n = 0;
        // The log keeps plays whose sound has since ended or been stopped, unlike playing().
        for (const auto& call : recording->calls())
            n += call.kind == platform::audio::RecordingBackend::Call::Kind::Play;
        return n;
    }

    support::ManualTime time{1000};
    platform::audio::RecordingBackend* recording = nullptr;
    std::shared_ptr<platform::audio::AudioEngine> engine;
};

}  // namespace korva_test
