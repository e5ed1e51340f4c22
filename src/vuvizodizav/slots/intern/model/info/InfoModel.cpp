/*
 * Holds the paytable's page position, its open state and the data for symbol tips, and announces
 * changes through signals. setInfoVO() must supply a description with pages before paging works,
 * since it sets the range that setCurrentActiveState() checks. The next and previous steps both go
 * through that check.
 */
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"

#include "platform/core/Errors.hpp"
#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slots/intern/signal/info/InfoSignals.hpp"

namespace vuvizodizav::slots::intern::model::info {

InfoModel::InfoModel() : exitedInfo_(std::make_shared<signal::info::ExitedInfo>()) {}

InfoModel::InfoModel(platform::inject::Injector& in)
    : exitedInfo_(in.satisfies<signal::info::ExitedInfo>()
                      ? in.getInstance<signal::info::ExitedInfo>()
                      : std::make_shared<signal::info::ExitedInfo>()) {}

void InfoModel::setInfoActive(bool v) {
    if (v == infoActive_)
        return;
    infoActive_ = v;
    if (v) {
        // Clears a close request left from the previous showing.
        exitRequested_ = false;
        infoStateChanged.dispatch(activeState_);
    } else {
        exitedInfo_->dispatch();
    }
}

void InfoModel::setTipPosition(std::shared_ptr<const vo::InfoPoint> point) {
    // Compares pointers, not coordinates, so a new point at the same place is still announced.
    if (point == tipPosition_)
        return;
    tipPosition_ = std::move(point);
    tipPositionChanged.dispatch();
}

void InfoModel::setInfoVO(std::shared_ptr<const vo::InfoVO> value) {
    infoVO_ = std::move(value);
    // Three pages give 2; no description or no pages give -1, and then every index is refused,
    // also from the paging methods.
    lastState_ = infoVO_ ? int(infoVO_->infoStates.size()) - 1 : -1;
}

void InfoModel::setCurrentActiveState(int index) {
    if (index < 0 || index > lastState_)
        throw platform::core::RangeError(ACTIVE_STATE_ERROR);
    activeState_ = index;
    infoStateChanged.dispatch(index);
}

void InfoModel::nextInfoWindow() {
    // With three pages, page 2 is followed by page 0.
    setCurrentActiveState(activeState_ >= lastState_ ? 0 : activeState_ + 1);
}

void InfoModel::setPreviousActiveState() {
    setCurrentActiveState(activeState_ <= 0 ? lastState_ : activeState_ - 1);
}

void InfoModel::addPaytableSymbolToCollection(std::shared_ptr<const vo::InfoStateSymbolVO> symbol) {
    if (symbol)
        symbols_[symbol->id] = std::move(symbol);
}

void InfoModel::setTipEnabled(bool on) {
    tipEnabled_ = on;
    if (!on)
        menuOnScreenSignal.dispatch();
}

}  // namespace vuvizodizav::slots::intern::model::info
