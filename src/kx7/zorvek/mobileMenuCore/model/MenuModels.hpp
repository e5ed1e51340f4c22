#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/mobileMenuCore/model/MenuData.hpp"
#include "kx7/zorvek/mobileMenuCore/vo/MenuAssetsVO.hpp"
#include "platform/signals/Signal.hpp"

// The side menu's models, single instances of the lobby context.
namespace kx7::zorvek::mobileMenuCore::model {

// The parsed categories list, in list order, with indexes by id.
class CategoryItemsModel {
  public:
    const std::vector<std::shared_ptr<ICategory>>& categoryItems() const { return mItems; }
    void addCategory(std::shared_ptr<ICategory> category) { mItems.push_back(std::move(category)); }
    void clearAll();
    // Indexes every category, every sub-category and the mini-menu entries of sub-categories;
    // then announces parseCategories.
    void setDictionaries();

    std::shared_ptr<ICategory> getCatById(const std::string& id) const;
    void setCatById(const std::string& id, std::shared_ptr<ICategory> category) {
        mCats[id] = std::move(category);
    }
    std::shared_ptr<ISubCategory> getSubCatById(const std::string& id) const;
    void setSubCatById(const std::string& id, std::shared_ptr<ISubCategory> sub) {
        mSubCats[id] = std::move(sub);
    }
    std::shared_ptr<IMiniMenuCategory> getMiniCatById(const std::string& id) const;
    void setMiniCatById(const std::string& id, std::shared_ptr<IMiniMenuCategory> mini) {
        mMiniCats[id] = std::move(mini);
    }

    const std::optional<std::string>& activeCategoryId() const { return mActiveId; }
    std::shared_ptr<ICategory> activeCategory() const;
    // The current id, none and "" change nothing.
    void setActiveCategoryById(const std::optional<std::string>& id);
    const std::optional<std::string>& lastActiveCategoryId() const { return mLastActiveId; }
    std::shared_ptr<ICategory> lastActiveCategory() const;
    const std::optional<std::string>& activeSubCategoryId() const { return mActiveSubId; }
    void setActiveSubCategoryId(const std::optional<std::string>& id);
    const std::optional<std::string>& activeMiniMenuCatergoryId() const { return mActiveMiniId; }
    void setActiveMiniMenuCatergoryId(std::optional<std::string> id) {
        mActiveMiniId = std::move(id);
    }

    const nlohmann::json& categoriesJSON() const { return mJson; }
    void setCategoriesJSON(nlohmann::json json) { mJson = std::move(json); }

    platform::signals::Signal<> activeCategoryChange;
    platform::signals::Signal<> parseCategories;

  private:
    std::vector<std::shared_ptr<ICategory>> mItems;
    std::map<std::string, std::shared_ptr<ICategory>> mCats;
    std::map<std::string, std::shared_ptr<ISubCategory>> mSubCats;
    std::map<std::string, std::shared_ptr<IMiniMenuCategory>> mMiniCats;
    std::optional<std::string> mActiveId;
    std::optional<std::string> mLastActiveId;
    std::optional<std::string> mActiveSubId;
    std::optional<std::string> mActiveMiniId;
    nlohmann::json mJson;
};

// The menu's culture.
class GameCategoriesMenuModel {
  public:
    const std::vector<std::string>& culturesSupported() const { return mCultures; }
    void setCulturesSupported(std::vector<std::string> cultures) {
        mCultures = std::move(cultures);
    }
    // The first supported culture until one is set.
    const std::string& culture();
    // Announces cultureChange every time, also for the culture already set.
    void setCulture(std::string culture);
    const nlohmann::json& categoriesJSON() const { return mJson; }
    void setCategoriesJSON(nlohmann::json json) { mJson = std::move(json); }

    platform::signals::Signal<> cultureChange;

  private:
    std::vector<std::string> mCultures;
    std::optional<std::string> mCulture;
    nlohmann::json mJson;
};

// The menu's pictures by key.
class MenuImages {
  public:
    // A later icon of the same key replaces an earlier one.
    void setAssets(const vo::AssetsVO& assets);
    void clearAll() { mIcons.clear(); }
    Icon getIcon(const std::string& key) const;
    void setIcon(const vo::IconVO& icon) { mIcons[icon.id()] = icon.icon(); }
    Icon getMenuIcon() const { return getIcon("menuBg"); }
    Icon getMiniMenuIcon() const { return getIcon("miniMenuBg"); }

  private:
    std::map<std::string, Icon> mIcons;
};

}  // namespace kx7::zorvek::mobileMenuCore::model
