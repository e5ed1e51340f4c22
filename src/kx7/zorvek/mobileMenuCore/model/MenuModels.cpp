/*
 * Keeps the state behind the side menu: the category tree, its indexes by id, the active ids, the
 * culture and the pictures. Categories are first added to the list; setDictionaries then derives
 * the indexes from it, and only after that do lookups by id find them. Signals are dispatched
 * after the state is written, so a handler reads the new values.
 */
#include "kx7/zorvek/mobileMenuCore/model/MenuModels.hpp"

namespace kx7::zorvek::mobileMenuCore::model {

namespace {
template <class T>
std::shared_ptr<T> lookUp(const std::map<std::string, std::shared_ptr<T>>& index,
                          const std::string& id) {
    const auto found = index.find(id);
    return found == index.end() ? nullptr : found->second;
}
}  // namespace

Category::Category(std::string id, Titles title, bool disabled, SubCategoryList subCategories,
                   std::optional<std::string> defaultSubCatId, Icon image, MiniMenuList miniMenu)
    : mId(std::move(id)),
      mTitle(std::move(title)),
      mDisabled(disabled),
      mSubCategories(std::move(subCategories)),
      mImage(std::move(image)) {
    if (!mSubCategories) {
        mMiniMenu = std::move(miniMenu);
        return;
    }
    // With sub-categories A (disabled) and B (enabled), "" gives B; with both disabled the default
    // stays none. An id that is not empty is kept as given, without a check that such a
    // sub-category exists.
    if (defaultSubCatId && defaultSubCatId->empty()) {
        for (const auto& sub : *mSubCategories) {
            if (sub && !sub->disabled()) {
                mDefaultSubCatId = sub->id();
                break;
            }
        }
        return;
    }
    mDefaultSubCatId = std::move(defaultSubCatId);
}

// The active ids are left alone. Until the indexes are filled again, activeCategory() finds
// nothing for them and returns null.
void CategoryItemsModel::clearAll() {
    mItems.clear();
    mCats.clear();
    mSubCats.clear();
    mMiniCats.clear();
}

// Starts from empty indexes, so ids that left the list are no longer found. Where two entries of
// one level share an id, the later one wins. The entries must not be null, since each is
// dereferenced.
void CategoryItemsModel::setDictionaries() {
    mCats.clear();
    mSubCats.clear();
    mMiniCats.clear();
    for (const auto& category : mItems) {
        setCatById(category->id(), category);
        if (!category->subCategories()) {
            continue;
        }
        for (const auto& sub : *category->subCategories()) {
            setSubCatById(sub->id(), sub);
            if (sub->miniMenuItems()) {
                for (const auto& mini : *sub->miniMenuItems()) {
                    setMiniCatById(mini->id(), mini);
                }
            }
        }
    }
    parseCategories.dispatch();
}

std::shared_ptr<ICategory> CategoryItemsModel::getCatById(const std::string& id) const {
    return lookUp(mCats, id);
}
std::shared_ptr<ISubCategory> CategoryItemsModel::getSubCatById(const std::string& id) const {
    return lookUp(mSubCats, id);
}
std::shared_ptr<IMiniMenuCategory> CategoryItemsModel::getMiniCatById(const std::string& id) const {
    return lookUp(mMiniCats, id);
}

std::shared_ptr<ICategory> CategoryItemsModel::activeCategory() const {
    return mActiveId ? getCatById(*mActiveId) : nullptr;
}
std::shared_ptr<ICategory> CategoryItemsModel::lastActiveCategory() const {
    return mLastActiveId ? getCatById(*mLastActiveId) : nullptr;
}

void CategoryItemsModel::setActiveCategoryById(const std::optional<std::string>& id) {
    if (!id || id->empty() || id == mActiveId) {
        return;
    }
    // Saved before the active id is overwritten: going from "a" to "b" leaves "a" as the last and
    // "b" as the active id.
    mLastActiveId = mActiveId;
    mActiveId = id;
    activeCategoryChange.dispatch();
}

void CategoryItemsModel::setActiveSubCategoryId(const std::optional<std::string>& id) {
    if (!id || id->empty() || id == mActiveSubId) {
        return;
    }
    mActiveSubId = id;
}

const std::string& GameCategoriesMenuModel::culture() {
    // The default is stored at the first call, without a cultureChange. A later change of the
    // supported cultures therefore does not move it.
    if (!mCulture && !mCultures.empty()) {
        mCulture = mCultures.front();
    }
    // Static, because the method returns a reference and needs an object that outlives the call
    // when there is no culture.
    static const std::string none;
    return mCulture ? *mCulture : none;
}

void GameCategoriesMenuModel::setCulture(std::string culture) {
    mCulture = std::move(culture);
    cultureChange.dispatch();
}

void MenuImages::setAssets(const vo::AssetsVO& assets) {
    for (const auto& icon : assets.icons()) {
        setIcon(icon);
    }
}

Icon MenuImages::getIcon(const std::string& key) const {
    const auto found = mIcons.find(key);
    return found == mIcons.end() ? nullptr : found->second;
}

}  // namespace kx7::zorvek::mobileMenuCore::model
