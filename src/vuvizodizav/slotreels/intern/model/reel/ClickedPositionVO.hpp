#pragma once

#include <memory>
#include <string>

#include "vuvizodizav/slotreels/intern/view/ISymbolReel.hpp"

namespace vuvizodizav::slotreels::intern::model::reel {

// A double tap on a visible symbol tile: the symbol it shows, the tapped point in view pixels
// (cut toward zero), the reel's id and the tile.
class ClickedPositionVO {
  public:
    ClickedPositionVO(std::string symbolID, double positionX, double positionY, std::string id,
                      std::shared_ptr<view::ISymbolReel> iSymbolReel)
        : symbolID_(std::move(symbolID)),
          positionX_(static_cast<double>(static_cast<long long>(positionX))),
          positionY_(static_cast<double>(static_cast<long long>(positionY))),
          id_(std::move(id)),
          iSymbolReel_(std::move(iSymbolReel)) {}
    virtual ~ClickedPositionVO() = default;

    const std::string& symbolID() const { return symbolID_; }
    double positionX() const { return positionX_; }
    double positionY() const { return positionY_; }
    const std::string& id() const { return id_; }
    const std::shared_ptr<view::ISymbolReel>& iSymbolReel() const { return iSymbolReel_; }

  private:
    std::string symbolID_;
    double positionX_;
    double positionY_;
    std::string id_;
    std::shared_ptr<view::ISymbolReel> iSymbolReel_;
};

// A single tap; the same record.
class TappedPositionVO : public ClickedPositionVO {
  public:
    using ClickedPositionVO::ClickedPositionVO;
};

}  // namespace vuvizodizav::slotreels::intern::model::reel
