#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Texture.hpp"

namespace kx7::zorvek::mobileMenuCore::vo {

// A picture of the menu by key: an entry id, or "menuBg" / "miniMenuBg".
class IconVO {
  public:
    IconVO(std::string id, std::shared_ptr<platform::display::Texture> icon)
        : mId(std::move(id)), mIcon(std::move(icon)) {}
    const std::string& id() const { return mId; }
    void setId(std::string id) { mId = std::move(id); }
    const std::shared_ptr<platform::display::Texture>& icon() const { return mIcon; }
    void setIcon(std::shared_ptr<platform::display::Texture> icon) { mIcon = std::move(icon); }

  private:
    std::string mId;
    std::shared_ptr<platform::display::Texture> mIcon;
};

// What the menu's root hands to the menu core: its cultures (the first is the default), its
// icons and the categories list text.
class AssetsVO {
  public:
    void addCultureSupported(std::string culture) { mCultures.push_back(std::move(culture)); }
    const std::vector<std::string>& culturesSupported() const { return mCultures; }
    void addIcon(std::string key, std::shared_ptr<platform::display::Texture> icon) {
        mIcons.emplace_back(std::move(key), std::move(icon));
    }
    void addMenuBackground(std::shared_ptr<platform::display::Texture> icon) {
        addIcon("menuBg", std::move(icon));
    }
    void addMiniMenuBackground(std::shared_ptr<platform::display::Texture> icon) {
        addIcon("miniMenuBg", std::move(icon));
    }
    const std::vector<IconVO>& icons() const { return mIcons; }
    const std::string& categoriesJSON() const { return mCategoriesJSON; }
    void setCategoriesJSON(std::string text) { mCategoriesJSON = std::move(text); }

  private:
    std::vector<std::string> mCultures;
    std::vector<IconVO> mIcons;
    std::string mCategoriesJSON;
};

}  // namespace kx7::zorvek::mobileMenuCore::vo
