/*
 * Builds the grid of stones, starts their intro and restores the opened ones in a resumed game.
 * SHOW_LEVEL leads to start after a delay, while START_BONUS_GAME_RESUMED leads to resume at once.
 * Both work on stones_, which keeps the order of creation whatever happens to the display order.
 * The clicked flag links them: stones restored by resume are skipped by the later start.
 */
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/views/ViewStones.hpp"

#include "platform/core/NumberText.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/PictureOf.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonus/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/Assets.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views {

using gameSignal::GameSignal;

namespace {
// Equal to the controller's kEnableAfter, so in a new game the glow begins as clicks are enabled.
constexpr double kIntroAfter = 3;
constexpr float kOpeningFps = 30;
constexpr float kIntroFps = 15;
}  // namespace

ViewStones::ViewStones(std::shared_ptr<bonusMVC::Model> model,
                       std::shared_ptr<bonusMVC::Controller> controller)
    : View(std::move(model), std::move(controller)) {}

void ViewStones::init() {
    View::init();
    auto atlas = Assets::getAtlas();
    const std::string font = Assets::bitmapFont();
    int id = 1;
    const int rows = NUMBER_OF_ITEMS / NUMBER_OF_HORIZONTAL_ITEMS;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < NUMBER_OF_HORIZONTAL_ITEMS; ++column) {
            auto opening = bonusMVC::clipOf(atlas, "cstone", kOpeningFps, 180, 200);
            auto text = std::make_shared<platform::display::TextField>(10.f, 10.f, "", font, 70.f,
                                                                       0xFFFFFF);
            auto stone = std::make_shared<MCLevelObject>(id++, nullptr, opening, false, text,
                                                         _model, _controller);
            stone->setStartAnimation(bonusMVC::clipOf(atlas, "urn_glow", kIntroFps, 180, 200));
            container_->addChild(stone);
            const float w = opening->width(), h = opening->height();
            // Adding w / 2 and h / 2 allows for clips centred on the stone's origin. With 180 by
            // 200 clips the second column stands at 276.5 and the second row at 269.5: columns are
            // 186.5 apart, leaving a small gap, while rows are 169.5 apart and overlap.
            stone->setX(float(column) * (w / 0.965f) + w / 2);
            stone->setY(float(row) * (h / 1.18f) + h / 2);
            stones_.push_back(stone);
        }
    }
    addChild(container_);
    const float W = stageWidth(), H = stageHeight();
    // The board follows the stage height with a slight stretch across. At 1024 by 768 the scales
    // are about 0.71 across and 0.68 down.
    container_->setScaleX(H / 1113 + W / 51200);
    container_->setScaleY(H / 1113 - H / 76800);
    // A board wider than the stage keeps its proportions and fits across.
    if (const float wide = container_->width(); wide > W) {
        const float fit = W / wide;
        container_->setScaleX(container_->scaleX() * fit);
        container_->setScaleY(container_->scaleY() * fit);
    }
}

void ViewStones::addListeners() {
    listen(GameSignal::SHOW_LEVEL, [this](auto&, auto&) {
        if (!_controller)
            return;
        // The delay can outlast the board, so the call keeps only a weak pointer and does nothing
        // once the board is gone.
        std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
        _controller->later(kIntroAfter, [weak] {
            if (auto self = std::static_pointer_cast<ViewStones>(weak.lock()))
                self->start();
        });
    });
    listen(GameSignal::START_BONUS_GAME_RESUMED, [this](auto&, auto&) { resume(); });
}

void ViewStones::start() {
    for (auto& stone : stones_)
        if (!stone->clickedOnce())
            stone->playIntroAnim();
}

// Opens the stones of the listed picks again, without any click. Texts are set in a first pass and
// pairs coloured in a second, since a winning amount may belong to a stone whose own pick comes
// elsewhere in the list. Without a model or a list of picks the board stays closed.
void ViewStones::resume() {
    if (!_model || !_model->serverClickedObjects)
        return;
    std::vector<std::string> won;
    for (const auto& pick : *_model->serverClickedObjects) {
        // Scores are kept in the converted form, because that is how the stones display them; "0"
        // means the pick won no pair.
        if (pick.score != "0")
            won.push_back(bonusMVC::Controller::convertValueToMobile(pick.score));
        const auto id = platform::core::wholeNumber(pick.Id);
        for (auto& stone : stones_) {
            // An id that is not a whole number matches no stone, so that pick is passed over.
            if (!id || int(*id) != stone->id())
                continue;
            // Marks the stone as opened, which keeps the queued start from playing its intro.
            stone->setClickedOnce(true);
            stone->disableClick();
            stone->animate();
            if (pick.subGame == "MULTIPLIER") {
                stone->showTextOnly("X" + gbonus::Controller::multiplierOf(pick));
            } else if (pick.subGame == "BONUS") {
                stone->showTextOnly(bonusMVC::Controller::convertValueToMobile(pick.bonCurrWin));
            } else if (pick.subGame == "COLLECT") {
                stone->showCollect(pick.bonCurrWin);
                // Counts each restored collect, as handlePlayGame does for a fresh one.
                ++_model->collectCounter;
            }
        }
    }
    for (auto& stone : stones_)
        for (const auto& score : won)
            if (!stone->textField()->text().empty() && stone->textField()->text() == score)
                stone->textField()->setColor(0xFF9900);
}

void ViewStones::end() {
    View::end();
    // Clicks are switched off before the list is cleared, while the stones can still be reached
    // through it.
    for (auto& stone : stones_)
        stone->disableClick();
    stones_.clear();
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views
