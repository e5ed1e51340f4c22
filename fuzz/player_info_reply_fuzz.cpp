// Any bytes handed to the player-info service, as a reply on the transport and as the login's
// player info: no crash, and the reply listener's counts stay consistent.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "LobbyFuzzContext.hpp"
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/BrokenGameModel.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/GameSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/GamesSourcesModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/XmlElement.hpp"
#include "kx7/zorvek/lobbyCore/service/GetPlayerInfoService.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/inject/Context.hpp"
#include "support/RecordingTransport.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore;

struct World {
    std::shared_ptr<platform::core::ManualClock> clock =
        std::make_shared<platform::core::ManualClock>(1'700'000'000'000);
    std::shared_ptr<support::RecordingTransport> transport =
        std::make_shared<support::RecordingTransport>();
    std::shared_ptr<platform::inject::Context> context;
    std::shared_ptr<service::GetPlayerInfoService> service;
    std::shared_ptr<signal::VisualContextIntialized> visuals;

    World() {
        lobbyfuzz::useQuietStorage("player_info_reply_fuzz");
        platform::core::Timebase::install(clock);

        context = platform::inject::Context::create();
        auto& in = context->injector();
        in.mapValue<vuvizodizav::net::IService>(transport);
        in.mapSingleton<model::UserModel>();
        in.mapSingleton<model::CreditsModel>();
        in.mapSingleton<model::PromotionsModel>();
        in.mapSingleton<model::BonusTimeModel>();
        in.mapSingleton<model::FreeCreditsModel>();
        in.mapSingleton<model::GameSettingsModel>();
        in.mapSingleton<model::AppSettingsModel>();
        in.mapSingleton<model::BrokenGameModel>();
        in.mapSingleton<model::GamesSourcesModel>();
        in.mapSingleton<model::LobbyScreenModel>();
        in.mapSingleton<signal::CreditModelCreditsUpdate>();
        in.mapSingleton<signal::LoadAssetsFromNetwork>();
        in.mapSingleton<signal::CheckRemainingTimeForFreeCredits>();
        in.mapSingleton<signal::UpdateFreeCreditsModel>();
        in.mapSingleton<signal::FreeCreditsModelUpdated>();
        in.mapSingleton<signal::FreeCreditsReady>();
        in.mapSingleton<signal::CheckNewFreeCredits>();
        in.mapSingleton<signal::MainContentContainerInitialized>();
        in.mapSingleton<signal::AdjustLastLoginUserTime>();
        in.mapSingleton<signal::TweenWinningsSignal>();
        in.mapSingleton<signal::ActivateWheelOfFortuneScreenSignal>();
        in.mapSingleton<signal::CheckStartBrokenGame>();
        in.mapSingleton<signal::ServiceErrorCodeSignal>();
        in.mapSingleton<signal::VisualContextIntialized>();
        in.mapSingleton<signal::SetTextByCategory>();
        in.mapSingleton<signal::EnableMenuCategory>();
        in.mapSingleton<signal::DisableMenuCategory>();
        in.mapSingleton<signal::LoginActionComplete>();
        in.mapSingleton<signal::TestForInboxNotification>();
        context->initialize();
        service = in.instantiate<service::GetPlayerInfoService>();
        visuals = in.getInstance<signal::VisualContextIntialized>();
    }
};

}  // namespace

// The seed of a 70000-deep nesting sets libFuzzer's guessed input length and slows every run to
// a few a second: fuzzing runs take inputs up to kMaxLength, while the corpus replay (-runs=)
// still reads every seed whole.
constexpr const char* kMaxLength = "-max_len=8192";

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        const std::string_view arg = (*argv)[i];
        if (arg.starts_with("-max_len=") || arg.starts_with("-runs=")) {
            return 0;
        }
    }
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.push_back(const_cast<char*>(kMaxLength));
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const std::string body(reinterpret_cast<const char*>(data), size);
    auto& service = *world.service;
    // The requests of one input are of no use to the next.
    world.transport->sent.clear();

    // The reply to a request, with a purchase held and after the wheel (both flags' paths).
    service.updateInfoAfterWheelOfFortune();
    service.updateCredits(std::make_shared<service::vo::CreditPurchaseVO>(10, "p", "r"));
    const unsigned before = service.sentRequests();
    world.transport->reply(body);
    lobbyfuzz::check(service.receivedRequests() <= before);

    // The same bytes as the login's player info.
    pugi::xml_document doc;
    if (doc.load_buffer(body.data(), body.size()) && doc.document_element()) {
        service.handleFirstCallFromLogin(
            std::make_shared<model::vo::XmlElement>(doc.document_element()));
    }
    world.visuals->dispatch();
    // Runs the first-call steps of this input.
    world.clock->advance(service::GetPlayerInfoService::FIRST_CALL_DELAY_MS);
    return 0;
}
