/*
 * Connects the menu's views to the shared models and signals. A base template resolves the view
 * and the models that hold the entries and the culture; each derived class then adds the images or
 * signals its view needs. All of these are held by shared pointer, so mediators that are given the
 * same instance act on the same state. Setup has its own entry point, initialize, which each
 * mediator overrides.
 */
#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/mobileMenuCore/model/MenuModels.hpp"
#include "kx7/zorvek/mobileMenuCore/signal/MenuCoreSignals.hpp"
#include "kx7/zorvek/mobileMenuCore/view/MenuViewContracts.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"

// The mediators of the side menu's views: they build the list from the models and relay the
// entries' choices and labels.
namespace kx7::zorvek::mobileMenuCore::mediator {

// Gathers what the mediators below have in common. V is the key handed to getInstance, so a
// derived class picks its view by the interface it names as template argument. The three members
// are filled before a derived class's own initialisers run, which may therefore use them.
template <class V>
class MenuViewMediator : public platform::inject::Mediator {
  public:
    explicit MenuViewMediator(platform::inject::Injector& in)
        : mView(in.getInstance<V>()),
          mItems(in.getInstance<model::CategoryItemsModel>()),
          mCulture(in.getInstance<model::GameCategoriesMenuModel>()) {}
    const std::shared_ptr<V>& view() const { return mView; }

  protected:
    // Shared ownership: the view cannot be destroyed while its mediator still holds it.
    std::shared_ptr<V> mView;
    std::shared_ptr<model::CategoryItemsModel> mItems;
    // The whole culture model, not a code. The code comes from its culture(), which is not const:
    // the first call may fix the first supported culture as the current one.
    std::shared_ptr<model::GameCategoriesMenuModel> mCulture;
};

class MenusContainerMediator : public MenuViewMediator<view::IMenusContainer> {
  public:
    explicit MenusContainerMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    void onAssets(const std::shared_ptr<vo::AssetsVO>& assets);

    std::shared_ptr<model::MenuImages> mImages;
    std::shared_ptr<signal::LoadCategories> mLoadCategories;
    std::shared_ptr<signal::CultureChange> mCultureChange;
    std::shared_ptr<signal::SelectCategory> mSelectCategory;
    std::shared_ptr<signal::AllLoaded> mAllLoaded;
    std::shared_ptr<signal::EnableMenu> mEnableMenu;
    std::shared_ptr<signal::DisableMenu> mDisableMenu;
};

class MenuMediator : public MenuViewMediator<view::IMenu> {
  public:
    explicit MenuMediator(platform::inject::Injector& in)
        : MenuViewMediator(in), mImages(in.getInstance<model::MenuImages>()) {}
    void initialize() override;

  private:
    void addItems();
    std::shared_ptr<model::MenuImages> mImages;
};

class CategoryButtonMediator : public MenuViewMediator<view::ICategoryButton> {
  public:
    explicit CategoryButtonMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    void onSelected(const std::string& id);
    void onSelectCategory(const std::string& id);
    void relabel();

    std::shared_ptr<signal::SelectCategory> mSelectCategory;
    std::shared_ptr<signal::EnableCategory> mEnableCategory;
    std::shared_ptr<signal::DisableCategory> mDisableCategory;
    std::shared_ptr<signal::CloseMiniMenu> mCloseMiniMenu;
    std::shared_ptr<signal::CategorySelected> mCategorySelected;
    std::shared_ptr<signal::CategoryToServer> mCategoryToServer;
};

class SubCategoryButtonMediator : public MenuViewMediator<view::ISubCategoryButton> {
  public:
    explicit SubCategoryButtonMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<signal::SelectCategory> mSelectCategory;
    std::shared_ptr<signal::CategoryToServer> mCategoryToServer;
    std::shared_ptr<signal::SubCategorySelected> mSubCategorySelected;
};

// For a mini-menu view; no view of the menu has one yet.
class MiniMenuMediator : public MenuViewMediator<view::IMiniMenu> {
  public:
    explicit MiniMenuMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    void fillWhenClosed();
    void fill();

    std::shared_ptr<model::MenuImages> mImages;
    std::shared_ptr<signal::CategorySelected> mCategorySelected;
    std::shared_ptr<signal::SubCategorySelected> mSubCategorySelected;
    std::shared_ptr<signal::CloseMiniMenu> mCloseMiniMenu;
    // Declared last, so it is destroyed first, while the signals above and the view in the base
    // are still held. Keep it last when adding members.
    platform::signals::ScopedConnection mClosed;
};

class MiniMenuButtonMediator : public MenuViewMediator<view::IMiniMenuButton> {
  public:
    explicit MiniMenuButtonMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<signal::SelectMiniMenuCategory> mSelectMini;
    std::shared_ptr<signal::MiniMenuCategorySelected> mMiniSelected;
    // Last for the same reason as mClosed in MiniMenuMediator: members go in reverse order of
    // declaration.
    platform::signals::ScopedConnection mNextChoice;
};

}  // namespace kx7::zorvek::mobileMenuCore::mediator
