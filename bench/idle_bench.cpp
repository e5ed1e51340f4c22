// The built client left alone in each state a player reaches, on the system clock, headless on
// Mesa, against the loopback server: the registration window over the lobby on a first start,
// the lobby at rest after the guest login, a game just opened (its first 3 s, then from 5 s on)
// and the game at rest after a spin the server makes a win. For each: the client's CPU (every
// thread of its process, so the GL driver's too) in cores and its finished presents per second,
// beside a bare loop that clears and presents at 60 frames a second in the same window size.
// A probe preloaded into the client counts its presents, pushes the taps that move it on and
// reads what the window shows when each state is measured (kept beside the build's assets as
// bench-idle-*.png, to check the figures are of the right screens).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ClientProbe.hpp"
#include "app/ClientRig.hpp"
#include "devserver/SlotPlay.hpp"
#include "platform/gpu/GpuContext.hpp"
#include "platform/gpu/Pixels.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;
using benchsupport::ClientProbe;

constexpr int kWidth = 1136, kHeight = 640;
// Where the taps land (window pixels): the registration's guest button, the lobby's first tile,
// the game's spin button.
constexpr int kGuest[2] = {440, 452};
constexpr int kTile[2] = {194, 190};
constexpr int kSpin[2] = {998, 603};
constexpr double kMeasureS = 8;

struct Figures {
    std::string state;
    double cores = 0;
    double presentsPerS = 0;
};

// User and system time of every thread of a process, in seconds.
double cpuSecondsOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    // The command name may hold spaces: fields are counted after its closing parenthesis.
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            user = std::stoull(field);
        else if (i == 15)
            system = std::stoull(field);
    }
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

