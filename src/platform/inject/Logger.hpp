#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace platform::inject {

// The levels of a context's logger; a message is written when its level is at most the
// context's level.
enum LogLevel : int {
    kLogFatal = 2,
    kLogError = 4,
    kLogWarning = 8,
    kLogInfo = 16,
    kLogDebug = 32
};

// Writes to the runtime's debug trace. "{0}", "{1}", ... in a message take the parameters. A
// message that would not be written is not formatted; callers whose parameters cost something
// to build (masked requests) check enabled() first.
class Logger {
  public:
    Logger(std::string source, std::shared_ptr<const int> level)
        : source_(std::move(source)), level_(std::move(level)) {}

    void debug(std::string_view message, std::initializer_list<std::string_view> params = {}) {
        log(kLogDebug, message, params);
    }
    void info(std::string_view message, std::initializer_list<std::string_view> params = {}) {
        log(kLogInfo, message, params);
    }
    void warn(std::string_view message, std::initializer_list<std::string_view> params = {}) {
        log(kLogWarning, message, params);
    }
    void error(std::string_view message, std::initializer_list<std::string_view> params = {}) {
        log(kLogError, message, params);
    }
    void fatal(std::string_view message, std::initializer_list<std::string_view> params = {}) {
        log(kLogFatal, message, params);
    }
    void log(int level, std::string_view message,
             std::initializer_list<std::string_view> params = {});
    // Whether a message of this level would be written: within the context's level and with
    // the trace on.
    bool enabled(int level) const;

    static std::string format(std::string_view message,
                              std::initializer_list<std::string_view> params);

  private:
    std::string source_;
    std::shared_ptr<const int> level_;
};

}  // namespace platform::inject
