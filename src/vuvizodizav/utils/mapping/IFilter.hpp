#pragma once

#include <string>

namespace vuvizodizav::utils::mapping {

// A veto on a mouse map's switching: asked for events of its own type only.
class IFilter {
  public:
    virtual ~IFilter() = default;
    // False vetoes.
    virtual bool filter() = 0;
    virtual std::string eventType() const = 0;
    virtual void destroy() = 0;
};

}  // namespace vuvizodizav::utils::mapping
