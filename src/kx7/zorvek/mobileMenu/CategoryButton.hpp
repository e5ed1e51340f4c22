/*
 * Declares the menu entry that can act as a single choice or as a group of sub-category rows. Its
 * list is fixed at construction, but the rows appear only when addSubcategories is called with a
 * culture. A tap on a plain entry goes out through selected(), and whoever handles it calls select
 * or deSelect to change the state. The collapsed and expanded rectangles are the two ends between
 * which the clip height moves.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/mobileMenu/BaseButton.hpp"
#include "kx7/zorvek/mobileMenu/SubCategoryButton.hpp"
#include "platform/display/Texture.hpp"
#include "platform/tween/Tween.hpp"

namespace kx7::zorvek::mobileMenu {

// A category entry. One with sub-categories is a group: an accordion whose arrow turns as it
// opens and shuts; it starts open.
class CategoryButton : public BaseButton, public mobileMenuCore::view::ICategoryButton {
  public:
    // Clip and arrow share this duration, so they finish together.
    static constexpr double kSlideSeconds = 0.3;

    CategoryButton(std::string id, const std::string& title, float width, float height,
                   float scaleFactor,
                   mobileMenuCore::model::SubCategoryList subCategories = std::nullopt,
                   std::shared_ptr<platform::display::Image> icon = nullptr,
                   std::shared_ptr<platform::display::Texture> arrow = nullptr);

    void addSubcategories(const std::string& culture) override;
    // Appends one row at the next free y; the expanded size is computed by addSubcategories after
    // its last row.
    void addSubCategory(const std::string& id, const std::string& title, float width, float height,
                        bool disabled = false,
                        std::shared_ptr<platform::display::Image> icon = nullptr);
    void onCultureChange() override {}
    void deselectSubCategories() override {}
    void select() override;
    void deSelect() override;
    // Carries the id of a tapped plain entry that is neither selected nor disabled.
    mobileMenuCore::view::IdSignal& selected() override { return mSelectedSignal; }
    std::vector<std::shared_ptr<mobileMenuCore::view::ISubCategoryButton>> subCategoryItems()
        const override;
    const std::string& id() const override { return mId; }

    // These four forward to BaseButton, so its one implementation also serves callers that hold
    // the category interface.
    void setLabel(const std::string& text) override { BaseButton::setLabel(text); }
    bool isSelected() const override { return BaseButton::isSelected(); }
    void disable() override { BaseButton::disable(); }
    void enable() override { BaseButton::enable(); }

    bool hasSubCategories() const { return mHasSubCategories; }
    bool expanded() const { return mExpanded; }
    // Zero until the rows are built; MenuView adds it to the height of a selected entry.
    float expandedSizeDifference() const { return mExpandedSizeDifference; }
    const platform::display::Rect& originalScrollRect() const { return mCollapsed; }
    // Changes the height a closing slide ends at and the width of the clip.
    void setOriginalScrollRect(const platform::display::Rect& r) { mCollapsed = r; }
    // The height shown now (the clip of a group).
    float clipHeight() const { return mClipHeight; }
    void setClipHeight(float h);
    const std::vector<std::shared_ptr<SubCategoryButton>>& subCategoryButtons() const {
        return mSubButtons;
    }
    const std::shared_ptr<platform::display::Image>& arrow() const { return mArrow; }

    // MenuView lays its entries out again when this fires, as it does for selected().
    mobileMenuCore::view::IdSignal deselected;

  protected:
    void tapped() override;

  private:
    // Slides from wherever the clip is, so a tap during a slide turns it back and the group
    // still ends fully open or fully shut.
    void slide(bool open);

    std::string mId;
    mobileMenuCore::model::SubCategoryList mSubData;
    bool mHasSubCategories = false;
    // The state the latest slide leads to, which may still be under way.
    bool mExpanded = false;
    float mScale;
    platform::display::Rect mCollapsed;
    // Equals the collapsed rectangle until addSubcategories has run.
    platform::display::Rect mExpandedRect;
    float mClipHeight = 0;
    float mExpandedSizeDifference = 0;
    // The y of the next row to be added.
    float mNextSubY;
    // Null for a plain entry and for a group built without a texture.
    std::shared_ptr<platform::display::Image> mArrow;
    std::shared_ptr<platform::display::Quad> mGroupBackground;
    // Once this holds a row, addSubcategories does nothing more.
    std::vector<std::shared_ptr<SubCategoryButton>> mSubButtons;
    mobileMenuCore::view::IdSignal mSelectedSignal;
};

}  // namespace kx7::zorvek::mobileMenu
