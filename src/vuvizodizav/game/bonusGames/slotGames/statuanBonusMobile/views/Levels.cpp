/*
 * Stacks six rows into a pyramid fitted to the stage height and lays the message and score panels
 * over it. Signals drive it after that: a level signal shrinks the rows and enlarges the one
 * named, and message signals fade the message panel in or out.
 */
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/views/Levels.hpp"

#include "platform/core/NumberText.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/StatuanController.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/StatuanModel.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views {

using gameSignal::GameSignal;

Levels::Levels() : View(StatuanModel::instance(), StatuanController::instance()) {}

void Levels::init() {
    View::init();
    listen(GameSignal::SHOW_MESSAGE,
           [this](auto&, const gameSignal::Value& value) { showMessage(value); });
    listen(GameSignal::HIDE_MESSAGE, [this](auto&, auto&) { hideMessage(); });
    listen(GameSignal::SHOW_LEVEL,
           [this](auto&, const gameSignal::Value& value) { showLevel(value); });
    const float W = stageWidth(), H = stageHeight();
    addChild(stack_);
    for (int n = 1; n <= 6; ++n) {
        auto level = std::make_shared<Level>(n);
        levels_[std::size_t(n)] = level;
        // A higher level is drawn over a lower one.
        stack_->addChild(level);
        // Dividing by the current scale gives the unscaled height, so the new scale makes the row
        // 0.9 of the stage height.
        const float own = level->height() / level->scaleY();
        if (own > 0)
            level->setScale(0.9f * H / own);
        // Level 1 sits six row heights down and level 6 one, which puts level 1 at the bottom.
        level->setY(level->height() * float(7 - n));
    }
    // The rows together are far taller than the stage, so the whole stack is scaled down: on a
    // stage 600 high it becomes 510.
    const float tall = stack_->height() / stack_->scaleY();
    if (tall > 0)
        stack_->setScale(0.85f * H / tall);
    // Rows are pivoted at their middle, so x is the centre line.
    stack_->setX(W / 2);
    stack_->setY(stack_->y() + stack_->height() / 12);
    addChild(message_);
    addChild(score_);
}

void Levels::showLevel(const gameSignal::Value& level) {
    // Only whole numbers from 1 to 6 pass; "7", "2.5" and empty text are ignored. The range test
    // is written so that NaN fails it too, before the value is cast or used as an index.
    const double n = platform::core::numberOrNaN(level.value_or(""));
    if (!level || level->empty() || !(n >= 1 && n <= 6) || n != double(int(n)))
        return;
    auto& shown = levels_[std::size_t(n)];
    // The wanted row is shrunk as well, but show() then stops that tween and starts the enlarging
    // one.
    for (int i = 1; i <= 6; ++i)
        levels_[std::size_t(i)]->hide();
    // Moved to the top so its neighbours do not cover the enlarged row.
    stack_->setChildIndex(shown.get(), stack_->numChildren() - 1);
    shown->show();
}

void Levels::showMessage(const gameSignal::Value& text) {
    message_->setScreenText(text.value_or(""));
    message_->tweenShow();
    // Raised above the score panel, which was added after it.
    setChildIndex(message_.get(), numChildren() - 1);
}

void Levels::hideMessage() {
    message_->tweenHide();
}

void Levels::end() {
    View::end();
    // Index 0 is empty, hence the null check.
    for (auto& level : levels_)
        if (level)
            level->removeFromParent(true);
    message_->removeFromParent(true);
    score_->removeFromParent(true);
    stack_->removeFromParent(true);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views
