// Any bytes as a play reply of the slot game: no crash, and stops reach the reels only when
// they fit the game: one configured symbol per visible cell.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "support/SpinReplyRig.hpp"

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::core::setLogSink([](std::string_view, std::string_view) {});
        return true;
    }();
    (void)quiet;
    static support::SpinReplyRig rig;
    pugi::xml_document doc;
    if (!platform::core::Xml::parseInto(
            doc, std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    pugi::xml_node action = platform::core::Xml::firstElement(doc, "action");
    if (!action)
        return 0;
    auto& reels = rig.reels();
    reels.forgetSavedStops();
    rig.read(action);
    static const std::set<std::string> symbols = {"S01", "S02", "S03", "S04", "S05", "S06"};
    if (!reels.savedStops().empty()) {
        check(reels.savedStops().size() == 15);
        check(reels.savedExtraStops().empty() || reels.savedExtraStops().size() == 10);
        for (const auto& id : reels.savedStops())
            check(symbols.contains(id));
        for (const auto& id : reels.savedExtraStops())
            check(symbols.contains(id));
        check(bool(rig.slots()->spin()) != bool(rig.slots()->freeSpin()));
    }
    return 0;
}
