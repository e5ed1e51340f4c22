#pragma once

#include <memory>

#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LevelButton.hpp"

namespace vuvizodizav::slots::intern::mediator::menu {

namespace detail {
// A tap shows the level number for a while; taps meanwhile change nothing.
inline void toggle(view::menu::button::LevelButton& meter) {
    if (!meter.tweenIcon())
        meter.toggleIconWithLevel();
}
}  // namespace detail

// A plain level meter: the shared click signal toggles its level number. Outside a game there
// is no shared signal, so the meter gets one of its own.
class LevelButtonMediator : public platform::inject::Mediator {
  public:
    explicit LevelButtonMediator(platform::inject::Injector& in)
        : button_(in.getInstance<view::menu::button::LevelButton>()),
          clicked_(in.satisfies<signal::menu::LevelButtonClicked>()
                       ? in.getInstance<signal::menu::LevelButtonClicked>()
                       : std::make_shared<signal::menu::LevelButtonClicked>()) {}

    void initialize() override {
        button_->setClickedSignal(clicked_);
        addListener(*clicked_, [this] { detail::toggle(*button_); });
    }

  private:
    std::shared_ptr<view::menu::button::LevelButton> button_;
    std::shared_ptr<signal::menu::LevelButtonClicked> clicked_;
};

// The player-level meter, which holds the game-level meter at its top.
class PlayerLevelButtonMediator : public platform::inject::Mediator {
  public:
    explicit PlayerLevelButtonMediator(platform::inject::Injector& in)
        : button_(in.getInstance<view::menu::button::PlayerLevelButton>()),
          clicked_(in.getInstance<signal::menu::LevelButtonClicked>()),
          levelUpdated_(in.getInstance<signal::menu::LevelUpdated>()),
          gameLevel_(in.getInstance<view::menu::button::GameLevelButton>()) {}

    void initialize() override {
        button_->repositionItems();
        button_->setClickedSignal(clicked_);
        button_->changeColorBar(0xDF5A58);
        addListener(*levelUpdated_, [this](const std::shared_ptr<signal::menu::PlayerLevelVO>& r) {
            if (r && r->type() == button_->name())
                button_->updateTextField(r->currentLevel());
        });
        addListener(*clicked_, [this] { detail::toggle(*button_); });
        button_->addLevelButton(gameLevel_);
    }

  private:
    std::shared_ptr<view::menu::button::PlayerLevelButton> button_;
    std::shared_ptr<signal::menu::LevelButtonClicked> clicked_;
    std::shared_ptr<signal::menu::LevelUpdated> levelUpdated_;
    std::shared_ptr<view::menu::button::GameLevelButton> gameLevel_;
};

// The small game-level meter hanging under the player's.
class GameLevelButtonMediator : public platform::inject::Mediator {
  public:
    explicit GameLevelButtonMediator(platform::inject::Injector& in)
        : button_(in.getInstance<view::menu::button::GameLevelButton>()),
          clicked_(in.getInstance<signal::menu::LevelButtonClicked>()),
          levelUpdated_(in.getInstance<signal::menu::LevelUpdated>()) {}

    void initialize() override {
        button_->setIsMiniButton(true);
        button_->setY(0);
        button_->repositionItemsMini();
        button_->setClickedSignal(clicked_);
        addListener(*levelUpdated_, [this](const std::shared_ptr<signal::menu::PlayerLevelVO>& r) {
            if (r && r->type() == button_->name())
                button_->updateTextField(r->currentLevel());
        });
        // Centred under the player's meter: at its top it would cover the player's bar.
        if (auto* around = button_->parent()) {
            button_->setX(float(9.5 + (around->width() - button_->width()) / 2));
            button_->setY(around->height() + 2);
        }
        addListener(*clicked_, [this] { detail::toggle(*button_); });
    }

  private:
    std::shared_ptr<view::menu::button::GameLevelButton> button_;
    std::shared_ptr<signal::menu::LevelButtonClicked> clicked_;
    std::shared_ptr<signal::menu::LevelUpdated> levelUpdated_;
};

}  // namespace vuvizodizav::slots::intern::mediator::menu
