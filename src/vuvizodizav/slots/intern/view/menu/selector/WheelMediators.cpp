/*
 * Fills the bet wheel and the lines wheel from the models and turns a pick into a new bet or line
 * count. On opening, each mediator connects its pick handler, builds the rows, preselects the
 * current value and only then raises its active flag in the model. The handlers return while that
 * flag is down, so a signal sent during the preselection changes nothing. In per-line mode the bet
 * rows are totals, so values are multiplied by the line count on the way in and divided by it on a
 * pick.
 */
#include "vuvizodizav/slots/intern/view/menu/selector/WheelMediators.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/view/menu/selector/ScrollableNumberSelector.hpp"

namespace vuvizodizav::slots::intern::view::menu::selector {

namespace {
constexpr double kWheelHeight = 225;
constexpr double kRowHeight = 45;
constexpr double kFontSize = 20;

// Reads the leading number and ignores what follows; a text without one gives 0, which the callers
// below treat as no line selected.
double number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// Cuts the fraction so that the text has the form of a whole-number row key: 400.0 gives "400",
// not "400.000000".
std::string whole(double v) {
    return std::to_string(std::int64_t(v));
}

ScrollableNumberSelector::Pieces wheelPieces(model::SlotsUITextureAtlas& atlas) {
    ScrollableNumberSelector::Pieces pieces;
    for (const char* name : {"bgIconTopLeft", "bgIconTopMiddle", "bgIconTopRight",
                             "bgIconMiddleLeft", "bgIconMiddleMiddle", "bgIconMiddleRight",
                             "bgIconBottomLeft", "bgIconBottomMiddle", "bgIconBottomRight"}) {
        // A missing image is still pushed as null, so the later pieces keep their places in the
        // row-by-row order.
        auto image = atlas.getImage(name);
        if (image)
            image->setScale(0.5f);
        pieces.push_back(image);
    }
    return pieces;
}

// Gives 0 when the model has no record under the wheel's name or its width is NaN.
double wheelWidth(model::ISlotsModelIOS& model, const std::string& name) {
    const auto* record = model.buttonVO(name);
    return record && !std::isnan(record->selectorWidth()) ? record->selectorWidth() : 0;
}

// A missing configuration counts as per-line betting.
bool betPerLine(model::ISlotsModelIOS& model) {
    const auto& c = model.gameConfiguration();
    return !c || c->slotGameType != "totalBet";
}

const std::vector<std::string>& betList(model::ISlotsModelIOS& model) {
    // Static, so that the returned reference stays valid when there is no configuration.
    static const std::vector<std::string> none;
    const auto& c = model.gameConfiguration();
    return c ? c->betList : none;
}
}  // namespace

// Halves the range until lo and hi are neighbours, then compares the two distances. For 70 in 10,
// 20, 50, 100 it ends at 50 and 100, and 50 wins with 20 against 30. An empty list gives an empty
// string.
std::string closestAvailableBet(double target, const std::vector<std::string>& list) {
    if (list.empty())
        return {};
    std::size_t lo = 0, hi = list.size() - 1;
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        if (number(list[mid]) < target)
            lo = mid;
        else
            hi = mid;
    }
    // The differences are signed, so a target below the list gives the first entry and one above
    // it the last.
    return target - number(list[lo]) <= number(list[hi]) - target ? list[lo] : list[hi];
}

BetSelectorScrollableMediator::BetSelectorScrollableMediator(platform::inject::Injector& in)
    : wheel_(in.getInstance<BetSelectorScrollable>()),
      credits_(in.getInstance<model::credits::CreditModel>()),
      model_(in.getInstance<model::ISlotsModelIOS>()),
      lines_(in.getInstance<model::winLine::WinLinesModel>()),
      atlas_(in.getInstance<model::SlotsUITextureAtlas>()) {}

