#pragma once

#include <string>

#include "platform/core/Errors.hpp"

namespace vuvizodizav::errors {

// A start-up chain that cannot be made or cannot go on. The constants are the texts it carries;
// those of the reply checks and of the transport travel as error events instead of throws.
class InitializerError : public platform::core::Error {
  public:
    static constexpr const char* E_ILLEGAL_INITIALIZER_ARGUMENT_ERROR =
        "Argument is missing or received illegal argument value";
    static constexpr const char* E_ILLEGAL_INITIALIZER =
        "Illegal initializer: Initializer should implement ICoreInitializer";
    static constexpr const char* E_UNABLE_TO_CREATE_INITIALIZER =
        "Unable to create initializer: Check if your class correctly implements ICoreInitializer";
    static constexpr const char* E_NO_ACTION_DEFINED =
        "Initializer cannot run without action defined";
    static constexpr const char* E_CLIENT_MESSAGE_HAS_ERROR =
        "Client message received from service is reporting error";
    static constexpr const char* E_CANNOT_PARSE_RESPONSE =
        "Initializer cannot parse response from service";
    static constexpr const char* E_FAILED_LOADING_CREDENTIALS =
        "Error occurred while trying to load credentials";
    static constexpr const char* E_FAILED_LOADING_CONFIG =
        "Error occurred while trying to load config";
    static constexpr const char* E_FAILED_RETRY_START_GAME = "Retry message failed";

    using Error::Error;
    std::string name() const override { return "InitializerError"; }
};

class GameInitializerError : public InitializerError {
  public:
    static constexpr const char* E_NO_UGI_TOKEN =
        "Initializer doesn't have unique game instance token (problem with StartGame action?)";

    using InitializerError::InitializerError;
    std::string name() const override { return "GameInitializerError"; }
};

}  // namespace vuvizodizav::errors
