/*
 * Checks how the injected Logger fills message templates and which of its lines reach the log
 * sink. A line passes through the context's level, and debug lines also depend on the process-wide
 * trace switch. The tests that write install a sink which captures a local vector by reference,
 * get a Logger from a fresh context and then compare the collected lines. Sink, switches and
 * default level are shared by the whole process, so they are put back before a test ends.
 */
#include "platform/inject/Logger.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/inject/Context.hpp"

namespace {

using platform::inject::Logger;

TEST(Logger, FillsPlaceholdersAndKeepsWhatItCannotFill) {
    EXPECT_EQ(Logger::format("child soundManager has no Name: {0}", {"reels"}),
              "child soundManager has no Name: reels");
    // {1} becomes "b" and {0} becomes "a". {2} has no matching parameter and {x} is not a number,
    // so both stay in the text as written.
    EXPECT_EQ(Logger::format("{1}-{0}-{2}-{x}", {"a", "b"}), "b-a-{2}-{x}");
}

TEST(Logger, WritesOnlyWhatTheContextsLastLevelAllows) {
    std::vector<std::string> lines;
    platform::core::setLogSink(
        [&](std::string_view, std::string_view line) { lines.emplace_back(line); });
    auto context = platform::inject::Context::create();
    auto logger = context->injector().getInstance<Logger>();
    // The level is changed after the logger was obtained, and the change still takes effect, so
    // the logger follows its context instead of keeping the level it started with.
    context->setLogLevel(platform::inject::kLogError);
    logger->debug("hidden");
    logger->error("shown {0}", {"once"});
    context->setLogLevel(platform::inject::kLogDebug);
    logger->debug("now shown");
    // Removed before the ASSERT below, which can leave the test early. The sink would otherwise
    // outlive the vector it refers to.
    platform::core::setLogSink({});
    context->destroy();

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("shown once"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("now shown"), std::string::npos) << lines[1];
}

// A release run switches the debug trace off: the logger's other lines still go out.
TEST(Logger, ContextsStartAtTheApplicationsLevelAndOnlyDebugLinesAreTrace) {
    std::vector<std::string> lines;
    platform::core::setLogSink(
        [&](std::string_view, std::string_view line) { lines.emplace_back(line); });
    // The default is static and would leak into later tests, so it is saved here and restored
    // after the loop.
    const int applicationLevel = platform::inject::Context::defaultLogLevel();
    for (const int level : {platform::inject::kLogInfo, platform::inject::kLogDebug}) {
        platform::inject::Context::setDefaultLogLevel(level);
        // As the application sets them: both debug switches off below debug.
        platform::core::setTraceEnabled(level >= platform::inject::kLogDebug);
        platform::core::setConsoleEnabled(level >= platform::inject::kLogDebug);
        auto context = platform::inject::Context::create();
        EXPECT_EQ(context->logLevel(), level);
        auto logger = context->injector().getInstance<Logger>();
        logger->debug("debug line");
        logger->info("info line");
        context->destroy();
    }
    platform::inject::Context::setDefaultLogLevel(applicationLevel);
    platform::core::setTraceEnabled(true);
    platform::core::setConsoleEnabled(true);
    platform::core::setLogSink({});

    // The info round writes one line and the debug round two, which makes three. The info line of
    // the first round arrives although trace and console are both off.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("INFO Context: info line"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("DEBUG Context: debug line"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("info line"), std::string::npos) << lines[2];
}

}  // namespace

namespace {

// Callers check enabled() before building costly parameters, so it must agree with what log()
// writes.
TEST(Logger, EnabledAgreesWithWhatIsWritten) {
    std::vector<std::string> lines;
    platform::core::setLogSink(
        [&](std::string_view, std::string_view line) { lines.emplace_back(line); });
    auto context = platform::inject::Context::create();
    auto logger = context->injector().getInstance<Logger>();
    // One row: the context's level, the trace switch, the level of the message and whether the
    // line should come out.
    struct Case {
        int contextLevel;
        bool traceOn;
        int level;
        bool written;
    };
    using namespace platform::inject;
    // The last two rows differ only in the message level: with trace off, a debug line is dropped
    // even in a debug context, while a fatal line still goes out.
    const std::vector<Case> cases = {
        {kLogInfo, true, kLogDebug, false},   {kLogInfo, true, kLogInfo, true},
        {kLogInfo, true, kLogError, true},    {kLogDebug, true, kLogDebug, true},
        {kLogDebug, false, kLogDebug, false}, {kLogDebug, false, kLogFatal, true},
    };
    for (const auto& c : cases) {
        context->setLogLevel(c.contextLevel);
        platform::core::setTraceEnabled(c.traceOn);
        // Cleared for each row, so the size afterwards is the result of this one log() call: 1 or
        // 0.
        lines.clear();
        EXPECT_EQ(logger->enabled(c.level), c.written) << c.contextLevel << " " << c.level;
        logger->log(c.level, "line");
        EXPECT_EQ(lines.size(), c.written ? 1u : 0u) << c.contextLevel << " " << c.level;
    }
    platform::core::setTraceEnabled(true);
    platform::core::setLogSink({});
    context->destroy();
}

}  // namespace
