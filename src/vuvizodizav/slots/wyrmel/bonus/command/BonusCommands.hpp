#pragma once

#include <string>
#include <vector>

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
}

// The commands of the free-spins selection bonus's own context.
namespace vuvizodizav::slots::wyrmel::bonus::command {

// One pick a resume reply lists (its bonSelItm entry "?,cell,kind,?,value").
struct PickVO {
    int cell = 0;
    std::string kind;
    std::string value;
};

#define VUVIZODIZAV_WYRMEL_COMMAND(Name)                           \
    class Name : public platform::inject::Command {                \
      public:                                                      \
        explicit Name(platform::inject::Injector& in) : in_(in) {} \
        void execute() override;                                   \
                                                                   \
      private:                                                     \
        platform::inject::Injector& in_;                           \
    };

// One reply: the advance, the selection, a pick's answer painted, the end, or a resume.
class ServerUpdateReceivedCommand : public platform::inject::Command {
  public:
    explicit ServerUpdateReceivedCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

    // The picks of a bonSelItm text, in order. An entry without a cell of the 5 x 3 grid (1 to
    // 15) is a fault of the server's and is left out.
    static std::vector<PickVO> picksOf(const std::string& bonSelItm);

  private:
    enum class Paint { FreeSpins, Multiplier, Collect };
    void resume(const std::string& bonSelItm);
    void paint(Paint kind, const std::string& value, const std::string& cell);
    void showMessage(const std::string& type, const std::string& value);
    void showSelectMessage();
    void showEndMessage();
    void coverTiles();

    platform::inject::Injector& in_;
};

// A tap on a tile not yet picked sends the pick; taps wait for its answer.
VUVIZODIZAV_WYRMEL_COMMAND(BonusReelClickedCommand)
// Faces back, the context destroyed, then the host hears the end.
VUVIZODIZAV_WYRMEL_COMMAND(EndBonusCommand)
// The adapter's four contract signals become the context's.
VUVIZODIZAV_WYRMEL_COMMAND(PopulateSignalsCommand)
// The root view gets its mediator now.
VUVIZODIZAV_WYRMEL_COMMAND(MediateDisplay2DContainerCommand)

#undef VUVIZODIZAV_WYRMEL_COMMAND

}  // namespace vuvizodizav::slots::wyrmel::bonus::command
