/*
 * Makes constructing the holder of the play-request action texts fail by calling the shared
 * refusal with its name.
 */
#include "vuvizodizav/slots/intern/model/enum/SlotGameAction.hpp"

#include "vuvizodizav/constants/Enumeration.hpp"

namespace vuvizodizav::slots::intern::model::enums {

SlotGameAction::SlotGameAction() {
    vuvizodizav::constants::refuseEnumerationInstance("SlotGameAction");
}

}  // namespace vuvizodizav::slots::intern::model::enums
