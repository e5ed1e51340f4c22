#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "vuvizodizav/utils/mapping/IMappingManager.hpp"
#include "vuvizodizav/utils/mapping/MappingDefinitions.hpp"

namespace vuvizodizav::utils::mapping {

// The registry of one game's dispatchers and mapped elements, in registration order. A
// dispatcher's highlight is repeated on the dispatchers its mapConnection entries name, and
// those pass it on along their own connections; a connection that leads back to a dispatcher
// already drawing is reported and not followed.
class MappingManager : public IMappingManager {
  public:
    MappingManager() = default;
    MappingManager(const MappingManager&) = delete;
    MappingManager& operator=(const MappingManager&) = delete;

    std::shared_ptr<const pugi::xml_document> configXML() const override { return config_; }
    void setConfigXML(std::shared_ptr<const pugi::xml_document> config) override;
    void registerElement(const std::shared_ptr<IMappable>& element) override;
    bool unregister(const IMappable* element) override;
    std::shared_ptr<IMappable> getDispatcher(const IMap* map,
                                             const IMappable& element) const override;
    void resetDispatchers(const IMap* map = nullptr) override;
    std::optional<platform::gpu::Point> getMappedElementPosition(
        const IMappable& element) const override;
    void renderElement(
        const IMappable& element,
        const std::vector<std::shared_ptr<IMappable>>* dispatchers = nullptr) override;
    const std::vector<MappedElementInfo>& mappedElements() const override { return records_; }
    MappingDefinitions& mappingDefinitions() override { return definitions_; }

    // The name of the element's first map entry ("" for none).
    static std::string mapNameOf(const IMappable& element);
    // The colour of the element's mapRef on the named dispatcher.
    static std::optional<std::uint32_t> colorOf(const IMappable& element,
                                                const std::string& mapName);

  protected:
    // Starts listening to a new dispatcher's highlight announcements.
    virtual void listenToDispatcher(const std::shared_ptr<IMappable>& dispatcher);
    // The dispatcher records whose map name is among the dispatcher's mapConnection names.
    std::vector<MappedElementInfo> connectedTo(const IMappable& dispatcher) const;
    // Reports a fault of the configuration on the definitions' error channel.
    void report(const std::string& text);
    std::vector<platform::core::ScopedConnection>& dispatcherListeners() {
        return dispatcherListeners_;
    }

  private:
    void registerDispatcher(const std::shared_ptr<IMappable>& element);
    void registerMapped(const std::shared_ptr<IMappable>& element);
    void onDispatcherRender(const IMappable& dispatcher, std::uint32_t color);
    // The registry map that the configuration's map entry of that name stands for.
    std::shared_ptr<IMap> mapByMapName(const std::string& mapName) const;

    std::shared_ptr<const pugi::xml_document> config_;
    std::vector<MappedElementInfo> records_;
    MappingDefinitions definitions_;
    std::vector<platform::core::ScopedConnection> dispatcherListeners_;
    std::set<const IMappable*> drawing_;
};

}  // namespace vuvizodizav::utils::mapping
