/*
 * Makes constructing a ButtonType fail with an IllegalOperationError carrying E_INSTANTIATE.
 */
#include "vuvizodizav/ui/ButtonType.hpp"

#include "platform/core/Errors.hpp"

namespace vuvizodizav::ui {

ButtonType::ButtonType() {
    throw platform::core::IllegalOperationError(E_INSTANTIATE);
}

}  // namespace vuvizodizav::ui
