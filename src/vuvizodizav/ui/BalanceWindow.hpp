#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Scheduler.hpp"
#include "vuvizodizav/Element.hpp"

namespace platform::display {
class TextField;
}

namespace vuvizodizav::ui {

class BalanceWindowItem;

// The menu's balance, total bet and win, with the game session id. Amounts show in the default
// unit (credits unless configured as money); a tap on the window shows the other unit for 3 s,
// counted from the last tap.
class BalanceWindow : public Element {
  public:
    static constexpr const char* INSTANCE_NAME = "balanceWindow_mc";
    static constexpr std::int64_t OTHER_UNIT_MS = 3000;

    BalanceWindow() : Element(INSTANCE_NAME) {}

    bool displayCurrencyAsDefault() const { return displayCurrencyAsDefault_; }
    // Stores the default unit and announces it.
    void setDisplayCurrencyAsDefault(bool value);
    const std::vector<std::shared_ptr<BalanceWindowItem>>& items() const { return items_; }
    const std::shared_ptr<platform::display::TextField>& gsidLabel() const { return gsidLabel_; }
    const std::shared_ptr<platform::display::TextField>& gsidDisplay() const {
        return gsidDisplay_;
    }

    void constructor() override;
    void initText() override;
    void addListeners() override;
    void removeListeners() override;
    void destroy() override;

  private:
    void announce(bool currency);
    void onTap();
    void onGsid();

    bool displayCurrencyAsDefault_ = false;
    std::vector<std::shared_ptr<BalanceWindowItem>> items_;
    std::shared_ptr<platform::display::TextField> gsidLabel_;
    std::shared_ptr<platform::display::TextField> gsidDisplay_;
    std::shared_ptr<platform::display::DisplayObject> clickArea_;
    std::unique_ptr<platform::core::Timer> timer_;
    platform::core::ScopedConnection gsid_, tap_;
};

}  // namespace vuvizodizav::ui
