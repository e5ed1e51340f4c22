/*
 * Asks the products service to fetch the products from the server each time the command runs. The
 * command itself passes on no level and handles no reply, so it keeps no state besides the
 * service.
 */
#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"

namespace kx7::zorvek::lobbyCore::command {

// The player's level was set: the catalogue follows the server's offers.
class UpdateCreditsMenuViewProductsCommand : public LobbyCommand {
  public:
    explicit UpdateCreditsMenuViewProductsCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "UpdateCreditsMenuViewProductsCommand"),
          mProducts(in.getInstance<service::IGetProductsService>()) {}

  protected:
    void run() override { mProducts->getProductsFromServer(); }

  private:
    std::shared_ptr<service::IGetProductsService> mProducts;
};

}  // namespace kx7::zorvek::lobbyCore::command
