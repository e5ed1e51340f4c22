/*
 * Puts the side menu into the lobby stage and wires it to the lobby's signals once the menu
 * reports that it is ready. Lobby events flow in to enable or disable entries, change labels and
 * culture, and mark the entry of the current screen; the player's choice flows out as a
 * MenuCategorySelected signal. The binding runs once per mediator. Label texts are remembered with
 * their culture, so a culture change can put them back.
 */
#include "kx7/zorvek/lobbyCore/view/mediator/VuvizoDizavMenuMediator.hpp"

#include <map>

#include "kx7/zorvek/lobbyCore/command/EconomyCommands.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/LobbyScreenName.hpp"
#include "kx7/zorvek/lobbyCore/view/MobileLobbyStage.hpp"
#include "kx7/zorvek/mobileMenu/MenuConstants.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

using mobileMenu::MenuCategory;
using Screen = model::enum_::LobbyScreenName;

// The "background" stage is optional: it is asked for only when the injector has it, and mStage
// stays null otherwise. Code that uses mStage must check it first.
VuvizoDizavMenuMediator::VuvizoDizavMenuMediator(platform::inject::Injector& in)
    : ViewMediator(in),
      mScreens(in.getInstance<model::LobbyScreenModel>()),
      mAppSettings(in.getInstance<model::AppSettingsModel>()),
      mNetworkStatus(in.getInstance<signal::NetworkStatus>()),
      mSetTextByCategory(in.getInstance<signal::SetTextByCategory>()),
      mMenuButtonClicked(in.getInstance<signal::MenuButtonClicked>()),
      mMenuCategorySelected(in.getInstance<signal::MenuCategorySelected>()),
      mEnableMenuCategory(in.getInstance<signal::EnableMenuCategory>()),
      mDisableMenuCategory(in.getInstance<signal::DisableMenuCategory>()),
      mScreenChangeComplete(in.getInstance<signal::ScreenChangeComplete>()),
      mStage(in.satisfies<platform::display::Stage>("background")
                 ? in.getInstance<platform::display::Stage>("background")
                 : nullptr),
      mCommands(in.getInstance<platform::inject::SignalCommandMap>()),
      mLogger(in.getInstance<platform::inject::Logger>()) {}

// The table is built on the first call and shared afterwards. The names differ in places: the
// profile screen marks the LOGIN entry. A screen that isn't listed gives nullopt, and the caller
// then keeps the present mark.
std::optional<std::string> VuvizoDizavMenuMediator::entryForScreen(const std::string& screen) {
    static const std::map<std::string, std::string> entries = {
        {Screen::LOBBY, MenuCategory::LOBBY},
        {Screen::PROFILE, MenuCategory::LOGIN},
        {Screen::FORTUNE_WHEEL, MenuCategory::FORTUNE_WHEEL},
        {Screen::GAME_SETTINGS, MenuCategory::GAME_SETTINGS},
        {Screen::APP_SETTINGS, MenuCategory::APP_SETTINGS},
        {Screen::ABOUT, MenuCategory::ABOUT}};
    const auto found = entries.find(screen);
    if (found == entries.end()) {
        return std::nullopt;
    }
    return found->second;
}

// The menu may have finished its setup before this mediator arrives. Waiting for the signal alone
// could then wait for one that has already gone out, so the state is checked first.
void VuvizoDizavMenuMediator::initialize() {
    const auto& menu = view();
    if (menu->initialized()) {
        onMenuInitialized();
    } else {
        addListener(menu->menuInitialized, [this] { onMenuInitialized(); });
    }
}

