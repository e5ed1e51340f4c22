#pragma once

#include "vuvizodizav/net/MessageBody.hpp"

namespace vuvizodizav {
class IGame;
}

namespace vuvizodizav::net {

// Bodies of the game round's actions; other ids go to the framework's builder.
class GameMessageBody : public MessageBody {
  protected:
    void handle_ActionType(int actionType, IVuvizoDizav& model) override;

    virtual void handle_StartGame(IGame& model);
    virtual void handle_StartPlayGame(IGame& model);
    virtual void handle_PlayGame(IGame& model);
    virtual void handle_ExitGame(IGame& model);
};

}  // namespace vuvizodizav::net
