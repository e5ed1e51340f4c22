// The client's work on a play reply, from the body's arrival to the stops handed to the reels
// (parse, error test, checks against the game, reply record, spin record, reels), against
// pugixml's bare parse of the same body and against a hand-written read of what the client
// reads (the error flag, the response's fields, the stops split and checked, the won lines, the
// balance) in the same run.
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "support/SpinReplyRig.hpp"

namespace {

// The checks after the loops rest on this text: 15 stops, two won lines and a balance of 99990.
// Change them together with it.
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

// The document is built and destroyed inside the loop, so its allocations count. load_buffer
// parses a copy, which leaves kReply intact for the next iteration.
void PugiBareParse(benchmark::State& state) {
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(kReply.data(), kReply.size()));
    }
}
BENCHMARK(PugiBareParse);

// The sample game's symbols, as the client checks each stop against its game.
constexpr std::array<std::string_view, 6> kSymbols = {"S01", "S02", "S03", "S04", "S05", "S06"};

struct HandRead {
    // Starts as true, so a read that never took place cannot pass the check after the loop.
    bool error = true;
    std::int64_t balance = 0, win = 0, bet = 0, baseWin = 0;
    int freeSpins = 0, multiplier = 0;
    std::string subGame, gameState;
    std::vector<std::string> stops, extraStops;
    struct Line {
        int id = 0, multiplier = 0;
        std::int64_t win = 0;
        std::string pattern;
    };
    std::vector<Line> lines;
};

// Reads the leading integer of an attribute. A missing attribute has an empty value, and
// from_chars then leaves v at 0, as it does for text that is not a number or does not fit. "99990"
// gives 99990, while "0.01" stops at the point and gives 0.
std::int64_t number(const pugi::xml_attribute& a) {
    std::int64_t v = 0;
    const char* text = a.value();
    std::from_chars(text, text + std::char_traits<char>::length(text), v);
    return v;
}

// False when a stop is not one of the game's symbols.
bool splitStops(std::string_view text, std::vector<std::string>& out) {
    // Clearing keeps the vector's capacity, so later iterations reuse it. Empty text skips the
    // loop and returns true with no stops.
    out.clear();
    while (!text.empty()) {
        const auto cut = text.find(';');
        // For "S01;S02" cut is 3, the stop is "S01" and removing 4 characters leaves "S02". There
        // cut is npos, substr takes the whole rest, and the loop ends after adding it.
        const std::string_view stop = text.substr(0, cut);
        bool known = false;
        for (auto s : kSymbols)
            known |= s == stop;
        // On an unknown stop, out keeps the stops accepted before it.
        if (!known)
            return false;
        out.emplace_back(stop);
        if (cut == std::string_view::npos)
            break;
        text.remove_prefix(cut + 1);
    }
    return true;
}

// The result r lives outside the loop, so its strings and vectors reuse their storage, while the
// document is parsed afresh each time as in PugiBareParse.
void HandWrittenReplyRead(benchmark::State& state) {
    HandRead r;
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_buffer(kReply.data(), kReply.size());
        const auto action = doc.child("ExecuteXml").child("action");
        // Anything but the exact text "false" counts as an error, including a missing element or
        // attribute, which pugixml reads as an empty string.
        r.error = std::string_view(action.child("clientMessage").attribute("hasError").value()) !=
                  "false";
        r.balance = std::int64_t(action.child("creditBalance").text().as_llong());
        const auto game = action.child("messages").child("message").child("slotGame");
        // pugixml returns null nodes for absent children, and lookups on them give empty values,
        // so no step here needs its own test.
        const auto response = game.child("response");
        r.win = number(response.attribute("tWin"));
        r.bet = number(response.attribute("tBet"));
        r.baseWin = number(response.attribute("baseWin"));
        r.freeSpins = int(number(response.attribute("fsRemaining")));
        r.multiplier = int(number(response.attribute("bonMult")));
        r.subGame = response.attribute("subGame").value();
        r.gameState = response.attribute("gameState").value();
        // The extra stops are split only if the first list was fully known.
        const bool stopsKnown = splitStops(response.attribute("stops").value(), r.stops) &&
                                splitStops(response.attribute("extraStops").value(), r.extraStops);
        // The lines are appended below, so without this each iteration would add two more and the
        // size check would fail.
        r.lines.clear();
        for (const auto& line : game.child("winLines").children("line"))
            r.lines.push_back({int(number(line.attribute("l"))), int(number(line.attribute("m"))),
                               number(line.attribute("w")), line.attribute("p").value()});
        // The results are handed to DoNotOptimize so that the compiler cannot drop the reading as
        // unused.
        benchmark::DoNotOptimize(stopsKnown);
        benchmark::DoNotOptimize(r.lines.data());
    }
    // Tests the values left by the last iteration, outside the timed loop.
    if (r.error || r.stops.size() != 15 || r.lines.size() != 2 || r.balance != 99990)
        state.SkipWithError("the hand-written read missed the reply");
}
BENCHMARK(HandWrittenReplyRead);

void ClientReplyToReels(benchmark::State& state) {
    // An empty sink keeps the cost of writing log lines out of the measurement.
    platform::core::setLogSink([](std::string_view, std::string_view) {});
    // One rig serves all iterations, so its set-up is not timed; each iteration parses the reply
    // again and passes its action element to the rig.
    support::SpinReplyRig rig;
    for (auto _ : state) {
        auto parsed = platform::core::Xml::parse(kReply);
        rig.read(platform::core::Xml::firstElement(*parsed.document, "action"));
        benchmark::DoNotOptimize(rig.reels().savedStops().data());
    }
    // Confirms that the whole path ran: the 15 stops of kReply must have arrived at the reels.
    if (rig.reels().savedStops().size() != 15)
        state.SkipWithError("the stops did not reach the reels");
}
BENCHMARK(ClientReplyToReels);

// Prints the usual console table and also keeps one CPU time per benchmark, from which main works
// out the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            // With repetitions, each run overwrites the one before under the same name, and the
            // median, reported after them, replaces the last. Without repetitions the single run's
            // time stays.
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
    // The keys are the names of the registered functions, so renaming one means changing it here.
    // A command-line filter can leave a benchmark out, hence the tests against end() before each
    // ratio. Times of 3000 and 1000 would print 3.00x; the division is valid because all three use
    // the same time unit.
    auto bare = t.find("PugiBareParse");
    auto hand = t.find("HandWrittenReplyRead");
    auto client = t.find("ClientReplyToReels");
    if (bare != t.end() && client != t.end() && bare->second > 0)
        std::printf("ratio ClientReplyToReels / PugiBareParse: %.2fx\n",
                    client->second / bare->second);
    if (hand != t.end() && client != t.end() && hand->second > 0)
        std::printf("ratio ClientReplyToReels / HandWrittenReplyRead: %.2fx\n",
                    client->second / hand->second);
    benchmark::Shutdown();
    return 0;
}
