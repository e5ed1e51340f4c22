#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"

namespace vuvizodizav::slots::intern::model {
class ISlotsModelIOS;
class SlotsUITextureAtlas;
namespace credits {
class CreditModel;
}
}  // namespace vuvizodizav::slots::intern::model

namespace vuvizodizav::slots::intern::view::menu::selector {

class BetSelectorScrollable;
class LinesSelectorScrollable;

// The closest entry of an ascending list to a target; a tie goes to the lower one.
std::string closestAvailableBet(double target, const std::vector<std::string>& ascending);

// Lists the affordable totals, largest on top, preselects the current bet and sets the bet
// the player picks.
class BetSelectorScrollableMediator : public platform::inject::Mediator {
  public:
    explicit BetSelectorScrollableMediator(platform::inject::Injector& in);
    void initialize() override;
    void destroy() override;

  private:
    void onPick();

    std::shared_ptr<BetSelectorScrollable> wheel_;
    std::shared_ptr<model::credits::CreditModel> credits_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
    std::shared_ptr<model::winLine::WinLinesModel> lines_;
    std::shared_ptr<model::SlotsUITextureAtlas> atlas_;
};

// Lists the line counts from all lines down to 1 and selects the count picked when the
// player can afford it.
class LinesSelectorScrollableMediator : public platform::inject::Mediator {
  public:
    explicit LinesSelectorScrollableMediator(platform::inject::Injector& in);
    void initialize() override;
    void destroy() override;

  private:
    std::shared_ptr<LinesSelectorScrollable> wheel_;
    std::shared_ptr<model::credits::CreditModel> credits_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
    std::shared_ptr<model::winLine::WinLinesModel> lines_;
    std::shared_ptr<model::SlotsUITextureAtlas> atlas_;
};

}  // namespace vuvizodizav::slots::intern::view::menu::selector
