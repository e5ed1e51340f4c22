#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slotreels/intern/view/ISymbolReel.hpp"

namespace vuvizodizav::slotreels::intern::model {

// An expand request: the reel that expands and whether it animates.
struct ExpandSymbolVO {
    std::string id;
    bool animate = true;
};

// The reels' shared model in the engine's context: each reel's strip of the next result, the
// flag that the next stops have arrived, the reels waiting to expand and the visible tiles by
// cell number.
class ReelsModel {
  public:
    using Stops = std::shared_ptr<std::vector<std::string>>;

    // The list itself is kept, not a copy.
    void setStopsById(const std::string& reelId, Stops stops) { stops_[reelId] = std::move(stops); }
    Stops getStopsById(const std::string& reelId) const;
    // Forgets every strip; the flag goes false without a dispatch.
    void clearStops();

    bool nextStopsSaved() const { return nextStopsSaved_; }
    // Setting true dispatches nextStopsSavedSignal, every time.
    void setNextStopsSaved(bool saved);
    platform::signals::Signal<>& nextStopsSavedSignal() { return nextStopsSavedSignal_; }

    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    void resetExpand() { toExpand_.clear(); }
    // Queues a reel for expansion, once.
    void toExpand(const std::string& reelId);
    const std::vector<std::string>& expandQueue() const { return toExpand_; }
    // Expands every queued reel at once, without animation; the queue keeps its entries.
    void immediateExpand();
    platform::signals::Signal<std::shared_ptr<ExpandSymbolVO>>& expandSymbol() {
        return expandSymbol_;
    }

    void addSymbol(std::shared_ptr<view::ISymbolReel> tile);
    // The visible tile with that cell number, or none.
    std::shared_ptr<view::ISymbolReel> getSymbolByID(std::int32_t cell) const;

  private:
    std::map<std::string, Stops> stops_;
    bool nextStopsSaved_ = false;
    platform::signals::Signal<> nextStopsSavedSignal_;
    bool touchable_ = false;
    std::vector<std::string> toExpand_;
    platform::signals::Signal<std::shared_ptr<ExpandSymbolVO>> expandSymbol_;
    std::map<std::int32_t, std::shared_ptr<view::ISymbolReel>> symbols_;
};

}  // namespace vuvizodizav::slotreels::intern::model
