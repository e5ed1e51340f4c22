/*
 * Carries the player's answers from the options dialog and the login views to the local store and
 * the login signals. The dialog records that it was answered and takes itself off the tree. The
 * login container turns a tap on its text into a login request, and the login screen passes on
 * just the two action types the lobby handles.
 */
#include "kx7/zorvek/lobbyCore/view/mediator/LoginPanelMediators.hpp"

#include "kx7/zorvek/lobbyCore/model/enum/SharedObjectVariables.hpp"
#include "kx7/zorvek/loginService/enum/LoginType.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

namespace display = platform::display;
using Keys = model::enum_::SharedObjectVariables;

void OptionsDialogMediator::initialize() {
    // Held here: taking the dialog off the tree ends this mediator inside the handler.
    std::weak_ptr<OptionsDialog> weak = view();
    addListener(view()->optionsSelected(), [weak](const std::shared_ptr<model::vo::OptionsVO>&) {
        auto store = platform::runtime::LocalStore::get(Keys::MOBILE_LOBBY);
        // Either answer counts as answered.
        store->set(Keys::PUSH_NOTIFICATION_OPTION_SELECTED, true);
        // Stored before the dialog is removed, since the removal ends this mediator.
        store->flush();
        if (auto dialog = weak.lock()) {
            dialog->removeFromParent();
        }
    });
    // Closing without an answer leaves the stored flag as it was.
    addListener(view()->closeOptionsDialog(), [weak] {
        if (auto dialog = weak.lock()) {
            dialog->removeFromParent();
        }
    });
}

LoginContainerMediator::LoginContainerMediator(platform::inject::Injector& in)
    : ViewMediator(in), mRequested(in.getInstance<signal::FacebookLoginRequested>()) {}

void LoginContainerMediator::initialize() {
    view()->initialize();
    const auto& text = view()->facebookLoginTextField();
    keep(text->addEventListener(
        display::DisplayEvents::TOUCH, [this, text = text.get()](platform::core::Event& event) {
            auto* touches = dynamic_cast<display::TouchEvent*>(&event);
            // Only a single finger lifted while still over the text counts; a second touch or a
            // release elsewhere is ignored. The remember-me box is read at that moment.
            if (touches && touches->touches().size() == 1 &&
                touches->touches().front().phase == display::TouchPhase::ENDED &&
                touches->touches().front().isTouching(text)) {
                mRequested->dispatch(view()->rememberMeChecked());
            }
        }));
}

LoginScreenMediator::LoginScreenMediator(platform::inject::Injector& in)
    : ViewMediator(in), mLoginAction(in.getInstance<signal::LoginAction>()) {}

void LoginScreenMediator::initialize() {
    addListener(view()->loginActionHappened(),
                [this](const std::shared_ptr<loginService::vo::LoggedInVO>& action) {
                    using Type = loginService::enum_::LoginType;
                    if (action && (action->loginType() == Type::FACEBOOK ||
                                   action->loginType() == Type::LOG_OUT)) {
                        // A fresh object carries the type alone, so anything else in the view's
                        // action stays behind.
                        mLoginAction->dispatch(
                            std::make_shared<loginService::vo::LoggedInVO>(action->loginType()));
                    }
                });
}

void LoginScreenMediator::destroy() {
    // Clears every listener on the view's signal, including those added by others.
    view()->loginActionHappened().removeAll();
}

}  // namespace kx7::zorvek::lobbyCore::view::mediator
