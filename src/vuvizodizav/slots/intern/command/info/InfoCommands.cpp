/*
 * Opens, pages and closes the paytable and places the symbol tip, mostly by writing to the shared
 * InfoModel. The screen and the tip are both added to the "uiContainer" sprite of the "ui" stage.
 * Adding the screen does not mark it active: InfoInitializedCommand does that once it runs, and
 * ExitInfoCommand clears the mark. The exit button itself only raises a request flag in the model.
 */
#include "vuvizodizav/slots/intern/command/info/InfoCommands.hpp"

#include "platform/display/Stage.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "vuvizodizav/slotreels/intern/model/reel/ClickedPositionVO.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"
#include "vuvizodizav/slots/intern/view/info/InfoUIContainer.hpp"
#include "vuvizodizav/slots/intern/view/info/TipInfo.hpp"

namespace vuvizodizav::slots::intern::command::info {

namespace {

// Null if the stage is not mapped, has no child of that name, or the child is not a Sprite;
// callers must test the result.
std::shared_ptr<platform::display::Sprite> uiContainer(platform::inject::Injector& in) {
    if (!in.satisfies<platform::display::Stage>("ui"))
        return nullptr;
    return std::dynamic_pointer_cast<platform::display::Sprite>(
        in.getInstance<platform::display::Stage>("ui")->getChildByName("uiContainer"));
}

std::shared_ptr<platform::inject::Logger> loggerOf(platform::inject::Injector& in) {
    return in.satisfies<platform::inject::Logger>() ? in.getInstance<platform::inject::Logger>()
                                                    : nullptr;
}

// Searches the direct children because infoActive is still false between adding the screen and
// InfoInitializedCommand.
bool holdsPaytable(const platform::display::Sprite& root) {
    for (int i = 0; i < root.numChildren(); ++i)
        if (std::dynamic_pointer_cast<view::info::InfoUIContainer>(root.getChildAt(i)))
            return true;
    return false;
}

}  // namespace

void AddInfoCommand::execute() {
    auto root = uiContainer(in_);
    auto info = in_.getInstance<model::info::InfoModel>();
    // A second opening (a key and a tap at once) would stack a second screen.
    if (!root || info->infoActive() || holdsPaytable(*root))
        return;
    root->addChild(in_.getInstance<view::info::InfoUIContainer>());
}

InfoInitializedCommand::InfoInitializedCommand(platform::inject::Injector& in)
    : info_(in.getInstance<model::info::InfoModel>()), logger_(loggerOf(in)) {}

void InfoInitializedCommand::execute() {
    if (logger_)
        logger_->debug("InfoInitialized");
    // From here on AddInfoCommand refuses to open another screen, until ExitInfoCommand sets this
    // back.
    info_->setInfoActive(true);
}

// The button's id is the string the injector holds at construction, so it must be mapped before
// the command is built.
InfoButtonClickedCommand::InfoButtonClickedCommand(platform::inject::Injector& in)
    : id_(*in.getInstance<std::string>()),
      info_(in.getInstance<model::info::InfoModel>()),
      logger_(loggerOf(in)) {}

void InfoButtonClickedCommand::execute() {
    if (logger_)
        logger_->debug("InfoButtonClickedCommand. Button is: " + id_);
    if (id_ == "nextButton")
        info_->nextInfoWindow();
    else if (id_ == "previousButton")
        info_->setPreviousActiveState();
    else if (id_ == "exitButton")
        info_->setExitInfoRequestedFlag(true);
}

ExitInfoCommand::ExitInfoCommand(platform::inject::Injector& in)
    : info_(in.getInstance<model::info::InfoModel>()), logger_(loggerOf(in)) {}

void ExitInfoCommand::execute() {
    if (logger_)
        logger_->debug("InfoExited");
    info_->setInfoActive(false);
}

void TipClickedCommand::execute() {
    auto tap = in_.getInstance<slotreels::intern::model::reel::ClickedPositionVO>();
    auto info = in_.getInstance<model::info::InfoModel>();
    // The cheap refusals come first: no tap data, tips switched off, or a symbol that has no entry
    // in the paytable's collection.
    if (!tap || !info->tipEnabled() || !info->symbolVOCollection().contains(tap->symbolID()))
        return;
    auto logger = loggerOf(in_);
    if (!info->tipInfoVO()) {
        if (info->firstTipWithoutSettings() && logger)
            logger->error(NO_TIP_SETTINGS);
        return;
    }
    if (logger)
        logger->debug("TipClicked and enable true");
    // Stored before the container is looked up, so the model names the tapped symbol even if no
    // view can be added.
    info->setTipSymbolClicked(tap->symbolID());
    auto root = uiContainer(in_);
    if (!root)
        return;
    // The name is what later taps find the view by; without setName below, every tap would add
    // another tip.
    if (!root->getChildByName("tipInfo")) {
        auto tip = in_.getOrCreate<view::info::TipInfo>();
        tip->setName("tipInfo");
        auto background = in_.getInstance<model::SlotsUITextureAtlas>()->getImage("tipBackground");
        // The atlas may have no such image; the scale is then skipped and the tip gets a null
        // background.
        if (background)
            background->setScale(float(info->tipInfoVO()->backgroundScale));
        tip->setBackground(background);
        root->addChild(tip);
    }
    // Set last, when the view is already in the container. For a tip that exists, a tap changes
    // just the symbol and this position.
    info->setTipPosition(std::make_shared<const model::info::vo::InfoPoint>(
        model::info::vo::InfoPoint{tap->positionX(), tap->positionY()}));
}

}  // namespace vuvizodizav::slots::intern::command::info
