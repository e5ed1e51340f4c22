#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/mobileMenu/MenuConstants.hpp"
#include "kx7/zorvek/mobileMenu/MenusContainer.hpp"
#include "kx7/zorvek/mobileMenuCore/signal/MenuCoreSignals.hpp"
#include "kx7/zorvek/mobileMenuCore/vo/MenuAssetsVO.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/gpu/Painter.hpp"
#include "platform/inject/Context.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace kx7::zorvek::mobileMenu {

// The side menu's root on the classic tree: it holds the menu's assets, its own child context
// (whose injector falls back to the lobby's) and the menu's window, and hands the lobby the
// menu's signals.
class VuvizoDizavMenu : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    // Without a painter the entries go without icons.
    explicit VuvizoDizavMenu(platform::gpu::Painter* painter = nullptr);
    ~VuvizoDizavMenu() override;

    // Makes the child context under the lobby's, the window and takes the lobby's signals;
    // then announces menuInitialized. Once.
    void setUp(const std::shared_ptr<platform::inject::Context>& lobby);
    bool initialized() const { return mInitialized; }

    const std::shared_ptr<MenusContainer>& menusContainer() const { return mContainer; }
    const std::shared_ptr<mobileMenuCore::vo::AssetsVO>& assets() const { return mAssets; }
    const std::shared_ptr<platform::inject::Context>& context() const { return mContext; }
    // The entry chosen, on the menu's CategoryToServer.
    const std::shared_ptr<mobileMenuCore::signal::CategoryToServer>& categorySelected() const {
        return mCategoryToServer;
    }
    const std::shared_ptr<mobileMenuCore::signal::EnableCategory>& enableCategory() const {
        return mEnableCategory;
    }
    const std::shared_ptr<mobileMenuCore::signal::DisableCategory>& disableCategory() const {
        return mDisableCategory;
    }
    std::shared_ptr<MenuManager> menuManager();
    void selectCategory(const std::string& id);
    void changeCulture(const std::string& culture);
    void enableMenu();
    void disableMenu();

    platform::signals::Signal<> menuInitialized;

  private:
    void setAsset(platform::gpu::Painter* painter);

    std::shared_ptr<mobileMenuCore::vo::AssetsVO> mAssets;
    std::shared_ptr<platform::inject::Context> mContext;
    std::shared_ptr<MenusContainer> mContainer;
    std::shared_ptr<MenuManager> mMenuManager;
    std::shared_ptr<mobileMenuCore::signal::CultureChange> mCultureChange;
    std::shared_ptr<mobileMenuCore::signal::CategoryToServer> mCategoryToServer;
    std::shared_ptr<mobileMenuCore::signal::EnableCategory> mEnableCategory;
    std::shared_ptr<mobileMenuCore::signal::DisableCategory> mDisableCategory;
    std::shared_ptr<mobileMenuCore::signal::EnableMenu> mEnableMenu;
    std::shared_ptr<mobileMenuCore::signal::DisableMenu> mDisableMenu;
    bool mInitialized = false;
};

}  // namespace kx7::zorvek::mobileMenu
