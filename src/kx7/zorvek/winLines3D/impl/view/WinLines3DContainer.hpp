/*
 * Holds the frames and connectors of the win lines and the settings that decide how a selected
 * line is drawn. The setters store their value without redrawing, so a change takes effect with
 * the next selection. The sheet is different: it is passed on to the pieces held at that moment,
 * so they must be added before it is set. Selecting and removing a line drive the idle flag, whose
 * changes go out on idleableSignal.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/winLines3D/impl/view/WinLinePieces.hpp"
#include "platform/scene3d/ObjectContainer3D.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/viewbridge/SceneView.hpp"

namespace kx7::zorvek::winLines3D::impl::view {

// Holds every piece and shows one line at a time.
class WinLines3DContainer
    : public platform::viewbridge::SceneView<platform::scene3d::ObjectContainer3D> {
  public:
    ~WinLines3DContainer() override;

    // Entry 0 is the line with id 1.
    void setLinesVector(std::vector<std::string> lines) { lines_ = std::move(lines); }
    void setNumberOfReels(int n) { reels_ = n; }
    void setShowIDs(bool v) { showIDs_ = v; }
    void setShowLines(bool v) { showLines_ = v; }
    void setShowEmptySymbols(bool v) { showEmptySymbols_ = v; }
    // Hands the sheet to every piece.
    void setSpriteSheetJSON(const std::shared_ptr<const api::vo::SpriteSheetJSON>& sheet);

    void addLine(const std::shared_ptr<LineWinLine3D>& line);
    void addSymbol(const std::shared_ptr<SymbolWinLine3D>& symbol);
    // Null when no connector has this id; the pointer does not own the piece.
    LineWinLine3D* line(int id) const;
    SymbolWinLine3D* symbol(int id) const;

    bool idle() const { return idle_; }
    void setIdle(bool idle);
    platform::signals::Signal<bool>& idleableSignal() { return idleableSignal_; }

    void oneWinLineSelected(int id, const std::string& positions, double delay);
    void removeLine();
    bool removalPending() const { return removal_ != nullptr; }

  private:
    void drawLine(int id, const std::string& positions);
    // The configured row of line id on reel k; 0 where it names none.
    int configuredRow(int id, int k) const;
    void cancelRemoval();

    std::vector<std::string> lines_;
    int reels_ = 0;
    bool showIDs_ = false, showLines_ = false, showEmptySymbols_ = true;
    std::map<int, std::shared_ptr<LineWinLine3D>> lineById_;
    // Keyed by reel, counting from 0.
    std::map<int, std::shared_ptr<SymbolWinLine3D>> symbolById_;
    // Starts true, so a removal before the first selection dispatches nothing.
    bool idle_ = true;
    platform::signals::Signal<bool> idleableSignal_;
    // Set while a delayed removal is pending, null otherwise.
    std::shared_ptr<platform::tween::Tween> removal_;
};

}  // namespace kx7::zorvek::winLines3D::impl::view
