#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform::core {

namespace detail {

struct SlotCore;

// One registered listener; what it calls lives in a derived type.
struct Slot {
    virtual ~Slot() = default;
    bool active = true;
    bool once = false;
    // A weak listener runs only while its owner lives, and goes with it.
    bool weak = false;
    int priority = 0;
    std::weak_ptr<const void> owner;
    std::weak_ptr<SlotCore> core;

    bool live() const { return active && (!weak || !owner.expired()); }
};

// The listeners of one list in dispatch order: higher priority first, then in the order added.
// While a dispatch runs nothing is erased or moved (so indices and slots stay put): removed slots
// are flagged and new ones appended, and the list is put in order when the outermost dispatch
// ends.
struct SlotCore {
    std::vector<std::shared_ptr<Slot>> slots;
    int depth = 0;
    bool dirty = false;
    bool unsorted = false;
    bool open = true;  // false once the list's owner is gone
    // Weak or once slots in slots (counted when added, recounted when compacted): a list with
    // none is dispatched with the active test alone.
    std::size_t special = 0;
    // The list itself, once its owner went while a dispatch ran; let go when that dispatch
    // ends. Holding the list per dispatch would cost two atomic counts on every dispatch.
    std::shared_ptr<SlotCore> self;

    void add(std::shared_ptr<Slot> slot);
    void deactivated();
    void clear();
    void compact();
};

}  // namespace detail

// Handle of one listener. Disconnecting twice, or after the list is gone, is harmless.
class Connection {
  public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::Slot> slot) : slot_(std::move(slot)) {}
    void disconnect();
    bool connected() const;

  private:
    std::weak_ptr<detail::Slot> slot_;
};

// Owns a listener: it is removed when this handle goes away, so no callback reaches an object
// that held one.
class ScopedConnection {
  public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : c_(std::move(c)) {}
    ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            c_.disconnect();
            c_ = std::exchange(o.c_, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { c_.disconnect(); }
    void disconnect() { c_.disconnect(); }
    bool connected() const { return c_.connected(); }
    // Lets go of the handle without disconnecting.
    Connection release() { return std::exchange(c_, {}); }

  private:
    Connection c_;
};

// The untyped list every listener API is built on. Adding or removing during a dispatch is safe:
// a listener added meanwhile waits for the next dispatch, one removed before its turn is not
// called, and a dispatch that destroys the list's owner stops there.
class SlotList {
  public:
    SlotList() : core_(std::make_shared<detail::SlotCore>()) {}
    ~SlotList();
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;
    // The moved-from list is empty and can only be destroyed.
    SlotList(SlotList&& o) noexcept : core_(std::move(o.core_)) {}
    SlotList& operator=(SlotList&& o) noexcept {
        std::swap(core_, o.core_);
        return *this;
    }

    Connection add(std::shared_ptr<detail::Slot> slot);
    void clear() { core_->clear(); }
    std::size_t size() const;
    bool empty() const;

    // The first live slot for which pred holds.
    template <class Pred>
    std::shared_ptr<detail::Slot> find(Pred&& pred) const {
        for (const auto& slot : core_->slots) {
            if (slot->live() && pred(*slot)) {
                return slot;
            }
        }
        return nullptr;
    }

    detail::SlotCore& core() const { return *core_; }

    // Marks a dispatch of the list for its whole length: the list outlives an owner that a
    // listener destroys meanwhile, and is put in order when the outermost hold ends.
    class Hold {
      public:
        explicit Hold(detail::SlotCore& c) : c_(c) { ++c_.depth; }
        ~Hold() {
            if (--c_.depth == 0) {
                if (c_.dirty) {
                    c_.compact();
                }
                if (c_.self) {
                    // Last: may destroy the list.
                    auto last = std::move(c_.self);
                }
            }
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

      private:
        detail::SlotCore& c_;
    };

    // Calls fn(slot) for each slot live when the dispatch started, in order, until fn returns
    // false or the list's owner is gone. A weak slot's owner is held while it runs.
    template <class Fn>
    static void dispatch(detail::SlotCore& c, Fn&& fn) {
        const Hold hold(c);
        const std::size_t count = c.slots.size();
        if (c.special == 0) {
            for (std::size_t i = 0; i < count && c.open; ++i) {
                detail::Slot& slot = *c.slots[i];
                if (slot.active && !fn(slot)) {
                    break;
                }
            }
            return;
        }
        for (std::size_t i = 0; i < count && c.open; ++i) {
            detail::Slot& slot = *c.slots[i];
            if (!slot.active) {
                continue;
            }
            if (!slot.weak && !slot.once) {
                if (!fn(slot)) {
                    break;
                }
                continue;
            }
            std::shared_ptr<const void> keep;
            if (slot.weak) {
                keep = slot.owner.lock();
                if (!keep) {
                    slot.active = false;
                    c.dirty = true;
                    continue;
                }
            }
            if (slot.once) {
                slot.active = false;
                c.dirty = true;
            }
            if (!fn(slot)) {
                break;
            }
        }
    }

  private:
    std::shared_ptr<detail::SlotCore> core_;
};

// Callbacks taking Args..., in the order added.
template <class... Args>
class Listeners {
  public:
    using Fn = std::function<void(Args...)>;

    Connection add(Fn fn, int priority = 0) { return add(std::move(fn), priority, {}, false); }
    Connection addOnce(Fn fn) {
        auto slot = make(std::move(fn), 0, {}, false);
        slot->once = true;
        return list_.add(std::move(slot));
    }
    // The callback runs only while owner lives.
    Connection addWeak(std::weak_ptr<const void> owner, Fn fn, int priority = 0) {
        return add(std::move(fn), priority, std::move(owner), true);
    }
    void remove(Connection& connection) { connection.disconnect(); }
    void clear() { list_.clear(); }
    bool empty() const { return list_.empty(); }
    std::size_t size() const { return list_.size(); }

    void fire(Args... args) {
        SlotList::dispatch(list_.core(), [&](detail::Slot& s) {
            static_cast<Entry&>(s).fn(args...);
            return true;
        });
    }

  private:
    struct Entry : detail::Slot {
        Fn fn;
    };
    static std::shared_ptr<Entry> make(Fn fn, int priority, std::weak_ptr<const void> owner,
                                       bool weak) {
        auto slot = std::make_shared<Entry>();
        slot->fn = std::move(fn);
        slot->priority = priority;
        slot->owner = std::move(owner);
        slot->weak = weak;
        return slot;
    }
    Connection add(Fn fn, int priority, std::weak_ptr<const void> owner, bool weak) {
        return list_.add(make(std::move(fn), priority, std::move(owner), weak));
    }

    SlotList list_;
};

}  // namespace platform::core
