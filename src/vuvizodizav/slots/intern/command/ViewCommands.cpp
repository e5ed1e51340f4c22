/*
 * Switches the game's layers between normal play and a bonus, centres the background, announces
 * that the game is ready and turns a view over when the screen changes. The commands fetch what
 * they work on from the injector when constructed, and execute then acts on those objects. The
 * mediator instead subscribes once in initialize and reacts to later screen changes.
 */
#include "vuvizodizav/slots/intern/command/ViewCommands.hpp"

#include "platform/display/Stage.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/inject/View.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/reels/SlotReels.hpp"
#include "vuvizodizav/slots/ISlotsGameCore.hpp"
#include "vuvizodizav/slots/intern/IHideAndSeek.hpp"
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"

namespace vuvizodizav::slots::intern::command {

using platform::display::Stage;

// The flag is copied out of the injector here, so a bool has to be mapped before the command is
// built.
GameVisibleCommand::GameVisibleCommand(platform::inject::Injector& in)
    : visible_(*in.getInstance<bool>()),
      reels_(in.getInstance<reels::ISlotReels>()),
      ui_(in.getInstance<Stage>("ui")),
      background_(in.getInstance<Stage>("background")),
      contextView_(in.getInstance<platform::inject::View>()),
      info_(in.getInstance<model::info::InfoModel>()) {}

void GameVisibleCommand::execute() {
    // First: hiding the game for a bonus closes an open tip before its layers go.
    info_->setTipEnabled(visible_);
    if (background_)
        background_->setVisible(visible_);
    if (ui_)
        ui_->setVisible(visible_);
    if (reels_)
        reels_->setReelsVisible(visible_);
    // The view is the context view seen through another interface. One that is not an
    // ISlotsGameCore still gets its layers switched, but neither frame loop is started.
    auto core = std::dynamic_pointer_cast<ISlotsGameCore>(contextView_);
    if (!core)
        return;
    if (visible_)
        core->startUIEnterFrame();
    else
        core->startBonusEnterFrame();
}

ResizeCommand::ResizeCommand(platform::inject::Injector& in)
    : background_(in.getInstance<Stage>("background")) {}

void ResizeCommand::execute() {
    if (!background_)
        return;
    auto root = background_->getChildByName("background");
    if (!root)
        return;
    // Halved as an integer, rounding down: -3 gives -2.
    auto gap = std::int32_t(background_->stageWidth() - root->width());
    // A root wider than its stage gets a negative x and overhangs both sides equally: stage 1000
    // and root 1300 give a gap of -300 and an x of -150.
    root->setX(float(gap >> 1));
}

GameReadyToPlayCommand::GameReadyToPlayCommand(platform::inject::Injector& in)
    : logger_(in.getInstance<platform::inject::Logger>()),
      contextView_(in.getInstance<platform::inject::View>()),
      in_(in) {}

void GameReadyToPlayCommand::execute() {
    logger_->debug("about to Dispatch EnterFrame 10 times");
    // The model is advanced before READY_TO_PLAY is dispatched, so listeners meet a game that has
    // already run its first frames.
    if (auto model = in_.getInstance<model::ISlotsModel>())
        model->enterFrame(10);
    if (auto root = std::dynamic_pointer_cast<platform::core::EventDispatcher>(contextView_)) {
        game::events::GameEvent ready(game::events::GameEvent::READY_TO_PLAY);
        root->dispatchEvent(ready);
    }
    logger_->debug("ReadyToPlay dispatched");
}

}  // namespace vuvizodizav::slots::intern::command

namespace vuvizodizav::slots::intern {

IHideAndSeekMediator::IHideAndSeekMediator(platform::inject::Injector& in)
    : view_(in.getInstance<IHideAndSeek>()), screen_(in.getInstance<model::ScreenModel>()) {}

// The listener captures weak pointers, so the subscription alone keeps neither the view nor the
// screen model alive.
void IHideAndSeekMediator::initialize() {
    std::weak_ptr<IHideAndSeek> view = view_;
    std::weak_ptr<model::ScreenModel> screens = screen_;
    // The views toggle: a screen announced again (a second tap on the credits, a close while
    // closed) must not turn them over. A game starts on its own screen.
    addListener(screen_->screenChanged, [view, screens](const std::string& screen) {
        // With no previous screen GAME stands in for it: a first announcement of GAME does
        // nothing, while a first announcement of another screen calls tweenME.
        auto v = view.lock();
        auto s = screens.lock();
        if (!v || !s ||
            s->previousActiveScreen().value_or(model::enums::ScreenName::GAME) == screen)
            return;
        v->tweenME();
    });
}

}  // namespace vuvizodizav::slots::intern
