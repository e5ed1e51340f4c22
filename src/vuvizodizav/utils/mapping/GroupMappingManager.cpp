/*
 * Carries a group highlight from the dispatcher that drew it to the ones connected to it. The
 * update event brings the colour list, and onGroupRender has each connected map paint it with
 * renderColors. It does not use render, which would send a further group update and carry the
 * highlight on.
 */
#include "vuvizodizav/utils/mapping/GroupMappingManager.hpp"

#include "vuvizodizav/utils/mapping/IMap.hpp"
#include "vuvizodizav/utils/mapping/IMappable.hpp"
#include "vuvizodizav/utils/mapping/events/MappingEvents.hpp"

namespace vuvizodizav::utils::mapping {

void GroupMappingManager::listenToDispatcher(const std::shared_ptr<IMappable>& dispatcher) {
    std::weak_ptr<IMappable> weak = dispatcher;
    // The closure holds the dispatcher weakly, so listening does not keep it alive.
    dispatcherListeners().emplace_back(dispatcher->dispatcher().addEventListener(
        events::GroupMapEvent::UPDATE_RENDER,
        [this, weak](platform::core::Event& e) {
            auto d = weak.lock();
            auto* update = dynamic_cast<events::GroupMapEvent*>(&e);
            if (d && update)
                onGroupRender(*d, update->colors);
        },
        0, weak));
}

void GroupMappingManager::onGroupRender(const IMappable& dispatcher,
                                        const std::vector<std::uint32_t>& colors) {
    for (const auto& r : connectedTo(dispatcher)) {
        // Skips connections whose map or element is gone, maps that cannot draw groups, and the
        // sender, which has painted already.
        auto map = std::dynamic_pointer_cast<IGroupMouseMap>(r.map.lock());
        auto d = r.element.lock();
        if (map && d && d.get() != &dispatcher)
            map->renderColors(d, colors);
    }
}

}  // namespace vuvizodizav::utils::mapping
