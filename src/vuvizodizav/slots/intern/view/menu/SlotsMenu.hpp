/*
 * Declares the control panel and the settings panel it owns, with the signals through which both
 * report. Set-up goes in steps: create the menu button, join a parent and the stage, attach the
 * settings panel, then fill it. After that, the vertical and the horizontal movement each keep a
 * flag of their own, and the two share one busy state and one set of end-of-slide steps.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/viewbridge/DisplayView.hpp"
#include "vuvizodizav/intern/IIdleable.hpp"
#include "vuvizodizav/slots/intern/model/vo/ButtonVO.hpp"
#include "vuvizodizav/slots/intern/view/IButtonClickable.hpp"
#include "vuvizodizav/slots/intern/view/menu/PanelTweens.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/BaseButton.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LabelButtons.hpp"

namespace vuvizodizav::slots::intern::view::menu {

// The settings panel: a full-screen sprite that slides up over the game and keeps every
// touch that reaches it to itself.
class HideableMenu : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    HideableMenu();

  private:
    platform::core::ScopedConnection touch_;
};

// The control panel over the reels: the main controls, the menu button that opens the
// settings panel, the lobby button and the panel's texts. Controls marked hidden go to the
// settings panel.
class SlotsMenu : public platform::viewbridge::DisplayView<platform::display::Sprite>,
                  public IHideableUI,
                  public vuvizodizav::intern::IIdleable {
  public:
    using Button = std::shared_ptr<button::BaseButton>;

    SlotsMenu();

    // Call before the menu joins the stage: the button is only created here and is added on
    // joining.
    void initializeButtonForMenu();
    // Call once the menu has a parent; the settings panel becomes a child of that parent.
    void initializeHideableSprite();
    // Routing: a panel button marked hidden goes to or from the settings panel, the rest here.
    std::shared_ptr<platform::display::DisplayObject> addChild(
        std::shared_ptr<platform::display::DisplayObject> child);
    // Looks at the hidden flag as it is now, so a button whose flag changed after it was added
    // would be sought in the wrong sprite.
    std::shared_ptr<platform::display::DisplayObject> removeChild(
        const std::shared_ptr<platform::display::DisplayObject>& child);
    using Sprite::addChildAt;
    using Sprite::removeChildAt;

    const std::shared_ptr<platform::display::DisplayObject>& hideableBackground() const {
        return hideableBackground_;
    }
    void setHideableBackground(std::shared_ptr<platform::display::DisplayObject> background);
    // Dispatches initializeHideMenuButtons at the end, so its listeners must be connected before
    // the call; they find the closing button already in the panel.
    void initializeButtonsForHideableMenu();
    void createHomeButton(std::shared_ptr<platform::display::Image> left,
                          std::shared_ptr<platform::display::Image> middle,
                          std::shared_ptr<platform::display::Image> right,
                          std::shared_ptr<platform::display::Image> icon);
    // Adds new fields on each call and keeps no list of them. They can be found again by the name
    // from their record.
    void setMenuTextVO(const std::vector<model::vo::MenuTextVO>& texts);

    void show() override;
    void hide() override;
    // Moves the panel aside to the left without touching showed(). A second call before hideInfo()
    // does nothing.
    void showInfo();
    void hideInfo();
    // Does nothing until createHomeButton() has run. Dims the button and its icon and stops the
    // touches, which is the only thing that holds back homeButtonClicked.
    void disableHomeButton();
    void enableHomeButton();
    void init();
    void destroy() {}

    // The state being moved to: true from the start of the opening slide, false from the start of
    // the closing one.
    bool showed() const { return showed_; }
    bool infoshowed() const { return infoshowed_; }
    // Only stored here; the panel's own behaviour doesn't depend on it.
    bool noMoreCredits() const { return noMoreCredits_; }
    void setNoMoreCredits(bool v) { noMoreCredits_ = v; }
    const std::shared_ptr<HideableMenu>& hideableMenu() const { return hideable_; }
    const std::shared_ptr<button::MenuButton>& showMenuButton() const { return showMenu_; }
    const std::shared_ptr<button::MenuButton>& hideMenuButton() const { return hideMenu_; }
    const std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background>& homeButton() const {
        return home_;
    }
    const std::shared_ptr<platform::display::Image>& homeIcon() const { return homeIcon_; }

    platform::signals::Signal<bool>& idleableSignal() override { return idleable_; }
    const std::shared_ptr<platform::signals::Signal<bool>>& menuButtonClicked() const {
        return menuButtonClicked_;
    }
    platform::signals::Signal<> homeButtonClicked;
    // Fires when the panel has slid out of sight, downwards or aside, and has been made invisible.
    // It doesn't fire when the panel appears.
    platform::signals::Signal<> hideableMenuVisibleSignal;
    platform::signals::Signal<> initializeHideMenuButtons;

    // The control slots, filled by the panel's mediator.
    struct Controls {
        Button spinButton, stopButton, collectButton, continueButton, autoButton, quitAutoButton,
            freeSpinsCounter, linesButton, betButton, infoButton, backgroundMusicButton,
            soundFxButton, spinStopGestureButton, followMeReelsButton, levelButton,
            playerLevelButton, betSelectorScrollable, linesSelectorScrollable;
    } controls;

  private:
    void onAddedToStage();
    void toggle();
    // The end of a slide; away: the panel slid out of sight.
    std::function<void()> slideEnded(bool away);
    void slide(double seconds, const tweens::Change& to, bool away);

    std::shared_ptr<HideableMenu> hideable_;
    std::shared_ptr<platform::display::DisplayObject> hideableBackground_;
    std::shared_ptr<button::MenuButton> showMenu_, hideMenu_;
    std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background> home_;
    std::shared_ptr<platform::display::Image> homeIcon_;
    // Taken once, on first joining the stage, and 0 until then. They are the off-stage targets of
    // the slides.
    float stageWidth_ = 0, stageHeight_ = 0;
    bool joined_ = false;
    bool showed_ = false;
    bool infoshowed_ = false;
    bool noMoreCredits_ = false;
    platform::signals::Signal<bool> idleable_;
    // Turns the start and end of slides into notices on idleable_.
    vuvizodizav::intern::BusyPart slide_;
    // Shared with both menu buttons, which dispatch it with the panel's state before the click.
    std::shared_ptr<platform::signals::Signal<bool>> menuButtonClicked_ =
        std::make_shared<platform::signals::Signal<bool>>();
    // The listeners behind these capture this, so the connections are scoped to the menu. That
    // matters for toggle_, as the buttons also hold the signal and may keep it alive longer.
    platform::core::ScopedConnection stageJoin_, homeTouch_, toggle_;
};

}  // namespace vuvizodizav::slots::intern::view::menu
