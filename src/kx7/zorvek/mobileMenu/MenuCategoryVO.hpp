#pragma once

#include <optional>
#include <string>
#include <utility>

namespace kx7::zorvek::mobileMenu {

// A side-menu category id ("cat2") and, where a label is set, its text.
class MenuCategoryVO {
  public:
    explicit MenuCategoryVO(std::string category, std::optional<std::string> text = std::nullopt)
        : mCategory(std::move(category)), mText(std::move(text)) {}

    const std::string& category() const { return mCategory; }
    const std::optional<std::string>& text() const { return mText; }

  private:
    std::string mCategory;
    std::optional<std::string> mText;
};

}  // namespace kx7::zorvek::mobileMenu
