#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "vuvizodizav/utils/BufferValue.hpp"

namespace vuvizodizav::utils {

class Bitmap;

// The process-wide store of what a game loads, keyed by text (see BufferKeys). Scans visit the
// entries one by one in no defined order.
class Buffer {
  public:
    // Every operation is static; an instance does nothing.
    Buffer() = default;

    using Collection = std::map<std::string, BufferValue>;

    // Replaces any earlier value under the key.
    static void addObject(const std::string& key, BufferValue value);
    // Nothing when the key has no value.
    static BufferValue getObjectByKey(const std::string& key);
    // The picture under "Image_" + name as a bitmap with smoothing on (a stored bitmap itself,
    // or a new one over stored pixels); null when there is none.
    static std::shared_ptr<Bitmap> getImageByName(const std::string& name);
    // A key whose value equals value (for objects: the very same object); none if no entry
    // holds it, one of them if several do.
    static std::optional<std::string> getKeyByObject(const BufferValue& value);
    // Removes the entry only if its value is truthy: 0, false, "" and nothing stay.
    static void deleteObject(const std::string& key);
    static Collection getCollectionByPrefix(const std::string& prefix);
    static Collection getCollectionByObject(const BufferValue& value);
    static void deleteCollectionByPrefix(const std::string& prefix);
    // Drops every entry.
    static void empty();
};

}  // namespace vuvizodizav::utils
