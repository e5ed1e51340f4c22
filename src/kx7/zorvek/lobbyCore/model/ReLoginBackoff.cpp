/*
 * Answers each session error with a re-login after a pause, a single give-up, or nothing.
 */
#include "kx7/zorvek/lobbyCore/model/ReLoginBackoff.hpp"

namespace kx7::zorvek::lobbyCore::model {

ReLoginBackoff::Step ReLoginBackoff::onSessionError(std::int64_t nowMs) {
    if (gaveUp_) {
        return Step::Ignore;
    }
    if (nowMs - lastReLoginAtMs_ >= kQuietMs) {
        inARow_ = 0;
    }
    if (inARow_ >= kMaxInARow) {
        gaveUp_ = true;
        return Step::GiveUp;
    }
    pauseMs_ = inARow_ == 0 ? 0 : kFirstPauseMs << (inARow_ - 1);
    ++inARow_;
    // The pause is added, so the quiet time counts from the planned re-login rather than from the
    // error.
    lastReLoginAtMs_ = nowMs + pauseMs_;
    return Step::ReLogin;
}

}  // namespace kx7::zorvek::lobbyCore::model
