#pragma once

#include <memory>
#include <string>

#include "kx7/tools/sound/api/VO/KorvaVO.hpp"
#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
class Logger;
}  // namespace platform::inject

namespace kx7::tools::sound::intern::model {
class SoundModel;
}

namespace kx7::tools::sound::intern::command {

// Runs in the host's context on a bound signal: picks the entry for the signal's class name and
// its KorvaVO, stops the sounds the entry lists and plays one of its clips.
class PlaySoundCommand : public platform::inject::Command {
  public:
    explicit PlaySoundCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::SoundModel> model_;
    std::shared_ptr<platform::inject::Logger> logger_;
    std::shared_ptr<api::VO::KorvaVO> korva_;
    std::string trigger_;
};

// Runs in the host's context on a bound signal: stops the sounds of every stop bound to it.
class MuteSoundCommand : public platform::inject::Command {
  public:
    explicit MuteSoundCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::SoundModel> model_;
    std::shared_ptr<platform::inject::Logger> logger_;
    std::string trigger_;
};

// Gives the manager's playing channels its new volume.
class VolumeChangedCommand : public platform::inject::Command {
  public:
    explicit VolumeChangedCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::SoundModel> model_;
};

}  // namespace kx7::tools::sound::intern::command
