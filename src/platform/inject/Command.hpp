#pragma once

#include <memory>

namespace platform::inject {

// Created afresh for each dispatch of a mapped signal, injected, then executed. A command that
// must outlive its dispatch asks the context to detain it.
class Command : public std::enable_shared_from_this<Command> {
  public:
    virtual ~Command() = default;
    virtual void execute() = 0;
};

// Asked before a command or mediator is made; every guard of a mapping must approve.
class Guard {
  public:
    virtual ~Guard() = default;
    virtual bool approve() = 0;
};

// Runs after the guards approved and the command or mediator exists, before it runs.
class Hook {
  public:
    virtual ~Hook() = default;
    virtual void hook() = 0;
};

}  // namespace platform::inject
