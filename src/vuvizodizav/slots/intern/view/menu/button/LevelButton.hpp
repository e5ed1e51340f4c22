#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace vuvizodizav::slots::intern::view::menu::button {

// The game's level button: its icon or its level number, with the level's progress bar. A click
// dispatches the signal its mediator hands it.
class LevelButton : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    const std::shared_ptr<platform::signals::Signal<>>& clickedSignal() const { return mClicked; }
    void setClickedSignal(std::shared_ptr<platform::signals::Signal<>> signal) {
        mClicked = std::move(signal);
    }
    void click() {
        if (mClicked) {
            mClicked->dispatch();
        }
    }

    bool showsLevel() const { return mShowsLevel; }
    void toggleIconAndLevel() { mShowsLevel = !mShowsLevel; }

  private:
    std::shared_ptr<platform::signals::Signal<>> mClicked;
    bool mShowsLevel = false;
};

}  // namespace vuvizodizav::slots::intern::view::menu::button
