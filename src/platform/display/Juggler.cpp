/*
 * Passes elapsed time on to a list of shared objects, in the order they were added. While a pass
 * runs, removed objects leave a null slot instead of shifting the list; the outermost pass clears
 * these slots when it ends.
 */
#include "platform/display/Juggler.hpp"

#include <algorithm>

namespace platform::display {

void Juggler::add(std::shared_ptr<Animatable> object) {
    if (!object || object.get() == this || contains(object.get()))
        return;
    objects_.push_back(std::move(object));
}

void Juggler::remove(const Animatable* object) {
    for (auto& o : objects_)
        if (o.get() == object)
            o.reset();
    if (!advancing_)
        objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
}

bool Juggler::contains(const Animatable* object) const {
    if (!object)
        return false;
    for (const auto& o : objects_)
        if (o.get() == object)
            return true;
    return false;
}

void Juggler::purge() {
    for (auto& o : objects_)
        o.reset();
    if (!advancing_)
        objects_.clear();
}

std::size_t Juggler::size() const {
    return std::size_t(std::count_if(objects_.begin(), objects_.end(),
                                     [](const auto& o) { return o != nullptr; }));
}

void Juggler::advanceTime(double seconds) {
    if (seconds < 0)
        seconds = 0;
    elapsed_ += seconds;
    bool outer = !advancing_;
    advancing_ = true;
    // The count is fixed here, so objects appended during the pass wait for a later one. Access is
    // by index because appending may move the vector's storage.
    std::size_t n = objects_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Hold a reference: the object may remove itself while it runs.
        Animatable* o = objects_[i].get();
        if (!o)
            continue;
        std::shared_ptr<Animatable> keep = objects_[i];
        o->advanceTime(seconds);
    }
    if (outer) {
        advancing_ = false;
        objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    }
}

// Readings 1000, 1016, 1010, 1030 give steps of none, 0.016, none and 0.014 seconds: the earlier
// reading leaves lastMs_ at 1016. A negative lastMs_ means no reading yet.
void Juggler::advanceToTime(std::int64_t nowMs) {
    if (lastMs_ >= 0 && nowMs > lastMs_)
        advanceTime(double(nowMs - lastMs_) / 1000.0);
    if (lastMs_ < 0 || nowMs > lastMs_)
        lastMs_ = nowMs;
}

}  // namespace platform::display
