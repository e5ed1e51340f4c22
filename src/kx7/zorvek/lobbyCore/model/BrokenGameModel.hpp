#pragma once

#include <string>
#include <utility>

namespace kx7::zorvek::lobbyCore::model {

// A game left unfinished on the server, as the login's player info reported it.
class BrokenGameModel {
  public:
    bool hasBrokenGame() const { return mHasBrokenGame; }
    void setHasBrokenGame(bool value) { mHasBrokenGame = value; }
    // The unfinished game's instance id, which is its game id.
    const std::string& idBrokenGame() const { return mIdBrokenGame; }
    void setIdBrokenGame(std::string value) { mIdBrokenGame = std::move(value); }
    // The lobby's content container is ready to start it.
    bool isContainerInitialized() const { return mIsContainerInitialized; }
    void setIsContainerInitialized(bool value) { mIsContainerInitialized = value; }

  private:
    bool mHasBrokenGame = false;
    std::string mIdBrokenGame;
    bool mIsContainerInitialized = false;
};

}  // namespace kx7::zorvek::lobbyCore::model
