/*
 * Keeps recognizers sorted by falling priority and passes touches down that list, dropping dead
 * entries as it goes.
 */
#include "platform/gesture/GestureInput.hpp"

#include <algorithm>

namespace platform::gesture {

void GestureInput::add(const std::shared_ptr<Gesture>& gesture, int priority) {
    // Adding a recognizer again moves it to the new priority instead of listing it twice.
    remove(*gesture);
    // Stops at the first lower priority, so equals keep their order: 5 added to 5, 0 lands between
    // them.
    auto at = std::find_if(entries_.begin(), entries_.end(),
                           [priority](const Entry& e) { return e.priority < priority; });
    entries_.insert(at, Entry{gesture, priority});
}

void GestureInput::remove(const Gesture& gesture) {
    std::erase_if(entries_, [&](const Entry& e) {
        auto g = e.gesture.lock();
        return !g || g.get() == &gesture;
    });
}

void GestureInput::touch(const TouchPoint& point) {
    // A copy: a recognizer's listener may add or remove recognizers.
    const auto entries = entries_;
    for (const auto& e : entries) {
        if (auto g = e.gesture.lock(); g && !g->disposed()) {
            g->touch(point);
        }
    }
    // Sweeps the live list, so recognizers added by listeners during the loop stay.
    std::erase_if(entries_, [](const Entry& e) {
        auto g = e.gesture.lock();
        return !g || g->disposed();
    });
}

std::size_t GestureInput::size() const {
    return entries_.size();
}

}  // namespace platform::gesture
