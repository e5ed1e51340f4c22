/*
 * Connects the menu's views to its models and shared signals. The window's mediator stores
 * incoming assets and starts the load, and the list's mediator then fills the drawn list. A tapped
 * entry updates the active ids in the items model before the selection signals go out, because the
 * mini menu reads those ids to decide what to show. SelectCategory travels the other way, from
 * outside to the buttons, and a culture change makes the views take their labels again.
 */
#include "kx7/zorvek/mobileMenuCore/mediator/MenuMediators.hpp"

#include <nlohmann/json.hpp>

namespace kx7::zorvek::mobileMenuCore::mediator {

MenusContainerMediator::MenusContainerMediator(platform::inject::Injector& in)
    : MenuViewMediator(in),
      mImages(in.getInstance<model::MenuImages>()),
      mLoadCategories(in.getInstance<signal::LoadCategories>()),
      mCultureChange(in.getInstance<signal::CultureChange>()),
      mSelectCategory(in.getInstance<signal::SelectCategory>()),
      mAllLoaded(in.getInstance<signal::AllLoaded>()),
      mEnableMenu(in.getInstance<signal::EnableMenu>()),
      mDisableMenu(in.getInstance<signal::DisableMenu>()) {}

void MenusContainerMediator::initialize() {
    addListener(mView->loadAssets(),
                [this](const std::shared_ptr<vo::AssetsVO>& assets) { onAssets(assets); });
    addListener(mView->changeCulture(),
                [this](const std::string& culture) { mCultureChange->dispatch(culture); });
    addListener(mView->categorySelected(),
                [this](const std::string& id) { mSelectCategory->dispatch(id); });
    // The load started by onAssets ends here, with the window building its list.
    addListener(*mAllLoaded, [this] { mView->onCategoriesLoaded(); });
    addListener(*mEnableMenu, [this] { mView->enable(); });
    addListener(*mDisableMenu, [this] { mView->disable(); });
}

void MenusContainerMediator::onAssets(const std::shared_ptr<vo::AssetsVO>& assets) {
    if (!assets) {
        return;
    }
    // Icons of earlier assets are dropped before the new ones go in.
    mImages->clearAll();
    mImages->setAssets(*assets);
    // The list ships with the application; text that is no JSON leaves the menu empty.
    mItems->setCategoriesJSON(nlohmann::json::parse(assets->categoriesJSON(), nullptr, false));
    mCulture->setCulturesSupported(assets->culturesSupported());
    // Comes last, because the command it runs reads the JSON and icons stored above.
    mLoadCategories->dispatch();
}

void MenuMediator::initialize() {
    addListener(mView->menuDrawn(), [this] { addItems(); });
    addListener(mCulture->cultureChange, [this] { mView->onCultureChange(); });
    // Called after the listeners are added, since the view may announce menuDrawn while still
    // drawing.
    mView->drawMenu(mImages->getMenuIcon());
}

void MenuMediator::addItems() {
    const std::string culture = mCulture->culture();
    for (const auto& category : mItems->categoryItems()) {
        mView->addMenuItem(category->id(), model::titleIn(category->title(), culture),
                           mView->itemWidth(), mView->itemHeight(), category->disabled(),
                           category->subCategories(), category->image());
    }
    // Sent even when there are no categories, so the view can always finish its layout.
    mView->onAllCategoriesAdded();
}

CategoryButtonMediator::CategoryButtonMediator(platform::inject::Injector& in)
    : MenuViewMediator(in),
      mSelectCategory(in.getInstance<signal::SelectCategory>()),
      mEnableCategory(in.getInstance<signal::EnableCategory>()),
      mDisableCategory(in.getInstance<signal::DisableCategory>()),
      mCloseMiniMenu(in.getInstance<signal::CloseMiniMenu>()),
      mCategorySelected(in.getInstance<signal::CategorySelected>()),
      mCategoryToServer(in.getInstance<signal::CategoryToServer>()) {}

void CategoryButtonMediator::initialize() {
    addListener(mView->selected(), [this](const std::string& id) { onSelected(id); });
    addListener(mCulture->cultureChange, [this] { relabel(); });
    // The entries must exist before a selection arrives, as both handlers below look through them.
    mView->addSubcategories(mCulture->culture());
    addListener(*mSelectCategory, [this](const std::string& id) { onSelectCategory(id); });
    addListener(*mEnableCategory, [this](const std::string& id) {
        if (id == mView->id()) {
            mView->enable();
        }
    });
    addListener(*mDisableCategory, [this](const std::string& id) {
        if (id == mView->id()) {
            mView->disable();
        }
    });
}

// Handles a tap on a category. For a group "a" with default "a2", only a2 is selected, and its own
// mediator reports a2 to the server; "a" itself is not sent. Without a default, opening the group
// chooses nothing.
void CategoryButtonMediator::onSelected(const std::string& id) {
    mItems->setActiveCategoryById(id);
    const auto active = mItems->activeCategory();
    if (active && active->subCategories()) {
        // A group is chosen through its default entry.
        if (const auto& wanted = active->defaultSubCatId()) {
            for (const auto& sub : mView->subCategoryItems()) {
                if (sub->id() == *wanted) {
                    sub->select();
                }
            }
        }
        return;
    }
    // A choice without a mini menu closes the one on screen. A choice with one leaves that to
    // MiniMenuMediator, which closes and refills it on CategorySelected.
    if (!active || !active->miniMenu()) {
        mCloseMiniMenu->dispatch();
    }
    mCategorySelected->dispatch(id);
    mCategoryToServer->dispatch(id);
}

void CategoryButtonMediator::onSelectCategory(const std::string& id) {
    // A group takes no mark from outside; each of its entries answers SelectCategory through its
    // own mediator.
    if (!mView->subCategoryItems().empty()) {
        return;
    }
    // Keeps one entry marked: on "b", a marked "a" lets go and an unmarked "b" is selected. An
    // entry already in the right state is not touched, so nothing is announced twice.
    if (id != mView->id() && mView->isSelected()) {
        mView->deSelect();
    } else if (id == mView->id() && !mView->isSelected()) {
        mView->select();
    }
}

void CategoryButtonMediator::relabel() {
    // An id the model does not know keeps its label, yet the view is still told of the change.
    if (const auto category = mItems->getCatById(mView->id())) {
        mView->setLabel(model::titleIn(category->title(), mCulture->culture()));
    }
    mView->onCultureChange();
}

SubCategoryButtonMediator::SubCategoryButtonMediator(platform::inject::Injector& in)
    : MenuViewMediator(in),
      mSelectCategory(in.getInstance<signal::SelectCategory>()),
      mCategoryToServer(in.getInstance<signal::CategoryToServer>()),
      mSubCategorySelected(in.getInstance<signal::SubCategorySelected>()) {}

void SubCategoryButtonMediator::initialize() {
    addListener(mView->subCatSelected(), [this](const std::string& id) {
        mCategoryToServer->dispatch(id);
        mItems->setActiveSubCategoryId(id);
        // After the active id is set, because the mini menu looks up this entry's list through it.
        mSubCategorySelected->dispatch(id);
    });
    addListener(*mSelectCategory, [this](const std::string& id) {
        if (id != mView->id() && mView->isSelected()) {
            mView->deSelect();
        } else if (id == mView->id() && !mView->isSelected()) {
            mView->select();
        }
    });
    addListener(mCulture->cultureChange, [this] {
        if (const auto sub = mItems->getSubCatById(mView->id())) {
            mView->setLabel(model::titleIn(sub->title(), mCulture->culture()));
        }
        mView->onCultureChange();
    });
}

MiniMenuMediator::MiniMenuMediator(platform::inject::Injector& in)
    : MenuViewMediator(in),
      mImages(in.getInstance<model::MenuImages>()),
      mCategorySelected(in.getInstance<signal::CategorySelected>()),
      mSubCategorySelected(in.getInstance<signal::SubCategorySelected>()),
      mCloseMiniMenu(in.getInstance<signal::CloseMiniMenu>()) {}

void MiniMenuMediator::initialize() {
    addListener(*mCategorySelected, [this](const std::string&) {
        const auto active = mItems->activeCategory();
        // Groups are left out here, as their mini menu depends on the entry chosen and follows
        // SubCategorySelected.
        if (active && !active->subCategories() && active->miniMenu()) {
            fillWhenClosed();
        }
    });
    addListener(*mSubCategorySelected, [this](const std::string&) { fillWhenClosed(); });
    addListener(*mCloseMiniMenu, [this] { mView->close(); });
    addListener(mCulture->cultureChange, [this] { mView->onCultureChange(); });
    mView->drawMenu(mImages->getMiniMenuIcon());
}

// Lets the old contents slide away before they are replaced. The listener is added before close(),
// so a view that reports closed at once is heard too. What to show is read only in fill(), so the
// latest choice counts.
void MiniMenuMediator::fillWhenClosed() {
    mClosed = mView->closed().addOnce([this] { fill(); });
    mView->close();
}

void MiniMenuMediator::fill() {
    const auto active = mItems->activeCategory();
    if (!active) {
        return;
    }
    model::MiniMenuList entries = active->miniMenu();
    // Within a group the chosen entry's list replaces the category's, even when the entry has
    // none. If "a" has a mini menu and its entry "a2" does not, choosing a2 shows nothing.
    if (active->subCategories() && mItems->activeSubCategoryId()) {
        const auto sub = mItems->getSubCatById(*mItems->activeSubCategoryId());
        entries = sub ? sub->miniMenuItems() : std::nullopt;
    }
    // Nothing to show, so the menu stays closed and its old items are left in place.
    if (!entries || entries->empty()) {
        return;
    }
    mView->removeItems();
    for (const auto& entry : *entries) {
        mView->addMenuItem(entry->id(), model::titleIn(entry->title(), mCulture->culture()),
                           entry->disabled());
    }
    mView->onMenuItemsAdded();
    // Opened only once the new items are in and the view has been told they are complete.
    mView->open();
}

MiniMenuButtonMediator::MiniMenuButtonMediator(platform::inject::Injector& in)
    : MenuViewMediator(in),
      mSelectMini(in.getInstance<signal::SelectMiniMenuCategory>()),
      mMiniSelected(in.getInstance<signal::MiniMenuCategorySelected>()) {}

void MiniMenuButtonMediator::initialize() {
    addListener(mView->selected(), [this] {
        mItems->setActiveMiniMenuCatergoryId(mView->id());
        // Dispatched before this button subscribes below, so its own choice unmarks the previously
        // chosen entry and not itself.
        mMiniSelected->dispatch(mView->id());
        // The next choice of any entry unmarks this one.
        mNextChoice = mMiniSelected->addOnce([this](const std::string&) { mView->deSelect(); });
    });
    addListener(*mSelectMini, [this](const std::string& id) {
        // Only selects; the button marked before lets go through MiniMenuCategorySelected.
        if (id == mView->id()) {
            mView->select();
        }
    });
    addListener(mCulture->cultureChange, [this] {
        if (const auto mini = mItems->getMiniCatById(mView->id())) {
            mView->setLabel(model::titleIn(mini->title(), mCulture->culture()));
        }
    });
}

}  // namespace kx7::zorvek::mobileMenuCore::mediator
