#pragma once

// Every lobby signal, and their registration in the class registry.
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/GameLaunchSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/InboxSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/MenuSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/PurchaseSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/StartupSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/vo/RegistrationSignals.hpp"

namespace kx7::zorvek::lobbyCore::signal {

// Registers every lobby signal under its qualified name ("me.kx7.zorvek.lobbyCore.signal::X")
// and as a signal, with the signals of the neighbouring packages that the lobby's configurations
// map (each under its own package). Whoever builds the lobby context calls it; calling it again
// changes nothing.
void registerLobbySignals();

}  // namespace kx7::zorvek::lobbyCore::signal
