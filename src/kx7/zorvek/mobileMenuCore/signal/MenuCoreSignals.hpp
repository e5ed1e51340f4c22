/*
 * Gives each menu event a class of its own, because the injector finds instances by type: as plain
 * aliases, SelectCategory and CategorySelected would be one type and could not be told apart. The
 * classes add no members, and an event carries either nothing or one string.
 */
#pragma once

#include <string>

#include "platform/signals/Signal.hpp"

// The side menu's signals; each is one instance of the lobby context.
namespace kx7::zorvek::mobileMenuCore::signal {

namespace ps = platform::signals;

class LoadCategories : public ps::Signal<> {};
class AllLoaded : public ps::Signal<> {};
// A culture code.
class CultureChange : public ps::Signal<std::string> {};
// Entry ids.
class SelectCategory : public ps::Signal<std::string> {};
class CategoryToServer : public ps::Signal<std::string> {};
class CategorySelected : public ps::Signal<std::string> {};
class SubCategorySelected : public ps::Signal<std::string> {};
class EnableCategory : public ps::Signal<std::string> {};
class DisableCategory : public ps::Signal<std::string> {};
class MiniMenuCategorySelected : public ps::Signal<std::string> {};
class SelectMiniMenuCategory : public ps::Signal<std::string> {};
class CloseMiniMenu : public ps::Signal<> {};
class EnableMenu : public ps::Signal<> {};
class DisableMenu : public ps::Signal<> {};

}  // namespace kx7::zorvek::mobileMenuCore::signal
