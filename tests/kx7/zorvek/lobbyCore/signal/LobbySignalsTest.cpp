/*
 * Pins the names and payload types under which signals can be created from the class registry,
 * then checks that dispatched values reach listeners and commands. Three tables pair a signal
 * class with its qualified name and value types. A fixture runs the registration functions, and
 * each table's test creates the signals by name and compares the set of registered names with the
 * table, so an entry lacking on either side fails. The later tests leave the registry aside and
 * dispatch signals directly or through a command map. A signal added, renamed or retyped in a
 * covered package needs its row changed too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/wheelOfFortune/Signal/WheelSignals.hpp"
#include "kx7/zorvek/ProfileView/signal/ProfileSignals.hpp"
#include "kx7/zorvek/creditMenuService/signal/StoreSignals.hpp"
#include "kx7/zorvek/facebookService/mobile/signal/FacebookSignals.hpp"
#include "kx7/zorvek/lobbyCore/service/signal/ServiceSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/loginService/signal/LoginServiceSignals.hpp"
#include "kx7/zorvek/mobileLobby/signal/MobileSignals.hpp"
#include "platform/core/ClassRegistry.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Command.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/SignalCommandMap.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignalRegistry.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/SoundTriggerSignalRegistry.hpp"
#include "vuvizodizav/slots/intern/signal/animation/AnimationSignals.hpp"
#include "vuvizodizav/slots/intern/signal/connection/ConnectionSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"

namespace {

namespace sig = kx7::zorvek::lobbyCore::signal;
namespace svo = kx7::zorvek::lobbyCore::signal::vo;
namespace mvo = kx7::zorvek::lobbyCore::model::vo;
namespace servo = kx7::zorvek::lobbyCore::service::vo;
namespace game = vuvizodizav::slots::intern::signal;
using platform::core::ClassRegistry;
using Types = std::vector<std::type_index>;

// The type lists shared by the tables below. An empty list stands for a signal that carries
// nothing, which is itself checked: a signal declaring a value would not match it.
const Types kNone{};
const Types kText{typeid(std::string)};
const Types kFlag{typeid(bool)};
// Kept apart from kNumber because a type_index matches the exact type. A row for a signal that
// declares a double fails with kInt, even though the values would convert.
const Types kInt{typeid(std::int32_t)};
const Types kNumber{typeid(double)};
const Types kJson{typeid(nlohmann::json)};
const Types kDictionary{typeid(std::map<std::string, std::string>)};
// Here the container is the declared type, shared pointers included. This differs from a single
// value object, which is declared by its bare class.
const Types kFiles{typeid(std::vector<std::shared_ptr<mvo::FilesVO>>)};
// Declared by class although listeners receive a shared pointer to it, the same convention as of()
// applies to value objects.
const Types kAtlas{typeid(platform::display::TextureAtlas)};
// A value object travels as a shared pointer and is declared as (and injected by) its class.
template <class VO>
Types of() {
    // For example, of<svo::PromoCodeVO>() gives a list with the one entry
    // typeid(svo::PromoCodeVO), not the type of the shared pointer. Needs the complete class,
    // since typeid does not accept an incomplete one.
    return {typeid(VO)};
}

// One line of a table. The signal's C++ class isn't stored as data but is fixed inside check,
// which allows rows for different classes to sit in one vector.
struct Row {
    // Package and class in the registry's spelling, with dots between packages and a double colon
    // before the class. It is the lookup key as well as what the created instance must report of
    // itself.
    std::string name;
    // Compared in order and in full, so a signal with an extra value fails just like one with the
    // wrong type.
    Types expected;
    // Creates the class from the registry by name and reports what the instance says.
    std::function<void(const Row&)> check;
};

// Ties the class S, known to the compiler, to a name that exists only as text. A row whose name
// and class don't belong together compiles, and is caught when it is checked.
template <class S>
Row row(const char* name, Types expected) {
    // The lambda captures nothing and is given its row when called, hence the calls of the form
    // r.check(r). Capturing the row here would mean keeping a second copy of the name and the
    // types.
    return Row{name, std::move(expected), [](const Row& r) {
                   // The three tables share this code, so a failure would point to the same line
                   // for every signal. The trace adds the name of the row at hand.
                   SCOPED_TRACE(r.name);
                   EXPECT_TRUE(ClassRegistry::isSignal(r.name));
                   const auto created = ClassRegistry::createAs<S>(r.name);
                   // The rest needs an instance, so this one is fatal. It leaves only the lambda,
                   // though: the loop in the test carries on, and one run shows every row that
                   // fails. A null also results when the name is registered for a class other than
                   // S.
                   ASSERT_NE(created, nullptr) << "not registered as its own class";
                   EXPECT_EQ(created->qualifiedName(), r.name);
                   // Copied into a vector on the next line, so the comparison does not depend on
                   // which container valueTypes() uses.
                   const auto declared = created->valueTypes();
                   EXPECT_EQ(Types(declared.begin(), declared.end()), r.expected);
               }};
}

// The complete list for the lobby's signal package and the packages below it, such as signal.vo.
// It has to be complete because the test compares it with the registry in both directions.
// Spellings such as CollecCreditsForNewPlayerLevel, VisualContextIntialized and PayInSucceded are
// the registered names; correcting one here alone makes the lookup fail.
const std::vector<Row>& lobbyRows() {
    // Built on the first call and kept for the whole run, so the reference returned stays valid.
    // The count of values matters in each row: a signal listed with kNone must declare none at
    // all, even if it is a close relative of one that carries a flag.
    static const std::vector<Row> rows = {
        row<sig::ConfigLoadedFromService>("me.kx7.zorvek.lobbyCore.signal::ConfigLoadedFromService",
                                          kJson),
        row<sig::LoadFileAssets>("me.kx7.zorvek.lobbyCore.signal::LoadFileAssets", kFiles),
        row<sig::InitializeGame>("me.kx7.zorvek.lobbyCore.signal::InitializeGame", kNone),
        row<sig::LoadAssets>("me.kx7.zorvek.lobbyCore.signal::LoadAssets", kNone),
        row<sig::DownloadingAssetsProgressSignal>(
            "me.kx7.zorvek.lobbyCore.signal::DownloadingAssetsProgressSignal", kInt),
        row<sig::DownloadingAssetsStatus>("me.kx7.zorvek.lobbyCore.signal::DownloadingAssetsStatus",
                                          kText),
        row<sig::OnGameAssetsStartDownloadAddTimeOutListenerSignal>(
            "me.kx7.zorvek.lobbyCore.signal::OnGameAssetsStartDownloadAddTimeOutListenerSignal",
            kNone),
        row<sig::AssetsLoaded>("me.kx7.zorvek.lobbyCore.signal::AssetsLoaded", kNone),
        row<sig::SaveDownloadedFiles>("me.kx7.zorvek.lobbyCore.signal::SaveDownloadedFiles", kNone),
        row<sig::TextureAtlasCreated>("me.kx7.zorvek.lobbyCore.signal::TextureAtlasCreated",
                                      kAtlas),
        row<sig::LoadAssetsFromNetwork>("me.kx7.zorvek.lobbyCore.signal::LoadAssetsFromNetwork",
                                        of<servo::NetworkInformationVO>()),
        row<sig::AssetsLoadedFromNetwork>("me.kx7.zorvek.lobbyCore.signal::AssetsLoadedFromNetwork",
                                          kText),
        row<sig::MainContentContainerInitialized>(
            "me.kx7.zorvek.lobbyCore.signal::MainContentContainerInitialized", kNone),
        row<sig::CheckVisualContextIntialized>(
            "me.kx7.zorvek.lobbyCore.signal::CheckVisualContextIntialized",
            of<svo::VisualContextVO>()),
        row<sig::VisualContextIntialized>("me.kx7.zorvek.lobbyCore.signal::VisualContextIntialized",
                                          kNone),
        row<sig::SetLobbyGameList>("me.kx7.zorvek.lobbyCore.signal::SetLobbyGameList", kJson),
        row<sig::SWFLoaded>("me.kx7.zorvek.lobbyCore.signal::SWFLoaded", kNone),
        row<sig::ConfigureLobbyUI>("me.kx7.zorvek.lobbyCore.signal::ConfigureLobbyUI", kNone),
        row<sig::InitializeQuilloServices>(
            "me.kx7.zorvek.lobbyCore.signal::InitializeQuilloServices", kNone),
        row<sig::InitiateLogin>("me.kx7.zorvek.lobbyCore.signal::InitiateLogin", kNone),
        row<sig::LoginAction>("me.kx7.zorvek.lobbyCore.signal::LoginAction",
                              of<kx7::zorvek::loginService::vo::LoggedInVO>()),
        row<sig::LoginActionComplete>("me.kx7.zorvek.lobbyCore.signal::LoginActionComplete",
                                      of<kx7::zorvek::loginService::vo::LoggedInVO>()),
        row<sig::LogOut>("me.kx7.zorvek.lobbyCore.signal::LogOut", kNone),
        row<sig::vo::UserRegistration>("me.kx7.zorvek.lobbyCore.signal.vo::UserRegistration",
                                       of<kx7::zorvek::lobbyCore::view::vo::RegistrationVO>()),
        row<sig::RegisterFacebookAccount>("me.kx7.zorvek.lobbyCore.signal::RegisterFacebookAccount",
                                          kNone),
        row<sig::FacebookLoginRequested>("me.kx7.zorvek.lobbyCore.signal::FacebookLoginRequested",
                                         kFlag),
        row<sig::FacebookLoginChecked>("me.kx7.zorvek.lobbyCore.signal::FacebookLoginChecked",
                                       kFlag),
        row<sig::UserEmailLoginChecked>("me.kx7.zorvek.lobbyCore.signal::UserEmailLoginChecked",
                                        kFlag),
        row<sig::vo::CloseRegistrationWindowOnFlySignal>(
            "me.kx7.zorvek.lobbyCore.signal.vo::CloseRegistrationWindowOnFlySignal", kNone),
        row<sig::AdjustLastLoginUserTime>("me.kx7.zorvek.lobbyCore.signal::AdjustLastLoginUserTime",
                                          of<svo::LastLoginVO>()),
        row<sig::ExecuteKeepAliveServiceEvents>(
            "me.kx7.zorvek.lobbyCore.signal::ExecuteKeepAliveServiceEvents", kNone),
        row<sig::UpdateRequestBuffer>("me.kx7.zorvek.lobbyCore.signal::UpdateRequestBuffer",
                                      of<svo::BufferRequestInfoVO>()),
        row<sig::UpdateKeepAliveStatus>("me.kx7.zorvek.lobbyCore.signal::UpdateKeepAliveStatus",
                                        kFlag),
        row<sig::KeepAliveResponseNotReceived>(
            "me.kx7.zorvek.lobbyCore.signal::KeepAliveResponseNotReceived", kFlag),
        row<sig::KeepAliveAutoRequestReceived>(
            "me.kx7.zorvek.lobbyCore.signal::KeepAliveAutoRequestReceived", kNone),
        row<sig::UpdatedCredits>("me.kx7.zorvek.lobbyCore.signal::UpdatedCredits", kNone),
        row<sig::TweenWinningsSignal>("me.kx7.zorvek.lobbyCore.signal::TweenWinningsSignal",
                                      kNumber),
        row<sig::UserGamesInfoUpdated>("me.kx7.zorvek.lobbyCore.signal::UserGamesInfoUpdated",
                                       kNone),
        row<sig::UpdateGameLevelBar>("me.kx7.zorvek.lobbyCore.signal::UpdateGameLevelBar",
                                     of<kx7::zorvek::lobbyCore::view::vo::GameLevelBarInfoVO>()),
        row<sig::UpdateCreditMenuViewProducts>(
            "me.kx7.zorvek.lobbyCore.signal::UpdateCreditMenuViewProducts", kNone),
        row<sig::CollectCreditsForNewLevel>(
            "me.kx7.zorvek.lobbyCore.signal::CollectCreditsForNewLevel", kFlag),
        row<sig::CollecCreditsForNewPlayerLevel>(
            "me.kx7.zorvek.lobbyCore.signal::CollecCreditsForNewPlayerLevel", kFlag),
        row<sig::NewLevelCreditsCollected>(
            "me.kx7.zorvek.lobbyCore.signal::NewLevelCreditsCollected",
            of<svo::GameLevelCollectedVO>()),
        row<sig::NewPlayerLevelCreditsCollected>(
            "me.kx7.zorvek.lobbyCore.signal::NewPlayerLevelCreditsCollected",
            of<svo::PlayerLevelCollectedVO>()),
        row<sig::UpdateProgressBarWhenNewLevel>(
            "me.kx7.zorvek.lobbyCore.signal::UpdateProgressBarWhenNewLevel", kNone),
        row<sig::UpdateProgressBarWhenNewPlayerLevel>(
            "me.kx7.zorvek.lobbyCore.signal::UpdateProgressBarWhenNewPlayerLevel", kNone),
        row<sig::vo::SaveUserPreferences>("me.kx7.zorvek.lobbyCore.signal.vo::SaveUserPreferences",
                                          kText),
        row<sig::UserModelFacebookCreditsUpdate>(
            "me.kx7.zorvek.lobbyCore.signal::UserModelFacebookCreditsUpdate", kNone),
        row<sig::CreditModelCreditsUpdate>(
            "me.kx7.zorvek.lobbyCore.signal::CreditModelCreditsUpdate", kNone),
        row<sig::CollectFreeCredits>("me.kx7.zorvek.lobbyCore.signal::CollectFreeCredits", kNone),
        row<sig::FreeCreditsCollected>("me.kx7.zorvek.lobbyCore.signal::FreeCreditsCollected",
                                       of<svo::FreeCreditsCollectedVO>()),
        row<sig::CloseButtonsFreeCreditsCollected>(
            "me.kx7.zorvek.lobbyCore.signal::CloseButtonsFreeCreditsCollected", kFlag),
        row<sig::CheckNewFreeCredits>("me.kx7.zorvek.lobbyCore.signal::CheckNewFreeCredits", kNone),
        row<sig::CheckRemainingTimeForFreeCredits>(
            "me.kx7.zorvek.lobbyCore.signal::CheckRemainingTimeForFreeCredits",
            of<svo::FreeCreditsRemainingTimeVO>()),
        row<sig::UpdateFreeCreditsModel>("me.kx7.zorvek.lobbyCore.signal::UpdateFreeCreditsModel",
                                         kNone),
        row<sig::FreeCreditsModelUpdated>("me.kx7.zorvek.lobbyCore.signal::FreeCreditsModelUpdated",
                                          kDictionary),
        row<sig::FreeCreditsReady>("me.kx7.zorvek.lobbyCore.signal::FreeCreditsReady",
                                   of<kx7::zorvek::lobbyCore::view::vo::FreeCreditsReadyVO>()),
        row<sig::FreeCreditsButtonWidthUpdated>(
            "me.kx7.zorvek.lobbyCore.signal::FreeCreditsButtonWidthUpdated", kText),
        row<sig::UpdateWheelOfFortuneTimer>(
            "me.kx7.zorvek.lobbyCore.signal::UpdateWheelOfFortuneTimer",
            of<svo::WheelOfFortuneVO>()),
        row<sig::WheelOfFortuneCreditsUpdated>(
            "me.kx7.zorvek.lobbyCore.signal::WheelOfFortuneCreditsUpdated", kNone),
        row<sig::RouletteActionTriggered>("me.kx7.zorvek.lobbyCore.signal::RouletteActionTriggered",
                                          of<mvo::RouletteActionVO>()),
        row<sig::ActivateWheelOfFortuneScreenSignal>(
            "me.kx7.zorvek.lobbyCore.signal::ActivateWheelOfFortuneScreenSignal", kNone),
        row<sig::UpdateFacebookFriendsTimer>(
            "me.kx7.zorvek.lobbyCore.signal::UpdateFacebookFriendsTimer", kNone),
        row<sig::FacebookFriendsStatisticsUpdated>(
            "me.kx7.zorvek.lobbyCore.signal::FacebookFriendsStatisticsUpdated", kNone),
        row<sig::UpdateCreditsFromFacebookFriends>(
            "me.kx7.zorvek.lobbyCore.signal::UpdateCreditsFromFacebookFriends", kNone),
        row<sig::ShowFacebookNotification>(
            "me.kx7.zorvek.lobbyCore.signal::ShowFacebookNotification", kNone),
        row<sig::UpdateCreditMenuItems>("me.kx7.zorvek.lobbyCore.signal::UpdateCreditMenuItems",
                                        kJson),
        row<sig::InitInAppPurchases>("me.kx7.zorvek.lobbyCore.signal::InitInAppPurchases", kNone),
        row<sig::ClickedToPurchase>("me.kx7.zorvek.lobbyCore.signal::ClickedToPurchase",
                                    of<servo::IAPProductVO>()),
        row<sig::PayInSucceded>("me.kx7.zorvek.lobbyCore.signal::PayInSucceded",
                                of<servo::CreditPurchaseVO>()),
        row<sig::PurchaseRefunded>("me.kx7.zorvek.lobbyCore.signal::PurchaseRefunded", kJson),
        row<sig::ValidatePromoCode>("me.kx7.zorvek.lobbyCore.signal::ValidatePromoCode",
                                    of<svo::PromoCodeVO>()),
        row<sig::PromoCodeCheckReceived>(
            "me.kx7.zorvek.lobbyCore.signal::PromoCodeCheckReceived",
            of<kx7::zorvek::facebookService::mobile::vo::PromoCodeValidationVO>()),
        row<sig::PromotionCodeResponseReceived>(
            "me.kx7.zorvek.lobbyCore.signal::PromotionCodeResponseReceived",
            of<servo::ActivationPromoCodeVO>()),
        row<sig::PromoCodeLobbyNotificationReadySignal>(
            "me.kx7.zorvek.lobbyCore.signal::PromoCodeLobbyNotificationReadySignal",
            of<vuvizodizav::vo::PromoCodeNotificationVO>()),
        row<sig::TestForInboxNotification>(
            "me.kx7.zorvek.lobbyCore.signal::TestForInboxNotification", kNone),
        row<sig::ProcessNotificationList>("me.kx7.zorvek.lobbyCore.signal::ProcessNotificationList",
                                          kNone),
        row<sig::NotificationInformationReceived>(
            "me.kx7.zorvek.lobbyCore.signal::NotificationInformationReceived",
            of<svo::NotificationSetupVO>()),
        row<sig::TestForInterruptionOfLoadedInboxNotificationSignal>(
            "me.kx7.zorvek.lobbyCore.signal::TestForInterruptionOfLoadedInboxNotificationSignal",
            of<svo::NotificationSetupVO>()),
        row<sig::ShowInboxNotificationAllTestsPassedSignal>(
            "me.kx7.zorvek.lobbyCore.signal::ShowInboxNotificationAllTestsPassedSignal",
            of<svo::NotificationSetupVO>()),
        row<sig::InboxNotificationButtonTrigger>(
            "me.kx7.zorvek.lobbyCore.signal::InboxNotificationButtonTrigger", kText),
        row<sig::CloseInboxNotificationWindowsWithoutTestForNewNotificationSignal>(
            "me.kx7.zorvek.lobbyCore.signal::"
            "CloseInboxNotificationWindowsWithoutTestForNewNotificationSignal",
            kNone),
        row<sig::AfterCloseNotificationTestNextOneSignal>(
            "me.kx7.zorvek.lobbyCore.signal::AfterCloseNotificationTestNextOneSignal", kNone),
        row<sig::AnimateLobbyToNewGamePageSignal>(
            "me.kx7.zorvek.lobbyCore.signal::AnimateLobbyToNewGamePageSignal", kText),
        row<sig::MoveToLobbyPageOfChosenGameSignal>(
            "me.kx7.zorvek.lobbyCore.signal::MoveToLobbyPageOfChosenGameSignal",
            of<kx7::zorvek::lobbyCore::view::GameIcon>()),
        row<sig::OpenNewGameFromInboxNotificationOnLobbyTweenCompleteSignal>(
            "me.kx7.zorvek.lobbyCore.signal::"
            "OpenNewGameFromInboxNotificationOnLobbyTweenCompleteSignal",
            kText),
        row<sig::ConfigureMenu>("me.kx7.zorvek.lobbyCore.signal::ConfigureMenu", kNone),
        row<sig::MenuButtonClicked>("me.kx7.zorvek.lobbyCore.signal::MenuButtonClicked",
                                    of<svo::MenuButtonClickedVO>()),
        row<sig::MenuCategorySelected>("me.kx7.zorvek.lobbyCore.signal::MenuCategorySelected",
                                       of<kx7::zorvek::mobileMenu::MenuCategoryVO>()),
        row<sig::SetTextByCategory>("me.kx7.zorvek.lobbyCore.signal::SetTextByCategory",
                                    of<kx7::zorvek::mobileMenu::MenuCategoryVO>()),
        row<sig::EnableMenuCategory>("me.kx7.zorvek.lobbyCore.signal::EnableMenuCategory", kText),
        row<sig::DisableMenuCategory>("me.kx7.zorvek.lobbyCore.signal::DisableMenuCategory", kText),
        row<sig::ScreenChangeComplete>("me.kx7.zorvek.lobbyCore.signal::ScreenChangeComplete",
                                       kText),
        row<sig::AppSettingsChanged>("me.kx7.zorvek.lobbyCore.signal::AppSettingsChanged",
                                     of<mvo::AppSettingsVO>()),
        row<sig::GameSettingsChanged>("me.kx7.zorvek.lobbyCore.signal::GameSettingsChanged",
                                      of<mvo::GameSettingsVO>()),
        row<sig::SaveNickNameSignal>("me.kx7.zorvek.lobbyCore.signal::SaveNickNameSignal", kNone),
        row<sig::ActivateTouchAfterSwipeSignal>(
            "me.kx7.zorvek.lobbyCore.signal::ActivateTouchAfterSwipeSignal", kFlag),
        row<sig::UpdateScrollIndex>("me.kx7.zorvek.lobbyCore.signal::UpdateScrollIndex", kNumber),
        row<sig::UpdateGameIconText>("me.kx7.zorvek.lobbyCore.signal::UpdateGameIconText", kText),
        row<sig::UpdateGameIconDownloadText>(
            "me.kx7.zorvek.lobbyCore.signal::UpdateGameIconDownloadText", kText),
        row<sig::AnimateIconsAfterExitApp>(
            "me.kx7.zorvek.lobbyCore.signal::AnimateIconsAfterExitApp", kNone),
        row<sig::CheckGameAssets>("me.kx7.zorvek.lobbyCore.signal::CheckGameAssets", kText),
        row<sig::UpdateDownloadProgressSignal>(
            "me.kx7.zorvek.lobbyCore.signal::UpdateDownloadProgressSignal", kNumber),
        row<sig::OnGameAssetsChecked>("me.kx7.zorvek.lobbyCore.signal::OnGameAssetsChecked",
                                      of<svo::GameAssetsCheckedVO>()),
        row<sig::StartGameAnimationSignal>(
            "me.kx7.zorvek.lobbyCore.signal::StartGameAnimationSignal", kFlag),
        row<sig::LoadingScreenStarted>("me.kx7.zorvek.lobbyCore.signal::LoadingScreenStarted",
                                       kFlag),
        row<sig::SetLoadingText>("me.kx7.zorvek.lobbyCore.signal::SetLoadingText",
                                 of<mvo::LoadingScreenTextVO>()),
        row<sig::GameChosen>("me.kx7.zorvek.lobbyCore.signal::GameChosen", kText),
        row<sig::LoadingScreenEnded>("me.kx7.zorvek.lobbyCore.signal::LoadingScreenEnded", kNone),
        row<sig::ShowNoConnectionIcon>("me.kx7.zorvek.lobbyCore.signal::ShowNoConnectionIcon",
                                       kNone),
        row<sig::GameExited>("me.kx7.zorvek.lobbyCore.signal::GameExited", kNone),
        row<sig::CheckStartBrokenGame>("me.kx7.zorvek.lobbyCore.signal::CheckStartBrokenGame",
                                       kNone),
        row<sig::StartBrokenGame>("me.kx7.zorvek.lobbyCore.signal::StartBrokenGame",
                                  of<svo::BrokenGameVO>()),
        row<sig::CheckNetwork>("me.kx7.zorvek.lobbyCore.signal::CheckNetwork", kNone),
        row<sig::NetworkStatus>("me.kx7.zorvek.lobbyCore.signal::NetworkStatus",
                                of<sig::NetworkStatusVO>()),
        row<sig::UpdateIconsState>("me.kx7.zorvek.lobbyCore.signal::UpdateIconsState", kFlag),
        row<sig::RestartServiceMessagesAfterNetworkLost>(
            "me.kx7.zorvek.lobbyCore.signal::RestartServiceMessagesAfterNetworkLost", kNone),
        row<sig::ServiceRetryAttempt>("me.kx7.zorvek.lobbyCore.signal::ServiceRetryAttempt", kText),
        row<sig::ServiceRetryFail>("me.kx7.zorvek.lobbyCore.signal::ServiceRetryFail", kText),
        row<sig::ServiceErrorCodeSignal>("me.kx7.zorvek.lobbyCore.signal::ServiceErrorCodeSignal",
                                         of<svo::HandleErrorCodeVO>()),
        row<sig::AddMenuSignal>("me.kx7.zorvek.lobbyCore.signal::AddMenuSignal", kNone),
        row<sig::GamesInitialized>("me.kx7.zorvek.lobbyCore.signal::GamesInitialized", kNone),
        row<sig::UpdateCreditMenuViewConnection>(
            "me.kx7.zorvek.lobbyCore.signal::UpdateCreditMenuViewConnection", kFlag),
        row<sig::ItemSelected>("me.kx7.zorvek.lobbyCore.signal::ItemSelected", kText),
        row<sig::StartupAnimationComplete>(
            "me.kx7.zorvek.lobbyCore.signal::StartupAnimationComplete", kNone),
        row<sig::GameCreated>("me.kx7.zorvek.lobbyCore.signal::GameCreated", kNone),
        row<sig::ShowFacebookProfile>("me.kx7.zorvek.lobbyCore.signal::ShowFacebookProfile", kNone),
        row<sig::UpdateFacebookFriends>("me.kx7.zorvek.lobbyCore.signal::UpdateFacebookFriends",
                                        kNone),
    };
    return rows;
}

// The signals that pass between the lobby and a running game. Their names spread over the base
// package and its connection, credits, animation, menu and spin packages, and the test collects
// all of these with one prefix.
const std::vector<Row>& bridgeRows() {
    // Signals that look alike may differ in payload: PurchaseProcessInGameFinished carries a
    // number, while PurchaseServiceProcessInGameFinished carries a flag. The settings and progress
    // bar objects named here are the game's own classes, so the lobby class of the same name would
    // not match.
    static const std::vector<Row> rows = {
        row<game::ShowNotificationInsideTheGame>(
            "com.vuvizodizav.slots.intern.signal::ShowNotificationInsideTheGame", kText),
        row<game::NotificationInsideTheGameInfo>(
            "com.vuvizodizav.slots.intern.signal::NotificationInsideTheGameInfo",
            of<game::vo::InGameNotificationMessageVO>()),
        row<game::MessageFailedInsideGame>(
            "com.vuvizodizav.slots.intern.signal::MessageFailedInsideGame", kText),
        row<game::PoorConnectivity>("com.vuvizodizav.slots.intern.signal::PoorConnectivity", kText),
        row<game::PromoCodeGameNotificationReadySignal>(
            "com.vuvizodizav.slots.intern.signal::PromoCodeGameNotificationReadySignal",
            of<vuvizodizav::vo::PromoCodeNotificationVO>()),
        row<game::MaxBetOfPlayingGameUpdated>(
            "com.vuvizodizav.slots.intern.signal::MaxBetOfPlayingGameUpdated", kNumber),
        row<game::PurchaseProcessInGameFinished>(
            "com.vuvizodizav.slots.intern.signal::PurchaseProcessInGameFinished", kNumber),
        row<game::PurchaseServiceProcessInGameFinished>(
            "com.vuvizodizav.slots.intern.signal::PurchaseServiceProcessInGameFinished", kFlag),
        row<game::UpdateProgressBarQuillo>(
            "com.vuvizodizav.slots.intern.signal::UpdateProgressBarQuillo",
            of<vuvizodizav::slots::intern::command::ProgressBarInfoVO>()),
        row<game::SaveBetOnChangeSignal>(
            "com.vuvizodizav.slots.intern.signal::SaveBetOnChangeSignal", kNone),
        row<game::CheckConnectionInsideGame>(
            "com.vuvizodizav.slots.intern.signal::CheckConnectionInsideGame", kNone),
        row<game::PurchaseProductInsideGame>(
            "com.vuvizodizav.slots.intern.signal::PurchaseProductInsideGame", kText),
        row<game::InitPurchaseServiceProductInsideGame>(
            "com.vuvizodizav.slots.intern.signal::InitPurchaseServiceProductInsideGame", kNone),
        row<game::connection::ConnectionStatusSignal>(
            "com.vuvizodizav.slots.intern.signal.connection::ConnectionStatusSignal", kFlag),
        row<game::credits::UpdateCreditMeterInsideGameForNewLevel>(
            "com.vuvizodizav.slots.intern.signal.credits::UpdateCreditMeterInsideGameForNewLevel",
            kInt),
        row<game::animation::UpdateGameUTokenAfterReLogin>(
            "com.vuvizodizav.slots.intern.signal.animation::UpdateGameUTokenAfterReLogin", kText),
        row<game::menu::LevelUpdated>("com.vuvizodizav.slots.intern.signal.menu::LevelUpdated",
                                      of<game::menu::PlayerLevelVO>()),
        row<game::menu::NewLevelNotificationReady>(
            "com.vuvizodizav.slots.intern.signal.menu::NewLevelNotificationReady",
            of<vuvizodizav::vo::NewLevelVO>()),
        row<game::menu::UpdateSettingsInsideGame>(
            "com.vuvizodizav.slots.intern.signal.menu::UpdateSettingsInsideGame",
            of<vuvizodizav::slots::intern::model::vo::GameSettingsVO>()),
        row<game::spin::ResetLoginAfterSpinFailure>(
            "com.vuvizodizav.slots.intern.signal.spin::ResetLoginAfterSpinFailure", kText),
    };
    return rows;
}

// The neighbouring packages' signals that the lobby's configurations map.
const std::vector<Row>& neighbourRows() {
    namespace svs = kx7::zorvek::lobbyCore::service::signal;
    namespace ms = kx7::zorvek::mobileLobby::signal;
    namespace fs = kx7::zorvek::facebookService::mobile::signal;
    namespace ps = kx7::zorvek::ProfileView::signal;
    namespace ws = kx7::wheelOfFortune::Signal;
    // These rows span seven packages, each of which the test lists by name. A row from an eighth
    // package would pass its own check and then fail the comparison of names until that package is
    // added to the loop there. UpdateMultiplierSignal spells out its type list because no other
    // row carries a vector of int.
    static const std::vector<Row> rows = {
        row<svs::LoggedInSignal>("me.kx7.zorvek.lobbyCore.service.signal::LoggedInSignal",
                                 of<kx7::zorvek::loginService::vo::LoggedInVO>()),
        row<svs::RegistrationResponse>(
            "me.kx7.zorvek.lobbyCore.service.signal::RegistrationResponse",
            of<servo::RegistrationResponseVO>()),
        row<svs::MessageReceivedWithId>(
            "me.kx7.zorvek.lobbyCore.service.signal::MessageReceivedWithId", kText),
        row<kx7::zorvek::loginService::signal::RegisterDevice>(
            "me.kx7.zorvek.loginService.signal::RegisterDevice", kNone),
        row<ms::LoginDeviceID>("me.kx7.zorvek.mobileLobby.signal::LoginDeviceID", kNone),
        row<ms::HandleRetryMessageErrorByActionTypeSignal>(
            "me.kx7.zorvek.mobileLobby.signal::HandleRetryMessageErrorByActionTypeSignal", kText),
        row<ms::InitNotificationsService>(
            "me.kx7.zorvek.mobileLobby.signal::InitNotificationsService", kNone),
        row<ms::MuteAllSounds>("me.kx7.zorvek.mobileLobby.signal::MuteAllSounds", kNone),
        row<ms::UnmuteAllSounds>("me.kx7.zorvek.mobileLobby.signal::UnmuteAllSounds", kNone),
        row<ms::PushDataNotificationRegistered>(
            "me.kx7.zorvek.mobileLobby.signal::PushDataNotificationRegistered", kText),
        row<ms::ReinstateNotifications>("me.kx7.zorvek.mobileLobby.signal::ReinstateNotifications",
                                        kNone),
        row<ms::CancelAllNotifications>("me.kx7.zorvek.mobileLobby.signal::CancelAllNotifications",
                                        kNone),
        row<kx7::zorvek::creditMenuService::signal::IOSinAppPurchaseSucceed>(
            "me.kx7.zorvek.creditMenuService.signal::IOSinAppPurchaseSucceed",
            of<servo::CreditPurchaseVO>()),
        row<fs::RegistrationStatusMessage>(
            "me.kx7.zorvek.facebookService.mobile.signal::RegistrationStatusMessage",
            of<kx7::zorvek::facebookService::mobile::vo::PromoCodeValidationVO>()),
        row<fs::UserDataRecieved>("me.kx7.zorvek.facebookService.mobile.signal::UserDataRecieved",
                                  of<kx7::zorvek::facebookService::mobile::vo::UserDataVO>()),
        row<ps::InviteFriendsRequested>("me.kx7.zorvek.ProfileView.signal::InviteFriendsRequested",
                                        kNone),
        row<ps::LogOutRequested>("me.kx7.zorvek.ProfileView.signal::LogOutRequested", kNone),
        row<ps::EditNickNameButtonClicked>(
            "me.kx7.zorvek.ProfileView.signal::EditNickNameButtonClicked", kNone),
        row<ws::GenerateMultipliersForBonusGameSignal>(
            "me.kx7.wheelOfFortune.Signal::GenerateMultipliersForBonusGameSignal", kNone),
        row<ws::UpdateMultiplierSignal>("me.kx7.wheelOfFortune.Signal::UpdateMultiplierSignal",
                                        Types{typeid(std::vector<int>)}),
        row<ws::UpdateTotalWinTextSignal>("me.kx7.wheelOfFortune.Signal::UpdateTotalWinTextSignal",
                                          kInt),
        row<ws::UpdateCoinWinningPrizeText>(
            "me.kx7.wheelOfFortune.Signal::UpdateCoinWinningPrizeText", kInt),
        row<ws::DisableCoinTouchSignal>("me.kx7.wheelOfFortune.Signal::DisableCoinTouchSignal",
                                        kNone),
        row<ws::HideMultiplierBonusGameSignal>(
            "me.kx7.wheelOfFortune.Signal::HideMultiplierBonusGameSignal", kNone),
        row<ws::StartWOFAnimationAfterMultiplierBonusGameInit>(
            "me.kx7.wheelOfFortune.Signal::StartWOFAnimationAfterMultiplierBonusGameInit", kNone),
    };
    return rows;
}

// Gathers names by the way they begin. With the bare prefix "me.kx7.zorvek.lobbyCore.signal" the
// result includes "me.kx7.zorvek.lobbyCore.signal.vo::UserRegistration"; with "::" appended it is
// limited to that one package. The caller decides which by what it passes.
std::set<std::string> registeredUnder(const std::string& prefix) {
    std::set<std::string> names;
    for (const auto& name : ClassRegistry::names()) {
        // rfind with position 0 can match at the very start and nowhere else, so this is a test
        // for "begins with" that doesn't search the rest of the name.
        if (name.rfind(prefix, 0) == 0) {
            names.insert(name);
        }
    }
    // A set gives a sorted result without repeats, so it can be compared with namesOf() whatever
    // order the registry lists its classes in.
    return names;
}

// Returns the same kind of set as registeredUnder(), ready for a direct comparison. A name entered
// twice in a table collapses into one here and is not reported.
std::set<std::string> namesOf(const std::vector<Row>& rows) {
    std::set<std::string> names;
    for (const auto& r : rows) {
        names.insert(r.name);
    }
    return names;
}

// Registers the signals before each test. The registry is reached through static calls, so its
// contents outlive a test, and registration is repeated for each test on top of what the earlier
// ones left there.
class SignalRegistration : public ::testing::Test {
  protected:
    void SetUp() override {
        // Twice on purpose: the registration functions must be safe to call again.
        for (int i = 0; i < 2; ++i) {
            // These two calls are the only registration made here. The neighbour test makes none
            // of its own and counts on its packages being in the registry once SetUp is done.
            sig::registerLobbySignals();
            game::registerBridgeSignals();
        }
    }
};

// Checks in two directions. Going through the rows finds signals that are missing or declared
// differently; comparing the sets afterwards finds signals that were registered without getting a
// row.
TEST_F(SignalRegistration, EveryLobbySignalIsRegisteredWithItsPayload) {
    for (const auto& r : lobbyRows()) {
        r.check(r);
    }
    // Nothing registered under the lobby's packages that the table does not know.
    EXPECT_EQ(registeredUnder("me.kx7.zorvek.lobbyCore.signal"), namesOf(lobbyRows()));
}

// The same two checks as for the lobby, except that some names under this prefix belong to the
// game and have to be taken out before the sets are compared.
TEST_F(SignalRegistration, EveryBridgeSignalIsRegisteredWithItsPayload) {
    for (const auto& r : bridgeRows()) {
        r.check(r);
    }
    // The game's own signals that sound configurations bind are registered by the game.
    std::set<std::string> registered = registeredUnder("com.vuvizodizav.slots.intern.signal");
    // Erasing a name that isn't in the set does nothing, so it doesn't matter whether the game's
    // signals have been registered at this point. A signal must not be in both lists, however: it
    // would be erased here and then be missed in the comparison.
    for (const auto& name : vuvizodizav::slots::intern::signal::soundTriggerSignalNames())
        registered.erase(name);
    EXPECT_EQ(registered, namesOf(bridgeRows()));
}

// Covers the packages around the lobby. Their names are collected one package at a time, because a
// shorter common prefix would also bring in the lobby's own signals.
TEST_F(SignalRegistration, NeighbourSignalsAreRegisteredUnderTheirOwnPackages) {
    for (const auto& r : neighbourRows()) {
        r.check(r);
    }
    std::set<std::string> registered;
    // The list must name each package that neighbourRows() uses, in the registry's spelling:
    // wheelOfFortune.Signal has a capital S while the others end in a small one.
    for (const char* package :
         {"me.kx7.zorvek.lobbyCore.service.signal", "me.kx7.zorvek.loginService.signal",
          "me.kx7.zorvek.mobileLobby.signal", "me.kx7.zorvek.creditMenuService.signal",
          "me.kx7.zorvek.facebookService.mobile.signal", "me.kx7.zorvek.ProfileView.signal",
          "me.kx7.wheelOfFortune.Signal"}) {
        // merge() moves the entries over from the temporary set. The added "::" limits each step
        // to the package itself, so a class in a package below it is not counted here.
        registered.merge(registeredUnder(std::string(package) + "::"));
    }
    // Printed as two sets on failure, so the name that is missing or left over can be read from
    // the message.
    EXPECT_EQ(registered, namesOf(neighbourRows()));
}

// The signals dispatched with a text they do not otherwise name hand it on unchanged.
TEST(LobbySignalDelivery, TextOfRetryFailAndScreenChangeReachesListeners) {
    // Created directly, without injector or registry, because only the delivery from dispatch() to
    // a listener is of interest.
    sig::ServiceRetryFail retryFail;
    // Shared by both listeners. One comparison at the end then covers the texts, the order, and
    // that each listener was called exactly once.
    std::vector<std::string> heard;
    retryFail.add([&](const std::string& id) { heard.push_back(id); });
    retryFail.dispatch("1A2B3C");

    sig::ScreenChangeComplete screenChange;
    screenChange.add([&](const std::string& screen) { heard.push_back(screen); });
    // The space and the capitals are part of the test: the text has to arrive as it was sent,
    // without being trimmed or changed in case.
    screenChange.dispatch("About Us");

    EXPECT_EQ(heard, (std::vector<std::string>{"1A2B3C", "About Us"}));
}

// Commands mapped to a lobby signal get its value object injected by the value object's class.
struct Seen {
    // One tag for each command run, in the order of running. The two countdown commands write
    // different tags, so a swapped order is visible.
    std::vector<std::string> order;
    // The pointers are kept, not copies of the values. That allows a check that both commands were
    // given the very object that was dispatched.
    std::vector<std::shared_ptr<svo::FreeCreditsRemainingTimeVO>> values;
    int atlasCommands = 0;
    // The atlas from the latest run. A later run overwrites it, so it has to be read together with
    // atlasCommands.
    std::shared_ptr<platform::display::TextureAtlas> atlas;
};

// Stands in for a command that reacts to the remaining time. A command object is made for the
// dispatch and is not at hand for the test afterwards, so it leaves its traces in the shared Seen.
class SetCountdownCommand : public platform::inject::Command {
  public:
    // Everything is fetched during construction. The test maps only Seen, so the value object can
    // be found here only because the command map offers the dispatched value to the injector under
    // its class. Asking for another class, such as a base of it, would not find that mapping.
    explicit SetCountdownCommand(platform::inject::Injector& in)
        : seen_(in.getInstance<Seen>()),
          value_(in.getInstance<svo::FreeCreditsRemainingTimeVO>()) {}
    // Writes the tag and the value as a pair, so the entries at one index in order and values
    // belong to the same run.
    void execute() override {
        seen_->order.push_back("countdown");
        seen_->values.push_back(value_);
    }

  private:
    std::shared_ptr<Seen> seen_;
    std::shared_ptr<svo::FreeCreditsRemainingTimeVO> value_;
};

// The second command for the same signal. It differs from SetCountdownCommand in its tag alone,
// and it asks the injector anew, which shows that the value is still available after the first
// command was created.
class ScheduleNotificationCommand : public platform::inject::Command {
  public:
    explicit ScheduleNotificationCommand(platform::inject::Injector& in)
        : seen_(in.getInstance<Seen>()),
          value_(in.getInstance<svo::FreeCreditsRemainingTimeVO>()) {}
    // Appends after the countdown's entries when the commands run in the order of their mapping.
    // Running first would put "notification" at index 0 and fail the test.
    void execute() override {
        seen_->order.push_back("notification");
        seen_->values.push_back(value_);
    }

  private:
    std::shared_ptr<Seen> seen_;
    std::shared_ptr<svo::FreeCreditsRemainingTimeVO> value_;
};

// Asks for a TextureAtlas by its class. This shows that the injection by class works for a display
// object just as it does for the value objects.
class AtlasCommand : public platform::inject::Command {
  public:
    explicit AtlasCommand(platform::inject::Injector& in)
        : seen_(in.getInstance<Seen>()),
          atlas_(in.getInstance<platform::display::TextureAtlas>()) {}
    void execute() override {
        // Counted on each run, because the same atlas is dispatched twice and the stored pointer
        // alone could not show that the second run took place.
        ++seen_->atlasCommands;
        seen_->atlas = atlas_;
    }

  private:
    std::shared_ptr<Seen> seen_;
    std::shared_ptr<platform::display::TextureAtlas> atlas_;
};

// A command map on an injector of its own, without a context around it. googletest creates the
// fixture anew for each test, so mappings and records from one test don't reach the next.
class LobbySignalCommands : public ::testing::Test {
  protected:
    // Must stay ahead of commands: members are initialized in the order they are declared, and the
    // command map is built from this pointer.
    std::shared_ptr<platform::inject::Injector> injector = platform::inject::Injector::create();
    platform::inject::SignalCommandMap commands{injector};
    // Kept by the test and mapped into the injector as well, which makes it the channel between
    // the commands and the expectations.
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();

    // Has to happen before the first dispatch, as the commands look up Seen in their constructors.
    // Mapped as a value, so they get this very object and not a new, empty one.
    void SetUp() override { injector->mapValue(seen); }
};

// Two commands on one signal must both run, in the order they were mapped, and both with the
// object that was dispatched.
TEST_F(LobbySignalCommands, BothFreeCreditTimeCommandsRunInOrderWithTheSameValue) {
    // map() is called a second time for the same signal on the next line. That adds a command and
    // must not replace this one, or only "notification" would be recorded.
    commands.map<sig::CheckRemainingTimeForFreeCredits>().toCommand<SetCountdownCommand>();
    commands.map<sig::CheckRemainingTimeForFreeCredits>().toCommand<ScheduleNotificationCommand>();
    auto value = std::make_shared<svo::FreeCreditsRemainingTimeVO>(3600, true);

    // The signal is fetched from the injector without the test having mapped it; mapping a command
    // to it has made it available. An instance created by hand would not be connected to the
    // commands.
    injector->getInstance<sig::CheckRemainingTimeForFreeCredits>()->dispatch(value);

    EXPECT_EQ(seen->order, (std::vector<std::string>{"countdown", "notification"}));
    // Fatal, because the next two lines read the elements by index.
    ASSERT_EQ(seen->values.size(), 2u);
    // Shared pointers are equal only if they point to the same object, so a copy with the same
    // 3600 and true would fail.
    EXPECT_EQ(seen->values[0], value);
    EXPECT_EQ(seen->values[1], value);
}

// Contrasts the two kinds of receiver on one signal. A mapped command stays in place over several
// dispatches, while a listener added with addOnce() is dropped after its first call.
TEST_F(LobbySignalCommands, AtlasCommandRunsOnEveryDispatchButOnceListenersOnlyOnTheFirst) {
    commands.map<sig::TextureAtlasCreated>().toCommand<AtlasCommand>();
    // Fetched once and used for both dispatches, so the listener added below and the mapped
    // command hang on the same instance.
    auto signal = injector->getInstance<sig::TextureAtlasCreated>();
    int onceCalls = 0;
    signal->addOnce([&](const std::shared_ptr<platform::display::TextureAtlas>&) { ++onceCalls; });
    // Declared before the atlas, and so destroyed after it, because the atlas's texture is created
    // with this painter.
    platform::gpu::RecordingPainter painter;
    // The size is of no importance here. The atlas only needs to be a real object whose pointer
    // can be recognised afterwards.
    auto atlas = std::make_shared<platform::display::TextureAtlas>(
        platform::display::Texture::fromPixels(painter, platform::gpu::Pixels(4, 4)));

    signal->dispatch(atlas);
    // The same object again, so the differing counts below come from the receivers and not from a
    // change of value: two command runs against one call of the listener.
    signal->dispatch(atlas);

    EXPECT_EQ(seen->atlasCommands, 2);
    // Identity again: the command was given the dispatched atlas itself. An atlas made by the
    // injector, or none at all, would not compare equal.
    EXPECT_EQ(seen->atlas, atlas);
    EXPECT_EQ(onceCalls, 1);
}

}  // namespace
