/*
 * Declares the score view and gives other code read access to it: the texts as shown, the list of
 * entries and the two panel sprites. The text fields and panels are null when the object is made.
 * The text getters answer that state with an empty string, so they can be asked before the fields
 * exist, while the panel getters hand out the pointer as it is, null included.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/NumberFormatter.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view {

// The score panel: base win, bonus win and credits on the left, the list of won entries and
// the total on the right.
class ViewGameScore : public bonusMVC::View {
  public:
    static constexpr double kEntryAfter = 1.7;

    ViewGameScore(std::shared_ptr<bonusMVC::Model> model,
                  std::shared_ptr<bonusMVC::Controller> controller);
    // Builds the two columns beside the shield grid.
    void setPanels(const std::shared_ptr<platform::display::DisplayObject>& grid);
    const std::shared_ptr<platform::display::Sprite>& leftPnl() const { return left_; }
    const std::shared_ptr<platform::display::Sprite>& rightPnl() const { return right_; }

    // A reference into the view, not a copy: it shows later changes to the list and must not be
    // kept longer than the view.
    const std::vector<std::string>& entries() const { return entries_; }
    std::string baseWinText() const { return baseWin_ ? baseWin_->text() : ""; }
    std::string bonusWinText() const { return bonusWin_ ? bonusWin_->text() : ""; }
    std::string creditsText() const { return credits_ ? credits_->text() : ""; }
    std::string totalText() const { return total_ ? total_->text() : ""; }
    std::string scoreListText() const { return list_ ? list_->text() : ""; }

  protected:
    void init() override;
    void addListeners() override;
    void end() override;

  private:
    void update(const std::string& type);
    void addEntry(const std::string& entry, bool amount);
    std::string grouped(const std::string& value) const;
    std::shared_ptr<platform::display::TextField> field(float w, float h, const std::string& text,
                                                        std::uint32_t colour,
                                                        platform::display::text::HAlign align);

    // In this locale thousands are grouped with dots, as in 1.234.567, and decimals follow a
    // comma.
    platform::core::NumberFormatter formatter_{"de_DE"};
    // Made with the object, unlike the panels and fields below, which start as null.
    std::shared_ptr<platform::display::Sprite> holder_ =
        std::make_shared<platform::display::Sprite>();
    std::shared_ptr<platform::display::Sprite> left_, right_;
    std::shared_ptr<platform::display::TextField> baseWin_, bonusWin_, credits_, list_, total_;
    std::vector<std::string> entries_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view
