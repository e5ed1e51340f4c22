#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <pugixml.hpp>

namespace vuvizodizav::net {

class Message;
class WebServiceTimer;

// One pending request: what to post again, where, and how many resends it has had.
struct PoolEntry {
    std::shared_ptr<Message> message;
    std::string relativePath;
    int count = 0;
    // The timer of its latest send, stopped when the request is answered or cancelled.
    std::weak_ptr<WebServiceTimer> timer;
};

// The pending requests of one transport, by message id and in the order of their first send.
class MessageUIDPool {
  public:
    // A first send: gives the request a new id, stamps it and pools the entry.
    std::string setUID(const PoolEntry& entry);
    // A resend: reads the id the request carries and replaces its entry (only while pending).
    std::string updateUIDPool(const PoolEntry& entry);
    // The same two, for a caller that has already found the request's first action element.
    std::string setUID(PoolEntry&& entry, pugi::xml_node action);
    std::string updateUIDPool(PoolEntry&& entry, pugi::xml_node action);

    const PoolEntry* getMessage(const std::string& id) const;
    PoolEntry* getMessage(const std::string& id);
    std::optional<PoolEntry> freeUID(const std::string& id);
    // The entry of the i-th pending id in first-send order; null out of range.
    const PoolEntry* getMessageByIndex(std::size_t i) const;
    std::size_t poolSize() const { return ids_.size(); }
    // Pending ids in first-send order.
    const std::list<std::string>& pendingIds() const { return ids_; }

    void setGUID(const std::string& value) { gUID_ = value; }
    const std::string& gUID() const { return gUID_; }

    // Base 36, digits then upper-case letters, no leading zeros.
    static std::string encodeId(std::int64_t ms);

  private:
    struct Slot {
        PoolEntry entry;
        std::list<std::string>::iterator position;
    };
    std::string nextId();

    std::unordered_map<std::string, Slot> byId_;
    std::list<std::string> ids_;
    std::string gUID_;
    std::int64_t lastIssuedMs_ = INT64_MIN;
};

}  // namespace vuvizodizav::net
