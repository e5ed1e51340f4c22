/*
 * Works out which colours light up together and paints them. When an element registers, its nested
 * members lists are flattened into one colour list, kept in groups_ under the element's own
 * colour; render looks a colour up there, paints the group and announces it on the target.
 * initialize needs the map to be owned by a shared_ptr already, and has to run before elements
 * register, because groups are recorded only by the listener it adds.
 */
#include "vuvizodizav/utils/mapping/GroupMouseMap.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/utils/mapping/IMappable.hpp"
#include "vuvizodizav/utils/mapping/IMappingManager.hpp"
#include "vuvizodizav/utils/mapping/Pixels32.hpp"
#include "vuvizodizav/utils/mapping/events/MappingEvents.hpp"

namespace vuvizodizav::utils::mapping {

using platform::core::Xml;
using platform::gpu::Pixels;

namespace {

// The colour of the element entry's first mapRef on the named dispatcher.
std::optional<std::uint32_t> colorOn(pugi::xml_node entry, const std::string& mapName) {
    for (auto ref : Xml::descendants(entry, "mapRef")) {
        if (mapName == ref.attribute("mapName").value())
            return parseColor(ref.attribute("color").value());
    }
    return std::nullopt;
}

std::vector<std::string> splitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    // Empty pieces are dropped: "a,,b" gives "a" and "b", and an empty text gives no ids.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        if (comma > start)
            ids.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return ids;
}

}  // namespace

void GroupMouseMap::initialize() {
    // The map holds this listener itself, so the closure refers to it weakly and does not keep it
    // alive.
    std::weak_ptr<GroupMouseMap> self = std::static_pointer_cast<GroupMouseMap>(shared_from_this());
    registrations_ = addEventListener(
        events::MapEvent::OBJECT_REGISTERED,
        [self](platform::core::Event& e) {
            auto map = self.lock();
            auto* registered = dynamic_cast<events::MapEvent*>(&e);
            if (map && registered && registered->mappedElement)
                map->onRegistered(registered->dispatcherName, *registered->mappedElement);
        },
        0, self);
}

// Finds only elements with a mapRef as a direct child. Not found is an empty node, whose
// attributes read as empty text, so callers can go on using it.
pugi::xml_node GroupMouseMap::entryById(const std::string& id) const {
    if (!configuration())
        return {};
    for (auto element : Xml::descendants(configuration()->root(), "element")) {
        if (element.child("mapRef") && id == element.attribute("id").value())
            return element;
    }
    return {};
}

void GroupMouseMap::report(const std::string& text) {
    platform::core::trace(text);
    events::MappingErrorEvent error(events::MappingErrorEvent::MAPPING_ERROR, text);
    dispatchEvent(error);
}

void GroupMouseMap::expand(const std::string& id, std::vector<std::string>& path,
                           std::vector<std::string>& out) {
    auto entry = entryById(id);
    // Reported but not stopped: the empty entry has no members, so the id is added like a plain
    // element, and onRegistered later finds no colour for it.
    if (!entry)
        report("Group member [" + id + "] has no element with a mapRef on map " + name());
    std::string members = entry.attribute("members").value();
    if (members.empty()) {
        out.push_back(id);
        return;
    }
    // path holds just the groups being expanded now, so a member may occur in two sibling groups
    // without counting as a loop. If A has members "B,C" and B has "A,D", expanding A meets A
    // again inside B, reports it, and yields A, D, C.
    path.push_back(id);
    for (const auto& member : splitIds(members)) {
        if (std::find(path.begin(), path.end(), member) != path.end()) {
            // Not expanded again: the repeated group stands for its own area.
            report("Group [" + member + "] contains itself on map " + name());
            out.push_back(member);
            continue;
        }
        expand(member, path, out);
    }
    path.pop_back();
}

void GroupMouseMap::onRegistered(const std::string& dispatcherName, const IMappable& element) {
    auto key = colorOn(element.xml(), dispatcherName);
    // An element without a mapRef on this dispatcher records no group.
    if (!key)
        return;
    std::string id = element.xml().attribute("id").value();
    // An element without an id cannot have its members looked up, so its group is its own colour
    // alone.
    if (id.empty()) {
        groups_[*key] = {*key};
        return;
    }
    std::vector<std::string> path, members;
    expand(id, path, members);
    std::vector<std::uint32_t> colors;
    // Members without a colour on this dispatcher drop out, so the list may end up empty. The
    // element's own colour is in it only if the expansion yields its id.
    for (const auto& member : members) {
        if (auto color = colorOn(entryById(member), dispatcherName))
            colors.push_back(*color);
    }
    groups_[*key] = std::move(colors);
}

