#pragma once

#include <cstdint>
#include <memory>

#include "platform/inject/Mediator.hpp"
#include "platform/tween/Tween.hpp"

namespace platform::inject {
class Injector;
class Logger;
}  // namespace platform::inject
namespace vuvizodizav::slotreels::api::impl {
class ReelsManager;
}
namespace vuvizodizav::slots::intern::model {
class ISlotsModel;
class ScreenModel;
class SlotsUITextureAtlas;
namespace credits {
class CreditModel;
}
namespace info {
class InfoModel;
}
namespace winLine {
class WinLinesModel;
}
}  // namespace vuvizodizav::slots::intern::model
namespace vuvizodizav::slots::intern::signal::info {
class InfoInitialized;
class InfoButtonClicked;
class ExitInfo;
}  // namespace vuvizodizav::slots::intern::signal::info
namespace vuvizodizav::slots::intern::signal::sounds {
class PlayTipOpenSound;
class PlayTipCloseSound;
}  // namespace vuvizodizav::slots::intern::signal::sounds

namespace vuvizodizav::slots::intern::view::info {

class InfoUIContainer;
class InfoButton;
class TipInfo;

// The bet factor of the shown pays: the bet per line, or how many minimum bets the total
// bet holds.
std::int32_t betMultiplier(const model::ISlotsModel& game, const model::credits::CreditModel& c);

// Builds the paytable screen from the model and connects it: pages as the model turns them,
// the exit as the model asks, the buttons to the game's signals.
class InfoUIContainerMediator : public platform::inject::Mediator {
  public:
    explicit InfoUIContainerMediator(platform::inject::Injector& in);
    void initialize() override;
    void destroy() override;

  private:
    void updateMultiplier();

    std::shared_ptr<InfoUIContainer> view_;
    std::shared_ptr<model::info::InfoModel> info_;
    std::shared_ptr<model::credits::CreditModel> credits_;
    std::shared_ptr<model::winLine::WinLinesModel> lines_;
    std::shared_ptr<model::ISlotsModel> game_;
    std::shared_ptr<model::SlotsUITextureAtlas> atlas_;
    std::shared_ptr<signal::info::InfoInitialized> initialized_;
    std::shared_ptr<signal::info::InfoButtonClicked> clicked_;
    std::shared_ptr<signal::info::ExitInfo> exit_;
    std::shared_ptr<platform::inject::Logger> logger_;
};

// Dresses a paytable button with the panel's bar.
class InfoUIButtonMediator : public platform::inject::Mediator {
  public:
    explicit InfoUIButtonMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<InfoButton> view_;
    std::shared_ptr<model::SlotsUITextureAtlas> atlas_;
};

// Shows the tip on each tip tap and hides it after 3 s, at a spin, a line change or when tips
// are switched off.
class TipInfoMediator : public platform::inject::Mediator {
  public:
    static constexpr double kShowSeconds = 3;

    explicit TipInfoMediator(platform::inject::Injector& in);
    ~TipInfoMediator() override;
    void initialize() override;
    void destroy() override;

  private:
    void onPositionChanged();
    void removeTip();
    void cancelHide();

    std::shared_ptr<TipInfo> view_;
    std::shared_ptr<model::info::InfoModel> info_;
    std::shared_ptr<model::credits::CreditModel> credits_;
    std::shared_ptr<model::winLine::WinLinesModel> lines_;
    std::shared_ptr<slotreels::api::impl::ReelsManager> reels_;
    std::shared_ptr<model::ISlotsModel> game_;
    std::shared_ptr<model::ScreenModel> screen_;
    std::shared_ptr<model::SlotsUITextureAtlas> atlas_;
    std::shared_ptr<signal::sounds::PlayTipOpenSound> open_;
    std::shared_ptr<signal::sounds::PlayTipCloseSound> close_;
    std::shared_ptr<platform::tween::Tween> hide_;
};

}  // namespace vuvizodizav::slots::intern::view::info
