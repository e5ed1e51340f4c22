#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"

namespace vuvizodizav::slots::intern::model::info {

void InfoModel::setTipEnabled(bool on) {
    tipEnabled_ = on;
    if (!on)
        menuOnScreenSignal.dispatch();
}

}  // namespace vuvizodizav::slots::intern::model::info