// The flag is set before anything is bound, so a second menuInitialized signal can't add every
// listener twice or mount the menu again.
void VuvizoDizavMenuMediator::onMenuInitialized() {
    if (mBound) {
        return;
    }
    mBound = true;
    const auto& menu = view();
    // A null status counts as being offline. Going offline disables both entries; coming back
    // enables LOGIN at once but the wheel only while the daily spin is unused, so a used spin
    // stays disabled after a reconnect.
    addListener(*mNetworkStatus, [this](const std::shared_ptr<signal::NetworkStatusVO>& status) {
        const auto& menu = view();
        if (status && status->isConnected()) {
            menu->enableCategory()->dispatch(MenuCategory::LOGIN);
            if (!mScreens->dailySpinUsed()) {
                menu->enableCategory()->dispatch(MenuCategory::FORTUNE_WHEEL);
            }
        } else {
            menu->disableCategory()->dispatch(MenuCategory::LOGIN);
            menu->disableCategory()->dispatch(MenuCategory::FORTUNE_WHEEL);
        }
    });
    // The screen model answers the same settings with the text of "cat2" by login state, which
    // must stay whichever of us hears the settings first: a text given for the culture now
    // shown is written again after the list's labels.
    const auto followCulture = [this](const std::shared_ptr<model::vo::AppSettingsVO>& values) {
        const auto& container = view()->menusContainer();
        if (!values || !container) {
            return;
        }
        container->cultureChange(values->culture());
        // A text stored under "es-ES" is skipped while the culture is "en-US" but stays in the
        // map, and is written again when "es-ES" returns.
        for (const auto& [id, text] : mTexts) {
            if (text.second == values->culture()) {
                container->setTextByCategory(id, text.first);
            }
        }
    };
    addListener(mAppSettings->settingsValueLoaded(), followCulture);
    addListener(mAppSettings->settingsValueUpdated(), followCulture);
    addListener(*mSetTextByCategory, [this](const std::shared_ptr<mobileMenu::MenuCategoryVO>& vo) {
        if (vo && vo->text() && view()->menusContainer()) {
            // Stored under the culture the model holds now, and a later text for the same category
            // replaces it. The list above relies on this pair to tell which texts still fit.
            mTexts[vo->category()] = {*vo->text(), mAppSettings->culture()};
            view()->menusContainer()->setTextByCategory(vo->category(), *vo->text());
        }
    });
    mount();
    if (const auto& container = menu->menusContainer()) {
        container->initialiseAssets(menu->assets());
    }
    addListener(*mMenuButtonClicked,
                [this](const std::shared_ptr<signal::vo::MenuButtonClickedVO>& vo) {
                    if (!vo || vo->buttonID() != "lobbyButton" || !view()->menusContainer()) {
                        return;
                    }
                    // The stage is looked up on each click rather than kept. An absent background,
                    // an empty one, or a first child of another type all give null, and the menu
                    // is then told that it is not on screen.
                    auto* stage = mStage && mStage->numChildren() > 0
                                      ? dynamic_cast<MobileLobbyStage*>(mStage->getChildAt(0).get())
                                      : nullptr;
                    view()->menusContainer()->setMenuOnScreen(stage && stage->menuActive());
                });
    // The menu reports a bare id; it is wrapped in a MenuCategoryVO because that is what the
    // lobby's signal carries.
    addListener(*menu->categorySelected(), [this](const std::string& id) {
        mMenuCategorySelected->dispatch(std::make_shared<mobileMenu::MenuCategoryVO>(id));
    });
    addListener(*mEnableMenuCategory,
                [this](const std::string& id) { view()->enableCategory()->dispatch(id); });
    addListener(*mDisableMenuCategory,
                [this](const std::string& id) { view()->disableCategory()->dispatch(id); });
    addListener(*mScreenChangeComplete, [this](const std::string& screen) {
        if (const auto entry = entryForScreen(screen)) {
            view()->selectCategory(*entry);
        }
    });
    // The menu's own choice also reaches the lobby's second routing command.
    mCommands->map<mobileMenuCore::signal::CategoryToServer>()
        .toCommand<command::CategorySelectedCommand>();
}

// A failure here is logged and not thrown, so the caller goes on to bind its listeners although
// the menu is not on the stage.
void VuvizoDizavMenuMediator::mount() {
    const auto& container = view()->menusContainer();
    // The child is held in root for the whole method, because stage is a plain pointer into the
    // same object and doesn't keep it alive.
    auto root = mStage && mStage->numChildren() > 0 ? mStage->getChildAt(0) : nullptr;
    auto* stage = dynamic_cast<MobileLobbyStage*>(root.get());
    if (!container || !stage || !stage->menuContainer()) {
        mLogger->error(
            "VuvizoDizavMenuMediator: the lobby stage has no menu layer to hold the menu");
        return;
    }
    stage->menuContainer()->addChild(container);
}

}  // namespace kx7::zorvek::lobbyCore::view::mediator
