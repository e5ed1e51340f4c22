#pragma once

#include <memory>

#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/ProgressBar.hpp"

namespace vuvizodizav::slots::intern::mediator::menu {

// Redraws the bar for every level record of the bar's own level type.
class ProgressBarMediator : public platform::inject::Mediator {
  public:
    explicit ProgressBarMediator(platform::inject::Injector& in)
        : mBar(in.getInstance<view::menu::button::ProgressBar>()),
          mLevelUpdated(in.getInstance<signal::menu::LevelUpdated>()) {}

    void initialize() override {
        addListener(*mLevelUpdated, [this](const std::shared_ptr<signal::menu::PlayerLevelVO>& r) {
            if (r && r->type() == mBar->name()) {
                mBar->redraw(r->currentLevel(), r->experiencePoints(),
                             r->experiencePointsPerLevel());
            }
        });
    }

  private:
    std::shared_ptr<view::menu::button::ProgressBar> mBar;
    std::shared_ptr<signal::menu::LevelUpdated> mLevelUpdated;
};

}  // namespace vuvizodizav::slots::intern::mediator::menu
