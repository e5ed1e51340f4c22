#pragma once

#include <cstdint>
#include <limits>

namespace kx7::zorvek::lobbyCore::model {

// When to log in again after the server ended the session. The first re-login goes at once;
// each further one in a row waits twice as long as the one before (1 s, 2 s, 4 s, 8 s), and
// after kMaxInARow in a row the lobby gives up and shows the error: a server that refuses every
// session must not be logged into forever; the lobby then stays without a session until it
// starts again. A run ends once the last re-login was kQuietMs ago when the next session error
// comes.
class ReLoginBackoff {
  public:
    static constexpr int kMaxInARow = 5;
    static constexpr std::int64_t kFirstPauseMs = 1000;
    static constexpr std::int64_t kQuietMs = 60'000;

    enum class Step {
        ReLogin,  // after pauseMs()
        GiveUp,   // once, at the first session error past the limit
        Ignore,   // given up already: for good
    };

    Step onSessionError(std::int64_t nowMs);
    // The pause before the re-login that the last step asked for.
    std::int64_t pauseMs() const { return pauseMs_; }

  private:
    int inARow_ = 0;
    std::int64_t lastReLoginAtMs_ = std::numeric_limits<std::int64_t>::min() / 2;
    std::int64_t pauseMs_ = 0;
    bool gaveUp_ = false;
};

}  // namespace kx7::zorvek::lobbyCore::model
