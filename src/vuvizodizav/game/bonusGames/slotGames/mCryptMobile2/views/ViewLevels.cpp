/*
 * Creates the single board, centres it across the stage and shows it when SHOW_LEVEL arrives.
 */
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/views/ViewLevels.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views {

using gameSignal::GameSignal;

ViewLevels::ViewLevels(std::shared_ptr<bonusMVC::Model> model,
                       std::shared_ptr<bonusMVC::Controller> controller)
    : View(model, controller), board_(std::make_shared<ViewStones>(model, controller)) {
    levels_[1] = board_;
}

void ViewLevels::init() {
    View::init();
    addChild(board_);
    const float W = stageWidth(), H = stageHeight();
    // Placed after addChild because the centring needs the width of the finished, scaled board.
    board_->setY(H / 59);
    board_->setX((W - board_->width()) / 2);
}

void ViewLevels::addListeners() {
    listen(GameSignal::SHOW_LEVEL, [this](auto&, auto&) { levels_[current_]->show(); });
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views
