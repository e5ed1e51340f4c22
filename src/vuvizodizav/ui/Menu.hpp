#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "vuvizodizav/Element.hpp"

namespace vuvizodizav::ui {

class BalanceWindow;
class Button;
class IButton;

// The framework's menu bar: at its first initUI it asks the controller's factory for each
// button its configuration lists and puts it at its numbered placeholder ("btn" + N + "_mc"),
// then drops the placeholders. It holds the balance window and places the host's clock.
class Menu : public Element {
  public:
    explicit Menu(std::string name = "") : Element(std::move(name)) {}

    std::shared_ptr<Button> getButtonByType(const std::string& type) const;
    const std::shared_ptr<BalanceWindow>& balanceWindow() const { return balanceWindow_; }
    const std::vector<std::shared_ptr<IButton>>& buttons() const { return buttons_; }

    void constructor() override;
    void initUI() override;
    void addListeners() override;
    void removeListeners() override;
    void destroy() override;

  protected:
    // The size hook of subclasses; the framework's menu keeps its layout.
    virtual void onResize() {}

  private:
    void layOutButtons();
    void placeClock();

    std::shared_ptr<BalanceWindow> balanceWindow_;
    std::vector<std::shared_ptr<IButton>> buttons_;
    bool laidOut_ = false;
    platform::core::ScopedConnection resize_, readyToPlay_;
};

}  // namespace vuvizodizav::ui
