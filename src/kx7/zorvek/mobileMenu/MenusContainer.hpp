#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "kx7/zorvek/mobileMenu/MenuView.hpp"
#include "kx7/zorvek/mobileMenuCore/view/MenuViewContracts.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Touch.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace kx7::zorvek::mobileMenu {

// The side menu's window: holds the list, which a finger drags and throws up and down; past
// either end the list follows at half the distance and always comes to rest inside.
class MenusContainer : public platform::viewbridge::DisplayView<platform::display::Sprite>,
                       public mobileMenuCore::view::IMenusContainer {
  public:
    static constexpr float kWindowHeight = 640;
    static constexpr double kThrowResistance = 300;

    void initialiseAssets(const std::shared_ptr<mobileMenuCore::vo::AssetsVO>& assets) override;
    void onCategoriesLoaded() override;
    void disable() override;
    void enable() override;
    platform::signals::Signal<std::shared_ptr<mobileMenuCore::vo::AssetsVO>>& loadAssets()
        override {
        return mLoadAssets;
    }
    void cultureChange(const std::string& culture) override { mChangeCulture.dispatch(culture); }
    mobileMenuCore::view::IdSignal& changeCulture() override { return mChangeCulture; }
    void selectMiniCategory(const std::string&) override {}
    void selectCategory(const std::string& id) override { mCategorySelected.dispatch(id); }
    mobileMenuCore::view::IdSignal& categorySelected() override { return mCategorySelected; }
    mobileMenuCore::view::IdSignal* miniCategorySelected() override { return nullptr; }
    bool disabled() const override { return mDisabled; }

    const std::shared_ptr<MenuView>& menu() const { return mMenu; }
    bool menuOnScreen() const { return mMenuOnScreen; }
    void setMenuOnScreen(bool on);
    // The label of the category entry with that id; another id changes nothing.
    void setTextByCategory(const std::string& id, const std::string& text);
    void setPreviousIndexSelected(int index) { mPreviousIndex = index; }
    // The list's resting range: from its top down to the top less how far it is taller.
    const std::optional<platform::display::Rect>& dragBounds() const { return mBounds; }

  private:
    void onCategoriesUpdated();
    void onTouch(platform::display::TouchEvent& event);
    void settle(double velocity);
    float top() const { return mBounds ? mBounds->y : 0.f; }
    float overlap() const;

    std::shared_ptr<mobileMenuCore::vo::AssetsVO> mAssets;
    std::shared_ptr<MenuView> mMenu;
    bool mDisabled = false;
    bool mMenuOnScreen = false;
    int mPreviousIndex = 0;
    int mPreviousSubIndex = -1;
    std::optional<platform::display::Rect> mBounds;
    std::int64_t mT1 = 0, mT2 = 0;
    float mY1 = 0, mY2 = 0;
    float mOffset = 0;
    bool mDragging = false;
    platform::signals::Signal<std::shared_ptr<mobileMenuCore::vo::AssetsVO>> mLoadAssets;
    mobileMenuCore::view::IdSignal mChangeCulture;
    mobileMenuCore::view::IdSignal mCategorySelected;
    platform::signals::ScopedConnection mUpdated;
    platform::core::ScopedConnection mTouches;
};

}  // namespace kx7::zorvek::mobileMenu
