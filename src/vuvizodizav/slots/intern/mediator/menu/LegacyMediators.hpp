/*
 * Connects an older set of menu controls to the models and signals behind them. Each mediator
 * takes what it needs from the injector in its constructor and does its wiring in initialize().
 * Image buttons and base selectors are dressed from the texture atlas and laid out from a record
 * found by the control's name. The exit and bet-limit buttons hand a shared signal to the view and
 * add no listener of their own. Stepping selectors work as a loop: the view gets the plus and
 * minus signals, and the displayed text changes when a model signal reports a new value.
 */
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/autoPlay/AutoPlaySignals.hpp"
#include "vuvizodizav/slots/intern/signal/betPerLine/BetPerLineSignals.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"
#include "vuvizodizav/slots/intern/signal/creditValue/CreditValueSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/info/InfoSignals.hpp"
#include "vuvizodizav/slots/intern/signal/messages/MessagesSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LegacyButtons.hpp"
#include "vuvizodizav/slots/intern/view/menu/selector/PlusMinusSelectors.hpp"

// The mediators of the controls the panel keeps but never places.
namespace vuvizodizav::slots::intern::mediator::menu {

namespace legacy {
namespace btn = view::menu::button;
namespace sel = view::menu::selector;
}  // namespace legacy

// Gives an image button its icon and its place. A missing icon is tolerated, but a missing layout
// record stops initialize() with an exception.
class ImageBaseButtonMediator : public platform::inject::Mediator {
  public:
    explicit ImageBaseButtonMediator(platform::inject::Injector& in)
        : button_(in.getInstance<legacy::btn::ImageBaseButton>()),
          atlas_(in.getInstance<model::SlotsUITextureAtlas>()),
          model_(in.getInstance<model::ISlotsModelIOS>()) {}

    // The local name picks the atlas image and nothing else. The layout record is looked up under
    // the button's own name, so "collect" shows the image "take" but is placed by the record
    // "collect". Names outside the three cases are used for both lookups unchanged.
    void initialize() override {
        std::string name = button_->name();
        if (name == "collect")
            name = "take";
        else if (name == "quitAutoSpin")
            name = "autoStop";
        else if (name == "autoSpin")
            name = "auto";
        // A null image leaves the button without an icon and the placement still goes ahead.
        if (auto icon = atlas_->getImage(name)) {
            icon->setScale(0.5f);
            button_->addIcon(icon);
        }
        // The lookup gives a plain pointer, which is tested before the alignment and coordinates
        // are read through it.
        const auto* record = model_->buttonVO(button_->name());
        if (!record)
            throw platform::core::ArgumentError("no layout record for the button " +
                                                button_->name());
        button_->setHAlign(record->hAlign());
        button_->setX(float(record->x()));
        button_->setY(float(record->y()));
    }
    // This class sets no click signal itself, so clearing it here drops whatever signal was given
    // to the view elsewhere.
    void destroy() override { button_->setClickedSignal(nullptr); }

  private:
    std::shared_ptr<legacy::btn::ImageBaseButton> button_;
    std::shared_ptr<model::SlotsUITextureAtlas> atlas_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
};

// The view gets the shared exit signal directly, so a click reaches that signal's listeners
// without passing through this mediator.
class ExitButtonMediator : public platform::inject::Mediator {
  public:
    explicit ExitButtonMediator(platform::inject::Injector& in)
        : button_(in.getInstance<legacy::btn::ExitButton>()),
          exit_(in.getInstance<signal::ExitGameSignal>()) {}
    void initialize() override { button_->setClickedSignal(exit_); }

  private:
    std::shared_ptr<legacy::btn::ExitButton> button_;
    std::shared_ptr<signal::ExitGameSignal> exit_;
};

// One body serves both bet limits. Max is fixed at compile time by the two aliases below, and each
// instantiation is tied to its own button type.
template <class Button, bool Max>
class BetLimitButtonMediator : public platform::inject::Mediator {
  public:
    explicit BetLimitButtonMediator(platform::inject::Injector& in)
        : button_(in.getInstance<Button>()),
          request_(in.getInstance<signal::credits::RequestMaxBet>()) {}
    void initialize() override {
        button_->setClickedSignal(request_);
        // Both buttons send the same RequestMaxBet signal, so this payload is what tells them
        // apart: the maximum button carries {false, true, false} and the minimum button {false,
        // false, true}. The last two flags are always opposites.
        button_->setClickedSignalVO(std::make_shared<command::credits::vo::RequestMaxBetVO>(
            command::credits::vo::RequestMaxBetVO{false, Max, !Max}));
    }

