#pragma once

#include "vuvizodizav/ui/Button.hpp"

namespace vuvizodizav::ui {

// Leaves the game through the controller; turns inactive for good once the game resumes or
// repeats a round.
class ExitButton : public Button {
  public:
    explicit ExitButton(std::string name = "ExitButton", std::string label = "EXIT",
                        bool active = true, bool enabled = true)
        : Button(std::move(name), std::move(label), active, enabled) {}

    void initText() override;
    void addListeners() override;
    void removeListeners() override;

  protected:
    void onClick() override;

  private:
    platform::core::ScopedConnection resumed_, repeated_;
};

}  // namespace vuvizodizav::ui
