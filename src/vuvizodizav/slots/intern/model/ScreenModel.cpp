/*
 * Remembers the active and the previous screen and turns the back key into a screen change or a
 * back signal, depending on the active screen and the settings flag.
 */
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"

#include "platform/core/Log.hpp"

namespace vuvizodizav::slots::intern::model {

void ScreenModel::setActiveScreen(std::string screen) {
    previous_ = active_;
    active_ = screen;
    screenChanged.dispatch(screen);
}

void ScreenModel::handleAndroidButtons(platform::runtime::KeyEvent& event) {
    if (event.isBack()) {
        // Suppressed for each back press, also when no branch below acts on it.
        event.preventDefault();
        if (platform::core::traceEnabled())
            platform::core::trace("active screen: " + active_.value_or("") +
                                  ", settings: " + (settings_ ? "true" : "false"));
        if (active_ == enums::ScreenName::CREDITS_MENU) {
            setActiveScreen(enums::ScreenName::GAME);
        } else if (active_ == enums::ScreenName::GAME) {
            if (settings_)
                backButtonSignal.dispatch();
        } else if (settings_) {
            backButtonSignal.dispatch();
            // Written directly, so screenChanged stays silent and previous_ keeps its value.
            active_ = enums::ScreenName::GAME;
        }
        platform::core::trace("Back key is pressed.");
    } else if (event.isSearch()) {
        platform::core::trace("Search key is pressed.");
    }
}

}  // namespace vuvizodizav::slots::intern::model
