#pragma once

#include <memory>

#include "vuvizodizav/mvc/Cheat.hpp"

namespace vuvizodizav::slots::intern::model {

// The slot game's keyboard test mode: digits typed with Shift held collect a bonus level; the
// key up without Shift sends the next spin as "DEMO" with that level, then forgets it.
class SlotsCheat : public mvc::Cheat {
  public:
    using mvc::Cheat::Cheat;

    // Whether the application's settings (settings.json of the application folder,
    // "keyboardTestMode") allow the test mode; off when the file or the key is missing.
    static bool allowedBySettings();

  protected:
    void handle_KeyboardEvent_Down(platform::runtime::KeyEvent& event) override;
    void handle_KeyboardEvent_Up(platform::runtime::KeyEvent& event) override;
};

}  // namespace vuvizodizav::slots::intern::model
