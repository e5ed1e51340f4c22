#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slotreels/intern/model/vo/ReelShakeVO.hpp"
#include "vuvizodizav/slotreels/intern/signal/reel/ReelSignals.hpp"
#include "vuvizodizav/slotreels/intern/view/ISymbolReel.hpp"

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slotreels::intern::view {
class Reel;
}
namespace vuvizodizav::slotreels::intern::model::reel::vo {
class SymbolVO;
}

namespace vuvizodizav::slotreels::intern::model {

// The game's one expansion record: the expanding symbol and its timing, reused for every
// expansion. id names the reel to expand for the length of one dispatch; spin tells the
// requests of one spin from those of an earlier one.
struct ExpandSymbolVO {
    std::string id;
    bool animate = true;
    std::string symbolID;
    double delayOnReel = 0, delayBetweenReels = 0, initialDelay = 0;
    std::shared_ptr<reel::vo::SymbolVO> symbolVO;
    std::uint64_t spin = 0;
};

// The reels' shared model in the engine's context: the reels and their counts, each reel's
// strip of the next result, the flag that the next stops have arrived, the reels' stop flags,
// the reels waiting to expand and the visible tiles by cell number.
class ReelsModel {
  public:
    using Stops = std::shared_ptr<std::vector<std::string>>;

    ReelsModel();
    explicit ReelsModel(platform::inject::Injector& in);

    void addReel(std::shared_ptr<view::Reel> reel);
    std::shared_ptr<view::Reel> getReelById(const std::string& id) const;
    std::uint32_t length() const { return static_cast<std::uint32_t>(reels_.size()); }

    // Each setter refuses a value below its limit with ReelConfigurationModelError and keeps
    // the one it had.
    std::int32_t numItemsOnReel() const { return numItemsOnReel_; }
    void setNumItemsOnReel(std::int64_t v);
    std::uint32_t numItemsDisplayed() const { return numItemsDisplayed_; }
    void setNumItemsDisplayed(std::int64_t v);
    std::uint32_t numReels() const { return numReels_; }
    // Also makes the stop flags anew, all clear.
    void setNumReels(std::int64_t v);
    std::uint32_t numRows() const { return numRows_; }
    void setNumRows(std::int64_t v);
    double scaleX() const { return scaleX_; }
    void setScaleX(double v) { scaleX_ = v; }
    double scaleY() const { return scaleY_; }
    void setScaleY(double v) { scaleY_ = v; }
    const std::shared_ptr<vo::ReelShakeVO>& shakeVO() const { return shakeVO_; }
    void setShakeVO(std::shared_ptr<vo::ReelShakeVO> v) { shakeVO_ = std::move(v); }

    // The list itself is kept, not a copy.
    void setStopsById(const std::string& reelId, Stops stops) { stops_[reelId] = std::move(stops); }
    Stops getStopsById(const std::string& reelId) const;
    // Forgets every strip; the flag goes false without a dispatch.
    void clearStops();
    // Every reel's strip as it is now, the lists themselves.
    std::map<std::string, Stops> stopsSnapshot() const { return stops_; }
    // Puts strips taken earlier back as the next stops, without announcing them: a stop then
    // lands on them, and nothing waiting for a reply takes them for one.
    void restoreStops(std::map<std::string, Stops> stops);

    bool nextStopsSaved() const { return nextStopsSaved_; }
    // Setting true dispatches nextStopsSavedSignal, every time.
    void setNextStopsSaved(bool saved);
    platform::signals::Signal<>& nextStopsSavedSignal() { return nextStopsSavedSignal_; }

    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    // One flag per reel, set once that reel has come to rest in the current stop.
    std::vector<bool>& arrayIdClicked() { return stopped_; }

    // Empties the expand queue; requests and reports of earlier spins no longer count.
    void resetExpand();
    // Queues a reel for expansion, once.
    void toExpand(const std::string& reelId);
    const std::vector<std::string>& expandQueue() const { return toExpand_; }
    const std::shared_ptr<ExpandSymbolVO>& expandVO() const { return expandVO_; }
    void setExpandVO(std::shared_ptr<ExpandSymbolVO> vo) { expandVO_ = std::move(vo); }
    std::uint64_t spin() const { return spin_; }
    // Every reel has come to rest: reports the reels stopped now, or once the queued reels
    // have expanded one after another.
    void onReelsStopped();
    // Expands every queued reel at once, without animation; the queue keeps its entries.
    void immediateExpand();
    // A reel has finished expanding; reports of an earlier spin are dropped.
    void allSymbolsExpanded(const std::string& reelId, std::uint64_t spin);
    platform::signals::Signal<std::shared_ptr<ExpandSymbolVO>>& expandSymbol() {
        return expandSymbol_;
    }

    void addSymbol(std::shared_ptr<view::ISymbolReel> tile);
    // The visible tile with that cell number, or none.
    std::shared_ptr<view::ISymbolReel> getSymbolByID(std::int32_t cell) const;

    signal::reel::ReelsStopped& reelsStopped() { return *reelsStopped_; }

  private:
    void requestExpand(const std::string& reelId, bool animate);

    std::map<std::string, std::shared_ptr<view::Reel>> reels_;
    std::int32_t numItemsOnReel_ = 0;
    std::uint32_t numItemsDisplayed_ = 0, numReels_ = 0, numRows_ = 0;
    double scaleX_ = 1, scaleY_ = 1;
    std::shared_ptr<vo::ReelShakeVO> shakeVO_;
    std::map<std::string, Stops> stops_;
    bool nextStopsSaved_ = false;
    platform::signals::Signal<> nextStopsSavedSignal_;
    bool touchable_ = false;
    std::vector<bool> stopped_;
    std::vector<std::string> toExpand_;
    std::shared_ptr<ExpandSymbolVO> expandVO_ = std::make_shared<ExpandSymbolVO>();
    std::uint64_t spin_ = 0;
    platform::signals::Signal<std::shared_ptr<ExpandSymbolVO>> expandSymbol_;
    std::map<std::int32_t, std::shared_ptr<view::ISymbolReel>> symbols_;
    std::shared_ptr<signal::reel::ReelsStopped> reelsStopped_;
    // Ends the pending expand requests with the model.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace vuvizodizav::slotreels::intern::model
