/*
 * Declares the vertical list that owns the category entries and keeps their positions. It is
 * filled in a fixed order: drawMenu, then addMenuItem for each entry, then onAllCategoriesAdded.
 * It listens to its entries' signals itself, so a choice moves the others without a call from
 * outside.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/mobileMenu/CategoryButton.hpp"
#include "kx7/zorvek/mobileMenuCore/view/MenuViewContracts.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace kx7::zorvek::mobileMenu {

// The list of category entries, one under the other.
class MenuView : public platform::viewbridge::DisplayView<platform::display::Sprite>,
                 public mobileMenuCore::view::IMenu {
  public:
    static constexpr double kRelayoutSeconds = 0.3;

    // The texture is handed to each entry, and groups build their arrow from it; null leaves them
    // without one.
    explicit MenuView(std::shared_ptr<platform::display::Texture> arrow = nullptr)
        : mArrow(std::move(arrow)) {}

    // Restarts the stacking height but does not remove entries added before; the background
    // argument is ignored.
    void drawMenu(const mobileMenuCore::model::Icon& background = nullptr) override;
    void addMenuItem(const std::string& id, const std::string& title, float width, float height,
                     bool disabled = false,
                     const mobileMenuCore::model::SubCategoryList& subCategories = std::nullopt,
                     const mobileMenuCore::model::Icon& icon = nullptr) override;
    void onAllCategoriesAdded() override;
    // Moves every entry to its place below the ones above it.
    void changeCategoriesSizeAndPosition();
    void onCultureChange() override {}
    mobileMenuCore::view::PlainSignal& menuDrawn() override { return mMenuDrawn; }
    // Returns a new vector of interface pointers, so changing it does not alter the menu.
    std::vector<std::shared_ptr<mobileMenuCore::view::ICategoryButton>> categoryItems()
        const override {
        return {mButtons.begin(), mButtons.end()};
    }
    const std::vector<std::shared_ptr<CategoryButton>>& categoryButtons() const { return mButtons; }
    // Falls back to a default stage size while the view is off stage.
    float itemHeight() const override;
    float itemWidth() const override;

    // After the entries have moved (2 frames after the last one arrives).
    platform::signals::Signal<> categoriesUpdated;

  private:
    std::shared_ptr<platform::display::Texture> mArrow;
    // In stacking order from the top, which the layout relies on.
    std::vector<std::shared_ptr<CategoryButton>> mButtons;
    std::shared_ptr<platform::display::Quad> mBackground;
    // Where the next entry goes, and the total height once all are added.
    float mRunningHeight = 0;
    mobileMenuCore::view::PlainSignal mMenuDrawn;
    // Declared after the entries, so the connections are released before the entries are when the
    // view is destroyed.
    std::vector<platform::signals::ScopedConnection> mListening;
};

}  // namespace kx7::zorvek::mobileMenu
