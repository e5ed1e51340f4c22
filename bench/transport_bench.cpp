// The transport's own work per request and reply (build the request, stamp and serialise it,
// parse the reply, match its id, dispatch the event, its timer) with 1, 1,000 and 10,000
// requests pending, against the same XML work done bare with pugixml: build the request
// document, stamp its ids, serialise it, parse the reply and read its id.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/core/Log.hpp"
#include "platform/core/Scheduler.hpp"
#include "vuvizodizav/net/TransportSupport.hpp"

namespace {

using transport_test::OfflineService;

constexpr std::int64_t kStart = 1'700'000'000'000;

// A spin request as a game builds it.
std::shared_ptr<pugi::xml_document> buildRequest() {
    auto doc = std::make_shared<pugi::xml_document>();
    auto action = doc->append_child("ExecuteXml").append_child("xmlElement").append_child("action");
    action.append_attribute("actionType") = "PlayGame";
    action.append_attribute("vers") = "1.11.1";
    action.append_attribute("ugiToken") = "UGI-0123456789";
    action.append_attribute("uToken") = "U-0123456789ABCDEF";
    auto message = action.append_child("messages").append_child("message");
    message.append_attribute("type") = "Main";
    auto game = message.append_child("slotGame");
    game.append_attribute("gsid") = "123456";
    game.append_attribute("mode") = "Money";
    game.append_attribute("gi") = "44";
    auto request = game.append_child("request");
    request.append_attribute("lin") = "20";
    request.append_attribute("linBet") = "5";
    request.append_attribute("denom") = "0.01";
    request.append_attribute("action") = "SPIN";
    action.append_child("error").append_attribute("HasError") = "false";
    action.append_child("creditBalance").text() = "0";
    return doc;
}

std::string replyFor(const std::string& msgId) {
    return "<ExecuteXml><xmlElement><action actionType=\"PlayGame\" msgId=\"" + msgId +
           "\" vers=\"1.11.1\"><messages><message type=\"Main\"><slotGame gsid=\"123456\" "
           "mode=\"Money\"><response reels=\"3,7,1,4,2\" win=\"0\" balance=\"99800\" "
           "lines=\"20\"/></slotGame></message></messages><error HasError=\"false\"/>"
           "<creditBalance>99800</creditBalance></action></xmlElement></ExecuteXml>";
}

void quietLogs() {
    platform::core::setTraceEnabled(false);
    platform::core::setLogSink([](std::string_view, std::string_view) {});
}

// Where the transport writes each stamped request when nothing is posted.
class CapturingService : public OfflineService {
  public:
    using OfflineService::OfflineService;
    std::string lastBody;

  protected:
    void startLoad(const platform::net::UrlRequest& request) override { lastBody = request.body; }
};

// The bare side serialises the way the transport does: straight into a string.
struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, std::size_t size) override {
        out.append(static_cast<const char*>(data), size);
    }
};

// Puts the id of the request into the reply in place, as the server's echo; no allocation.
class ReplyText {
  public:
    ReplyText() : text_(replyFor("")), idAt_(text_.find("msgId=\"") + 7) {}
    const std::string& withId(const std::string& id) {
        text_.replace(idAt_, idLength_, id);
        idLength_ = id.size();
        return text_;
    }

  private:
    std::string text_;
    std::size_t idAt_;
    std::size_t idLength_ = 0;
};

// The clock moves on a little after each request, as in a busy client, so that whatever an
// answered request leaves on the scheduler would come due during later round trips.
constexpr std::int64_t kStepMs = 120;

// One request and its reply, out of line so that a profiler can count it alone
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*roundTrip*').
[[gnu::noinline]] void roundTrip(OfflineService& service, ReplyText& reply,
                                 platform::core::ManualClock& clock,
                                 platform::core::Scheduler& scheduler) {
    auto message = std::make_shared<vuvizodizav::net::Message>(buildRequest());
    service.send(message, "/ExecuteXml");
    // The server's echo of the id: the newest pending one.
    service.handleReply(reply.withId(service.pool().pendingIds().back()));
    clock.set(clock.nowMs() + kStepMs);
    scheduler.runDue();
}

