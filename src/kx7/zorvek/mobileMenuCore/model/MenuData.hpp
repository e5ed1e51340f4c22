/*
 * Holds the tree that the menu is drawn from. A category may own sub-categories, and either of
 * them may own mini-menu entries; each node has an id, a label per culture and a disabled flag.
 * Code that only reads takes the abstract interfaces, while the concrete classes add the setters.
 * Nodes are shared pointers, so the same node can sit in its parent's list and in an index by id.
 * Lists are optional, which keeps "no list" apart from "an empty list".
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Texture.hpp"

// The entries of the categories list: categories, their sub-categories and mini-menu entries.
namespace kx7::zorvek::mobileMenuCore::model {

// A label per culture code.
using Titles = std::map<std::string, std::string>;
using Icon = std::shared_ptr<platform::display::Texture>;

// The label of a culture; empty when the titles lack it.
inline std::string titleIn(const Titles& titles, const std::string& culture) {
    // Uses find because operator[] is not available on a const map. With titles {"en": "Slots"},
    // culture "en" gives "Slots" and "de" gives "". The result is a copy, so it stays valid when
    // the titles change later.
    const auto found = titles.find(culture);
    return found == titles.end() ? std::string() : found->second;
}

// The leaf of the tree, with neither children nor a picture. The accessors return references into
// the node, so a caller that outlives the node, or must not see a later setter's change, has to
// copy.
class IMiniMenuCategory {
  public:
    virtual ~IMiniMenuCategory() = default;
    virtual const Titles& title() const = 0;
    virtual const std::string& id() const = 0;
    virtual bool disabled() const = 0;
};
using MiniMenuList = std::optional<std::vector<std::shared_ptr<IMiniMenuCategory>>>;

class ISubCategory {
  public:
    virtual ~ISubCategory() = default;
    virtual const Titles& title() const = 0;
    virtual const Icon& image() const = 0;
    virtual const std::string& id() const = 0;
    // No value means there is no mini-menu at all; a present but empty vector is a different
    // state, so test the optional before walking the list.
    virtual const MiniMenuList& miniMenuItems() const = 0;
    virtual bool disabled() const = 0;
};
using SubCategoryList = std::optional<std::vector<std::shared_ptr<ISubCategory>>>;

class ICategory {
  public:
    virtual ~ICategory() = default;
    virtual const Titles& title() const = 0;
    virtual const SubCategoryList& subCategories() const = 0;
    virtual const std::string& id() const = 0;
    virtual bool disabled() const = 0;
    // As constructed, none in three cases: there are no sub-categories, the caller gave none, or
    // the caller gave "" and no sub-category is enabled.
    virtual const std::optional<std::string>& defaultSubCatId() const = 0;
    virtual const MiniMenuList& miniMenu() const = 0;
    virtual const Icon& image() const = 0;
};

class MiniMenuCategory : public IMiniMenuCategory {
  public:
    MiniMenuCategory(std::string id, Titles title, bool disabled = false)
        : mId(std::move(id)), mTitle(std::move(title)), mDisabled(disabled) {}
    const Titles& title() const override { return mTitle; }
    void setTitle(Titles title) { mTitle = std::move(title); }
    const std::string& id() const override { return mId; }
    // Changes the node alone. An index by id, such as the one in CategoryItemsModel, keeps the old
    // key until it is built again.
    void setId(std::string id) { mId = std::move(id); }
    bool disabled() const override { return mDisabled; }
    void setDisabled(bool on) { mDisabled = on; }

  private:
    std::string mId;
    Titles mTitle;
    bool mDisabled;
};

class SubCategory : public ISubCategory {
  public:
    SubCategory(std::string id, Titles title, bool disabled = false, Icon image = nullptr,
                MiniMenuList miniMenuItems = std::nullopt)
        : mId(std::move(id)),
          mTitle(std::move(title)),
          mDisabled(disabled),
          mImage(std::move(image)),
          mMiniMenuItems(std::move(miniMenuItems)) {}
    const Titles& title() const override { return mTitle; }
    void setTitle(Titles title) { mTitle = std::move(title); }
    const Icon& image() const override { return mImage; }
    void setImage(Icon image) { mImage = std::move(image); }
    const std::string& id() const override { return mId; }
    void setId(std::string id) { mId = std::move(id); }
    const MiniMenuList& miniMenuItems() const override { return mMiniMenuItems; }
    void setMiniMenuItems(MiniMenuList items) { mMiniMenuItems = std::move(items); }
    bool disabled() const override { return mDisabled; }
    void setDisabled(bool on) { mDisabled = on; }

  private:
    std::string mId;
    Titles mTitle;
    bool mDisabled;
    Icon mImage;
    MiniMenuList mMiniMenuItems;
};

// The rules for the default sub-category and the mini-menu are applied once, by the constructor.
// The setters write one field each and work nothing out again, so a caller that replaces the
// sub-categories must also see to the default id. The mini-menu has no setter and stays as
// constructed.
class Category : public ICategory {
  public:
    // A group keeps no mini-menu of its own; its default sub-category is the id given, or for
    // "" the first sub-category that is not disabled.
    Category(std::string id, Titles title, bool disabled, SubCategoryList subCategories,
             std::optional<std::string> defaultSubCatId, Icon image, MiniMenuList miniMenu);

    const Titles& title() const override { return mTitle; }
    void setTitle(Titles title) { mTitle = std::move(title); }
    const SubCategoryList& subCategories() const override { return mSubCategories; }
    void setSubCategories(SubCategoryList list) { mSubCategories = std::move(list); }
    const std::string& id() const override { return mId; }
    void setId(std::string id) { mId = std::move(id); }
    bool disabled() const override { return mDisabled; }
    void setDisabled(bool on) { mDisabled = on; }
    const std::optional<std::string>& defaultSubCatId() const override { return mDefaultSubCatId; }
    void setDefaultSubCatId(std::optional<std::string> id) { mDefaultSubCatId = std::move(id); }
    const MiniMenuList& miniMenu() const override { return mMiniMenu; }
    const Icon& image() const override { return mImage; }

  private:
    std::string mId;
    Titles mTitle;
    bool mDisabled;
    SubCategoryList mSubCategories;
    std::optional<std::string> mDefaultSubCatId;
    Icon mImage;
    MiniMenuList mMiniMenu;
};

}  // namespace kx7::zorvek::mobileMenuCore::model
