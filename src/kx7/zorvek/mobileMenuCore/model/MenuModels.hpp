#pragma once

// The side menu's models; what they hold is not built yet.
namespace kx7::zorvek::mobileMenuCore::model {

class CategoryItemsModel {};
class GameCategoriesMenuModel {};
class MenuImages {};

}  // namespace kx7::zorvek::mobileMenuCore::model
