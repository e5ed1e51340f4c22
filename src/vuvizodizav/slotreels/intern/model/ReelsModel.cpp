/*
 * Holds the reels' shared state and decides when a spin counts as finished. When the reels have
 * come to rest, an empty expand queue reports them stopped immediately; otherwise each queued reel
 * gets a delayed expand request. Each reel reports back through allSymbolsExpanded, and the last
 * one to leave the queue triggers the stopped signal. resetExpand separates the spins, so it has
 * to run before reels are queued for a new one.
 */
#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"

#include <algorithm>

#include "platform/inject/Injector.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "vuvizodizav/slotreels/intern/model/error/ReelConfigurationModelError.hpp"
#include "vuvizodizav/slotreels/intern/view/Reel.hpp"

namespace vuvizodizav::slotreels::intern::model {

using error::ReelConfigurationModelError;

ReelsModel::ReelsModel() : reelsStopped_(std::make_shared<signal::reel::ReelsStopped>()) {}

// Uses the context's shared signal if one can be supplied, otherwise a private one, so
// reelsStopped_ is set either way.
ReelsModel::ReelsModel(platform::inject::Injector& in)
    : reelsStopped_(in.satisfies<signal::reel::ReelsStopped>()
                        ? in.getInstance<signal::reel::ReelsStopped>()
                        : std::make_shared<signal::reel::ReelsStopped>()) {}

void ReelsModel::addReel(std::shared_ptr<view::Reel> reel) {
    // A reel with an id already present replaces the earlier one. Reading the id here is fine, as
    // std::move only casts and the pointer is emptied inside the assignment.
    if (reel)
        reels_[reel->id()] = std::move(reel);
}

std::shared_ptr<view::Reel> ReelsModel::getReelById(const std::string& id) const {
    auto it = reels_.find(id);
    return it == reels_.end() ? nullptr : it->second;
}

// The limit is checked on the 64-bit value before narrowing, and large values are capped at 1 <<
// 20: 2,000,000 is stored as 1,048,576. The three setters below work the same way with their own
// minimum.
void ReelsModel::setNumItemsOnReel(std::int64_t v) {
    if (v <= 0)
        throw ReelConfigurationModelError(ReelConfigurationModelError::ILLEGAL_NUM_ITEMS_ON_REEL);
    numItemsOnReel_ = static_cast<std::int32_t>(std::min<std::int64_t>(v, 1 << 20));
}

void ReelsModel::setNumItemsDisplayed(std::int64_t v) {
    if (v < 7)
        throw ReelConfigurationModelError(ReelConfigurationModelError::ILLEGAL_NUM_ITEMS_DISPLAYED);
    numItemsDisplayed_ = static_cast<std::uint32_t>(std::min<std::int64_t>(v, 1 << 20));
}

void ReelsModel::setNumReels(std::int64_t v) {
    if (v < 3)
        throw ReelConfigurationModelError(ReelConfigurationModelError::ILLEGAL_NUM_REELS);
    numReels_ = static_cast<std::uint32_t>(std::min<std::int64_t>(v, 1 << 20));
    stopped_.assign(numReels_, false);
}

void ReelsModel::setNumRows(std::int64_t v) {
    if (v < 3)
        throw ReelConfigurationModelError(ReelConfigurationModelError::ILLEGAL_NUM_ROWS);
    numRows_ = static_cast<std::uint32_t>(std::min<std::int64_t>(v, 1 << 20));
}

ReelsModel::Stops ReelsModel::getStopsById(const std::string& reelId) const {
    auto it = stops_.find(reelId);
    return it == stops_.end() ? nullptr : it->second;
}

void ReelsModel::clearStops() {
    stops_.clear();
    nextStopsSaved_ = false;
}

void ReelsModel::restoreStops(std::map<std::string, Stops> stops) {
    stops_ = std::move(stops);
    // The flag is set directly because setNextStopsSaved would dispatch. An empty snapshot leaves
    // it false, as clearStops does.
    nextStopsSaved_ = !stops_.empty();
}

void ReelsModel::setNextStopsSaved(bool saved) {
    nextStopsSaved_ = saved;
    if (saved)
        nextStopsSavedSignal_.dispatch();
}

// Two guards end the old spin: the new number makes allSymbolsExpanded refuse late reports, and
// the new token stops delayed requests that have not fired.
void ReelsModel::resetExpand() {
    toExpand_.clear();
    ++spin_;
    // Requests still waiting belong to the spin before.
    alive_ = std::make_shared<int>(0);
}

// The order of the queue is the order of expansion. A reel is kept once because its report removes
// one entry; a duplicate would hold back the stopped signal.
void ReelsModel::toExpand(const std::string& reelId) {
    if (std::find(toExpand_.begin(), toExpand_.end(), reelId) == toExpand_.end())
        toExpand_.push_back(reelId);
}

void ReelsModel::requestExpand(const std::string& reelId, bool animate) {
    expandVO_->id = reelId;
    expandVO_->animate = animate;
    expandVO_->spin = spin_;
    // The local pointer keeps the dispatched record in hand, so the id is cleared on that record
    // even if a listener sets another one. A listener that needs the id later has to copy it.
    auto vo = expandVO_;
    expandSymbol_.dispatch(vo);
    vo->id.clear();
}

void ReelsModel::onReelsStopped() {
    if (toExpand_.empty()) {
        reelsStopped_->dispatch();
        return;
    }
    std::weak_ptr<int> alive = alive_;
    for (std::size_t k = 0; k < toExpand_.size(); ++k) {
        // With an initial delay of 0.5 and 0.3 between reels, three reels expand after 0.5, 0.8
        // and 1.1 seconds.
        double at = expandVO_->initialDelay + double(k) * expandVO_->delayBetweenReels;
        // Copied because the queue shrinks as reels finish, before later calls fire.
        std::string id = toExpand_[k];
        // The token is checked before the model is touched: it has expired if the model is gone or
        // resetExpand has replaced it.
        platform::tween::delayedCall(platform::tween::Delay::seconds(at), [this, alive, id] {
            if (!alive.expired())
                requestExpand(id, true);
        });
    }
}

void ReelsModel::immediateExpand() {
    // Walks a copy, since a reel that reports back during the dispatch erases its entry from the
    // queue.
    for (const std::string& id : std::vector<std::string>(toExpand_))
        requestExpand(id, false);
}

void ReelsModel::allSymbolsExpanded(const std::string& reelId, std::uint64_t spin) {
    if (spin != spin_)
        return;
    // A reel that is not queued, or has already reported, is ignored, so a repeated report cannot
    // dispatch the stopped signal again.
    auto it = std::find(toExpand_.begin(), toExpand_.end(), reelId);
    if (it == toExpand_.end())
        return;
    toExpand_.erase(it);
    if (toExpand_.empty())
        reelsStopped_->dispatch();
}

// Tiles are keyed by cell number, so a new tile for a cell replaces the one before it.
void ReelsModel::addSymbol(std::shared_ptr<view::ISymbolReel> tile) {
    if (tile)
        symbols_[tile->symbolID()] = std::move(tile);
}

std::shared_ptr<view::ISymbolReel> ReelsModel::getSymbolByID(std::int32_t cell) const {
    auto it = symbols_.find(cell);
    return it == symbols_.end() ? nullptr : it->second;
}

}  // namespace vuvizodizav::slotreels::intern::model
