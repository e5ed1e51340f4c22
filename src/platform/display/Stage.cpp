#include "platform/display/Stage.hpp"

namespace platform::display {

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable())
        return nullptr;
    if (local.x < 0 || local.y < 0 || local.x >= stageWidth_ || local.y >= stageHeight_)
        return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local))
        return hit;
    return this;
}

}  // namespace platform::display
