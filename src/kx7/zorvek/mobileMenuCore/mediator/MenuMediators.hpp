#pragma once

#include <memory>

#include "kx7/zorvek/mobileMenuCore/view/MenuViewContracts.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"

// The mediators of the side menu's views; what they relay is not built yet.
namespace kx7::zorvek::mobileMenuCore::mediator {

template <class V>
class MenuViewMediator : public platform::inject::Mediator {
  public:
    explicit MenuViewMediator(platform::inject::Injector& in) : mView(in.getInstance<V>()) {}
    const std::shared_ptr<V>& view() const { return mView; }

  private:
    std::shared_ptr<V> mView;
};

#define KX7_MENU_MEDIATOR(Name, View)                  \
    class Name : public MenuViewMediator<view::View> { \
      public:                                          \
        using MenuViewMediator::MenuViewMediator;      \
    }

KX7_MENU_MEDIATOR(CategoryButtonMediator, ICategoryButton);
KX7_MENU_MEDIATOR(MenuMediator, IMenu);
KX7_MENU_MEDIATOR(MiniMenuButtonMediator, IMiniMenuButton);
KX7_MENU_MEDIATOR(MiniMenuMediator, IMiniMenu);
KX7_MENU_MEDIATOR(MenusContainerMediator, IMenusContainer);
KX7_MENU_MEDIATOR(SubCategoryButtonMediator, ISubCategoryButton);

#undef KX7_MENU_MEDIATOR

}  // namespace kx7::zorvek::mobileMenuCore::mediator
