#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "kx7/zorvek/lobbyCore/service/LobbyActionService.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/PurchaseSignals.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::lobbyCore::service {

// The server's credit-pack catalogue ("GetProducts"). A reply with at least one of the store's
// packs is announced as the new catalogue; one with none leaves the catalogue as it is.
class GetProductsService final : public IGetProductsService, public LobbyActionService {
  public:
    static constexpr const char* ACTION_TYPE = "GetProducts";
    static constexpr const char* PATH = "/ExecuteXML";

    explicit GetProductsService(platform::inject::Injector& in);

    void initialize() override {}
    void getProductsFromServer() override;

    // The catalogue object a good reply gives: {"products": [...]} in the reply's order.
    static nlohmann::json catalogueOf(const pugi::xml_node& reply);

  private:
    void handle(const pugi::xml_document& reply) override;

    std::shared_ptr<signal::UpdateCreditMenuItems> mItems;
};

}  // namespace kx7::zorvek::lobbyCore::service
