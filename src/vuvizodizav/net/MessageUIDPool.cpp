#include "vuvizodizav/net/MessageUIDPool.hpp"

#include <algorithm>
#include <climits>
#include <iterator>

#include "platform/core/Scheduler.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace vuvizodizav::net {

std::string MessageUIDPool::encodeId(std::int64_t ms) {
    static constexpr char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (ms == 0)
        return "0";
    bool negative = ms < 0;
    // Work on the unsigned magnitude so that INT64_MIN does not overflow.
    std::uint64_t v = negative ? std::uint64_t(0) - std::uint64_t(ms) : std::uint64_t(ms);
    char buffer[16];  // 13 digits and a sign at most
    char* begin = std::end(buffer);
    while (v) {
        *--begin = digits[v % 36];
        v /= 36;
    }
    if (negative)
        *--begin = '-';
    return std::string(begin, std::end(buffer));
}

std::string MessageUIDPool::nextId() {
    // Two first sends in one millisecond take the next free one, so ids stay distinct and are
    // never given out twice.
    std::int64_t now = platform::core::Timebase::clock().nowMs();
    std::int64_t ms = lastIssuedMs_ == INT64_MIN ? now : std::max(now, lastIssuedMs_ + 1);
    lastIssuedMs_ = ms;
    return encodeId(ms);
}

std::string MessageUIDPool::setUID(const PoolEntry& entry) {
    return setUID(PoolEntry(entry),
                  entry.message ? entry.message->firstAction() : pugi::xml_node());
}

std::string MessageUIDPool::setUID(PoolEntry&& entry, pugi::xml_node action) {
    std::string id = nextId();
    if (action) {
        platform::core::Xml::setAttribute(action, "msgId", id);
        platform::core::Xml::setAttribute(action, "delay", "0");
        if (!gUID_.empty())
            platform::core::Xml::setAttribute(action, "cId", gUID_);
    }
    ids_.push_back(id);
    byId_.emplace(id, Slot{std::move(entry), std::prev(ids_.end())});
    return id;
}

std::string MessageUIDPool::updateUIDPool(const PoolEntry& entry) {
    return updateUIDPool(PoolEntry(entry),
                         entry.message ? entry.message->firstAction() : pugi::xml_node());
}

std::string MessageUIDPool::updateUIDPool(PoolEntry&& entry, pugi::xml_node action) {
    std::string id;
    if (action)
        id = action.attribute("msgId").value();
    // Only a pending id is replaced, so that every entry keeps its place in the id list.
    if (auto it = byId_.find(id); it != byId_.end())
        it->second.entry = std::move(entry);
    return id;
}

const PoolEntry* MessageUIDPool::getMessage(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &it->second.entry;
}

PoolEntry* MessageUIDPool::getMessage(const std::string& id) {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &it->second.entry;
}

std::optional<PoolEntry> MessageUIDPool::freeUID(const std::string& id) {
    auto it = byId_.find(id);
    if (it == byId_.end())
        return std::nullopt;
    PoolEntry entry = std::move(it->second.entry);
    ids_.erase(it->second.position);
    byId_.erase(it);
    return entry;
}

const PoolEntry* MessageUIDPool::getMessageByIndex(std::size_t i) const {
    if (i >= ids_.size())
        return nullptr;
    return getMessage(*std::next(ids_.begin(), std::ptrdiff_t(i)));
}

}  // namespace vuvizodizav::net
