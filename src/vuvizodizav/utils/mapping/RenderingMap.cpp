/*
 * Draws or clears the highlight of a key colour's area. A draw announces the colour on the target,
 * clears its render bitmap, fills in the area's shape and finally announces completion from the
 * map itself.
 */
#include "vuvizodizav/utils/mapping/RenderingMap.hpp"

#include <algorithm>

#include "platform/core/Xml.hpp"
#include "vuvizodizav/utils/mapping/IMappable.hpp"
#include "vuvizodizav/utils/mapping/IMappingManager.hpp"
#include "vuvizodizav/utils/mapping/Pixels32.hpp"
#include "vuvizodizav/utils/mapping/events/MappingEvents.hpp"

namespace vuvizodizav::utils::mapping {

using platform::gpu::Pixels;

std::shared_ptr<Pixels> RenderingMap::shapeSource() const {
    if (auto highlight = getMapByName(name() + "_highlight")) {
        // A highlight map without a bitmap is passed over, and the map's own bitmap is used.
        if (highlight->bitmapData())
            return highlight->bitmapData();
    }
    return bitmapData();
}

std::uint32_t RenderingMap::highlightOf(const IMappable& target) {
    auto entry = platform::core::Xml::firstElement(target.xml(), "map");
    if (auto attr = entry.attribute("highlight")) {
        // An attribute that does not parse as a colour falls through to the default.
        if (auto color = parseColor(attr.value()))
            return *color;
    }
    return DEFAULT_HIGHLIGHT;
}

void RenderingMap::announceRenderComplete(const std::shared_ptr<IMappable>& target) {
    events::RenderEvent done(events::RenderEvent::RENDER_COMPLETE, target);
    dispatchEvent(done);
}

void RenderingMap::render(const std::shared_ptr<IMappable>& target, std::uint32_t color) {
    // Clearing is left to the manager and returns early, so no RENDER_COMPLETE follows it.
    if (color == 0) {
        if (auto m = manager())
            m->resetDispatchers(this);
        return;
    }
    events::MapEvent update(events::MapEvent::UPDATE_RENDER, false, false, color);
    target->dispatcher().dispatchEvent(update);
    auto out = target->renderBitmapData();
    // Wipes the previous area, since the loop below writes only within the new one's box.
    if (out)
        clearPixels(*out);

    auto source = shapeSource();
    if (out && source) {
        const std::uint32_t highlight = highlightOf(*target);
        // The overlay spans the box of the pixels that differ from the key and is read in map
        // coordinates; only its part inside the key's own box is copied.
        PixelRect overlay = colorBounds(*source, color, false);
        PixelRect area = colorBounds(*source, color, true);
        int x0 = area.x, y0 = area.y;
        int x1 = std::min(area.x + area.w, overlay.w), y1 = std::min(area.y + area.h, overlay.h);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                // Every bit set in the key must be set in the pixel, so for the key 0xFF0000FF a
                // pixel 0xFF00FFFF also counts as inside.
                bool inShape = (getPixel32(*source, x, y) & color) == color;
                setPixel32(*out, x, y, inShape ? highlight : 0);
            }
        }
        target->renderBitmapChanged();
    }
    // Sent even when there was no bitmap to draw into.
    announceRenderComplete(target);
}

}  // namespace vuvizodizav::utils::mapping
