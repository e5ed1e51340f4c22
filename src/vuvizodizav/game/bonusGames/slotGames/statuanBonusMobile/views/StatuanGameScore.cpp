/*
 * Shows the credits and the two wins, each beside or under a fixed label. No amount is stored
 * here: whenever a score, game over or resume signal arrives, update() reads the model again and
 * rewrites both value fields. The constructor makes the fields, and init() places them by the
 * stage width and fills them for the first time.
 */
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/views/StatuanGameScore.hpp"

#include "platform/core/NumberText.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Model.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/Assets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/StatuanController.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/StatuanModel.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views {

using gameSignal::GameSignal;
using platform::display::text::HAlign;

namespace {

constexpr float kSize = 19;
constexpr std::uint32_t kLabel = 0xFF0000;
constexpr std::uint32_t kValue = 0xFFFFFF;

// Labels and values share font, size and bold type, and differ only in box, colour and alignment.
std::shared_ptr<platform::display::TextField> field(float w, float h, const std::string& text,
                                                    std::uint32_t colour, HAlign align) {
    auto f = std::make_shared<platform::display::TextField>(w, h, text, Assets::bitmapFont(), kSize,
                                                            colour);
    f->setBold(true);
    f->setHAlign(align);
    return f;
}

}  // namespace

StatuanGameScore::StatuanGameScore()
    : View(StatuanModel::instance(), StatuanController::instance()) {
    // Amounts are shown as whole numbers.
    formatter_.setFractionalDigits(0);
    creditsLabel_ = field(160, 25, "CREDITS", kLabel, HAlign::Right);
    winsLabel_ = field(140, 55, "BASE WIN\nBONUS WIN", kLabel, HAlign::Left);
    credits_ = field(160, 25, "", kValue, HAlign::Right);
    wins_ = field(190, 55, "", kValue, HAlign::Right);
}

void StatuanGameScore::init() {
    View::init();
    const float W = stageWidth();
    winsLabel_->setX(6);
    // The wins start where their label ends: a label 140 wide at x 6 puts them at 146.
    wins_->setX(winsLabel_->x() + winsLabel_->width());
    // The right column is placed back from the stage edge: on a stage 800 wide, a label of 160
    // starts at 634 and the credits of 160 at 630.
    creditsLabel_->setX(W - 6 - creditsLabel_->width());
    credits_->setX(W - 10 - credits_->width());
    credits_->setY(creditsLabel_->height());
    for (auto& f : {winsLabel_, wins_, creditsLabel_, credits_})
        addChild(f);
    // Fills the fields at once, so they are not blank until the first signal.
    update();
}

// The signals' values are ignored, so a multiplier label sent with UPDATE_SCORE does not appear
// here.
void StatuanGameScore::addListeners() {
    for (const char* name :
         {GameSignal::UPDATE_SCORE, GameSignal::GAME_OVER, GameSignal::START_BONUS_GAME_RESUMED})
        listen(name, [this](auto&, auto&) { update(); });
}

// Empty text counts as 0, and text that is not a number also gives "0", so each win line has a
// figure.
std::string StatuanGameScore::grouped(const std::string& value) const {
    const double v = value.empty() ? 0 : platform::core::numberOrNaN(value);
    return v == v ? formatter_.formatNumber(v) : std::string("0");
}

void StatuanGameScore::update() {
    if (!_model)
        return;
    // No balance or no usable denomination shows no count rather than a wrong one.
    const auto credits = _model->credits();
    // Tests whether there is a count, not its value, so a count of 0 is still printed.
    credits_->setText(credits ? formatter_.formatNumber(double(*credits)) : std::string());
    // The line break keeps the two wins level with the two lines of their label.
    wins_->setText(grouped(_model->baseWin) + "\n" + grouped(_model->bonWin));
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views
