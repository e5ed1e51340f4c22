// Any bytes as the document the slot game reads its configuration from: no crash, either one
// configuration error or layouts and a configuration whose start bet stays inside its bounds.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/config/UIConfiguration.hpp"

namespace {

using vuvizodizav::slots::intern::config::GameConfigReader;
using vuvizodizav::slots::intern::config::GameConfiguration;
using vuvizodizav::slots::intern::config::GameConfigurationError;
using vuvizodizav::slots::intern::model::credits::CreditModel;

void check(bool ok) {
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initialiser runs once per process, so the silent log sink is set on the first input
    // and stays for the later ones.
    static const bool quiet = [] {
        platform::core::setLogSink([](std::string_view, std::string_view) {});
        return true;
    }();
    (void)quiet;
    pugi::xml_document doc;
    if (!platform::core::Xml::parseInto(
            doc, std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    pugi::xml_node section = GameConfigReader::gameSection(doc);
    // The UI layers are read first, as the game does.
    try {
        // Counts the callback's calls. On the nth call the records must hold n layers with the
        // named one last, so a layer reported twice, late or out of order aborts.
        std::size_t visited = 0;
        auto ui = vuvizodizav::slots::intern::config::UIConfigReader::read(
            section, [&](const pugi::xml_node&, const std::string& name, const auto& sofar) {
                // Each layer comes with the records read up to and with it.
                check(++visited == sofar.layers.size() && sofar.layers.back() == name);
            });
        // Catches a layer that was recorded without a call.
        check(visited == ui.layers.size());
    } catch (const GameConfigurationError& e) {
        // A failed layer read does not end the input: the game configuration is still read from
        // the same section below.
        check(*e.what() != '\0');
    }
    GameConfiguration config;
    try {
        config = GameConfigReader::read(section);
    } catch (const GameConfigurationError& e) {
        check(*e.what() != '\0');
        // Unlike the layers above, a failed configuration ends the input, as every later check
        // reads from it.
        return 0;
    }
    check(!config.lines.empty() && !config.symbols.empty() && !config.winnings.empty());
    for (const auto& symbol : config.symbols)
        check(symbol.totalFrames >= 1 && symbol.totalFrames <= 1024);
    check(config.reels.rows <= 9 && config.reels.numReels <= 12 &&
          config.reels.numItemsOnReel <= 1000 && config.reels.numItemsDisplayed <= 64);
    // A NaN already fails the comparison with 0; infinity passes it and needs the second test.
    for (double denomination : config.denominations)
        check(denomination > 0 && std::isfinite(denomination));
    check(config.reels.reelSpacing != 0);
    check(config.paytable.info && !config.paytable.info->infoStates.empty());
    if (config.paytable.tipInfo)
        check(config.paytable.tipInfo->backgroundScale != 0);

    pugi::xml_document reply;
    // The reply is fixed, so the credits vary only with the fuzzed configuration.
    reply.load_string(R"(<slotGame credits="1000"><request denom="0.01" linBet="3"/></slotGame>)");
    CreditModel credits;
    GameConfigReader::populateCredits(config, reply.first_child(), {}, credits);
    check(credits.bet() >= credits.minBet());
    // The upper bound is checked only when it can hold together with the lower one: with a minimum
    // of 5 and a maximum of 3 no bet meets both, and a maximum of 0 is left out too.
    if (credits.maxBet() != 0 && credits.maxBet() >= credits.minBet())
        check(credits.bet() <= credits.maxBet());
    return 0;
}