void BetSelectorScrollableMediator::initialize() {
    credits_->setMaxBet(model_->maxBet());
    // The selected lines price every total on the wheel, so that opening it never changes
    // the bet by itself.
    const bool perLine = betPerLine(*model_);
    const double selected = number(lines_->actualWinLineId());
    // The number of lines a row pays for: the selected count, or all lines when none is selected.
    // Total mode uses 1, so the shared formulas below hold for both.
    const double n = perLine ? (selected > 0 ? selected : double(lines_->numberOfWinLines())) : 1;
    // Raises the visible limit when the maximum bet exceeds it: with a maximum of 1000, 20 lines
    // and a limit of 30, 1000 is above 600 and the limit becomes 50. The test on n prevents a
    // division by zero when there are no lines.
    if (perLine && credits_->maxBet() > credits_->maxVisibleBet() * n && n > 0)
        credits_->setMaxVisibleBet(std::trunc(credits_->maxBet() / n));
    else if (!perLine && credits_->maxBet() > credits_->maxVisibleBet())
        credits_->setMaxVisibleBet(credits_->maxBet());
    addListener(wheel_->numberSelected(), [this] { onPick(); });
    // The answer goes back in the object that was handed in: its bet value is overwritten, and any
    // other tag leaves it unchanged.
    addListener(wheel_->convertBetValue(),
                [this](const std::shared_ptr<signal::vo::ConverteBetValueVO>& vo) {
                    if (vo->addOrRemoveSimbol() == "ADD")
                        vo->setBetValue(credits_->formatNumberAddSimbol(vo->betValue()));
                    else if (vo->addOrRemoveSimbol() == "REMOVE")
                        vo->setBetValue(credits_->formatNumberRemoveSimbol(vo->betValue()));
                });
    const auto& list = betList(*model_);
    // The last entry to show. A limit of 30 on 20 lines gives 600, which in 100, 200, 500, 1000 is
    // closest to 500, so the 1000 row is left out.
    const std::string cut = closestAvailableBet(
        perLine ? std::trunc(credits_->maxVisibleBet() * n) : credits_->maxVisibleBet(), list);
    std::vector<std::string> visible;
    for (const auto& entry : list) {
        visible.push_back(entry);
        if (entry == cut)
            break;
    }
    std::reverse(visible.begin(), visible.end());
    // Textures are built on the first opening only. Later openings refill the rows, unless the new
    // list is shorter than the rows already there.
    if (!wheel_->initialised()) {
        wheel_->initTextures(wheelWidth(*model_, wheel_->name()), kWheelHeight, kRowHeight,
                             "bitmapFont", kFontSize, visible, wheelPieces(*atlas_));
    } else if (visible.size() >= wheel_->numberTextFields().size()) {
        wheel_->addNumbers(visible);
        wheel_->updateNumbersInScrollable(visible);
    }
    // Rounds the bet down to a multiple of ten before pricing it: 57 on 20 lines gives 50 * 20 =
    // 1000.
    const double v = std::floor(credits_->bet() / 10.0) * 10 * n;
    // After the reversal back() is the smallest row; a per-line total below it has no row to
    // preselect.
    if (!perLine || (!visible.empty() && v >= number(visible.back())))
        wheel_->setSelectedValue(whole(v));
    model_->setBetSelectorActive(true);
    const double minimum = perLine ? credits_->minBet() * n : credits_->minBet();
    // Rows above m are dimmed. From game level 1 on the credits set the limit; below that it is
    // also held to the minimum bet.
    double m = model_->gameLevel() > 0 ? credits_->creditsWithDenomination()
                                       : std::min(credits_->creditsWithDenomination(), minimum);
    // Above the player's maximum bet is out of reach as well.
    if (credits_->maxBet() > 0)
        m = std::min(m, perLine ? number(closestAvailableBet(credits_->maxBet() * n, list))
                                : double(credits_->maxBet()));
    wheel_->updateOpacityBetSelectorScrollable(visible.size(), m);
    wheel_->positionDisplayObjects();
}

void BetSelectorScrollableMediator::onPick() {
    // The preselection is only shown; the player's picks set the bet.
    if (!model_->betSelectorActive())
        return;
    // At least 1, because the picked total is divided by it below.
    const double lines = std::max(1.0, number(lines_->actualWinLineId()));
    // The row's own value, not its short text read back.
    double v = -1;
    // -1 survives when no row has the selected index, and the pick is then ignored.
    for (const auto& [value, row] : wheel_->valuesPositionsDictionary())
        if (row == wheel_->selectedIndex())
            v = number(value);
    if (v < 0)
        return;
    const auto& list = betList(*model_);
    const bool affordable = credits_->compareBalanceWith(v) >= 0;
    bool taken = false;
    if (betPerLine(*model_)) {
        // The ceiling snaps to the closest listed bet, which may lie above the product: 45 on 20
        // lines is 900, and in a list with 500 and 1000 the 1000 row is accepted.
        const double ceiling = number(closestAvailableBet(credits_->maxBet() * lines, list));
        taken = v <= ceiling && v >= credits_->minBet() * lines && affordable;
        if (taken) {
            // The bet per line loses its fraction while the credits keep the whole total: 500 on
            // 15 lines stores 33 and 500.
            credits_->setBet(std::trunc(v / lines));
            credits_->setBetCredits(v);
        }
    } else {
        taken = std::trunc(v) <= credits_->maxBet() && v >= credits_->minBet() && affordable;
        if (taken) {
            credits_->setBet(v);
            credits_->setBetCredits(v);
        }
    }
    if (!taken)
        wheel_->revertSelection();
}

void BetSelectorScrollableMediator::destroy() {
    removeListeners();
    // Lowered so that the preselection of the next opening is ignored again.
    model_->setBetSelectorActive(false);
}

LinesSelectorScrollableMediator::LinesSelectorScrollableMediator(platform::inject::Injector& in)
    : wheel_(in.getInstance<LinesSelectorScrollable>()),
      credits_(in.getInstance<model::credits::CreditModel>()),
      model_(in.getInstance<model::ISlotsModelIOS>()),
      lines_(in.getInstance<model::winLine::WinLinesModel>()),
      atlas_(in.getInstance<model::SlotsUITextureAtlas>()) {}

void LinesSelectorScrollableMediator::initialize() {
    addListener(wheel_->numberSelected(), [this] {
        if (!model_->linesSelectorActive())
            return;
        const std::string picked = wheel_->selectedNumberValue();
        // The price is the current bet times the picked count, 20 * 15 = 300 for example. If the
        // balance does not cover it, the line selection in the model stays as it was.
        if (credits_->compareBalanceWith(credits_->bet() * number(picked)) >= 0)
            lines_->setWinLineById(picked);
    });
    if (!wheel_->initialised()) {
        std::vector<std::string> counts;
        // The index is unsigned, so the loop has to stop at 1; with no lines it adds no rows.
        for (std::size_t i = lines_->length(); i >= 1; --i)
            counts.push_back(std::to_string(i));
        wheel_->initTextures(wheelWidth(*model_, wheel_->name()), kWheelHeight, kRowHeight,
                             "bitmapFont", kFontSize, counts, wheelPieces(*atlas_));
    }
    wheel_->setSelectedValue(lines_->actualWinLineId());
    model_->setLinesSelectorActive(true);
    wheel_->positionDisplayObjects();
}

void LinesSelectorScrollableMediator::destroy() {
    removeListeners();
    model_->setLinesSelectorActive(false);
}

}  // namespace vuvizodizav::slots::intern::view::menu::selector