class Client {
  public:
    Client(const fs::path& storage, const fs::path& probeFile, const fs::path& log) {
        const int fd = open(probeFile.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ftruncate(fd, sizeof(ClientProbe)) != 0)
            return;
        void* shared =
            mmap(nullptr, sizeof(ClientProbe), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        close(fd);
        if (shared == MAP_FAILED)
            return;
        probe_ = static_cast<ClientProbe*>(shared);

        std::vector<std::string> args = {ML_MOBILE_LOBBY, "--headless", "--storage",
                                         storage.string()};
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (!std::string(*e).starts_with("LD_PRELOAD="))
                env.emplace_back(*e);
        env.push_back(std::string("LD_PRELOAD=") + ML_CLIENT_PROBE);
        env.push_back(std::string(benchsupport::kClientProbeFile) + "=" + probeFile.string());
        std::vector<char*> argv, envp;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Client() {
        if (pid_ > 0) {
            // SDL turns the stop signal into a quit; a client that does not leave is killed.
            kill(pid_, SIGTERM);
            for (int i = 0; i < 100 && running(); ++i)
                sleepFor(0.05);
            if (running()) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
            }
        }
        if (probe_)
            munmap(probe_, sizeof(ClientProbe));
    }

    bool started() const { return pid_ > 0 && probe_; }
    bool running() {
        if (pid_ <= 0)
            return false;
        if (waitpid(pid_, nullptr, WNOHANG) == pid_)
            pid_ = 0;
        return pid_ > 0;
    }
    void tap(const int at[2]) {
        probe_->tapX.store(at[0]);
        probe_->tapY.store(at[1]);
        probe_->tapsAsked.fetch_add(1, std::memory_order_release);
    }
    // What the window shows now, kept beside the build's assets as name.
    void keepShot(const std::string& name) {
        const std::uint32_t asked = probe_->shotsAsked.fetch_add(1, std::memory_order_release) + 1;
        for (int i = 0; i < 100 && probe_->shotsDone.load(std::memory_order_acquire) != asked; ++i)
            sleepFor(0.02);
        if (probe_->shotsDone.load(std::memory_order_acquire) != asked)
            return;
        platform::gpu::Pixels pixels(probe_->shotWidth, probe_->shotHeight);
        for (int y = 0; y < pixels.height; ++y)
            std::copy_n(&probe_->shot[std::size_t(pixels.height - 1 - y) * pixels.width * 4],
                        pixels.width * 4, pixels.at(0, y));
        platform::gpu::writePng(apptest::keptShot(name).string(), pixels);
    }
    Figures measure(const std::string& state, double seconds) {
        const double cpu = cpuSecondsOf(pid_);
        const std::uint64_t presents = probe_->presents.load();
        const auto start = Steady::now();
        sleepFor(seconds);
        const double wall = std::chrono::duration<double>(Steady::now() - start).count();
        return {state, (cpuSecondsOf(pid_) - cpu) / wall,
                double(probe_->presents.load() - presents) / wall};
    }

  private:
    pid_t pid_ = 0;
    ClientProbe* probe_ = nullptr;
};

// Clear and present at 60 frames a second, presents finished as the client's are.
Figures bareLoop(double seconds) {
    platform::gpu::GpuContext gpu;
    gpu.configureBackBuffer(kWidth, kHeight, true, false);
    const auto frame = std::chrono::microseconds(16667);
    auto due = Steady::now();
    // Mesa's threads start with the first frames: those are not counted.
    for (int i = 0; i < 30; ++i) {
        gpu.clear();
        gpu.present();
    }
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const std::uint64_t presents = gpu.presents();
    const auto start = Steady::now();
    due = start;
    while (Steady::now() - start < std::chrono::duration<double>(seconds)) {
        gpu.clear();
        gpu.present();
        due += frame;
        std::this_thread::sleep_until(due);
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const double wall = std::chrono::duration<double>(Steady::now() - start).count();
    const auto secs = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    const double cpu =
        secs(after.ru_utime) + secs(after.ru_stime) - secs(before.ru_utime) - secs(before.ru_stime);
    return {"bare loop: clear and present, 60 frames/s", cpu / wall,
            double(gpu.presents() - presents) / wall};
}

std::size_t sent(const devserver::Server& server, const std::string& actionType) {
    const auto requests = server.requests();
    return std::size_t(std::count_if(requests.begin(), requests.end(),
                                     [&](const auto& r) { return r.actionType == actionType; }));
}

// Polls until done holds or the client ends; false after timeoutS.
bool waitFor(Client& client, const std::function<bool()>& done, double timeoutS) {
    const auto until = Steady::now() + std::chrono::duration<double>(timeoutS);
    while (Steady::now() < until) {
        if (done())
            return true;
        if (!client.running())
            return false;
        sleepFor(0.05);
    }
    return done();
}

int fail(const std::string& line, const fs::path& log) {
    std::fprintf(stderr, "bench_idle: %s (client log: %s)\n", line.c_str(), log.c_str());
    return 1;
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf(
        "LP_NUM_THREADS=%s; each state measured for %.0f s; the client's CPU is counted in "
        "%.0f ms ticks\n",
        threads ? threads : "(unset)", kMeasureS, 1000.0 / double(sysconf(_SC_CLK_TCK)));
    std::fflush(stdout);
    std::vector<Figures> rows;
    try {
        rows.push_back(bareLoop(4));
    } catch (const platform::gpu::GpuContextError& e) {
        std::fprintf(stderr, "bench_idle: no GL ES context: %s\n", e.what());
        return 1;
    }

    const fs::path dir = fs::temp_directory_path() / ("bench-idle-" + std::to_string(getpid()));
    fs::remove_all(dir);
    const fs::path storage = dir / "storage", log = dir / "client.log";
    devserver::Server server;
    apptest::serveSampleGames(server, storage);
    devserver::ScriptedSpin win;
    win.trigger = "win";
    devserver::findSlotPlayState(server)->script(win);

    int status = 0;
    {
        Client client(storage, dir / "probe", log);
        if (!client.started())
            return fail("the client did not start", log);
        const auto step = [&](const std::string& what, const std::function<bool()>& done,
                              double timeoutS) {
            if (waitFor(client, done, timeoutS))
                return true;
            status = fail(what, log);
            return false;
        };
        // The first start shows the registration window once the loading screen has gone.
        if (!step(
                "the client asked for no configuration",
                [&] { return sent(server, "GetConfig") > 0; }, 60))
            return status;
        sleepFor(12);
        client.keepShot("bench-idle-registration.png");
        rows.push_back(client.measure("registration window over the lobby", kMeasureS));

        // A tap the window missed (still fading in on a slow machine) is tried again.
        int guestTaps = 0;
        if (!step(
                "the guest taps logged no one in",
                [&] {
                    if (sent(server, "UserLogin") > 0)
                        return true;
                    if (guestTaps < 5) {
                        client.tap(kGuest);
                        ++guestTaps;
                        sleepFor(3);
                    }
                    return false;
                },
                30))
            return status;
        // The tiles come in and their fades run.
        sleepFor(5);
        client.keepShot("bench-idle-lobby.png");
        rows.push_back(client.measure("lobby at rest after login", kMeasureS));

        client.tap(kTile);
        if (!step(
                "the tile tap started no game", [&] { return sent(server, "StartPlayGame") > 0; },
                40))
            return status;
        const auto opened = Steady::now();
        rows.push_back(client.measure("game just opened, first 3 s", 3));
        std::this_thread::sleep_until(opened + std::chrono::seconds(5));
        client.keepShot("bench-idle-game.png");
        rows.push_back(client.measure("game just opened, from 5 s on", kMeasureS));

        client.tap(kSpin);
        if (!step(
                "the spin tap played no spin", [&] { return sent(server, "PlayGame") > 0; }, 20))
            return status;
        // The won line's show and the counter have run, then the idle countdown.
        sleepFor(15);
        client.keepShot("bench-idle-after-win.png");
        rows.push_back(client.measure("game at rest after a win", kMeasureS));
        if (!client.running())
            return fail("the client ended early", log);
    }

    const double bare = rows.front().cores;
    std::printf("\n| state | CPU, cores | presents/s | CPU / bare loop |\n|---|---|---|---|\n");
    for (const Figures& f : rows)
        std::printf("| %s | %.4f | %.2f | %.4f |\n", f.state.c_str(), f.cores, f.presentsPerS,
                    bare > 0 ? f.cores / bare : 0);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return status;
}
