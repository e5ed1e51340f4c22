/*
 * Ties the elements of a game's configuration to the maps in the registry and spreads highlights
 * between dispatchers. Registration reads an element's entry and adds records; the other
 * operations search those records, which hold map and element weakly, so both are locked before
 * use. Highlights start in renderElement() or in a dispatcher's own announcement, which
 * onDispatcherRender() repeats on connected dispatchers. Maps must be in the registry before the
 * elements that use them are registered.
 */
#include "vuvizodizav/utils/mapping/MappingManager.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/utils/mapping/IMappable.hpp"
#include "vuvizodizav/utils/mapping/Map.hpp"
#include "vuvizodizav/utils/mapping/Pixels32.hpp"
#include "vuvizodizav/utils/mapping/PositionMap.hpp"
#include "vuvizodizav/utils/mapping/events/MappingEvents.hpp"

namespace vuvizodizav::utils::mapping {

using platform::core::Xml;

namespace {
// A mapRef without a mapName attribute adds an empty string, since pugixml gives "" for a missing
// attribute.
std::vector<std::string> mapRefNames(const IMappable& element) {
    std::vector<std::string> names;
    for (auto ref : Xml::descendants(element.xml(), "mapRef"))
        names.emplace_back(ref.attribute("mapName").value());
    return names;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

// No check for a missing entry is needed: pugixml's empty node yields an empty attribute, whose
// value is "".
std::string MappingManager::mapNameOf(const IMappable& element) {
    return Xml::firstElement(element.xml(), "map").attribute("name").value();
}

std::optional<std::uint32_t> MappingManager::colorOf(const IMappable& element,
                                                     const std::string& mapName) {
    for (auto ref : Xml::descendants(element.xml(), "mapRef")) {
        // The first mapRef with this name decides. If its colour cannot be parsed the result is
        // empty, and later entries are not tried.
        if (mapName == ref.attribute("mapName").value())
            return parseColor(ref.attribute("color").value());
    }
    return std::nullopt;
}

void MappingManager::setConfigXML(std::shared_ptr<const pugi::xml_document> config) {
    // The first document given stays; passing null while there is none leaves the place open for a
    // later call.
    if (!config_)
        config_ = std::move(config);
}

std::shared_ptr<IMap> MappingManager::mapByMapName(const std::string& mapName) const {
    if (!config_)
        return nullptr;
    // Two names are in play: mapRef entries use the map entry's name, the registry uses its
    // assetName. With name="world" and assetName="worldKeys", a mapRef to "world" gets the
    // registry map "worldKeys".
    for (auto entry : Xml::descendants(config_->root(), "map")) {
        if (mapName == entry.attribute("name").value())
            return Map::getMapByName(entry.attribute("assetName").value());
    }
    return nullptr;
}

void MappingManager::registerElement(const std::shared_ptr<IMappable>& element) {
    if (Xml::firstElement(element->xml(), "map"))
        registerDispatcher(element);
    else
        registerMapped(element);
}

void MappingManager::registerDispatcher(const std::shared_ptr<IMappable>& element) {
    auto entry = Xml::firstElement(element->xml(), "map");
    // The element's own entry carries the assetName, so the configuration document is not needed
    // here. If the registry has no such map, the record is still added with an empty map, and
    // rendering passes over it.
    std::shared_ptr<IMap> map = Map::getMapByName(entry.attribute("assetName").value());
    records_.push_back(MappedElementInfo{map, element, true});
    listenToDispatcher(element);
}

void MappingManager::listenToDispatcher(const std::shared_ptr<IMappable>& dispatcher) {
    // The listener sits on the dispatcher itself; capturing a shared_ptr to it would let the
    // dispatcher keep itself alive.
    std::weak_ptr<IMappable> weak = dispatcher;
    dispatcherListeners_.emplace_back(dispatcher->dispatcher().addEventListener(
        events::MapEvent::UPDATE_RENDER,
        [this, weak](platform::core::Event& e) {
            auto d = weak.lock();
            auto* update = dynamic_cast<events::MapEvent*>(&e);
            if (d && update)
                onDispatcherRender(*d, update->color);
        },
        0, weak));
}

void MappingManager::registerMapped(const std::shared_ptr<IMappable>& element) {
    for (auto ref : Xml::descendants(element->xml(), "mapRef")) {
        std::string mapName = ref.attribute("mapName").value();
        auto map = mapByMapName(mapName);
        if (!map)
            return;
        // One record per element and map, so registering the same element again adds nothing for a
        // map it is already on.
        bool known = std::any_of(records_.begin(), records_.end(), [&](const auto& r) {
            return r.element.lock() == element && r.map.lock() == map;
        });
        if (known)
            continue;
        map->addTarget(element);
        // The map is found by its registry name, but the key is built from the configuration's map
        // name: mapRef "world" with colour 255 is stored as "world_255". A colour that cannot be
        // parsed is registered as 0. The map's event goes out before the record below exists, so
        // its listeners do not yet see the element in mappedElements().
        Map::registerToMap(element, map->name(),
                           parseColor(ref.attribute("color").value()).value_or(0), mapName);
        records_.push_back(MappedElementInfo{map, element, false});
    }
}

// Goes through all records, since an element has one for each map it is on. The element must still
// be owned by a shared_ptr, because an expired record locks to null and no longer matches its
// address.
bool MappingManager::unregister(const IMappable* element) {
    bool removed = false;
    for (auto it = records_.begin(); it != records_.end();) {
        auto e = it->element.lock();
        if (e.get() == element) {
            if (auto map = it->map.lock())
                map->removeTarget(element);
            // erase() returns the next record, so the iterator advances only in the other branch.
            it = records_.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    return removed;
}

std::shared_ptr<IMappable> MappingManager::getDispatcher(const IMap* map,
                                                         const IMappable& element) const {
    auto names = mapRefNames(element);
    for (const auto& r : records_) {
        if (!r.isDispatcher || r.map.lock().get() != map)
            continue;
        auto d = r.element.lock();
        if (!d)
            continue;
        // Records are tried in registration order, and the first live dispatcher that fits is
        // returned.
        if (d.get() == &element || contains(names, mapNameOf(*d)))
            return d;
    }
    return nullptr;
}

void MappingManager::resetDispatchers(const IMap* map) {
    for (const auto& r : records_) {
        if (!r.isDispatcher || (map && r.map.lock().get() != map))
            continue;
        auto d = r.element.lock();
        // Dispatchers without a highlight layer are passed over. The change is announced after
        // clearing, so that a shown copy refreshes from the empty pixels.
        if (d && d->renderBitmapData()) {
            clearPixels(*d->renderBitmapData());
            d->renderBitmapChanged();
        }
    }
}

std::vector<MappedElementInfo> MappingManager::connectedTo(const IMappable& dispatcher) const {
    std::vector<std::string> names;
    for (auto c : Xml::descendants(dispatcher.xml(), "mapConnection"))
        names.emplace_back(c.attribute("name").value());
    std::vector<MappedElementInfo> connected;
    if (names.empty())
        return connected;
    for (const auto& r : records_) {
        auto d = r.element.lock();
        // Connections name map entries, not assets, so they are compared with the name in each
        // dispatcher's own entry.
        if (r.isDispatcher && d && contains(names, mapNameOf(*d)))
            connected.push_back(r);
    }
    return connected;
}

// Writes the text to the log and also sends it as an event on definitions_, where coordinate
// errors are sent too.
void MappingManager::report(const std::string& text) {
    platform::core::trace(text);
    events::MappingErrorEvent error(events::MappingErrorEvent::MAPPING_ERROR, text);
    definitions_.dispatchEvent(error);
}

void MappingManager::onDispatcherRender(const IMappable& dispatcher, std::uint32_t color) {
    // This is a copy of the records, so the loop stays valid if rendering leads to a registration
    // or removal.
    auto connected = connectedTo(dispatcher);
    if (connected.empty())
        return;
    if (drawing_.count(&dispatcher)) {
        report("Map connections of [" + mapNameOf(dispatcher) + "] lead back to it");
        return;
    }
    // drawing_ holds the dispatchers on the current chain of connections. If A connects to B and B
    // back to A, a highlight on A renders B; when B announces its own, the set is {A, B}, so A is
    // reported and skipped. Without this the two would call each other endlessly.
    drawing_.insert(&dispatcher);
    for (const auto& r : connected) {
        // IMap and IRenderingMap are separate bases, so a runtime cast is needed; it gives null
        // for a map that does not draw and for one that is gone.
        auto map = std::dynamic_pointer_cast<IRenderingMap>(r.map.lock());
        auto d = r.element.lock();
        if (!map || !d)
            continue;
        if (drawing_.count(d.get())) {
            report("Map connections of [" + mapNameOf(dispatcher) + "] lead back to [" +
                   mapNameOf(*d) + "]");
            continue;
        }
        map->render(d, color);
    }
    // Removed once its connections are drawn, so the next highlight passes again. A dispatcher
    // reached by two separate branches is therefore drawn for both and not taken for a loop.
    drawing_.erase(&dispatcher);
}

// Collects the dispatcher records first and draws afterwards, so changes to records_ during
// rendering do not affect the loop. The result follows the order of the list when one is given,
// otherwise registration order. Pointers in the list must not be null.
void MappingManager::renderElement(const IMappable& element,
                                   const std::vector<std::shared_ptr<IMappable>>* dispatchers) {
    std::vector<MappedElementInfo> targets;
    if (dispatchers) {
        for (const auto& d : *dispatchers) {
            // Resolved through the configuration, so without a configuration document a given list
            // selects nothing.
            auto map = mapByMapName(mapNameOf(*d));
            for (const auto& r : records_) {
                if (r.isDispatcher && r.element.lock() == d && map && r.map.lock() == map) {
                    targets.push_back(r);
                    // One matching record is enough; going on could draw the same list entry
                    // twice.
                    break;
                }
            }
        }
    } else {
        auto names = mapRefNames(element);
        for (const auto& r : records_) {
            auto d = r.element.lock();
            if (r.isDispatcher && d && contains(names, mapNameOf(*d)))
                targets.push_back(r);
        }
    }
    for (const auto& r : targets) {
        auto map = std::dynamic_pointer_cast<IRenderingMap>(r.map.lock());
        auto d = r.element.lock();
        if (!map || !d)
            continue;
        // The colour belongs to the pair of element and dispatcher: the same element may have
        // another colour on each map. A listed dispatcher that the element has no mapRef for is
        // left alone.
        if (auto color = colorOf(element, mapNameOf(*d)))
            map->render(d, *color);
    }
}

std::optional<platform::gpu::Point> MappingManager::getMappedElementPosition(
    const IMappable& element) const {
    // "positionMap" is looked up directly as a registry name, not through the configuration's map
    // entries. The cast also gives null when a map of another kind has that name.
    auto map = std::dynamic_pointer_cast<PositionMap>(Map::getMapByName("positionMap"));
    if (!map)
        return std::nullopt;
    // Only the first mapRef counts, so its colour must be the element's colour on the position
    // map. A missing or unreadable colour asks for the position of colour 0.
    auto ref = Xml::firstElement(element.xml(), "mapRef");
    return map->getPosition(parseColor(ref.attribute("color").value()).value_or(0));
}

}  // namespace vuvizodizav::utils::mapping
