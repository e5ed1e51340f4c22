/*
 * Brings two readiness flags together and dispatches AddBonus when one is set true while the other
 * already is. The game's flag may come late through a delayed call, and a hold turns the dispatch
 * into a due mark that the release pays out.
 */
#include "platform/inject/Injector.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "vuvizodizav/slots/bonus/ISlotBonusGame.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"

namespace vuvizodizav::slots::intern::model::bonus {

BonusModel::BonusModel(platform::inject::Injector& in)
    : addBonus_(in.getInstance<signal::bonus::AddBonus>()) {}

BonusModel::~BonusModel() {
    // The pending call captures this, so it must not outlive the model.
    cancelCall();
}

void BonusModel::createBonusGame() {
    bonusGame_ = bonusClass_ ? bonusClass_() : nullptr;
}

void BonusModel::gameReadyToAddBonus(int delay) {
    cancelCall();
    if (delay == 0) {
        setGameCalledForBonus(true);
        return;
    }
    std::weak_ptr<signal::bonus::AddBonus> alive = addBonus_;
    call_ = platform::tween::delayedCall(platform::tween::Delay::seconds(delay), [this, alive] {
        if (alive.lock())
            setGameCalledForBonus(true);
    });
}

void BonusModel::setGameCalledForBonus(bool v) {
    gameCalledForBonus_ = v;
    if (v && isReadyToAdd_)
        announceWhenBothReady();
}

void BonusModel::setIsReadyToAdd(bool v) {
    isReadyToAdd_ = v;
    if (v && gameCalledForBonus_)
        announceWhenBothReady();
}

void BonusModel::announceWhenBothReady() {
    if (addHeld_) {
        addDue_ = true;
        return;
    }
    addBonus_->dispatch();
}

void BonusModel::holdAdd(bool held) {
    addHeld_ = held;
    if (held || !addDue_)
        return;
    addDue_ = false;
    // However many announcements fell due during the hold, one goes out, and none if either flag
    // was withdrawn meanwhile.
    if (isReadyToAdd_ && gameCalledForBonus_)
        addBonus_->dispatch();
}

// Keeps its own copy, so the caller's document may go. A document node is swapped for its root
// element first, and an empty reply just clears the old one.
void BonusModel::setLastReply(pugi::xml_node reply) {
    lastReply_.reset();
    if (reply.type() == pugi::node_document)
        reply = reply.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
    if (reply)
        lastReply_.append_copy(reply);
}

void BonusModel::cancelCall() {
    if (call_)
        call_->kill();
    call_.reset();
}

}  // namespace vuvizodizav::slots::intern::model::bonus
