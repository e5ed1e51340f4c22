#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vuvizodizav::net::constants {

// Numeric ids of the server actions. Requests carry the resolved name as their actionType.
class ActionType {
  public:
    // Throws IllegalOperationError: use the constants.
    ActionType();

    static constexpr std::int32_t NonExist = 0;
    static constexpr std::int32_t Register = 100;
    static constexpr std::int32_t Login = 105;
    static constexpr std::int32_t LoadProfile = 110;
    static constexpr std::int32_t UpdateProfile = 120;
    static constexpr std::int32_t GetTable = 130;
    static constexpr std::int32_t GetPlayerInfo = 140;
    static constexpr std::int32_t ListOfGames = 200;
    static constexpr std::int32_t GetConfig = 300;
    static constexpr std::int32_t StartGame = 310;
    static constexpr std::int32_t StartPlayGame = 320;
    static constexpr std::int32_t GameResumed = 330;
    static constexpr std::int32_t PlayGame = 350;
    static constexpr std::int32_t PayPalDP = 400;
    static constexpr std::int32_t ExitGame = 900;
    static constexpr std::int32_t Logout = 950;
    static constexpr std::int32_t PreviewGame = 960;
    static constexpr std::int32_t PinRequest = 1000;
    static constexpr std::int32_t InitPayOut = 1010;
    static constexpr std::int32_t InitPayIn = 1020;
    static constexpr std::int32_t InitAndExecutePayIn = 1021;
    static constexpr std::int32_t ProcessPromotion = 1030;
    static constexpr std::int32_t PaymentTransactionList = 1040;
    static constexpr std::int32_t ForgottenPassword = 1050;
    static constexpr std::int32_t TicketLogin = 1060;

    // The server's action name for an id; none for NonExist and for unknown ids.
    static std::optional<std::string> ResolveName(std::int32_t id);
};

}  // namespace vuvizodizav::net::constants
