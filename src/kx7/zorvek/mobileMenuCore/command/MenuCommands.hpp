#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/mobileMenuCore/model/MenuModels.hpp"
#include "kx7/zorvek/mobileMenuCore/signal/MenuCoreSignals.hpp"

namespace kx7::zorvek::mobileMenuCore::command {

// Builds the categories of the parsed list into the items model and announces AllLoaded.
class LoadCategoriesCommand : public lobbyCore::command::LobbyCommand {
  public:
    explicit LoadCategoriesCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "LoadCategoriesCommand"),
          mItems(in.getInstance<model::CategoryItemsModel>()),
          mAllLoaded(in.getInstance<signal::AllLoaded>()),
          mImages(in.getInstance<model::MenuImages>()) {}

    // One category object of the list; absent or mistyped keys read as false, none or empty.
    static std::shared_ptr<model::Category> buildCategory(const nlohmann::json& object,
                                                          const model::MenuImages& images);

  protected:
    void run() override;

  private:
    std::shared_ptr<model::CategoryItemsModel> mItems;
    std::shared_ptr<signal::AllLoaded> mAllLoaded;
    std::shared_ptr<model::MenuImages> mImages;
};

// Takes a supported culture as the menu's; any other code changes nothing.
class CultureChangeCommand : public lobbyCore::command::LobbyCommand {
  public:
    explicit CultureChangeCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "CultureChangeCommand"),
          mCulture(*in.getInstance<std::string>()),
          mModel(in.getInstance<model::GameCategoriesMenuModel>()) {}

  protected:
    void run() override;

  private:
    std::string mCulture;
    std::shared_ptr<model::GameCategoriesMenuModel> mModel;
};

}  // namespace kx7::zorvek::mobileMenuCore::command
