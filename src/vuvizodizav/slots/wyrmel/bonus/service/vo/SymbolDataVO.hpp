/*
 * Keeps a reel tile together with the texture scale and offset it had, so that the mapping can be
 * put back later; the values are set once at construction and then only read.
 */
#pragma once

#include <memory>
#include <utility>

namespace vuvizodizav::slotreels::intern::view {
class SymbolReel;
}

namespace vuvizodizav::slots::wyrmel::bonus::service::vo {

// A tile as it was before it was painted: its texture mapping and the tile.
class SymbolDataVO {
  public:
    // Scale comes before offset and U before V; all four are floats, so the compiler won't notice
    // swapped arguments.
    SymbolDataVO(float scaleU, float scaleV, float offsetU, float offsetV,
                 std::shared_ptr<slotreels::intern::view::SymbolReel> symbol)
        : scaleU_(scaleU),
          scaleV_(scaleV),
          offsetU_(offsetU),
          offsetV_(offsetV),
          symbol_(std::move(symbol)) {}
    float scaleU() const { return scaleU_; }
    float scaleV() const { return scaleV_; }
    float offsetU() const { return offsetU_; }
    float offsetV() const { return offsetV_; }
    const std::shared_ptr<slotreels::intern::view::SymbolReel>& symbol() const { return symbol_; }

  private:
    float scaleU_, scaleV_, offsetU_, offsetV_;
    // Shared ownership keeps the tile alive for as long as this record exists.
    std::shared_ptr<slotreels::intern::view::SymbolReel> symbol_;
};

}  // namespace vuvizodizav::slots::wyrmel::bonus::service::vo
