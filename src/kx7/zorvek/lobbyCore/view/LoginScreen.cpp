/*
 * Builds a column of three text fields from one table and turns a touch that ends on a field into
 * a login action carrying that row's type.
 */
#include "kx7/zorvek/lobbyCore/view/LoginScreen.hpp"

#include "platform/display/DisplayEvents.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;

namespace {

struct EntryMakeUp {
    const char* text;
    const char* loginType;
    float y;
};
// Rows stand in the order of LoginScreen::Entry, because entry() and the loops below use one index
// for both the fields and this table.
constexpr EntryMakeUp kEntries[] = {
    {"Email", "email", 100}, {"Facebook", "facebook", 175}, {"LogOut", "LogOut", 250}};

}  // namespace

LoginScreen::LoginScreen() {
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        auto box =
            std::make_shared<display::TextField>(100, 30, kEntries[i].text, "bitmapFont", 20, 0);
        box->setX(150);
        box->setY(kEntries[i].y);
        addChild(box);
        mEntries[i] = std::move(box);
    }
    addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
        if (auto* touches = dynamic_cast<display::TouchEvent*>(&event)) {
            onTouch(*touches);
        }
    });
}

void LoginScreen::onTouch(display::TouchEvent& event) {
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        if (event.getTouch(mEntries[i].get(), display::TouchPhase::ENDED)) {
            mLoginActionHappened.dispatch(
                std::make_shared<loginService::vo::LoggedInVO>(kEntries[i].loginType));
            // One touch event reports at most one action, the first row that matches.
            return;
        }
    }
}

}  // namespace kx7::zorvek::lobbyCore::view
