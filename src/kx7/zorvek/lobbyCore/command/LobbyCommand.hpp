#pragma once

#include <memory>

#include "platform/inject/Command.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"

namespace kx7::zorvek::lobbyCore::command {

// A lobby command writes one debug line per run, so that the trace shows which commands a
// dispatch ran and in which order. Commands whose work is not built yet stop there.
class LobbyCommand : public platform::inject::Command {
  public:
    LobbyCommand(platform::inject::Injector& in, const char* name)
        : mLogger(in.getInstance<platform::inject::Logger>()), mName(name) {}

    void execute() final {
        mLogger->debug("{0} executed", {mName});
        run();
    }

  protected:
    virtual void run() {}
    platform::inject::Logger& logger() { return *mLogger; }

  private:
    std::shared_ptr<platform::inject::Logger> mLogger;
    const char* mName;
};

}  // namespace kx7::zorvek::lobbyCore::command

// Declares a command whose work belongs to its own feature and is not built yet: it runs,
// traces its name and changes nothing.
#define KX7_PENDING_COMMAND(Name)                                                    \
    class Name : public ::kx7::zorvek::lobbyCore::command::LobbyCommand {            \
      public:                                                                        \
        explicit Name(::platform::inject::Injector& in) : LobbyCommand(in, #Name) {} \
    }
