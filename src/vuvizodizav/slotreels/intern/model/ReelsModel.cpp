#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"

#include <algorithm>

namespace vuvizodizav::slotreels::intern::model {

ReelsModel::Stops ReelsModel::getStopsById(const std::string& reelId) const {
    auto it = stops_.find(reelId);
    return it == stops_.end() ? nullptr : it->second;
}

void ReelsModel::clearStops() {
    stops_.clear();
    nextStopsSaved_ = false;
}

void ReelsModel::setNextStopsSaved(bool saved) {
    nextStopsSaved_ = saved;
    if (saved)
        nextStopsSavedSignal_.dispatch();
}

void ReelsModel::toExpand(const std::string& reelId) {
    if (std::find(toExpand_.begin(), toExpand_.end(), reelId) == toExpand_.end())
        toExpand_.push_back(reelId);
}

void ReelsModel::immediateExpand() {
    for (const std::string& id : std::vector<std::string>(toExpand_))
        expandSymbol_.dispatch(std::make_shared<ExpandSymbolVO>(ExpandSymbolVO{id, false}));
}

void ReelsModel::addSymbol(std::shared_ptr<view::ISymbolReel> tile) {
    if (tile)
        symbols_[tile->symbolID()] = std::move(tile);
}

std::shared_ptr<view::ISymbolReel> ReelsModel::getSymbolByID(std::int32_t cell) const {
    auto it = symbols_.find(cell);
    return it == symbols_.end() ? nullptr : it->second;
}

}  // namespace vuvizodizav::slotreels::intern::model
