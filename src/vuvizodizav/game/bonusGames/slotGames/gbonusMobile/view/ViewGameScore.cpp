/*
 * Shows the wins and credits on the left and the list of scores with the total on the right. The
 * two panels are built once, by setPanels; update turns a score event, or the picks stored for a
 * resumed game, into entries, and addEntry appends a line and refreshes the fields from the model.
 * Entries are kept apart from the panels, so those added before the panels exist appear with the
 * next entry after.
 */
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/view/ViewGameScore.hpp"

#include "platform/core/NumberText.hpp"
#include "platform/display/Quad.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonus/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Assets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Devices.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view {

using gameSignal::GameSignal;
using platform::display::text::HAlign;

namespace {
constexpr std::uint32_t kLabel = 0xFF9F40;
constexpr std::uint32_t kValue = 0xFFFFFF;
constexpr float F = Devices::FONT_SIZE;
}  // namespace

ViewGameScore::ViewGameScore(std::shared_ptr<bonusMVC::Model> model,
                             std::shared_ptr<bonusMVC::Controller> controller)
    : View(std::move(model), std::move(controller)) {
    formatter_.setFractionalDigits(0);
}

void ViewGameScore::init() {
    View::init();
    addChild(holder_);
}

void ViewGameScore::addListeners() {
    // The event's own text is not used; update reads the model.
    listen(GameSignal::UPDATE_SCORE, [this](auto&, auto&) { update(GameSignal::UPDATE_SCORE); });
    listen(GameSignal::START_BONUS_GAME_RESUMED,
           [this](auto&, auto&) { update(GameSignal::START_BONUS_GAME_RESUMED); });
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

void ViewGameScore::setPanels(const std::shared_ptr<platform::display::DisplayObject>& grid) {
    // left_ marks the panels as built, so a later level does not add a second set.
    if (left_)
        return;
    const float W = stageWidth(), H = stageHeight();
    // A quarter of 88% of the grid's width: a grid 800 wide gives 176. Without a grid it is an
    // eighth of the stage.
    const float w = grid ? grid->width() * 0.88f / 4 : W / 8;
    left_ = std::make_shared<platform::display::Sprite>();
    auto shadeLeft = std::make_shared<platform::display::Quad>(w, H, 0x000000);
    shadeLeft->setAlpha(0.5f);
    left_->addChild(shadeLeft);
    // y runs down the left column: with F = 23 the base win value is at 52.9, the bonus label at
    // 75.9 and its value at 128.8.
    float y = 0;
    auto put = [&](const std::shared_ptr<platform::display::Sprite>& into,
                   std::shared_ptr<platform::display::TextField> f, float x, float at) {
        f->setX(x);
        f->setY(at);
        into->addChild(f);
        return f;
    };
    put(left_, field(w, 2.3f * F, "BASE WIN", kLabel, HAlign::Left), 0, y);
    baseWin_ = put(left_, field(w, F, "", kValue, HAlign::Left), 0, y += 2.3f * F);
    put(left_, field(w, 2.3f * F, "BONUS WIN", kLabel, HAlign::Left), 0, y += F);
    bonusWin_ = put(left_, field(w, F, "", kValue, HAlign::Left), 0, y += 2.3f * F);
    auto creditsLabel = field(w, 1.3f * F, "CREDITS ", kLabel, HAlign::Left);
    creditsLabel->setVAlign(platform::display::text::VAlign::Center);
    // Measured from the bottom, so the credits stay at the foot whatever the stage height: with F
    // = 23 the label starts 69 above it and the value 39.1.
    put(left_, creditsLabel, 0, H - 3 * F);
    credits_ = put(left_, field(w, 1.3f * F, "", kValue, HAlign::Left), 0, H - 1.7f * F);

    right_ = std::make_shared<platform::display::Sprite>();
    auto shadeRight = std::make_shared<platform::display::Quad>(w, H, 0x000000);
    shadeRight->setAlpha(0.3f);
    right_->addChild(shadeRight);
    put(right_, field(w, F, "SCORE", kLabel, HAlign::Right), 0, 10);
    // The height leaves room for the total: with F = 23 the list runs from 33 to H - 106, and the
    // TOTAL label starts at H - 63. The field is 0.9 w wide and moved right by 0.1 w, so its right
    // edge meets the panel's.
    list_ = put(right_, field(0.9f * w, H - 60 - 10 - F - 2 * F, "", kValue, HAlign::Right),
                0.1f * w, 10 + F);
    list_->setVAlign(platform::display::text::VAlign::Top);
    list_->setWordWrap(false);
    put(right_, field(w, F, "TOTAL", kLabel, HAlign::Right), 0, H - 40 - F);
    total_ = put(right_, field(0.9f * w, 40, "", kValue, HAlign::Right), 0.1f * w, H - 40);
    right_->setX(W - w);
    holder_->addChild(left_);
    holder_->addChild(right_);
}

std::string ViewGameScore::grouped(const std::string& value) const {
    const double v = platform::core::numberOrNaN(value);
    // NaN is unequal to itself, so text that is no number gives an empty string.
    return v == v ? formatter_.formatNumber(v) : std::string();
}

void ViewGameScore::update(const std::string& type) {
    if (!_model || !_controller)
        return;
    if (type == GameSignal::UPDATE_SCORE) {
        // The kind and the amount of this reply; totals are read when the entry is added.
        const bool multiplier = _model->subGame == "MULTIPLIER";
        const std::string entry = multiplier ? "X" + _model->bonValue : _model->bonCurrWin;
        std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
        // The entry is captured by value, because a further reply may change the model before the
        // delay is over.
        _controller->later(kEntryAfter, [weak, entry, multiplier] {
            if (auto self = std::static_pointer_cast<ViewGameScore>(weak.lock()))
                self->addEntry(entry, !multiplier);
        });
        return;
    }
    if (!_model->serverClickedObjects)
        return;
    for (const auto& pick : *_model->serverClickedObjects) {
        // Checked before the kind, so a multiplier pick with score "0" is left out too.
        if (pick.score == "0")
            continue;
        if (pick.subGame == "ADVANCE" || pick.subGame == "BONUS")
            addEntry(pick.score, true);
        else if (pick.subGame == "MULTIPLIER")
            addEntry("X" + gbonus::Controller::multiplierOf(pick), false);
    }
}

void ViewGameScore::addEntry(const std::string& entry, bool amount) {
    if (!_model)
        return;
    std::string line = amount ? grouped(entry) : entry;
    // The plus depends on any earlier entry, a multiplier included: after "X3" an amount of 500
    // shows as "+500".
    if (amount && !entries_.empty())
        line = "+" + line;
    entries_.push_back(line);
    // total_ stands for all the fields written below, as setPanels makes them together.
    if (!total_)
        return;
    total_->setText(grouped(_model->tWin));
    std::string all;
    for (const auto& e : entries_)
        all += e + "\n";
    list_->setText(all);
    baseWin_->setText(grouped(_model->baseWin));
    bonusWin_->setText(grouped(_model->bonWin));
    // A missing balance or denomination shows no count rather than a wrong one.
    const auto credits = _model->credits();
    credits_->setText(credits ? formatter_.formatNumber(double(*credits)) : std::string());
}

void ViewGameScore::end() {
    View::end();
    holder_->removeChildren(0, -1, true);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view