void ClientRoundTrip(benchmark::State& state) {
    quietLogs();
    auto clock = std::make_shared<platform::core::ManualClock>(kStart);
    platform::core::Timebase::install(clock);
    auto& scheduler = platform::core::Timebase::scheduler();
    auto service = std::make_shared<OfflineService>("http://127.0.0.1:9");
    service->record = false;
    for (std::int64_t i = 1; i < state.range(0); ++i)
        service->send(std::make_shared<vuvizodizav::net::Message>(buildRequest()), "/ExecuteXml");
    // The other requests stay pending, their resends spent: only the pool's size differs
    // between the runs.
    clock->advance(4 * 7500 + 1);
    std::size_t delivered = 0;
    auto c = service->addEventListener(transport_test::ServiceEvent::RESPONSE_RECEIVED,
                                       [&](auto&) { ++delivered; });

    ReplyText reply;
    std::int64_t n = 0;
    for (auto _ : state) {
        roundTrip(*service, reply, *clock, scheduler);
        ++n;
    }
    if (delivered != std::size_t(n))
        state.SkipWithError("a reply was not delivered");
    state.counters["pending"] = double(service->pool().poolSize() + 1);
    platform::core::Timebase::install(std::make_shared<platform::core::ManualClock>(kStart));
}
BENCHMARK(ClientRoundTrip)->Arg(1)->Arg(1000)->Arg(10000);

// An id as the transport writes it: base 36, upper case.
std::string base36(std::int64_t v) {
    char buffer[16];
    char* begin = std::end(buffer);
    do {
        *--begin = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[v % 36];
        v /= 36;
    } while (v);
    return std::string(begin, std::end(buffer));
}

// Builds and stamps the request, serialises it, parses the reply and reads its id.
[[gnu::noinline]] std::string bareRoundTrip(std::int64_t ms, ReplyText& reply, StringWriter& out) {
    auto request = buildRequest();
    const std::string id = base36(ms);
    auto action =
        request->find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "action"; });
    action.append_attribute("msgId") = id.c_str();
    action.append_attribute("delay") = "0";
    out.out.clear();
    request->save(out, "", pugi::format_raw | pugi::format_no_declaration);
    benchmark::DoNotOptimize(out.out.data());
    const std::string& text = reply.withId(id);
    pugi::xml_document parsed;
    parsed.load_buffer(text.data(), text.size());
    auto answer =
        parsed.find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "action"; });
    return answer.attribute("msgId").value();
}

void PugiBareRoundTrip(benchmark::State& state) {
    // The bare side writes the very text the transport posts.
    platform::core::Timebase::install(std::make_shared<platform::core::ManualClock>(kStart));
    auto service = std::make_shared<CapturingService>("http://127.0.0.1:9");
    auto message = std::make_shared<vuvizodizav::net::Message>(buildRequest());
    service->send(message, "/ExecuteXml");
    ReplyText reply;
    StringWriter out;
    if (bareRoundTrip(kStart, reply, out) != base36(kStart) || out.out != service->lastBody)
        state.SkipWithError("the bare side writes another text than the transport");
    std::int64_t ms = kStart;
    for (auto _ : state)
        benchmark::DoNotOptimize(bareRoundTrip(++ms, reply, out));
    platform::core::Timebase::install(std::make_shared<platform::core::ManualClock>(kStart));
}
BENCHMARK(PugiBareRoundTrip);

// Keeps each run's time per iteration so the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With --benchmark_repetitions, the medians (steadier on a busy machine).
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                times[run.run_name.str()] = run.GetAdjustedCPUTime();
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times[run.run_name.str()] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& t = reporter.times;
    auto bare = t.find("PugiBareRoundTrip");
    if (bare != t.end() && bare->second > 0) {
        for (const char* name :
             {"ClientRoundTrip/1", "ClientRoundTrip/1000", "ClientRoundTrip/10000"}) {
            if (auto it = t.find(name); it != t.end())
                std::printf("ratio %s / PugiBareRoundTrip: %.2fx\n", name,
                            it->second / bare->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
