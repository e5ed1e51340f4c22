#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vuvizodizav/net/GameMessageBody.hpp"

namespace vuvizodizav::slots {

// The slot game's request bodies: only the spin differs from the game's, carried in an element
// named after the game type with exactly one request child.
class SlotsMessageBody : public net::GameMessageBody {
  public:
    // What a spin request needs from the slot game's own state.
    class PlayInputs {
      public:
        virtual ~PlayInputs() = default;
        // The current bet, as text.
        virtual std::string currentBet() const = 0;
        // Id of the selected win line.
        virtual std::string selectedLine() const = 0;
        // The typed bonus level while the keyboard test mode is on; none otherwise.
        virtual std::optional<std::string> cheatLevel() const = 0;
    };

    explicit SlotsMessageBody(std::shared_ptr<const PlayInputs> inputs);

  protected:
    void handle_PlayGame(IGame& model) override;

  private:
    std::shared_ptr<const PlayInputs> inputs_;
};

}  // namespace vuvizodizav::slots
