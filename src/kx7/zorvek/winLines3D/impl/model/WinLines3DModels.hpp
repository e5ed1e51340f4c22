#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/winLines3D/api/manager/IWinLine3DManager.hpp"
#include "kx7/zorvek/winLines3D/api/vo/WinLineVOs.hpp"
#include "platform/core/SlotList.hpp"

namespace platform::inject {
class Injector;
}
namespace kx7::zorvek::winLines3D::impl::view {
class SymbolWinLine3D;
class LineWinLine3D;
}  // namespace kx7::zorvek::winLines3D::impl::view

namespace kx7::zorvek::winLines3D::impl::model {

// A win-line configuration the lines cannot be drawn from.
class WinLinesConfigurationError : public platform::core::Error {
  public:
    using Error::Error;
    std::string name() const override { return "WinLinesConfigurationError"; }
};

// The configuration record and the registry of the pieces made from it.
class WinLines3DConfigModel {
  public:
    // Throws WinLinesConfigurationError when a configured line names no row 1 to rows on
    // some reel (all such places in one message), so that drawing never meets a missing row.
    void setConfig(std::shared_ptr<const api::vo::WinLine3DConfigVO> config);
    const std::shared_ptr<const api::vo::WinLine3DConfigVO>& config() const { return config_; }

    const std::shared_ptr<const platform::scene3d::TextureImage>& textureMaterial() const {
        return texture_;
    }
    void setTextureMaterial(std::shared_ptr<const platform::scene3d::TextureImage> t) {
        texture_ = std::move(t);
    }
    int numberOfReels() const { return config_->columns(); }
    int numberOfColumns() const { return config_->columns(); }
    int numOfRows() const { return config_->rows(); }
    int numberOfItemsOnReel() const { return config_->numItemsOnReels(); }
    const std::vector<std::string>& linesVector() const { return config_->winLines(); }
    const std::shared_ptr<const api::vo::SpriteSheetJSON>& spriteSheetJSON() const {
        return config_->winLineSpriteSheetJSON();
    }
    double scaleX() const { return config_->scaleX(); }
    double scaleY() const { return config_->scaleY(); }
    int reelsYPosition() const { return config_->reelsYPosition(); }
    double leftHalfRotationX() const { return config_->leftHalfRotationX(); }
    bool showEmptySymbols() const { return config_->showEmptySymbols(); }
    double reelSpacing() const { return config_->reelSpacing(); }
    // True for "true"; false for "false" or the empty text; anything else throws.
    bool showIDs() const;
    bool showLines() const;

    void addWinLineSymbol(const std::shared_ptr<view::SymbolWinLine3D>& frame);
    void addLine(const std::shared_ptr<view::LineWinLine3D>& connector);
    std::shared_ptr<view::SymbolWinLine3D> getWinLineSymbolByID(const std::string& id) const;
    std::shared_ptr<view::LineWinLine3D> getWinLineLineByID(const std::string& id) const;

  private:
    std::shared_ptr<const api::vo::WinLine3DConfigVO> config_;
    std::shared_ptr<const platform::scene3d::TextureImage> texture_;
    std::map<std::string, std::shared_ptr<view::SymbolWinLine3D>> symbols_;
    std::map<std::string, std::shared_ptr<view::LineWinLine3D>> lines_;
};

// Relays the manager's line requests on a signal of its own, from the moment it is made (when
// the container's mediator starts): a request before that draws nothing.
class WinLines3DStateModel {
  public:
    explicit WinLines3DStateModel(platform::inject::Injector& in);
    api::manager::signal::SelectOneWinLine& selectOneWinLine() { return select_; }

  private:
    api::manager::signal::SelectOneWinLine select_;
    platform::core::ScopedConnection relay_;
};

}  // namespace kx7::zorvek::winLines3D::impl::model
