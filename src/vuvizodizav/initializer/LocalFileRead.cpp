#include "vuvizodizav/initializer/LocalFileRead.hpp"

namespace vuvizodizav::initializer {

using platform::runtime::AppFiles;
using platform::runtime::FileRead;
using platform::runtime::FileStatus;

LocalFileRead::LocalFileRead(std::string relativePath, Done done)
    : path_(std::move(relativePath)), done_(std::move(done)) {
    scheduler_ = &platform::core::Timebase::scheduler();
    schedulerAlive_ = scheduler_->lifetime();
    timer_ = scheduler_->setTimeout(0, [this] {
        timer_ = 0;
        // The callback may destroy this object; keep what it needs on the stack.
        Done done = done_;
        done(readNow(path_));
    });
}

LocalFileRead::~LocalFileRead() {
    cancel();
}

void LocalFileRead::cancel() {
    if (timer_ != 0 && schedulerAlive_)
        scheduler_->cancel(timer_);
    timer_ = 0;
}

FileRead LocalFileRead::readNow(const std::string& relativePath) {
    auto path = AppFiles::resolveApp(relativePath);
    if (!path)
        return {FileStatus::Refused, {}, "path leaves the application folder: " + relativePath};
    return AppFiles::readFile(*path);
}

}  // namespace vuvizodizav::initializer
