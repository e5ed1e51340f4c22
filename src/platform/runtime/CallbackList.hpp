#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform::runtime {

// Callbacks in the order added. Adding or removing during fire() is safe: a callback removed
// mid-fire is not called; one added mid-fire waits for the next fire().
template <typename... Args>
class CallbackList {
  public:
    using Id = std::uint64_t;

    Id add(std::function<void(Args...)> fn) {
        entries_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }

    void remove(Id id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->id == id) {
                entries_.erase(it);
                return;
            }
        }
    }

    void fire(Args... args) {
        const Id last = nextId_;
        std::vector<Id> ids;
        ids.reserve(entries_.size());
        for (const auto& e : entries_)
            ids.push_back(e.id);
        for (const Id id : ids) {
            if (id >= last)
                break;
            for (const auto& e : entries_) {
                if (e.id != id)
                    continue;
                auto fn = e.fn;  // the entry may go away while it runs
                fn(args...);
                break;
            }
        }
    }

    bool empty() const { return entries_.empty(); }

  private:
    struct Entry {
        Id id;
        std::function<void(Args...)> fn;
    };
    std::vector<Entry> entries_;
    Id nextId_ = 1;
};

}  // namespace platform::runtime
