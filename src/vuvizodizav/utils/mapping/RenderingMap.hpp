#pragma once

#include "vuvizodizav/utils/mapping/Map.hpp"

namespace vuvizodizav::utils::mapping {

// A map that draws the shape of a key colour's area, in the highlight colour, into the render
// bitmap of the dispatcher that shows the map.
class RenderingMap : public Map, public virtual IRenderingMap {
  public:
    RenderingMap(std::string name, std::shared_ptr<IMappingManager> manager,
                 std::shared_ptr<const pugi::xml_document> configuration,
                 std::shared_ptr<platform::gpu::Pixels> source)
        : Map(std::move(name), std::move(manager), std::move(configuration), std::move(source)) {}

    // Colour 0 clears the render bitmaps of this map's dispatchers; any other announces the
    // colour on the target, then draws its area into the target's render bitmap.
    void render(const std::shared_ptr<IMappable>& target, std::uint32_t color) override;

  protected:
    // The bitmap whose areas give the highlight's shape: the map named name + "_highlight"
    // when there is one, else this map's own.
    std::shared_ptr<platform::gpu::Pixels> shapeSource() const;
    // The highlight attribute of the target's first map entry, else the default.
    static std::uint32_t highlightOf(const IMappable& target);
    void announceRenderComplete(const std::shared_ptr<IMappable>& target);
};

}  // namespace vuvizodizav::utils::mapping
