#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "kx7/tools/sound/api/KORVAManager.hpp"
#include "kx7/tools/sound/api/VO/SoundVO.hpp"
#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
class Logger;
}  // namespace platform::inject

namespace kx7::tools::sound::intern::model {
class SoundModel;
}

// The commands of a sound context: reading a configuration, binding entries on the host's
// command map, holding entries for children and joining a child to the tree.
namespace kx7::tools::sound::intern::command {

// Binds the entry's signal classes to the play command in the host's context.
class RegisterSoundCommand : public platform::inject::Command {
  public:
    explicit RegisterSoundCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
    std::shared_ptr<api::VO::SoundVO> entry_;
};

// Binds the entry's signal classes to the stop command in the host's context.
class RegisterMuteCommand : public platform::inject::Command {
  public:
    explicit RegisterMuteCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
    std::shared_ptr<api::VO::MuteVO> entry_;
};

class RegisterChildSoundCollectionCommand : public platform::inject::Command {
  public:
    explicit RegisterChildSoundCollectionCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::SoundModel> model_;
    std::shared_ptr<api::VO::SoundVO> entry_;
};

class RegisterChildMuteCollectionCommand : public platform::inject::Command {
  public:
    explicit RegisterChildMuteCollectionCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::SoundModel> model_;
    std::shared_ptr<api::VO::MuteVO> entry_;
};

// Hands a named child the entries held for it and the tree's stop and volume signals.
class AddChildKORVACommand : public platform::inject::Command {
  public:
    explicit AddChildKORVACommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
    std::shared_ptr<api::KORVAManager> child_;
    bool clear_;
};

// Reads a parsed configuration and routes every entry.
class ConfigLoadedCommand : public platform::inject::Command {
  public:
    explicit ConfigLoadedCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
    std::shared_ptr<const nlohmann::ordered_json> config_;
};

// Fetches a configuration file, which ConfigLoaded then reads.
class LoadConfigCommand : public platform::inject::Command {
  public:
    explicit LoadConfigCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
    std::string url_;
};

}  // namespace kx7::tools::sound::intern::command
