/*
 * Keeps key bitmaps findable by name and records which element stands on which colour. A map is
 * built, put into the process-wide registry and only then initialized; registerToMap() finds it
 * there, stores the element and tells the map's listeners. Lookups by colour use the same string
 * key that registration built. Elements are held weakly, so the lookups lock an entry and treat an
 * expired one as absent.
 */
#include "vuvizodizav/utils/mapping/Map.hpp"

#include <algorithm>

#include "vuvizodizav/utils/mapping/IMappable.hpp"
#include "vuvizodizav/utils/mapping/MappingError.hpp"
#include "vuvizodizav/utils/mapping/events/MappingEvents.hpp"

namespace vuvizodizav::utils::mapping {

namespace {
// The registry shares ownership: a map lives on here after its creator lets go, until its name is
// taken again or destroyAll() runs.
std::map<std::string, std::shared_ptr<Map>>& registry() {
    static std::map<std::string, std::shared_ptr<Map>> maps;
    return maps;
}
}  // namespace

Map::Map(std::string name, std::shared_ptr<IMappingManager> manager,
         std::shared_ptr<const pugi::xml_document> configuration,
         std::shared_ptr<platform::gpu::Pixels> source, std::uint32_t highlight)
    : name_(std::move(name)),
      manager_(manager),
      config_(std::move(configuration)),
      bitmap_(std::move(source)),
      highlight_(highlight) {}

void Map::enterRegistry() {
    // shared_from_this() needs a shared_ptr that already owns the map, so create() calls this
    // after construction; the constructor could not.
    registry()[name_] = shared_from_this();
}

std::string Map::registryKey(const std::string& dispatcherName, std::uint32_t color) {
    // Dispatcher "world" with colour 0xFF0000 gives "world_16711680".
    return dispatcherName + "_" + std::to_string(color);
}

void Map::registerToMap(const std::shared_ptr<IMappable>& target, const std::string& mapName,
                        std::uint32_t color, const std::optional<std::string>& dispatcherName) {
    auto map = getMapByName(mapName);
    if (!map)
        throw MappingError(MappingError::E_MAP_NOT_FOUND);
    std::string dispatcher = dispatcherName ? *dispatcherName : target->elementName();
    // Stored before the event goes out, so a listener can already find the element with
    // registeredAt(). A key in use is overwritten.
    map->registered_[registryKey(dispatcher, color)] = target;
    events::MapEvent registered(events::MapEvent::OBJECT_REGISTERED, false, false, 0, dispatcher,
                                target);
    map->dispatchEvent(registered);
}

std::shared_ptr<Map> Map::getMapByName(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

void Map::destroyAll() {
    // The maps are taken out first, so a destroy() that uses the registry cannot disturb the loop
    // below. A moved-from std::map has unspecified contents, hence the clear().
    auto maps = std::move(registry());
    registry().clear();
    for (auto& [name, map] : maps)
        map->destroy();
}

void Map::addTarget(const std::shared_ptr<IMappable>& element) {
    for (const auto& t : targets_) {
        if (t.lock() == element)
            return;
    }
    targets_.push_back(element);
}

bool Map::removeTarget(const IMappable* element) {
    // An expired entry locks to null, so an element is found here only while a shared_ptr still
    // owns it.
    auto it = std::find_if(targets_.begin(), targets_.end(),
                           [&](const auto& t) { return t.lock().get() == element; });
    if (it == targets_.end())
        return false;
    targets_.erase(it);
    return true;
}

std::vector<std::shared_ptr<IMappable>> Map::targets() const {
    std::vector<std::shared_ptr<IMappable>> live;
    for (const auto& t : targets_) {
        if (auto e = t.lock())
            live.push_back(std::move(e));
    }
    return live;
}

std::shared_ptr<IMappable> Map::registeredAt(const std::string& dispatcherName,
                                             std::uint32_t color) const {
    auto it = registered_.find(registryKey(dispatcherName, color));
    return it == registered_.end() ? nullptr : it->second.lock();
}

void Map::destroy() {
    // Drops the contents only: the name stays, and so does the registry entry when a single map is
    // destroyed directly.
    bitmap_.reset();
    registered_.clear();
    targets_.clear();
}

}  // namespace vuvizodizav::utils::mapping
