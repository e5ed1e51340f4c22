/*
 * Holds the constructors, the setters that also dispatch a signal, and the lookup of a control's
 * layout record.
 */
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"

#include "vuvizodizav/slots/intern/config/UIConfiguration.hpp"

namespace vuvizodizav::slots::intern::model {

SlotsModel::SlotsModel() {
    setGameType("slotGame");
}

void SlotsModel::setGsid(const std::string& value) {
    GameModel::setGsid(value);
    if (gsidSignal_)
        gsidSignal_->dispatch();
}

SlotsModelIOS::SlotsModelIOS() {
    setPlayMode("Money");
}

void SlotsModelIOS::setNewLevelVO(std::shared_ptr<vuvizodizav::vo::NewLevelVO> v) {
    // Stored before the dispatch, so a listener already reads the new record.
    newLevelVO_ = std::move(v);
    levelReady_.dispatch();
}

void SlotsModelIOS::setNewPromoCodeVO(std::shared_ptr<vuvizodizav::vo::PromoCodeNotificationVO> v) {
    newPromoCodeVO_ = std::move(v);
    promoReady_.dispatch();
}

void SlotsModelIOS::setNewLevelCredits(std::int32_t credits) {
    newLevelCredits_ = credits;
    creditsReady_.dispatch();
}

// The pointer leads into the current configuration's map. It is valid only while that
// configuration lives, so look it up again after setUIConfiguration() instead of keeping it.
const vo::ButtonVO* SlotsModel::buttonVO(const std::string& name) const {
    if (!uiConfiguration_)
        return nullptr;
    auto it = uiConfiguration_->buttons.find(name);
    return it == uiConfiguration_->buttons.end() ? nullptr : &it->second;
}

}  // namespace vuvizodizav::slots::intern::model
