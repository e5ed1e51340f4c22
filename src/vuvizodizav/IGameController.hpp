#pragma once

#include <string>

#include "platform/gpu/Geometry.hpp"
#include "vuvizodizav/IController.hpp"

namespace vuvizodizav {

class IHistory;

// The game round's operations of a controller.
class IGameController : public virtual IController {
  public:
    // Game action "DEMO", then action 350.
    virtual void send_Cheat() = 0;
    virtual void send_StartPlayGame() = 0;
    virtual void send_StartGame() = 0;
    virtual void send_PreviewGame() = 0;
    virtual void send_ExitGame() = 0;
    // Game action "END", then action 350.
    virtual void send_End() = 0;
    virtual void undo(IHistory& history) = 0;
    virtual void redo(IHistory& history) = 0;
    // Dispatch "update buttons" / "update focus" on the model.
    virtual void updateButtons() = 0;
    virtual void updateFocus() = 0;
    // Sets the in-bonus flag and dispatches "bonus game START".
    virtual void bonusGameStart() = 0;
    // Dispatches "bonus game COMPLETE"; the in-bonus flag stays.
    virtual void bonusGameEnd() = 0;
    virtual void setAutoplay(bool value) = 0;
    // x2 - x1 + 1 of the "{x1-x2}" url of the configuration's sound-array asset of that name;
    // -1 when there is none or it is not an array.
    virtual int numItemsInAssetArray(const std::string& assetName) = 0;
    // Moves the model's clock, when it holds one.
    virtual void updateClockPosition(platform::gpu::Point point) = 0;
};

}  // namespace vuvizodizav
