/*
 * Shows base win, bonus win and credits in a half-transparent bar along the bottom of the stage.
 * Signals do not change the texts directly: update queues a delayed call, and updateTexts then
 * reads whatever the model holds at that moment. Pending calls are tied to the token refreshes_,
 * which end replaces. The number strings pass through grouped, so unreadable values never reach
 * the display.
 */
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/views/ViewGameScore.hpp"

#include "platform/core/NumberText.hpp"
#include "platform/display/Quad.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Model.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Devices.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/Assets.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views {

using gameSignal::GameSignal;
using platform::display::text::HAlign;

namespace {
constexpr float F = gbonusMobile::Devices::FONT_SIZE;
constexpr std::uint32_t kLabel = 0xFFFF00;
constexpr std::uint32_t kValue = 0xFFFFFF;
}  // namespace

ViewGameScore::ViewGameScore(std::shared_ptr<bonusMVC::Model> model,
                             std::shared_ptr<bonusMVC::Controller> controller)
    : View(std::move(model), std::move(controller)) {
    formatter_.setFractionalDigits(0);
    // The width of 10 is provisional, since the real one depends on the stage and is set in init.
    // Creating the fields here lets the text getters work before that.
    baseWin_ = field(10, 1.1f * F, "", kValue, HAlign::Center);
    bonusWin_ = field(10, 1.1f * F, "", kValue, HAlign::Center);
    credits_ = field(10, 1.1f * F, "", kValue, HAlign::Right);
}

std::shared_ptr<platform::display::TextField> ViewGameScore::field(float w, float h,
                                                                   const std::string& text,
                                                                   std::uint32_t colour,
                                                                   HAlign align) {
    auto f =
        std::make_shared<platform::display::TextField>(w, h, text, Assets::bitmapFont(), F, colour);
    f->setAutoScale(true);
    f->setHAlign(align);
    return f;
}

void ViewGameScore::init() {
    View::init();
    const float W = stageWidth(), H = stageHeight();
    // The bar takes the lowest 60 units, and each column is a quarter of the stage. On a stage
    // 1280 wide, w is 320, the win values start at 340 and the credits at 940, ending 20 short of
    // the right edge.
    const float top = H - 60, w = W / 4;
    auto bar = std::make_shared<platform::display::Quad>(W, 60, 0x000000);
    bar->setAlpha(0.5f);
    bar->setY(top);
    addChild(bar);
    auto labels = field(w, 2.2f * F, "BASE WIN\nBONUS WIN", kLabel, HAlign::Left);
    labels->setX(20);
    // Centres the two-line label in the bar; the value rows take their heights from it, so they
    // stay level with its lines.
    labels->setY(top + (60 - 2.2f * F) / 2);
    addChild(labels);
    for (auto* f : {&baseWin_, &bonusWin_, &credits_})
        (*f)->setWidth(w);
    baseWin_->setX(w + 20);
    baseWin_->setY(labels->y());
    bonusWin_->setX(w + 20);
    bonusWin_->setY(labels->y() + 1.1f * F);
    auto creditsLabel = field(w, 1.1f * F, "CREDITS", kLabel, HAlign::Right);
    creditsLabel->setX(W - 20 - w);
    creditsLabel->setY(labels->y());
    addChild(creditsLabel);
    credits_->setX(W - 20 - w);
    credits_->setY(labels->y() + 1.1f * F);
    addChild(baseWin_);
    addChild(bonusWin_);
    addChild(credits_);
    // Filled at once, because update would leave the bar empty until its delay has passed.
    updateTexts();
}

void ViewGameScore::addListeners() {
    for (const char* name :
         {GameSignal::UPDATE_SCORE, GameSignal::GAME_OVER, GameSignal::START_BONUS_GAME_RESUMED})
        listen(name, [this](auto&, auto&) { update(); });
}

void ViewGameScore::update() {
    // Refreshes belong to the panel: taking it off cancels them.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    auto call = platform::tween::Tween::createCall(
        [weak] {
            // The queued call holds no strong reference, so it cannot keep the panel alive.
            if (auto self = std::static_pointer_cast<ViewGameScore>(weak.lock()))
                self->updateTexts();
        },
        refreshes_, true);
    call->delay(kRefreshAfter);
    platform::tween::TweenEngine::shared().start(call);
}

// An empty string counts as 0, and text that is not a number gives NaN, which fails v == v and
// also shows 0.
std::string ViewGameScore::grouped(const std::string& value) const {
    const double v = value.empty() ? 0 : platform::core::numberOrNaN(value);
    return v == v ? formatter_.formatNumber(v) : std::string("0");
}

void ViewGameScore::updateTexts() {
    if (!_model)
        return;
    // A missing balance or denomination shows no count rather than a wrong one.
    const auto credits = _model->credits();
    // The test is for presence, not for value, so a balance of zero credits is still printed.
    credits_->setText(credits ? formatter_.formatNumber(double(*credits)) : std::string());
    baseWin_->setText(grouped(_model->baseWin));
    bonusWin_->setText(grouped(_model->bonWin));
}

void ViewGameScore::end() {
    View::end();
    // Releases the token the pending refreshes were created with; a later update uses the new one.
    refreshes_ = std::make_shared<int>(0);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views
