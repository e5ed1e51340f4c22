/*
 * Registers the side menu's parts with the injector: which mediator serves each view interface,
 * which command answers a signal, and which signals and models are shared. The getters resolve
 * three of those signals from the same injector, so they belong after configure().
 */
#include "kx7/zorvek/mobileMenuCore/MenuConfig.hpp"

#include "kx7/zorvek/mobileMenuCore/command/MenuCommands.hpp"
#include "kx7/zorvek/mobileMenuCore/mediator/MenuMediators.hpp"
#include "kx7/zorvek/mobileMenuCore/model/MenuModels.hpp"
#include "kx7/zorvek/mobileMenuCore/view/MenuViewContracts.hpp"
#include "platform/inject/MediatorMap.hpp"
#include "platform/inject/SignalCommandMap.hpp"

namespace kx7::zorvek::mobileMenuCore {

// Only a reference is kept, so the injector must outlive this object.
MenuConfig::MenuConfig(platform::inject::Injector& in) : mInjector(in) {}

void MenuConfig::configure() {
    auto& views = *mInjector.getInstance<platform::inject::MediatorMap>();
    // Mapped by interface, so the concrete buttons and windows can change without touching the
    // mediators.
    views.map<view::ICategoryButton>().toMediator<mediator::CategoryButtonMediator>();
    views.map<view::IMenu>().toMediator<mediator::MenuMediator>();
    views.map<view::IMiniMenuButton>().toMediator<mediator::MiniMenuButtonMediator>();
    views.map<view::IMiniMenu>().toMediator<mediator::MiniMenuMediator>();
    views.map<view::IMenusContainer>().toMediator<mediator::MenusContainerMediator>();
    views.map<view::ISubCategoryButton>().toMediator<mediator::SubCategoryButtonMediator>();

    auto& commands = *mInjector.getInstance<platform::inject::SignalCommandMap>();
    // Dispatching LoadCategories or CultureChange runs its command, besides reaching listeners
    // added directly.
    commands.map<signal::LoadCategories>().toCommand<command::LoadCategoriesCommand>();
    commands.map<signal::CultureChange>().toCommand<command::CultureChangeCommand>();

    auto& in = mInjector;
    // One shared instance each is what connects the parts: a signal dispatched by one mediator is
    // heard by another only if both were given the same object, and the loading command must fill
    // the very model that the mediators read.
    in.mapSingleton<signal::SelectMiniMenuCategory>();
    in.mapSingleton<signal::SelectCategory>();
    in.mapSingleton<model::CategoryItemsModel>();
    in.mapSingleton<signal::EnableMenu>();
    in.mapSingleton<signal::DisableMenu>();
    in.mapSingleton<signal::CloseMiniMenu>();
    in.mapSingleton<signal::AllLoaded>();
    in.mapSingleton<model::GameCategoriesMenuModel>();
    in.mapSingleton<model::MenuImages>();
    in.mapSingleton<signal::CategorySelected>();
    in.mapSingleton<signal::SubCategorySelected>();
    in.mapSingleton<signal::MiniMenuCategorySelected>();
    in.mapSingleton<signal::CategoryToServer>();
    in.mapSingleton<signal::EnableCategory>();
    in.mapSingleton<signal::DisableCategory>();
}

std::shared_ptr<signal::CultureChange> MenuConfig::getCultureSignal() const {
    return mInjector.getInstance<signal::CultureChange>();
}
std::shared_ptr<signal::EnableMenu> MenuConfig::getEnableSignal() const {
    return mInjector.getInstance<signal::EnableMenu>();
}
std::shared_ptr<signal::DisableMenu> MenuConfig::getDisableSignal() const {
    return mInjector.getInstance<signal::DisableMenu>();
}

}  // namespace kx7::zorvek::mobileMenuCore
