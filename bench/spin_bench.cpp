// The client's work on a play reply, from the body's arrival to the stops handed to the reels
// (parse, error test, checks against the game, reply record, spin record, reels), against
// pugixml's bare parse of the same body in the same run.
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "support/SpinReplyRig.hpp"

namespace {

const std::string kReply =
    "<ExecuteXml><action actionType=\"PlayGame\" msgId=\"42\"><messages><message type=\"Main\">"
    "<slotGame gsid=\"1000\" gi=\"44\"><request lin=\"5\" linBet=\"2\" denom=\"0.01\" "
    "action=\"SPIN\" bonLevel=\"\"/><response "
    "stops=\"S01;S02;S03;S04;S05;S01;S01;S01;S02;S03;S04;S05;S06;S01;S02\" "
    "extraStops=\"S01;S02;S03;S04;S05;S06;S01;S02;S03;S04\" tWin=\"10\" tBet=\"10\" "
    "baseWin=\"10\" subGame=\"baseGame\" fsRemaining=\"0\" gameState=\"GameEnded\" "
    "bonMult=\"1\" denom=\"0.01\"/><winLines><line l=\"1\" p=\"222--\" w=\"10\" m=\"1\" b=\"\" "
    "fsRemaining=\"\"/><line l=\"4\" p=\"123--\" w=\"4\" m=\"1\" b=\"\" fsRemaining=\"\"/>"
    "</winLines></slotGame></message></messages><creditBalance>99990</creditBalance>"
    "<clientMessage hasError=\"false\"><message infoType=\"Success\" code=\"10000\"/>"
    "</clientMessage></action></ExecuteXml>";

void PugiBareParse(benchmark::State& state) {
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(kReply.data(), kReply.size()));
    }
}
BENCHMARK(PugiBareParse);

void ClientReplyToReels(benchmark::State& state) {
    platform::core::setLogSink([](std::string_view, std::string_view) {});
    support::SpinReplyRig rig;
    for (auto _ : state) {
        auto parsed = platform::core::Xml::parse(kReply);
        rig.read(platform::core::Xml::firstElement(*parsed.document, "action"));
        benchmark::DoNotOptimize(rig.reels().savedStops().data());
    }
    if (rig.reels().savedStops().size() != 15)
        state.SkipWithError("the stops did not reach the reels");
}
BENCHMARK(ClientReplyToReels);

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration ||
                (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median"))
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
    auto bare = t.find("PugiBareParse");
    auto client = t.find("ClientReplyToReels");
    if (bare != t.end() && client != t.end() && bare->second > 0)
        std::printf("ratio ClientReplyToReels / PugiBareParse: %.2fx\n",
                    client->second / bare->second);
    benchmark::Shutdown();
    return 0;
}
