#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/model/vo/ModelVOs.hpp"
#include "kx7/zorvek/lobbyCore/signal/vo/SignalVOs.hpp"
#include "platform/signals/Signal.hpp"

// Launching a game from its tile and coming back from it.
namespace kx7::zorvek::lobbyCore::signal {

using platform::signals::Signal;

// A game id.
class CheckGameAssets : public Signal<std::string> {};
// The fraction 0..1 of the game's files fetched.
class UpdateDownloadProgressSignal : public Signal<double> {};
class OnGameAssetsChecked : public Signal<std::shared_ptr<vo::GameAssetsCheckedVO>> {};
// True when a tile's launch animation starts, false after the return from a game.
class StartGameAnimationSignal : public Signal<bool> {};
// True when the game is resumed from a broken game.
class LoadingScreenStarted : public Signal<bool> {};
class SetLoadingText : public Signal<std::shared_ptr<model::vo::LoadingScreenTextVO>> {};
// The chosen game's id.
class GameChosen : public Signal<std::string> {};
class LoadingScreenEnded : public Signal<> {};
class ShowNoConnectionIcon : public Signal<> {};
class GameExited : public Signal<> {};
class GameCreated : public Signal<> {};
class CheckStartBrokenGame : public Signal<> {};
class StartBrokenGame : public Signal<std::shared_ptr<vo::BrokenGameVO>> {};

}  // namespace kx7::zorvek::lobbyCore::signal
