// The server binary as a script runs it: started with a controls file, stopped by SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devserver/Peer.hpp"

namespace devserver::test {
namespace {

namespace fs = std::filesystem;

// Made by start(). pid stays -1 and out null when no pipe could be made; otherwise the test owns
// both, reaping pid with exitCode() and closing out with fclose.
struct ServerProcess {
    pid_t pid = -1;
    FILE* out = nullptr;  // the server's stdout and stderr
};

ServerProcess start(std::vector<std::string> args) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], 1);
        ::dup2(pipeFds[1], 2);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        // execv wants mutable char pointers, so the path loses its const and the arguments are
        // lent from args, which lives until the new program replaces the child.
        std::vector<char*> argv{const_cast<char*>(ML_DEVSERVER)};
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(ML_DEVSERVER, argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // The parent's copy of the write end is closed by now, so reading reaches end of file once the
    // server is gone instead of blocking for good.
    return {pid, ::fdopen(pipeFds[0], "r")};
}

// Blocks until a whole line or end of file; the newline is kept, and end of file gives an empty
// string.
std::string line(FILE* in) {
    char buf[1024];
    return std::fgets(buf, sizeof buf, in) ? std::string(buf) : std::string();
}

// Waits for the process and reaps it. Death by a signal gives -1, so a server that SIGTERM kills
// outright does not pass for one that exits with 0.
int exitCode(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path writeControls(const std::string& text) {
    const fs::path file =
        fs::temp_directory_path() / ("devserver-controls-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << text;
    return file;
}

TEST(DevServerCommandLine, StartsWithAControlsFileAndStopsOnSigterm) {
    const fs::path controls = writeControls(
        R"({"faults": [{"action": "KeepAlive", "mode": "httpStatus", "status": 503, "times": 1}]})");
    ServerProcess run = start({"--port", "0", "--controls", controls.string()});
    ASSERT_NE(run.out, nullptr);
    const std::string first = line(run.out);
    ASSERT_EQ(first.rfind("listening on http://127.0.0.1:", 0), 0u) << first;
    const std::string url = first.substr(13, first.size() - 14);

    httplib::Client client(url);
    auto faulted = client.Post("/ExecuteXml", envelope("ExecuteXml", "KeepAlive"), "text/xml");
    auto normal = client.Post("/ExecuteXml", envelope("ExecuteXml", "KeepAlive"), "text/xml");
    ASSERT_TRUE(faulted);
    ASSERT_TRUE(normal);
    EXPECT_EQ(faulted->status, 503);
    EXPECT_EQ(normal->status, 200);

    ::kill(run.pid, SIGTERM);
    EXPECT_EQ(exitCode(run.pid), 0);
    std::fclose(run.out);
    fs::remove(controls);
}

TEST(DevServerCommandLine, ABadControlsFileIsRefusedWithWhatIsWrong) {
    const fs::path controls = writeControls(R"({"faults": [{"action": "Spin", "mode": "slow"}]})");
    for (const auto& [args, message] :
         std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--controls", controls.string()}, "faults[0].mode: unknown mode \"slow\""},
             {{"--controls", "/nonexistent/controls.json"}, "cannot read the controls file"},
             {{"--controls"}, "--controls needs a value"},
         }) {
        ServerProcess run = start(args);
        ASSERT_NE(run.out, nullptr);
        const std::string said = line(run.out);
        EXPECT_NE(said.find(message), std::string::npos) << said;
        // 2 is the server's own refusal: a failed execv would give 127 and a signal -1.
        EXPECT_EQ(exitCode(run.pid), 2) << said;
        std::fclose(run.out);
    }
    fs::remove(controls);
}

}  // namespace
}  // namespace devserver::test
