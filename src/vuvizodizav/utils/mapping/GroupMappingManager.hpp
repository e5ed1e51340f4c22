#pragma once

#include "vuvizodizav/utils/mapping/MappingManager.hpp"

namespace vuvizodizav::utils::mapping {

// The game model's registry: a group highlight goes one step along a dispatcher's connections,
// so the connected dispatchers draw the same group without passing it on.
class GroupMappingManager : public MappingManager {
  protected:
    void listenToDispatcher(const std::shared_ptr<IMappable>& dispatcher) override;

  private:
    void onGroupRender(const IMappable& dispatcher, const std::vector<std::uint32_t>& colors);
};

}  // namespace vuvizodizav::utils::mapping
