#pragma once

#include "vuvizodizav/ui/Button.hpp"
#include "vuvizodizav/ui/ButtonType.hpp"

namespace vuvizodizav::ui {

// Asks for the game's info content (10000 + the game's instance id); the label is the layout's.
class HelpButton : public Button {
  public:
    static constexpr int INFO_CONTENT_BASE = 10000;

    explicit HelpButton(std::string name = ButtonType::HELP, std::string label = "?",
                        bool active = true, bool enabled = true)
        : Button(std::move(name), std::move(label), active, enabled) {}

    void initText() override {}

  protected:
    void onClick() override;
};

}  // namespace vuvizodizav::ui
