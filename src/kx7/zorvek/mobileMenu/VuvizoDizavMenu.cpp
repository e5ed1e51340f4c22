/*
 * Gathers the menu's assets at construction and joins the menu to the lobby in setUp. There a
 * child context is created and initialized, and its injector supplies the signals that the lobby
 * and the menu share. Until that has happened the window and signals are null, and the forwarding
 * calls quietly do nothing.
 */
#include "kx7/zorvek/mobileMenu/VuvizoDizavMenu.hpp"

#include "kx7/zorvek/mobileMenu/Assets.hpp"

namespace kx7::zorvek::mobileMenu {

namespace menuSignal = mobileMenuCore::signal;

VuvizoDizavMenu::VuvizoDizavMenu(platform::gpu::Painter* painter)
    : mAssets(std::make_shared<mobileMenuCore::vo::AssetsVO>()) {
    setAsset(painter);
}

VuvizoDizavMenu::~VuvizoDizavMenu() {
    // The context may already have been destroyed elsewhere, and is then left alone.
    if (mContext && !mContext->destroyed()) {
        mContext->destroy();
    }
}

void VuvizoDizavMenu::setAsset(platform::gpu::Painter* painter) {
    for (const char* culture : {"en-GB", "es-ES", "gr-GR"}) {
        mAssets->addCultureSupported(culture);
    }
    if (painter) {
        // Keys are matched with category and entry ids when the list is built, so an icon shows
        // only under the id it is stored with.
        const std::pair<const char*, const char*> icons[] = {
            {MenuCategory::GAME_SETTINGS, Assets::GameSettingsIcon},
            {MenuCategory::APP_SETTINGS, Assets::AppSettingsIcon},
            {MenuCategory::ABOUT, Assets::AboutUsIcon},
            {MenuCategory::LOBBY, Assets::SideMenuIcon},
            {MenuCategory::LOGIN, Assets::FacebookIcon},
            {MenuCategory::CAT_4, Assets::AchievementsIcon},
            {MenuCategory::CAT_5, Assets::TournamentsIcon},
            {"cat6", Assets::SettingsIcon},
            // The groups' arrow travels with the icons to the window that builds the list.
            {"arrow", Assets::Arrow},
        };
        for (const auto& [key, picture] : icons) {
            // A picture that yields no texture is skipped, leaving that entry without an icon.
            if (auto texture = Assets::getTexture(*painter, picture)) {
                mAssets->addIcon(key, std::move(texture));
            }
        }
    }
    mAssets->setCategoriesJSON(Assets::categoriesString());
}

void VuvizoDizavMenu::setUp(const std::shared_ptr<platform::inject::Context>& lobby) {
    if (mContext) {
        return;
    }
    // shared_from_this needs a shared_ptr that already owns this object, so setUp cannot run from
    // the constructor.
    mContext = platform::inject::Context::create(std::static_pointer_cast<platform::inject::View>(
        std::static_pointer_cast<VuvizoDizavMenu>(shared_from_this())));
    // Joined before initializing, so that the lookups below can fall back to the lobby's injector.
    if (lobby) {
        lobby->addChild(mContext);
    }
    // Registered before initialize() is called, so that the callback is in place when initializing
    // ends.
    mContext->afterInitializing([this] {
        auto& in = mContext->injector();
        mContainer = std::make_shared<MenusContainer>();
        mCultureChange = in.getInstance<menuSignal::CultureChange>();
        mCategoryToServer = in.getInstance<menuSignal::CategoryToServer>();
        mEnableCategory = in.getInstance<menuSignal::EnableCategory>();
        mDisableCategory = in.getInstance<menuSignal::DisableCategory>();
        mEnableMenu = in.getInstance<menuSignal::EnableMenu>();
        mDisableMenu = in.getInstance<menuSignal::DisableMenu>();
        // Set before the announcement, so listeners already find initialized() true and the window
        // and signals ready.
        mInitialized = true;
        menuInitialized.dispatch();
    });
    mContext->initialize();
}

std::shared_ptr<MenuManager> VuvizoDizavMenu::menuManager() {
    // Made on first request; later calls return the same one.
    if (!mMenuManager) {
        mMenuManager = std::make_shared<MenuManager>();
    }
    return mMenuManager;
}

void VuvizoDizavMenu::selectCategory(const std::string& id) {
    if (mContainer) {
        mContainer->selectCategory(id);
    }
}

void VuvizoDizavMenu::changeCulture(const std::string& culture) {
    if (mCultureChange) {
        mCultureChange->dispatch(culture);
    }
}

void VuvizoDizavMenu::enableMenu() {
    if (mEnableMenu) {
        mEnableMenu->dispatch();
    }
}

void VuvizoDizavMenu::disableMenu() {
    if (mDisableMenu) {
        mDisableMenu->dispatch();
    }
}

}  // namespace kx7::zorvek::mobileMenu
