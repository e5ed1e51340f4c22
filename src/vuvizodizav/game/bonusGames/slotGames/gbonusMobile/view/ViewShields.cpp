/*
 * Lays out a grid of shields, scales it to the stage and gives the shields their ids. init() makes
 * them with running numbers as ids, addIdFromServer() replaces those with the ids in the model,
 * and resume() compares earlier picks with them to restore the shields already opened. The model's
 * ids have to be in place before START_BONUS_GAME_RESUMED arrives, or the picks are matched
 * against the numbers from init().
 */
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/view/ViewShields.hpp"

#include <cstdlib>

#include "platform/core/NumberText.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/PictureOf.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Platform.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonus/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Assets.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view {

using gameSignal::GameSignal;

namespace {
constexpr float kShieldFps = 17;
constexpr float kGridHeight = 0.975f;
constexpr float kMobileWidth = 0.95f;
constexpr float kMobileHeightCut = 0.9f;
}  // namespace

ViewShields::ViewShields(std::shared_ptr<bonusMVC::Model> model,
                         std::shared_ptr<bonusMVC::Controller> controller)
    : View(std::move(model), std::move(controller)) {}

void ViewShields::init() {
    View::init();
    auto atlas = Assets::getAtlas();
    const std::string font = Assets::bitmapFont();
    float w = 0, h = 0;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            auto clip = bonusMVC::clipOf(atlas, "RotatingScutum_", kShieldFps, 96, 120);
            auto text = std::make_shared<platform::display::TextField>(10.f, 10.f, "", font, 12.f,
                                                                       0xFFFFFF);
            // With four rows the ids run on without a gap: column 0 has 4 to 7, column 7 has 32 to
            // 35.
            auto shield = std::make_shared<ArenoxMobileObject>(4 + 4 * c + r, nullptr, clip, false,
                                                               text, _model, _controller);
            w = clip->width();
            h = clip->height();
            shield->setX(float(c) * w);
            shield->setY(float(r) * h);
            container_->addChild(shield);
            shields_.push_back(shield);
        }
    }
    addChild(container_);
    const float W = stageWidth(), H = stageHeight();
    // The negative pivot puts the point half a shield left of and above the first shield's origin
    // at the container's position, so shields drawn around their origins fill the grid from its
    // corner.
    container_->setPivotX(-w / 2);
    container_->setPivotY(-h / 2);
    const float gridW = w * kColumns, gridH = h * kRows;
    float height = kGridHeight * H;
    float width = gridW * height / gridH;
    // On mobile the width follows from the height before the cut, and the grid's own proportions
    // are dropped. On a stage 640 high the height starts at 624, which gives 592.8 by 561.6 here;
    // otherwise shields of 96 by 120 give 998.4 by 624.
    if (_model && _model->platform == bonusMVC::Platform::PLATFORM_MOBILE) {
        width = kMobileWidth * height;
        height *= kMobileHeightCut;
    }
    container_->setScaleX(width / gridW);
    container_->setScaleY(height / gridH);
    container_->setX((W - width) / 2);
    container_->setY((H - height) / 2);
}

void ViewShields::addListeners() {
    listen(GameSignal::START_BONUS_GAME_RESUMED, [this](auto&, auto&) { resume(); });
}

void ViewShields::addIdFromServer() {
    if (!_model)
        return;
    const auto& ids = _model->bonObject;
    // Goes by the shields, not the ids: a shield without an id, or with one that is no whole
    // number, gets 0, and ids past the last shield are ignored.
    for (std::size_t i = 0; i < shields_.size(); ++i) {
        const auto id =
            i < ids.size() ? platform::core::wholeNumber(ids[i]) : std::optional<double>();
        shields_[i]->setId(id ? int(*id) : 0);
        shields_[i]->setVisible(true);
    }
}

void ViewShields::resume() {
    if (!_model || !_model->serverClickedObjects)
        return;
    const auto& picks = *_model->serverClickedObjects;
    for (auto& shield : shields_) {
        for (const auto& pick : picks) {
            const auto id = platform::core::wholeNumber(pick.Id);
            if (id && int(*id) == shield->id()) {
                shield->setClickedOnce(true);
                shield->disableClick();
                shield->animate();
                // The text tells what the pick brought. A multiplier shield is hidden once its
                // text is set, while the other two kinds are left visible.
                if (pick.subGame == "MULTIPLIER") {
                    shield->textField()->setText("x" + gbonus::Controller::multiplierOf(pick));
                    shield->setVisible(false);
                } else if (pick.subGame == "BONUS") {
                    shield->textField()->setText(
                        bonusMVC::Controller::convertValueToMobile(pick.bonCurrWin));
                } else if (pick.subGame == "COLLECT") {
                    shield->textField()->setText("COLLECT\n0");
                    ++_model->collectCounter;
                }
            }
            if (pick.score != "0")
                GameSignal::dispatch(GameSignal::HIDE_OBJECT, nullptr,
                                     bonusMVC::Controller::convertValueToMobile(pick.score));
        }
    }
    Assets::playSound("BackgroundLevel2Sound", 0);
}

void ViewShields::end() {
    View::end();
    // The container is not emptied here, so clicks are switched off before the list lets go of the
    // shields.
    for (auto& shield : shields_)
        shield->disableClick();
    shields_.clear();
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view
