/*
 * Keeps one map for the whole process, through which static functions add, find and remove values
 * by key, prefix or equality. Lookups and collections return copies of the entries, though a
 * copied object entry still shares its object.
 */
#include "vuvizodizav/utils/Buffer.hpp"

#include <unordered_map>

#include "vuvizodizav/utils/Bitmap.hpp"

namespace vuvizodizav::utils {

namespace {

// Created at first use, so callers in other static initialisers find it ready.
std::unordered_map<std::string, BufferValue>& store() {
    static std::unordered_map<std::string, BufferValue> entries;
    return entries;
}

// A key shorter than the prefix never matches, and an empty prefix matches every key.
bool startsWith(const std::string& key, const std::string& prefix) {
    return key.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

void Buffer::addObject(const std::string& key, BufferValue value) {
    store()[key] = std::move(value);
}

BufferValue Buffer::getObjectByKey(const std::string& key) {
    // find, unlike the index operator, does not insert an entry for a missing key.
    auto found = store().find(key);
    return found == store().end() ? BufferValue{} : found->second;
}

// A stored bitmap is handed out itself, so repeated calls share one display object; stored pixels
// give a new bitmap each time.
std::shared_ptr<Bitmap> Buffer::getImageByName(const std::string& name) {
    BufferValue held = getObjectByKey("Image_" + name);
    if (auto bitmap = held.object<Bitmap>()) {
        bitmap->setSmoothing(true);
        return bitmap;
    }
    if (auto pixels = held.object<platform::gpu::Pixels>())
        return std::make_shared<Bitmap>(std::move(pixels), true);
    return nullptr;
}

std::optional<std::string> Buffer::getKeyByObject(const BufferValue& value) {
    for (const auto& [key, held] : store()) {
        if (held == value)
            return key;
    }
    return std::nullopt;
}

void Buffer::deleteObject(const std::string& key) {
    auto found = store().find(key);
    if (found != store().end() && found->second.truthy())
        store().erase(found);
}

Buffer::Collection Buffer::getCollectionByPrefix(const std::string& prefix) {
    Collection out;
    for (const auto& [key, held] : store()) {
        if (startsWith(key, prefix))
            out.emplace(key, held);
    }
    return out;
}

Buffer::Collection Buffer::getCollectionByObject(const BufferValue& value) {
    Collection out;
    for (const auto& [key, held] : store()) {
        if (held == value)
            out.emplace(key, held);
    }
    return out;
}

void Buffer::deleteCollectionByPrefix(const std::string& prefix) {
    std::erase_if(store(), [&](const auto& entry) { return startsWith(entry.first, prefix); });
}

void Buffer::empty() {
    store().clear();
}

}  // namespace vuvizodizav::utils
