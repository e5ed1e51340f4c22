#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace vuvizodizav::managers {

// The entries of a class-wide manager, one per managed element (Entry::element, a pointer the
// manager does not own), in the order managed. Entries stay where they are while others come
// and go, so a listener may hold one across a callback that manages more.
template <class Entry>
class ManagedEntries {
  public:
    using Element = std::remove_pointer_t<decltype(Entry::element)>;

    Entry* find(const Element* element) const {
        for (const auto& e : list_) {
            if (e->element == element)
                return e.get();
        }
        return nullptr;
    }
    Entry& add(Entry entry) {
        list_.push_back(std::make_unique<Entry>(std::move(entry)));
        return *list_.back();
    }
    // Drops the element's entry; its listeners end after the list no longer holds it.
    bool remove(const Element* element) {
        auto it = std::find_if(list_.begin(), list_.end(),
                               [&](const auto& e) { return e->element == element; });
        if (it == list_.end())
            return false;
        auto removed = std::move(*it);
        list_.erase(it);
        return true;
    }
    std::vector<Element*> elements() const {
        std::vector<Element*> out;
        out.reserve(list_.size());
        for (const auto& e : list_)
            out.push_back(e->element);
        return out;
    }
    std::size_t size() const { return list_.size(); }

  private:
    std::vector<std::unique_ptr<Entry>> list_;
};

}  // namespace vuvizodizav::managers
