#pragma once

#include <string>
#include <vector>

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
}

// The commands of the pick bonus's own context.
namespace vuvizodizav::slots::bonus::command {

// One reply of the server: the advance, the selection, the prize, or the end.
class ServerUpdateReceivedCommand : public platform::inject::Command {
  public:
    explicit ServerUpdateReceivedCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

    // The text split on ";", with the part at indexToReplace (if any) replaced.
    static std::vector<std::string> createStringVector(const std::string& text,
                                                       long indexToReplace = -1,
                                                       const std::string& replacement = "");
    // The stops of a COLLECT reply with the prize written into the picked reel: the stops are
    // taken 7 reels wide, the prize row is the picked reel's character of the "*FREESPINS"
    // line. A row of "-" (0) or one beyond the stops replaces nothing.
    static std::vector<std::string> revealedStops(const std::string& stops,
                                                  const std::string& freeSpinsLine, int reel,
                                                  const std::string& prize);

  private:
    platform::inject::Injector& in_;
};

// A tap on a reel: a marked one is the pick, any other waits for the next tap.
class BonusReelClickedCommand : public platform::inject::Command {
  public:
    explicit BonusReelClickedCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// No reply reaches the bonus any more, and the host hears the end.
class EndBonusCommand : public platform::inject::Command {
  public:
    explicit EndBonusCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// The adapter's four contract signals become the context's.
class PopulateSignalsCommand : public platform::inject::Command {
  public:
    explicit PopulateSignalsCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// The root view gets its mediator now.
class MediateDisplay2DContainerCommand : public platform::inject::Command {
  public:
    explicit MediateDisplay2DContainerCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

}  // namespace vuvizodizav::slots::bonus::command
