#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "kx7/tools/sound/api/VO/SoundVO.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::tools::sound::api {
class KORVAManager;
}

// The signals inside one manager's own context.
namespace kx7::tools::sound::intern::signal {

using platform::signals::Signal;

class RegisterSound : public Signal<std::shared_ptr<api::VO::SoundVO>> {};
class RegisterMute : public Signal<std::shared_ptr<api::VO::MuteVO>> {};
class RegisterChildSoundCollection : public Signal<std::shared_ptr<api::VO::SoundVO>> {};
class RegisterChildMuteCollection : public Signal<std::shared_ptr<api::VO::MuteVO>> {};
// The child and whether the parent forgets the child's entries once handed over.
class AddChildKORVA : public Signal<std::shared_ptr<api::KORVAManager>, bool> {};
class LoadConfig : public Signal<std::string> {};
class ConfigLoaded : public Signal<std::shared_ptr<const nlohmann::ordered_json>> {};
class VolumeChanged : public Signal<> {};

}  // namespace kx7::tools::sound::intern::signal
