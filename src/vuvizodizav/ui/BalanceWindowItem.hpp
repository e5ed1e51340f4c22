#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "vuvizodizav/Element.hpp"

namespace platform::display {
class TextField;
}

namespace vuvizodizav::ui {

// One amount of the balance window, in credits or as money. Its kind is its instance name in
// the window's layout: the balance follows the model's balance, the total bet the model's total
// bet, the win only the unit.
class BalanceWindowItem : public Element {
  public:
    static constexpr const char* BALANCE = "balance_mc";
    static constexpr const char* TOTAL_BET = "totalBet_mc";
    static constexpr const char* WIN = "win_mc";

    explicit BalanceWindowItem(std::string name = "") : Element(std::move(name)) {}

    const std::string& label() const { return label_; }
    void setLabel(std::string value);
    const std::string& display() const { return display_; }
    // Keeps the amount and shows it in the current unit.
    void setDisplay(std::string value);
    bool showCurrency() const { return showCurrency_; }
    void setShowCurrency(bool value);
    // The text the display field shows now.
    std::string shownText() const;

    // An amount in money by the "de-DE" rules: "1.234,50 €".
    static std::string formatMoney(double amount);

    void constructor() override;
    void initText() override;
    void addListeners() override;
    void removeListeners() override;

  private:
    void updateBalance();
    bool balanceUpdateAllowed() const;
    void showTotalBet();
    void refresh();

    std::string label_;
    std::string display_;
    bool showCurrency_ = false;
    std::shared_ptr<platform::display::TextField> labelField_;
    std::shared_ptr<platform::display::TextField> displayField_;
    std::shared_ptr<platform::display::DisplayObject> background_;
    std::vector<platform::core::ScopedConnection> listeners_;
};

}  // namespace vuvizodizav::ui
