/*
 * Checks a web address and passes it either to a recorder set by tests or to xdg-open in a
 * separate process. navigateToUrl() calls isWebAddress() first, so a refused address reaches
 * neither.
 */
#include "platform/runtime/UrlNavigation.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <utility>

namespace platform::runtime {

namespace {

std::function<void(const std::string&)>& recorder() {
    static std::function<void(const std::string&)> held;
    return held;
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
    std::size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return text.size() > i;
}

// Detached from this process: the grandchild runs the opener and nobody waits for it.
void launch(const std::string& url) {
    // The first child exits at once, so waitpid() returns quickly and leaves no zombie; the
    // grandchild is left to the system to reap.
    const pid_t child = fork();
    if (child < 0) {
        return;
    }
    if (child == 0) {
        if (fork() == 0) {
            char program[] = "xdg-open";
            char* argv[] = {program, const_cast<char*>(url.c_str()), nullptr};
            execvp(program, argv);
        }
        // Also reached by the grandchild when execvp() fails; _exit() skips the exit handlers and
        // stdio buffers copied from the parent.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

}  // namespace

bool UrlNavigation::isWebAddress(const std::string& url) {
    if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) {
        return false;
    }
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) {
            return false;
        }
    }
    return true;
}

bool UrlNavigation::navigateToUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        return false;
    }
    if (recorder()) {
        recorder()(url);
        return true;
    }
    launch(url);
    return true;
}

void UrlNavigation::setRecorder(std::function<void(const std::string&)> held) {
    recorder() = std::move(held);
}

}  // namespace platform::runtime
