/*
 * Holds action names as plain C strings for matching against text from the server. Compare them
 * with a std::string: == between two const char* values compares addresses, not characters.
 */
#pragma once

namespace vuvizodizav::net::constants {

// The server's action names, as a reply's action element carries them in actionType.
class ServerAction {
  public:
    // Throws IllegalOperationError: use the constants.
    ServerAction();

    static constexpr const char* Login = "UserLogin";
    static constexpr const char* Logout = "UserLogout";
    // Distinct from GetConfig below: the two strings differ by one letter, so a mix-up is easy to
    // miss.
    static constexpr const char* GameConfig = "GameConfig";
    static constexpr const char* GetConfig = "GetConfig";
    static constexpr const char* LobbyConfig = "LobbyConfig";
    static constexpr const char* ExitGame = "ExitGame";
    static constexpr const char* GameList = "GameList";
    // The text is longer than the constant's name, and differs from the "GetTable" that
    // ActionType::ResolveName gives.
    static constexpr const char* GetKeyValue = "GetKeyValueTable";
    static constexpr const char* StartPlayGame = "StartPlayGame";
    static constexpr const char* PlayGame = "PlayGame";
    static constexpr const char* PayIn = "PayIn";
    // The words are swapped: the constant is ResumeGame, the text "GameResumed", the same text
    // ActionType::GameResumed resolves to.
    static constexpr const char* ResumeGame = "GameResumed";
    static constexpr const char* StartGame = "StartGame";
    static constexpr const char* UserDataManip = "UserDataManipulation";
    // Not the text of ActionType::Register, which resolves to "Register".
    static constexpr const char* UserReg = "UserRegistration";
    static constexpr const char* PreviewGame = "PreviewGame";
    static constexpr const char* GetPlayerInfo = "GetPlayerInfo";
    static constexpr const char* PinRequest = "PinRequest";
    static constexpr const char* InitPayOut = "InitPayOut";
    static constexpr const char* InitPayIn = "InitPayIn";
    static constexpr const char* InitAndExecutePayIn = "InitAndExecutePayIn";
    static constexpr const char* ProcessPromotion = "ProcessPromotion";
    static constexpr const char* PaymentTransactionList = "PaymentTransactionList";
    static constexpr const char* ForgottenPassword = "ForgottenPassword";
    static constexpr const char* TicketLogin = "TicketLogin";
};

}  // namespace vuvizodizav::net::constants
