// Signal dispatch through the command map, and a frame of many tweens.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/Scheduler.hpp"
#include "platform/inject/Context.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

// Counts every allocation of the program; not inlined, so the compiler does not pair a
// malloc it sees with a delete it does not.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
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

struct Spun : platform::signals::Signal<int> {};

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
    auto signal = context->injector().getInstance<Spun>();
    long long heard = 0;
    for (int i = 0; i < 10; ++i) {
        signal->add([&heard](int v) { heard += v; });
    }
    const long long before = allocations.load();
    for (auto _ : state) {
        signal->dispatch(1);
    }
    const long long after = allocations.load();
    state.counters["allocs/dispatch"] =
        static_cast<double>(after - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(heard);
    context->destroy();
}
BENCHMARK(BM_DispatchOneCommandTenListeners);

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
    state.counters["allocs/dispatch"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_DispatchTenListenersNoCommand);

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
        clock.advance(16);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["tweens"] = static_cast<double>(engine.activeCount());
}
BENCHMARK(BM_FrameOfThousandTweens);

}  // namespace

BENCHMARK_MAIN();
