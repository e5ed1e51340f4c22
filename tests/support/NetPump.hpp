#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

#include "devserver/Server.hpp"
#include "platform/net/UrlLoader.hpp"
#include "support/ManualTime.hpp"

namespace support {

// Runs real loopback HTTP on the manual clock. Virtual time moves only while no transfer is in
// flight (one the server holds back on purpose does not count), and then only to the next due
// timer or frame, so a reply lands at the same virtual time whatever the machine's load.
class NetPump {
  public:
    static constexpr std::int64_t kRealTimeoutMs = 20'000;
    // With nothing scheduled and nothing in flight the clock still creeps on by this much.
    static constexpr std::int64_t kIdleStepMs = 50;

    explicit NetPump(ManualTime& time) : time_(time) {}

    // Requests held back by this server are not waited for.
    void watch(const devserver::Server& server) { servers_.push_back(&server); }

    // Until done() holds; false after kRealTimeoutMs of real time.
    bool until(const std::function<bool()>& done) {
        return run(done, std::numeric_limits<std::int64_t>::max());
    }
    // Until done() holds, moving the clock by at most ms; false when it does not, or when a
    // transfer stays in flight for kRealTimeoutMs of real time.
    bool within(std::int64_t ms, const std::function<bool()>& done) {
        return run(done, time_.now() + ms);
    }
    // Without moving the clock, until the servers hold back no more than is in flight: after a
    // client dropped held requests (its transport went), before anything new is sent.
    bool settle() {
        return run([this] { return settled(); }, time_.now());
    }
    // Moves the clock ms on, serving every transfer on the way.
    void advance(std::int64_t ms) {
        const std::int64_t target = time_.now() + ms;
        run([&] { return time_.now() >= target; }, target);
    }

  private:
    bool settled() const {
        std::size_t held = 0;
        for (const auto* server : servers_) {
            held += server->heldCount();
        }
        // Fewer in flight than held: the server has not yet seen a dropped one go, and a new
        // transfer may hide behind it.
        return platform::net::NetEngine::instance().active() == held;
    }

    bool run(const std::function<bool()>& done, std::int64_t limitMs) {
        auto& engine = platform::net::NetEngine::instance();
        auto& scheduler = time_.scheduler();
        const bool bounded = limitMs != std::numeric_limits<std::int64_t>::max();
        auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(kRealTimeoutMs);
        for (;;) {
            engine.poll();
            scheduler.runDue();
            if (done()) {
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            if (!settled()) {
                // A reply is on its way: wait for it in real time, the clock stands still.
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                continue;
            }
            if (time_.now() >= limitMs) {
                return done();  // it may have come true since it was asked
            }
            const std::int64_t next = scheduler.nextDeadline();
            std::int64_t to = next == std::numeric_limits<std::int64_t>::max()
                                  ? time_.now() + kIdleStepMs
                                  : std::max(next, time_.now());
            to = std::min(to, limitMs);
            if (to > time_.now()) {
                time_.advance(to - time_.now());
                if (bounded) {
                    // Virtual time moved: on a loaded machine many frames may take longer than
                    // the timeout, which is meant only for a reply that never comes.
                    deadline = std::chrono::steady_clock::now() +
                               std::chrono::milliseconds(kRealTimeoutMs);
                }
            } else {
                // Due now: run it, then give server threads a moment.
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        }
    }

    ManualTime& time_;
    std::vector<const devserver::Server*> servers_;
};

}  // namespace support
