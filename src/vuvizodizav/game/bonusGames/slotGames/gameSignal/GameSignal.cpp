/*
 * Keeps one lazily made signal per event name in a process-wide map and passes each dispatch to
 * the signal of its name. Clearing removes listeners but leaves the map entries, so a signal
 * obtained earlier stays the one in use.
 */
#include "vuvizodizav/game/bonusGames/slotGames/gameSignal/GameSignal.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gameSignal {

std::map<std::string, std::shared_ptr<BusSignal>>& GameSignal::signals() {
    static std::map<std::string, std::shared_ptr<BusSignal>> all;
    return all;
}

std::shared_ptr<BusSignal> GameSignal::getSignal(const std::string& name) {
    auto& all = signals();
    // operator[] adds a null entry for a new name, which the next lines fill.
    auto& signal = all[name];
    if (!signal)
        signal = std::make_shared<BusSignal>();
    return signal;
}

void GameSignal::dispatch(const std::string& name, const Item& item, const Value& value) {
    // Held for the dispatch: a listener may kill the bus.
    auto signal = getSignal(name);
    signal->dispatch(name, item, value);
}

void GameSignal::kill() {
    for (auto& [name, signal] : signals())
        signal->removeAll();
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::gameSignal
