#pragma once

#include <memory>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav {
class IVuvizoDizav;
}

namespace vuvizodizav::sound {

// Plays the click sound that a clicked element's configuration entry names: the name of its
// assetref whose event is "click", from the buffered "Sound_" + name. It listens to the clicks
// on the stage of the model's client from its construction until the model announces the exit.
class SoundElement {
  public:
    SoundElement();

  private:
    void onClick(platform::core::Event& event);
    void stopListening();

    std::shared_ptr<IVuvizoDizav> model_;
    platform::core::ScopedConnection clicks_, exit_;
};

}  // namespace vuvizodizav::sound
