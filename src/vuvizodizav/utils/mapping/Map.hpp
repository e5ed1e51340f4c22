#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "vuvizodizav/utils/mapping/IMap.hpp"

namespace vuvizodizav::utils::mapping {

class IMappingManager;

// A key bitmap and the elements registered on its areas. Every map is entered into one
// process-wide registry by name when it is made (make it with create()); a map made under a
// taken name replaces the earlier entry. The map holds its elements and its manager weakly.
class Map : public IMap, public std::enable_shared_from_this<Map> {
  public:
    static constexpr std::uint32_t DEFAULT_HIGHLIGHT = 0x33FFFFFF;

    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto map = std::make_shared<T>(std::forward<Args>(args)...);
        Map& base = *map;
        base.enterRegistry();
        base.initialize();
        return map;
    }

    Map(std::string name, std::shared_ptr<IMappingManager> manager,
        std::shared_ptr<const pugi::xml_document> configuration,
        std::shared_ptr<platform::gpu::Pixels> source, std::uint32_t highlight = DEFAULT_HIGHLIGHT);

    // Stores target in the named map under the key of the dispatcher name (dispatcherName when
    // given, else the target's element name) and the colour, then the map dispatches "object
    // registered". Throws MappingError E_MAP_NOT_FOUND for a map not in the registry.
    static void registerToMap(const std::shared_ptr<IMappable>& target, const std::string& mapName,
                              std::uint32_t color,
                              const std::optional<std::string>& dispatcherName = std::nullopt);
    static std::shared_ptr<Map> getMapByName(const std::string& name);
    // Destroys every map of the registry and starts an empty one.
    static void destroyAll();
    // "dispatcher_colour", the colour in unsigned decimal.
    static std::string registryKey(const std::string& dispatcherName, std::uint32_t color);

    void addTarget(const std::shared_ptr<IMappable>& element) override;
    bool removeTarget(const IMappable* element) override;
    // Live targets, in the order they were added.
    std::vector<std::shared_ptr<IMappable>> targets() const;
    std::shared_ptr<platform::gpu::Pixels> bitmapData() const override { return bitmap_; }
    const Registered& registeredObjects() const override { return registered_; }
    Registered& registeredObjects() override { return registered_; }
    const std::string& name() const override { return name_; }
    std::uint32_t highlightColor() const { return highlight_; }
    void destroy() override;

    // The element registered under the dispatcher name and colour; none when there is none.
    std::shared_ptr<IMappable> registeredAt(const std::string& dispatcherName,
                                            std::uint32_t color) const;

  protected:
    // Runs once the map is in the registry.
    virtual void initialize() {}
    std::shared_ptr<IMappingManager> manager() const { return manager_.lock(); }
    const std::shared_ptr<const pugi::xml_document>& configuration() const { return config_; }

  private:
    void enterRegistry();

    std::string name_;
    std::weak_ptr<IMappingManager> manager_;
    std::shared_ptr<const pugi::xml_document> config_;
    std::shared_ptr<platform::gpu::Pixels> bitmap_;
    std::uint32_t highlight_;
    Registered registered_;
    std::vector<std::weak_ptr<IMappable>> targets_;
};

}  // namespace vuvizodizav::utils::mapping
