#pragma once

#include "kx7/zorvek/mobileMenu/BaseButton.hpp"

namespace kx7::zorvek::mobileMenu {

// An entry of a group. A tap on it selects it; it is chosen even while disabled.
class SubCategoryButton : public BaseButton, public mobileMenuCore::view::ISubCategoryButton {
  public:
    SubCategoryButton(std::string id, const std::string& title, float width, float height,
                      float scaleFactor, std::shared_ptr<platform::display::Image> icon = nullptr);

    // Paints the entry and announces it before marking it: the lobby's confirmation of the
    // choice finds it still unmarked.
    void select() override;
    void deSelect() override;
    void onCultureChange() override { subCategoryUpdated.dispatch(); }
    mobileMenuCore::view::IdSignal& subCatSelected() override { return mSubCatSelected; }
    const std::string& id() const override { return mId; }

    void setLabel(const std::string& text) override { BaseButton::setLabel(text); }
    bool isSelected() const override { return BaseButton::isSelected(); }
    void disable() override { BaseButton::disable(); }
    void enable() override { BaseButton::enable(); }

    platform::signals::Signal<> subCategoryUpdated;

  protected:
    void tapped() override { select(); }

  private:
    std::string mId;
    mobileMenuCore::view::IdSignal mSubCatSelected;
};

}  // namespace kx7::zorvek::mobileMenu
