// Any bytes as a sound configuration: no crash; the reading either ends with one argument error
// or binds what it read, and every bound signal then plays or stops without failing.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "kx7/tools/sound/api/KORVAManager.hpp"
#include "kx7/tools/sound/api/VO/KorvaVO.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Log.hpp"
#include "platform/inject/Context.hpp"
#include "platform/signals/SignalRegistrar.hpp"

namespace {

class Plain : public platform::signals::Signal<> {};
class Varied
    : public platform::signals::Signal<std::shared_ptr<kx7::tools::sound::api::VO::KorvaVO>> {};

void check(bool ok) {
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        platform::core::setLogSink([](std::string_view, std::string_view) {});
        static const platform::signals::SignalRegistrar<Plain> plain("fuzz.game::Plain");
        static const platform::signals::SignalRegistrar<Varied> varied("fuzz.game.sub::Varied");
        return true;
    }();
    (void)ready;
    auto parsed = nlohmann::ordered_json::parse(
        std::string_view(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (parsed.is_discarded())
        return 0;
    auto host = platform::inject::Context::create();
    host->initialize();
    host->injector().mapSingleton<Plain>();
    host->injector().mapSingleton<Varied>();
    auto manager = std::make_shared<kx7::tools::sound::api::KORVAManager>(host);
    manager->setKorvaName("game");
    try {
        manager->addConfig(std::make_shared<const nlohmann::ordered_json>(std::move(parsed)));
    } catch (const platform::core::ArgumentError& e) {
        check(*e.what() != '\0');
    }
    // No clips: whatever is bound finds nothing to play, and its stops reach nothing.
    host->injector().getInstance<Plain>()->dispatch();
    host->injector().getInstance<Varied>()->dispatch(
        std::make_shared<kx7::tools::sound::api::VO::KorvaVO>("big", 1.0, "W,K"));
    manager->destroy();
    host->destroy();
    return 0;
}
