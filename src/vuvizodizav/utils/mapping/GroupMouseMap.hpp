#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "vuvizodizav/utils/mapping/MouseMap.hpp"

namespace vuvizodizav::utils::mapping {

// A configured display filter of the group highlight: its type and its properties by name. The
// display tree has no filters, so they are kept with the highlight but not drawn.
struct FilterSpec {
    std::string type;
    std::map<std::string, std::string> params;
};

// A mouse map whose key colours stand for groups: hovering a group's colour highlights the areas
// of all its members (groups inside groups are expanded).
class GroupMouseMap : public MouseMap, public virtual IGroupMouseMap {
  public:
    static constexpr float LAYER_ALPHA = 0.7f;

    GroupMouseMap(std::string name, std::shared_ptr<IMappingManager> manager,
                  std::shared_ptr<const pugi::xml_document> configuration,
                  std::shared_ptr<platform::gpu::Pixels> source)
        : MouseMap(std::move(name), std::move(manager), std::move(configuration),
                   std::move(source)) {}

    // Colour 0 clears the render bitmaps of every dispatcher of every map.
    void render(const std::shared_ptr<IMappable>& target, std::uint32_t color) override;
    void renderColors(const std::shared_ptr<IMappable>& target,
                      const std::vector<std::uint32_t>& colors) override;

    // The colours a key colour stands for; none when it was never registered here.
    const std::vector<std::uint32_t>* groupOf(std::uint32_t color) const;
    // The display filters of the configuration, in document order.
    std::vector<FilterSpec> filterSpecs() const;

    void destroy() override;

  protected:
    void initialize() override;

  private:
    void onRegistered(const std::string& dispatcherName, const IMappable& element);
    // Member ids of id, in order; a group met again on its own expansion path is reported and
    // stands for itself, so a group that contains itself ends.
    void expand(const std::string& id, std::vector<std::string>& path,
                std::vector<std::string>& out);
    pugi::xml_node entryById(const std::string& id) const;
    void report(const std::string& text);

    std::map<std::uint32_t, std::vector<std::uint32_t>> groups_;
    platform::core::ScopedConnection registrations_;
};

}  // namespace vuvizodizav::utils::mapping
