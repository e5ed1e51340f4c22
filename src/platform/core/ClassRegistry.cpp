/*
 * Keeps one process-wide map from class name to entry, filled by add and read by the lookups.
 * Names come out sorted because the map is ordered. There is no locking, so registration must not
 * overlap with lookups on another thread.
 */
#include "platform/core/ClassRegistry.hpp"

#include <map>

#include "platform/core/Log.hpp"

namespace platform::core {

namespace {

// Function-local so that registrars in other files' static initialisers find it constructed.
std::map<std::string, ClassRegistry::Entry, std::less<>>& entries() {
    static std::map<std::string, ClassRegistry::Entry, std::less<>> map;
    return map;
}

}  // namespace

// The pointer stays valid while other names are added, because map nodes do not move.
const ClassRegistry::Entry* ClassRegistry::find(std::string_view name) {
    auto& map = entries();
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

bool ClassRegistry::isSignal(std::string_view name) {
    const Entry* e = find(name);
    return e && e->isSignal;
}

std::shared_ptr<void> ClassRegistry::create(std::string_view name) {
    const Entry* e = find(name);
    // An entry registered with an empty factory gives null, as an unknown name does.
    return e && e->factory ? e->factory() : nullptr;
}

std::vector<std::string> ClassRegistry::names() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries()) {
        out.push_back(name);
    }
    return out;
}

bool ClassRegistry::add(std::string name, Entry entry) {
    auto [it, inserted] = entries().try_emplace(std::move(name), std::move(entry));
    if (!inserted) {
        trace("ClassRegistry: " + it->first + " is already registered; the second one is ignored");
    }
    return inserted;
}

}  // namespace platform::core
