/*
 * Turns numeric action ids into the names the server knows, by scanning a fixed table, and refuses
 * construction of the class.
 */
#include "vuvizodizav/net/constants/ActionType.hpp"

#include <utility>

#include "vuvizodizav/constants/Enumeration.hpp"

namespace vuvizodizav::net::constants {

ActionType::ActionType() {
    vuvizodizav::constants::refuseEnumerationInstance("ActionType");
}

std::optional<std::string> ActionType::ResolveName(std::int32_t id) {
    // Names need not match the constants: 105 (Login) gives "UserLogin" and 950 (Logout) gives
    // "UserLogout". A new constant needs a row here too, or it resolves to nothing.
    static constexpr std::pair<std::int32_t, const char*> names[] = {
        {Register, "Register"},
        {Login, "UserLogin"},
        {LoadProfile, "LoadProfile"},
        {UpdateProfile, "UpdateProfile"},
        {GetTable, "GetTable"},
        {GetPlayerInfo, "GetPlayerInfo"},
        {ListOfGames, "ListOfGames"},
        {GetConfig, "GetConfig"},
        {StartGame, "StartGame"},
        {StartPlayGame, "StartPlayGame"},
        {GameResumed, "GameResumed"},
        {PlayGame, "PlayGame"},
        {PayPalDP, "PayPalDP"},
        {ExitGame, "ExitGame"},
        {Logout, "UserLogout"},
        {PreviewGame, "PreviewGame"},
        {PinRequest, "PinRequest"},
        {InitPayOut, "InitPayOut"},
        {InitPayIn, "InitPayIn"},
        {InitAndExecutePayIn, "InitAndExecutePayIn"},
        {ProcessPromotion, "ProcessPromotion"},
        {PaymentTransactionList, "PaymentTransactionList"},
        {ForgottenPassword, "ForgottenPassword"},
        {TicketLogin, "TicketLogin"},
    };
    // A linear scan, so the rows may stand in any order; with a duplicate id the first row would
    // win.
    for (const auto& [key, name] : names) {
        if (key == id)
            return std::string(name);
    }
    // Reached for NonExist, which has no row on purpose of meaning no action;
    // WebServiceWrapper::sendMessage turns this result into an empty name.
    return std::nullopt;
}

}  // namespace vuvizodizav::net::constants
