#pragma once

#include <memory>
#include <string>

#include "vuvizodizav/net/GameMessageBody.hpp"

namespace platform::inject {
class Injector;
}

namespace vuvizodizav::slots {

// The slot game's request bodies: only the play request differs from the game's, carried in an
// element named after the game type with exactly one request child. Bet, denomination and
// lines come from the game's models, the bonus level from an armed keyboard test mode.
class SlotsMessageBody : public net::GameMessageBody {
  public:
    explicit SlotsMessageBody(platform::inject::Injector& in);

    // The shortest decimal text that reads back as the same real (0.01 gives "0.01").
    static std::string shortestDecimal(double value);

  protected:
    void handle_PlayGame(IGame& model) override;

  private:
    std::string linesPlayed(platform::inject::Injector& in, IGame& model) const;

    std::weak_ptr<platform::inject::Injector> injector_;
};

}  // namespace vuvizodizav::slots