const std::vector<std::uint32_t>* GroupMouseMap::groupOf(std::uint32_t color) const {
    auto it = groups_.find(color);
    return it == groups_.end() ? nullptr : &it->second;
}

std::vector<FilterSpec> GroupMouseMap::filterSpecs() const {
    std::vector<FilterSpec> result;
    if (!configuration())
        return result;
    // Takes filters from anywhere in the configuration, in document order. If a param name repeats
    // within one filter, the last value stays.
    for (auto filter : Xml::descendants(configuration()->root(), "filter")) {
        FilterSpec filterSpec{filter.attribute("type").value(), {}};
        for (auto param : filter.children("param"))
            filterSpec.params[param.attribute("name").value()] = param.attribute("value").value();
        result.push_back(std::move(filterSpec));
    }
    return result;
}

void GroupMouseMap::render(const std::shared_ptr<IMappable>& target, std::uint32_t color) {
    // Colour 0 means nothing is to be highlighted: the manager resets the dispatchers, and no
    // update events are sent from here.
    if (color == 0) {
        if (auto m = manager())
            m->resetDispatchers(nullptr);
        return;
    }
    const auto* group = groupOf(color);
    // A copy, so a listener that changes groups_ during the events below does not alter the list
    // in use. A colour without a group gives an empty list.
    std::vector<std::uint32_t> colors = group ? *group : std::vector<std::uint32_t>{};
    // The target is painted before the events go out, so listeners find its bitmap up to date.
    renderColors(target, colors);
    events::MapEvent update(events::MapEvent::UPDATE_RENDER, false, false, color);
    target->dispatcher().dispatchEvent(update);
    events::GroupMapEvent groupUpdate(events::GroupMapEvent::UPDATE_RENDER, false, false, colors);
    target->dispatcher().dispatchEvent(groupUpdate);
}

void GroupMouseMap::renderColors(const std::shared_ptr<IMappable>& target,
                                 const std::vector<std::uint32_t>& colors) {
    auto out = target->renderBitmapData();
    // Clearing comes first, so a list that is empty or starts with 0 leaves the bitmap blank.
    if (out)
        clearPixels(*out);
    if (colors.empty() || colors.front() == 0)
        return;
    auto source = shapeSource();
    if (out && source) {
        const std::uint32_t highlight = highlightOf(*target);
        // The colours are blended on a separate layer first, so LAYER_ALPHA is applied once to the
        // finished picture and not once per colour.
        Pixels layer(out->width, out->height);
        for (std::uint32_t color : colors) {
            for (int y = 0; y < layer.height; ++y) {
                for (int x = 0; x < layer.width; ++x) {
                    // All 32 bits must match, alpha included. A colour listed twice is blended
                    // twice.
                    if (getPixel32(*source, x, y) == color)
                        setPixel32(layer, x, y, blendOver(getPixel32(layer, x, y), highlight));
                }
            }
        }
        for (int y = 0; y < layer.height; ++y) {
            for (int x = 0; x < layer.width; ++x) {
                std::uint32_t p = getPixel32(layer, x, y);
                // Only the alpha is scaled. A pixel whose alpha rounds to 0 is written as 0
                // throughout, so no colour is left behind in it.
                auto a = std::uint32_t(std::lround(double(p >> 24) * LAYER_ALPHA));
                setPixel32(*out, x, y, a == 0 ? 0 : (a << 24 | (p & 0xFFFFFF)));
            }
        }
        target->renderBitmapChanged();
    }
    // Also reached when the bitmap or the shape source is missing, but not for a list that is
    // empty or starts with 0.
    announceRenderComplete(target);
}

void GroupMouseMap::destroy() {
    // From here groupOf finds nothing, and with the listener disconnected next, later
    // registrations add no groups.
    groups_.clear();
    registrations_.disconnect();
    MouseMap::destroy();
}

}  // namespace vuvizodizav::utils::mapping
