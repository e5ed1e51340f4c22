#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "vuvizodizav/utils/mapping/IFilter.hpp"
#include "vuvizodizav/utils/mapping/RenderingMap.hpp"

namespace vuvizodizav::utils::mapping {

// A rendering map that hit-tests the pointer: the key bitmap's pixel under the pointer names the
// area, whose element hears "mouseOver", "mouseOut" and "click" while the area is highlighted.
// It does nothing with the pointer until an enabling event switches it on.
class MouseMap : public RenderingMap {
  public:
    MouseMap(std::string name, std::shared_ptr<IMappingManager> manager,
             std::shared_ptr<const pugi::xml_document> configuration,
             std::shared_ptr<platform::gpu::Pixels> source)
        : RenderingMap(std::move(name), std::move(manager), std::move(configuration),
                       std::move(source)) {}

    // Each eventType event on dispatcher switches the pointer handling on (enable) or off,
    // unless a filter of that event type vetoes. A given filter joins the map's one list.
    void addListeners(const std::shared_ptr<platform::core::EventDispatcher>& dispatcher,
                      const std::string& eventType, bool enable,
                      std::shared_ptr<IFilter> filter = nullptr);

    // 0 while no area is under the pointer.
    std::uint32_t lastColor() const { return lastColor_; }
    const std::vector<std::shared_ptr<IFilter>>& filters() const { return filters_; }

    void destroy() override;

  protected:
    void switchOn();
    void switchOff();

  private:
    struct Hooked {
        std::weak_ptr<IMappable> dispatcher;
        std::vector<platform::core::ScopedConnection> pointer;
        platform::core::ScopedConnection move;
    };
    Hooked& hooked(const std::shared_ptr<IMappable>& dispatcher);
    void listenToMoves(Hooked& hook, const std::shared_ptr<IMappable>& dispatcher);
    void onEnabling(platform::core::Event& event, bool enable);
    void onOver(const std::shared_ptr<IMappable>& dispatcher);
    void onOut(const std::shared_ptr<IMappable>& dispatcher);
    void onMove(const std::shared_ptr<IMappable>& dispatcher, double x, double y);
    void onClick(const std::shared_ptr<IMappable>& dispatcher, double x, double y, bool cancelable);
    std::uint32_t pixelAt(double x, double y) const;
    void send(const char* type, std::uint32_t color, const IMappable& dispatcher,
              bool cancelable = false);
    void resetHighlight(const std::shared_ptr<IMappable>& dispatcher);

    std::uint32_t lastColor_ = 0;
    std::vector<std::shared_ptr<IFilter>> filters_;
    std::vector<platform::core::ScopedConnection> enabling_;
    std::vector<Hooked> hooked_;
};

}  // namespace vuvizodizav::utils::mapping
