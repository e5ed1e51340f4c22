/*
 * Sets the boundary between the menu's logic and its drawing. Calls go into a view through the
 * methods, and the user's choices come out through signals, which the accessors return by
 * reference so that a caller can connect to them. Menus take their entries one by one through
 * addMenuItem and have a separate call for the end of the list. The button interfaces share one
 * virtual base.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/mobileMenuCore/model/MenuData.hpp"
#include "kx7/zorvek/mobileMenuCore/vo/MenuAssetsVO.hpp"
#include "platform/signals/Signal.hpp"

// What the side menu's views implement; the lobby's mediator map matches views by these.
namespace kx7::zorvek::mobileMenuCore::view {

using IdSignal = platform::signals::Signal<std::string>;
using PlainSignal = platform::signals::Signal<>;

// The button interfaces inherit this virtually, so a view that combines one of them with a common
// button class deriving virtually from the same base has a single IBaseButton, and one override of
// setLabel serves both.
class IBaseButton {
  public:
    virtual ~IBaseButton() = default;
    virtual void setLabel(const std::string& text) = 0;
    virtual void disable() = 0;
    virtual void enable() = 0;
    virtual bool isSelected() const = 0;
};

class ISubCategoryButton : public virtual IBaseButton {
  public:
    virtual void select() = 0;
    virtual void onCultureChange() = 0;
    virtual IdSignal& subCatSelected() = 0;
    virtual void deSelect() = 0;
    virtual const std::string& id() const = 0;
};

class ICategoryButton : public virtual IBaseButton {
  public:
    // Builds the sub-category entries with their labels in that culture.
    virtual void addSubcategories(const std::string& culture) = 0;
    virtual void onCultureChange() = 0;
    virtual void deselectSubCategories() = 0;
    virtual void deSelect() = 0;
    virtual void select() = 0;
    // The entry's id when a tap chooses it.
    virtual IdSignal& selected() = 0;
    // Empty for an entry without sub-categories.
    virtual std::vector<std::shared_ptr<ISubCategoryButton>> subCategoryItems() const = 0;
    virtual const std::string& id() const = 0;
};

// Default arguments of a virtual call come from the static type of the object expression, not from
// the override. An implementation should repeat the defaults given here or state none, or the same
// call would differ by pointer type.
class IMenu {
  public:
    virtual ~IMenu() = default;
    virtual void drawMenu(const model::Icon& background = nullptr) = 0;
    virtual void addMenuItem(const std::string& id, const std::string& title, float width,
                             float height, bool disabled = false,
                             const model::SubCategoryList& subCategories = std::nullopt,
                             const model::Icon& icon = nullptr) = 0;
    virtual void onAllCategoriesAdded() = 0;
    virtual void onCultureChange() = 0;
    virtual PlainSignal& menuDrawn() = 0;
    // Returned by value: the caller gets its own list and shares the buttons, which stay alive
    // while that list does.
    virtual std::vector<std::shared_ptr<ICategoryButton>> categoryItems() const = 0;
    virtual float itemHeight() const = 0;
    virtual float itemWidth() const = 0;
};

class IMenusContainer {
  public:
    virtual ~IMenusContainer() = default;
    virtual void initialiseAssets(const std::shared_ptr<vo::AssetsVO>& assets) = 0;
    virtual void onCategoriesLoaded() = 0;
    virtual void disable() = 0;
    virtual void enable() = 0;
    // Carries the assets by shared pointer, so the listeners look at one object and no pictures
    // are copied.
    virtual platform::signals::Signal<std::shared_ptr<vo::AssetsVO>>& loadAssets() = 0;
    virtual void cultureChange(const std::string& culture) = 0;
    virtual IdSignal& changeCulture() = 0;
    virtual void selectMiniCategory(const std::string& id) = 0;
    virtual void selectCategory(const std::string& id) = 0;
    virtual IdSignal& categorySelected() = 0;
    // None: no view of the menu has a mini-menu.
    virtual IdSignal* miniCategorySelected() = 0;
    virtual bool disabled() const = 0;
};

class IMiniMenuButton : public virtual IBaseButton {
  public:
    virtual void select() = 0;
    virtual void deSelect() = 0;
    // Carries no id, unlike selected() of a category button. A listener has to know which button
    // it connected to and read id() from it.
    virtual PlainSignal& selected() = 0;
    virtual const std::string& id() const = 0;
};

// Entries here have no size, picture or children, unlike those of IMenu. The background has no
// default, so a caller without a picture passes a null icon.
class IMiniMenu {
  public:
    virtual ~IMiniMenu() = default;
    virtual void drawMenu(const model::Icon& background) = 0;
    virtual void addMenuItem(const std::string& id, const std::string& title,
                             bool disabled = false) = 0;
    virtual void onMenuItemsAdded() = 0;
    virtual void removeItems() = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    virtual void onCultureChange() = 0;
    virtual PlainSignal& closed() = 0;
    virtual PlainSignal& opened() = 0;
    virtual std::vector<std::shared_ptr<IMiniMenuButton>> miniMenuItems() const = 0;
};

}  // namespace kx7::zorvek::mobileMenuCore::view
