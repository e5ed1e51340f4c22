/*
 * Keeps the state of the pick bonus and holds server replies back until the view exists. A reply
 * is first put to admit; once the view is reported ready, setIsBonusReady sends the held one out
 * again over the update signal.
 */
#include "vuvizodizav/slots/bonus/model/BonusModel.hpp"

#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slots/bonus/signal/BonusSignals.hpp"

namespace vuvizodizav::slots::bonus::model {

BonusModel::BonusModel(platform::inject::Injector& in)
    : OnReelsBonusModel(in.getInstance<signal::ServerUpdateRecieved>()) {}

void BonusModel::setLine(const std::string& positions) {
    for (char c : positions) {
        symbolsVector_.push_back(c != '-');
        if (c != '-' && firstBonusItem_ < 0)
            firstBonusItem_ = int(symbolsVector_.size()) - 1;
    }
}

// With the line "--2-1" the first marked reel is index 2, so reel 2 gives 1, reel 4 gives 3 and
// reel 3 gives none.
std::optional<int> BonusModel::pickOf(int reel) const {
    if (reel < 0 || std::size_t(reel) >= symbolsVector_.size() ||
        !symbolsVector_[std::size_t(reel)])
        return std::nullopt;
    return reel - firstBonusItem_ + 1;
}

void OnReelsBonusModel::setBonusXML(pugi::xml_node config) {
    bonusXML_.reset();
    if (config)
        bonusXML_.append_copy(config);
}

bool OnReelsBonusModel::admit(pugi::xml_node reply, const std::function<void()>& askForView) {
    return untilView_.admit(reply, askForView);
}

void OnReelsBonusModel::setIsBonusReady(bool ready) {
    if (!ready || untilView_.ready())
        return;
    // The replayed node lives in this local document, so listeners may use it only while the
    // dispatch runs.
    pugi::xml_document replay;
    const bool held = untilView_.open(replay);
    bonusReady.dispatch();
    if (held && serverUpdate_)
        serverUpdate_->dispatch(replay.document_element());
}

void OnReelsBonusModel::destroy() {
    untilView_.drop();
    bonusReady.removeAll();
}

}  // namespace vuvizodizav::slots::bonus::model
