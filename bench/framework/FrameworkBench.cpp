// Signal dispatch through the command map, and a frame of many tweens, each beside a plain
// baseline run in the same process; the ratios are printed after the table.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <set>
#include <string>

#include "platform/core/Scheduler.hpp"
#include "platform/inject/Context.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace {
// Sets the framework's signal dispatch and tweening beside hand-written loops that do like work.
// The replaced global operator new counts allocations, and the dispatch and tween benchmarks read
// that count around their loops, so that setup is not charged. main() runs them through
// RatioReporter, which files times and allocations under benchmark names. The summary looks those
// names up as strings, so a renamed benchmark drops out of it without an error.
std::atomic<long long> allocations{0};
}  // namespace

// Counts every allocation of the program; not inlined, so the compiler does not pair a
// malloc it sees with a delete it does not.
[[gnu::noinline]] void* operator new(std::size_t size) {
    // The default array and nothrow forms forward to this one, so they are counted too. The
    // counter is atomic because any thread may allocate.
    ++allocations;
    // malloc(0) may return null, which would look like exhausted memory here, while operator new
    // must return a real pointer even for size 0.
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
// Compilers may call this form where the size is known; the block came from malloc either way.
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using platform::inject::Command;
using platform::inject::Context;
using platform::inject::Injector;

struct Counter {
    long long hits = 0;
};

// A type of its own, because the command map and the injector both look the signal up by type.
struct Spun : platform::signals::Signal<int> {};

// Resolves both values by type while it is built, so the injector lookups are part of the cost of
// a command.
struct CountCommand : Command {
    explicit CountCommand(Injector& in)
        : counter(in.getInstance<Counter>()), value(in.getInstance<int>()) {}
    void execute() override { counter->hits += *value; }
    std::shared_ptr<Counter> counter;
    std::shared_ptr<int> value;
};

void BM_DispatchOneCommandTenListeners(benchmark::State& state) {
    auto context = Context::create();
    auto counter = std::make_shared<Counter>();
    context->injector().mapValue(counter);
    context->commandMap().map<Spun>().toCommand<CountCommand>();
    context->initialize();
    // Taken from the injector, so that it is the signal the command is mapped to; a Spun made here
    // would reach the listeners only.
    auto signal = context->injector().getInstance<Spun>();
    long long heard = 0;
    for (int i = 0; i < 10; ++i) {
        signal->add([&heard](int v) { heard += v; });
    }
    const long long before = allocations.load();
    for (auto _ : state) {
        signal->dispatch(1);
    }
    // Read before state.counters is touched, because adding a key to that map allocates.
    const long long after = allocations.load();
    state.counters["allocs/dispatch"] =
        static_cast<double>(after - before) / static_cast<double>(state.iterations());
    // Makes the listeners' sum count as used, so the compiler cannot drop their work.
    benchmark::DoNotOptimize(heard);
    context->destroy();
}
BENCHMARK(BM_DispatchOneCommandTenListeners);

// The same ten listeners without a context, which shows what the command adds. It appears in the
// table but in none of the closing ratios.
void BM_DispatchTenListenersNoCommand(benchmark::State& state) {
    Spun signal;
    long long heard = 0;
    for (int i = 0; i < 10; ++i) {
        signal.add([&heard](int v) { heard += v; });
    }
    const long long before = allocations.load();
    for (auto _ : state) {
        signal.dispatch(1);
    }
    // Since C++17 the right side of an assignment is evaluated first, so the count is read before
    // the new key allocates.
    state.counters["allocs/dispatch"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_DispatchTenListenersNoCommand);

// What a dispatch with one command does by hand: ten callbacks and one command on the heap.
struct PlainCommand {
    // The command is deleted through a pointer to this base, which needs a virtual destructor to
    // release the shared counter.
    virtual ~PlainCommand() = default;
    virtual void execute() = 0;
};
struct PlainCount : PlainCommand {
    PlainCount(std::shared_ptr<Counter> c, int v) : counter(std::move(c)), value(v) {}
    void execute() override { counter->hits += value; }
    std::shared_ptr<Counter> counter;
    int value;
};

void BM_TenPlainCallsAndAHeapCommand(benchmark::State& state) {
    auto counter = std::make_shared<Counter>();
    long long heard = 0;
    std::array<std::function<void(int)>, 10> listeners;
    for (auto& l : listeners) {
        l = [&heard](int v) { heard += v; };
    }
    const long long before = allocations.load();
    for (auto _ : state) {
        const int value = 1;
        // Built and freed within each pass, so its heap allocation and its reference count on the
        // counter belong to the measured time.
        std::unique_ptr<PlainCommand> command = std::make_unique<PlainCount>(counter, value);
        command->execute();
        for (auto& l : listeners) {
            l(value);
        }
        // Makes the compiler assume that memory is read here, so the writes of one pass cannot be
        // merged with the next.
        benchmark::ClobberMemory();
    }
    state.counters["allocs/dispatch"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_TenPlainCallsAndAHeapCommand);

struct Dot {
    double x = 0;
    double y = 0;
};

void BM_FrameOfThousandTweens(benchmark::State& state) {
    platform::core::ManualClock clock;
    platform::core::Scheduler scheduler(clock);
    scheduler.setFrameRate(62.5);  // a frame every 16 ms, so each step below renders one
    platform::tween::TweenEngine engine(scheduler);
    const auto x = platform::tween::field("x", &Dot::x);
    const auto y = platform::tween::field("y", &Dot::y);
    std::vector<std::shared_ptr<Dot>> dots;
    for (int i = 0; i < 1000; ++i) {
        dots.push_back(std::make_shared<Dot>());
        auto t = platform::tween::Tween::create(dots.back(), 1.0, {x.to(100), y.to(50)});
        t->repeat(-1).yoyo();
        engine.start(t);
    }
    const long long before = allocations.load();
    for (auto _ : state) {
        // The clock is the only thing the loop touches: the scheduler was built on it, and the
        // engine on the scheduler.
        clock.advance(16);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    // Shows whether all 1,000 tweens still run at the end; with fewer, the late frames would do
    // less work than the baseline.
    state.counters["tweens"] = static_cast<double>(engine.activeCount());
}
BENCHMARK(BM_FrameOfThousandTweens);

// The same motion written by hand: each dot's own start, a yoyo cycle, a linear ease and two
// fields set, for 1,000 dots a frame.
void BM_FrameOfThousandPlainStructs(benchmark::State& state) {
    struct Moving {
        Dot* dot;
        std::int64_t startMs;
        double fromX, toX, fromY, toY;
    };
    std::vector<std::unique_ptr<Dot>> dots;
    std::vector<Moving> moving;
    for (int i = 0; i < 1000; ++i) {
        dots.push_back(std::make_unique<Dot>());
        // Starts at 0 and moves x from 0 to 100 and y from 0 to 50, the same ranges as the tweens
        // above.
        moving.push_back(Moving{dots.back().get(), 0, 0, 100, 0, 50});
    }
    std::int64_t now = 0;
    const double duration = 1.0;
    for (auto _ : state) {
        now += 16;
        for (auto& m : moving) {
            const double local = static_cast<double>(now - m.startMs) / 1000.0;
            const double cycle = std::floor(local / duration);
            double p = (local - cycle * duration) / duration;
            // Odd cycles run backwards. At 1,616 ms local is 1.616, cycle is 1 and p is 0.616,
            // turned into 0.384, so x is 38.4 and y is 19.2.
            if (static_cast<long long>(cycle) % 2 == 1) {
                p = 1.0 - p;
            }
            m.dot->x = m.fromX + (m.toX - m.fromX) * p;
            m.dot->y = m.fromY + (m.toY - m.fromY) * p;
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(dots.front()->x);
}
BENCHMARK(BM_FrameOfThousandPlainStructs);

// Keeps each run's time per iteration, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // With repetitions the median stands for the run: a busy machine makes single
            // repetitions swing.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median && !run.error_occurred) {
                // The time comes in the benchmark's own unit. None here sets one, so all are
                // nanoseconds; a unit on just one side would spoil the ratio. The name is
                // run_name, as benchmark_name() adds the aggregate's suffix.
                nanos[run.run_name.str()] = run.GetAdjustedCPUTime();
                // Once a median is kept, later single runs of that name no longer overwrite it.
                medians.insert(run.run_name.str());
            }
            if (run.run_type == Run::RT_Iteration && !run.error_occurred &&
                !medians.count(run.benchmark_name())) {
                // Without a median the last single run stands.
                nanos[run.benchmark_name()] = run.GetAdjustedCPUTime();
                const auto allocs = run.counters.find("allocs/dispatch");
                if (allocs != run.counters.end()) {
                    allocations[run.benchmark_name()] = allocs->second.value;
                }
            }
        }
    }
    std::map<std::string, double> nanos;
    // Within this class the name hides the global allocation counter.
    std::map<std::string, double> allocations;
    std::set<std::string> medians;
};

void printRatio(const RatioReporter& r, const char* what, const std::string& run,
                const std::string& baseline, double goal) {
    const auto a = r.nanos.find(run);
    const auto b = r.nanos.find(baseline);
    // A benchmark that was filtered out or failed has no entry, and its line is left out; the last
    // test also avoids a division by zero.
    if (a == r.nanos.end() || b == r.nanos.end() || b->second <= 0) {
        return;
    }
    // 240 ns against 100 ns prints 2.40x, which meets a goal of 3.
    const double ratio = a->second / b->second;
    std::printf("%-44s %6.2fx  (goal <= %.0fx: %s)\n", what, ratio, goal,
                ratio <= goal ? "met" : "not met");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows, so whatever remains is a mistake and stops the
    // program before a long run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\nratios against the plain baselines of this run\n");
    printRatio(reporter, "dispatch + one command / ten calls + command",
               "BM_DispatchOneCommandTenListeners", "BM_TenPlainCallsAndAHeapCommand", 3);
    printRatio(reporter, "frame of 1,000 tweens / plain struct update", "BM_FrameOfThousandTweens",
               "BM_FrameOfThousandPlainStructs", 4);
    const auto allocs = reporter.allocations.find("BM_DispatchOneCommandTenListeners");
    if (allocs != reporter.allocations.end()) {
        std::printf("%-44s %6.2f    (goal <= 3: %s)\n", "allocations per dispatch + command",
                    allocs->second, allocs->second <= 3 ? "met" : "not met");
    }
    // A missed goal is only printed; the exit code stays 0.
    return 0;
}