  private:
    std::shared_ptr<Button> button_;
    std::shared_ptr<signal::credits::RequestMaxBet> request_;
};
using MaxBetButtonMediator = BetLimitButtonMediator<legacy::btn::MaxBetButton, true>;
using MinBetButtonMediator = BetLimitButtonMediator<legacy::btn::MinBetButton, false>;

// Every plus and minus selector: font size, separators and its row.
class BaseSelectorMediator : public platform::inject::Mediator {
  public:
    explicit BaseSelectorMediator(platform::inject::Injector& in)
        : selector_(in.getInstance<legacy::sel::BaseSelector>()),
          atlas_(in.getInstance<model::SlotsUITextureAtlas>()),
          model_(in.getInstance<model::ISlotsModelIOS>()) {}
    // Unlike the image buttons, a selector may lack a layout record; it then keeps its own font
    // size and width and still gets its separators.
    void initialize() override {
        if (const auto* record = model_->buttonVO(selector_->name())) {
            selector_->setFontSize(record->fontSize());
            // NaN marks a record without a width. It needs isnan(), because NaN compares unequal
            // even to itself.
            if (!std::isnan(record->selectorWidth()))
                selector_->setSelectorWidth(record->selectorWidth());
        }
        selector_->setSplitter(atlas_->getImage("vSeparator"));
        selector_->setSplitter2(atlas_->getImage("vSeparator"));
        // This runs last so that the view already has its font size, width and separators when it
        // initializes.
        selector_->initialize();
    }

  private:
    std::shared_ptr<legacy::sel::BaseSelector> selector_;
    std::shared_ptr<model::SlotsUITextureAtlas> atlas_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
};

// Plus and minus step the model; the value follows the model's report.
template <class Selector, class Plus, class Minus>
class SteppingSelectorMediator : public platform::inject::Mediator {
  public:
    // All three models are fetched for every instantiation, although each selector type uses just
    // some of them, so the injector must be able to supply them all.
    explicit SteppingSelectorMediator(platform::inject::Injector& in)
        : selector_(in.getInstance<Selector>()),
          plus_(in.getInstance<Plus>()),
          minus_(in.getInstance<Minus>()),
          credits_(in.getInstance<model::credits::CreditModel>()),
          lines_(in.getInstance<model::winLine::WinLinesModel>()),
          model_(in.getInstance<model::ISlotsModelIOS>()) {}

    // The selector type picks one branch at compile time. The last branch is a catch-all that
    // serves TotalBetSelector today; a new selector type without its own branch would land there
    // and show the total bet.
    void initialize() override {
        selector_->setClickedPlusSignal(plus_);
        selector_->setClickedMinusSignal(minus_);
        if constexpr (std::is_same_v<Selector, legacy::sel::BetSelector>) {
            addListener(credits_->updatedBetPerLine(),
                        [this] { selector_->setSelectedValue(std::to_string(credits_->bet())); });
        } else if constexpr (std::is_same_v<Selector, legacy::sel::LinesSelector>) {
            // A null line is ignored altogether: the text stays and first_ remains true, so the
            // next real line still counts as the first.
            addListener(*lines_->updatedWinLineSignal(),
                        [this](const std::shared_ptr<model::winLine::WinLineVO>& line) {
                            if (!line)
                                return;
                            selector_->setSelectedValue(line->id());
                            const auto& game = model_->gameConfiguration();
                            // The game type is checked at the first real line and not again, since
                            // first_ is cleared whatever the outcome. Later lines go on updating
                            // the text even when the selector was deactivated.
                            if (first_ && game && game->slotGameType == "totalBet")
                                selector_->deactivateSelector();
                            first_ = false;
                        });
        } else if constexpr (std::is_same_v<Selector, legacy::sel::CreditValueSelector>) {
            // The cast cuts off any fraction and keeps decimals out of the text: 5.0 shows as "5",
            // where std::to_string of a double would give "5.000000".
            addListener(credits_->updatedCreditValue(), [this] {
                selector_->setSelectedValue(std::to_string(std::int64_t(credits_->denomination())));
            });
        } else {
            // The total bet is stepped by the same plus and minus signals as the bet per line, but
            // it listens to the credit total and so follows that report instead.
            addListener(credits_->updatedBetCredits(), [this] {
                selector_->setSelectedValue(std::to_string(std::int64_t(credits_->betCredits())));
            });
        }
    }

  private:
    std::shared_ptr<Selector> selector_;
    std::shared_ptr<Plus> plus_;
    std::shared_ptr<Minus> minus_;
    std::shared_ptr<model::credits::CreditModel> credits_;
    std::shared_ptr<model::winLine::WinLinesModel> lines_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
    // True until the first non-null line report; read by the lines selector alone.
    bool first_ = true;
};

using BetSelectorMediator =
    SteppingSelectorMediator<legacy::sel::BetSelector, signal::betPerLine::IncreaseBet,
                             signal::betPerLine::DecreaseBet>;
using LinesSelectorMediator =
    SteppingSelectorMediator<legacy::sel::LinesSelector, signal::winLine::IncreaseWinLine,
                             signal::winLine::DecreaseWinLine>;
using CreditValueSelectorMediator =
    SteppingSelectorMediator<legacy::sel::CreditValueSelector,
                             signal::creditValue::IncreaseCreditValue,
                             signal::creditValue::DecreaseCreditValue>;
using TotalBetSelectorMediator =
    SteppingSelectorMediator<legacy::btn::TotalBetSelector, signal::betPerLine::IncreaseBet,
                             signal::betPerLine::DecreaseBet>;

}  // namespace vuvizodizav::slots::intern::mediator::menu
