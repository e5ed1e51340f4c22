/*
 * Declares the score bar, which keeps its three value fields for its whole life and fills them
 * from the shared model. Callers use update for a refresh after kRefreshAfter and updateTexts for
 * one at once.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/NumberFormatter.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views {

// The crypt's score bar: base and bonus win on the left, the credits on the right.
class ViewGameScore : public bonusMVC::View {
  public:
    static constexpr double kRefreshAfter = 1.1;

    ViewGameScore(std::shared_ptr<bonusMVC::Model> model,
                  std::shared_ptr<bonusMVC::Controller> controller);
    void update();
    void updateTexts();
    // The text getters return what is on display, which can lag behind the model while a refresh
    // is pending.
    std::string creditsText() const { return credits_->text(); }
    std::string baseWinText() const { return baseWin_->text(); }
    std::string bonusWinText() const { return bonusWin_->text(); }

  protected:
    void init() override;
    void addListeners() override;
    void end() override;

  private:
    std::shared_ptr<platform::display::TextField> field(float w, float h, const std::string& text,
                                                        std::uint32_t colour,
                                                        platform::display::text::HAlign align);
    std::string grouped(const std::string& value) const;
    // The constructor sets it to no decimals, so wins and credits appear as whole numbers.
    platform::core::NumberFormatter formatter_{"de_DE"};
    std::shared_ptr<platform::display::TextField> baseWin_, bonusWin_, credits_;
    // Only the identity of this pointer matters, as the owner of queued refreshes; the number is
    // never read.
    std::shared_ptr<int> refreshes_ = std::make_shared<int>(0);
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views
