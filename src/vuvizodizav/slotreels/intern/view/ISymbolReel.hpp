#pragma once

#include <cstdint>

namespace vuvizodizav::slotreels::intern::view {

// One symbol tile of a reel. Its cell number counts the visible cells row by row from 1:
// (row - 1) * numReels + reel + 1.
class ISymbolReel {
  public:
    virtual ~ISymbolReel() = default;
    virtual std::int32_t symbolID() const = 0;
};

}  // namespace vuvizodizav::slotreels::intern::view
