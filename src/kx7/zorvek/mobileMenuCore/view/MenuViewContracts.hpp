#pragma once

// What the side menu's views implement; the lobby's mediator map matches views by these.
namespace kx7::zorvek::mobileMenuCore::view {

#define KX7_MENU_CONTRACT(Name)    \
    class Name {                   \
      public:                      \
        virtual ~Name() = default; \
    }

KX7_MENU_CONTRACT(ICategoryButton);
KX7_MENU_CONTRACT(IMenu);
KX7_MENU_CONTRACT(IMiniMenuButton);
KX7_MENU_CONTRACT(IMiniMenu);
KX7_MENU_CONTRACT(IMenusContainer);
KX7_MENU_CONTRACT(ISubCategoryButton);

#undef KX7_MENU_CONTRACT

}  // namespace kx7::zorvek::mobileMenuCore::view
