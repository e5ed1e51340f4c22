/*
 * Builds one row of seven shells, zooms it in and out, and passes enabling and resume signals on
 * to its shells. The row number fixes the shell ids, and through them the server's picks find
 * their shells. Scale and lift are applied to the inner row sprite, not to the level itself, so
 * they do not disturb the placing done by the parent.
 */
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/views/Level.hpp"

#include "platform/core/NumberText.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/ItemTweens.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Model.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/Assets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/StatuanController.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/StatuanModel.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views {

using gameSignal::GameSignal;
namespace tweens = bonusMVC::itemTweens;

namespace {
constexpr int kShells = 7;
constexpr double kZoom = 1.35;
constexpr double kZoomSeconds = 1;
}  // namespace

Level::Level(int number)
    : View(StatuanModel::instance(), StatuanController::instance()), number_(number) {}

void Level::init() {
    View::init();
    listen(GameSignal::START_BONUS_GAME_RESUMED, [this](auto&, auto&) { resume(); });
    listen(GameSignal::ENABLE_LEVEL_CLICK, [this](auto&, const gameSignal::Value& value) {
        // Only the first of its life, whichever level it names.
        if (levelClickHeard_)
            return;
        levelClickHeard_ = true;
        addListenersToItems(value);
    });
    createShells();
}

void Level::createShells() {
    addChild(row_);
    for (int i = 0; i < kShells; ++i) {
        auto clip = Assets::shellClip();
        auto text = std::make_shared<platform::display::TextField>(
            10.f, 10.f, "", Assets::bitmapFont(), 12.f, 0xFFFFFF);
        // Ids run on from row to row, starting at 1: row 1 has 1 to 7, row 2 has 8 to 14, row 6
        // has 36 to 42.
        auto shell = std::make_shared<StatuanLevelObject>((number_ - 1) * kShells + 1 + i, clip,
                                                          text, _model, _controller);
        const float w = clip->width();
        // The clip is pivoted at its middle, so each shell is placed by its centre: with clips 100
        // wide the centres are at 50, 150 and on to 650.
        shell->setX(w * float(i) + w / 2);
        row_->addChild(shell);
        shells_.push_back(shell);
    }
    // Must follow the loop, since the width comes from the shells added. The row then grows evenly
    // to both sides.
    row_->setPivotX(row_->width() / 2);
}

void Level::addListenersToItems(const gameSignal::Value& level) {
    // Text that is not a number becomes NaN, which equals no row number, so it enables nothing.
    const double wanted = platform::core::numberOrNaN(level.value_or(""));
    if (!level || level->empty() || wanted != double(number_))
        return;
    for (auto& shell : shells_)
        shell->enableClick();
}

// Matches recorded picks to shells by number. Records without an id are skipped, and a shell with
// no record stays as it was built.
void Level::resume() {
    if (!_model || !_model->serverClickedObjects)
        return;
    for (auto& shell : shells_)
        for (const auto& pick : *_model->serverClickedObjects) {
            const double id = platform::core::numberOrNaN(pick.Id);
            if (!pick.Id.empty() && id == double(shell->id()))
                shell->showResumed(pick);
        }
}

void Level::show() {
    // A zoom still running is stopped first, or two tweens would write the same scale and y.
    platform::tween::killTweensOf(row_.get());
    // The lift is taken from the row's height at this moment: a height of 90 moves it to y -20.
    tweens::start(row_, kZoomSeconds,
                  {tweens::scale().to(kZoom), tweens::y().to(-row_->height() / 4.5)});
}

void Level::hide() {
    platform::tween::killTweensOf(row_.get());
    tweens::start(row_, kZoomSeconds, {tweens::scale().to(1), tweens::y().to(0)});
}

void Level::end() {
    View::end();
    // Stops a zoom that is still under way when the view ends.
    platform::tween::killTweensOf(row_.get());
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views
