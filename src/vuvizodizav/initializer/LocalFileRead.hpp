#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Scheduler.hpp"
#include "platform/runtime/AppFiles.hpp"

namespace vuvizodizav::initializer {

// Reads one file of the application folder on a later turn of the main loop, so that whoever
// starts it can attach its listeners first. A path that would leave the folder is Refused.
// Destroying the read (or cancel) drops it silently.
class LocalFileRead {
  public:
    using Done = std::function<void(const platform::runtime::FileRead&)>;

    LocalFileRead(std::string relativePath, Done done);
    ~LocalFileRead();
    LocalFileRead(const LocalFileRead&) = delete;
    LocalFileRead& operator=(const LocalFileRead&) = delete;

    void cancel();
    const std::string& relativePath() const { return path_; }

    // The read itself, for callers that need no deferral.
    static platform::runtime::FileRead readNow(const std::string& relativePath);

  private:
    std::string path_;
    Done done_;
    platform::core::Scheduler* scheduler_ = nullptr;
    platform::core::TimerId timer_ = 0;
    platform::core::LifetimeWatch schedulerAlive_;
};

}  // namespace vuvizodizav::initializer
