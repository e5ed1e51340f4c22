#include "vuvizodizav/slotreels/intern/view/SymbolTapWindow.hpp"

#include "platform/tween/DelayedCall.hpp"

namespace vuvizodizav::slotreels::intern::view {

SymbolTapWindow::~SymbolTapWindow() {
    close();
}

void SymbolTapWindow::close() {
    if (closing_)
        closing_->kill();
    closing_.reset();
    open_ = false;
}

SymbolTapWindow::Tap SymbolTapWindow::release() {
    if (open_) {
        close();
        return Tap::DOUBLE;
    }
    close();
    open_ = true;
    // The window lives no longer than this object: the call is killed with it.
    closing_ =
        platform::tween::delayedCall(platform::tween::Delay::seconds(kWindowSeconds), [this] {
            closing_.reset();
            open_ = false;
        });
    return Tap::SINGLE;
}

}  // namespace vuvizodizav::slotreels::intern::view
