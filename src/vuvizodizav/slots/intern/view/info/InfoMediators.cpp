/*
 * Connects the paytable screen, its buttons and the symbol tip to the game's models and signals.
 * Model changes reach the views through listeners added in initialize(), and taps on the screen's
 * buttons go out as signals. The screen and the tip both take their bet factor from
 * betMultiplier(), so their amounts follow one rule. A shown tip also has a pending delayed call,
 * which has to be killed before it is replaced and before the mediator goes away.
 */
#include "vuvizodizav/slots/intern/view/info/InfoMediators.hpp"

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/info/InfoSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"
#include "vuvizodizav/slots/intern/view/info/InfoUIContainer.hpp"
#include "vuvizodizav/slots/intern/view/info/TipInfo.hpp"

namespace vuvizodizav::slots::intern::view::info {

namespace {

std::int32_t whole(const std::string& t) {
    return model::credits::CreditModel::toInt32(mvc::Model::readNumber(t));
}

}  // namespace

std::int32_t betMultiplier(const model::ISlotsModel& game, const model::credits::CreditModel& c) {
    const auto& configuration = game.gameConfiguration();
    const std::string type = configuration ? configuration->slotGameType : std::string();
    // The division drops any remainder: a bet of 50 at a minimum of 20 gives 2. A minimum of 0
    // gives 0 instead of dividing by it.
    if (type == model::credits::SlotGameType::TOTAL_BET)
        return c.minBet() != 0 ? c.bet() / c.minBet() : 0;
    return c.bet();
}

InfoUIContainerMediator::InfoUIContainerMediator(platform::inject::Injector& in)
    : view_(in.getInstance<InfoUIContainer>()),
      info_(in.getInstance<model::info::InfoModel>()),
      credits_(in.getInstance<model::credits::CreditModel>()),
      lines_(in.getInstance<model::winLine::WinLinesModel>()),
      game_(in.getInstance<model::ISlotsModel>()),
      atlas_(in.getInstance<model::SlotsUITextureAtlas>()),
      initialized_(in.getInstance<signal::info::InfoInitialized>()),
      clicked_(in.getInstance<signal::info::InfoButtonClicked>()),
      exit_(in.getInstance<signal::info::ExitInfo>()),
      logger_(in.satisfies<platform::inject::Logger>() ? in.getInstance<platform::inject::Logger>()
                                                       : nullptr) {}

void InfoUIContainerMediator::initialize() {
    addListener(info_->infoStateChanged, [this](int page) {
        // The factor and line id go in first, since a page built by changeInfoState() works out
        // its amounts from them at once.
        updateMultiplier();
        view_->changeInfoState(page);
    });
    addListener(info_->exitInfoRequested, [this] { view_->exitTween(); });
    addListener(view_->buttonClicked(), [this](const std::string& id) { clicked_->dispatch(id); });
    // The view needs its atlas and InfoVO before initializeInfo(), which throws without them.
    // InfoInitialized goes out last, because a page change has no effect until the container has
    // built its page holder.
    view_->setTextureAtlas(atlas_);
    view_->setInfoVO(info_->infoVO());
    view_->setLogger(logger_);
    updateMultiplier();
    const auto& configuration = game_->gameConfiguration();
    view_->initializeInfo(configuration ? configuration->originalWidth : 0,
                          configuration ? configuration->originalHeight : 0);
    initialized_->dispatch();
}

void InfoUIContainerMediator::destroy() {
    // Listeners go first, so whatever ExitInfo sets off no longer reaches the view through them.
    removeListeners();
    exit_->dispatch();
}

void InfoUIContainerMediator::updateMultiplier() {
    view_->setMultiplier(betMultiplier(*game_, *credits_));
    view_->setLineId(lines_->actualWinLineId());
}

InfoUIButtonMediator::InfoUIButtonMediator(platform::inject::Injector& in)
    : view_(in.getInstance<InfoButton>()), atlas_(in.getInstance<model::SlotsUITextureAtlas>()) {}

void InfoUIButtonMediator::initialize() {
    auto left = atlas_->getImage("bgIconLeft");
    auto middle = atlas_->getImage("bgIconMiddle");
    auto right = atlas_->getImage("bgIconRight");
    // The bar needs its three pieces together. With one missing, no label is made here, and
    // InfoUIContainer::initializeInfo() adds a plain one when it finds none.
    if (!left || !middle || !right)
        return;
    for (const auto& piece : {left, middle, right})
        piece->setScale(0.5f);
    // The bar comes before the label, because initTF() stretches the bar to the label and then
    // centres the label on it.
    view_->setBackground(
        std::make_shared<kx7::zorvek::scale3Image::Scale3Background>(left, middle, right));
    view_->initTF();
}

TipInfoMediator::TipInfoMediator(platform::inject::Injector& in)
    : view_(in.getInstance<TipInfo>()),
      info_(in.getInstance<model::info::InfoModel>()),
      credits_(in.getInstance<model::credits::CreditModel>()),
      lines_(in.getInstance<model::winLine::WinLinesModel>()),
      reels_(in.satisfies<slotreels::api::impl::ReelsManager>()
                 ? in.getInstance<slotreels::api::impl::ReelsManager>()
                 : nullptr),
      game_(in.getInstance<model::ISlotsModel>()),
      screen_(in.getInstance<model::ScreenModel>()),
      atlas_(in.getInstance<model::SlotsUITextureAtlas>()),
      open_(in.getInstance<signal::sounds::PlayTipOpenSound>()),
      close_(in.getInstance<signal::sounds::PlayTipCloseSound>()) {}

TipInfoMediator::~TipInfoMediator() {
    // The delayed call captures this, so it must not outlive the mediator even when destroy() was
    // not called.
    cancelHide();
}

void TipInfoMediator::initialize() {
    addListener(info_->tipPositionChanged, [this] { onPositionChanged(); });
    if (reels_)
        addListener(reels_->newSpinAll(), [this] { removeTip(); });
    addListener(*lines_->updatedWinLineSignal(), [this](const auto&) { removeTip(); });
    addListener(info_->menuOnScreenSignal, [this] { removeTip(); });
    view_->setTipInfoVO(info_->tipInfoVO());
    view_->positionTip();
    view_->setVisible(false);
}

void TipInfoMediator::destroy() {
    cancelHide();
    removeListeners();
}

void TipInfoMediator::onPositionChanged() {
    if (screen_->activeScreen().value_or("") == "CreditsMenu" || screen_->newLevelNotificationOn())
        return;
    const auto& symbols = info_->symbolVOCollection();
    auto found = symbols.find(info_->tipSymbolClicked());
    if (found == symbols.end())
        return;
    const auto& record = *found->second;
    std::int32_t multiplier = betMultiplier(*game_, *credits_);
    // With a factor of 5 and line id "20" the pays are multiplied by 100; other records use the
    // factor alone.
    if (record.multiplier == "linesMult")
        multiplier *= whole(lines_->actualWinLineId());
    std::shared_ptr<platform::display::Texture> texture;
    if (const auto& atlas = atlas_->atlas())
        texture = atlas->getTexture(record.id + "0000");
    // Nothing to show the symbol with: the tip stays as it is.
    if (!texture)
        return;
    // The opening sound belongs to a hidden tip appearing. A tap while the tip shows swaps its
    // content without it.
    if (!view_->visible())
        open_->dispatch();
    view_->setVisible(true);
    view_->addSymbolAndCredits(texture, record, multiplier);
    // Each shown tap starts the 3 seconds anew: a second tap at 2 s keeps the tip until 5 s. Left
    // running, the first call would hide it at 3 s.
    cancelHide();
    hide_ = platform::tween::delayedCall(platform::tween::Delay::seconds(kShowSeconds),
                                         [this] { removeTip(); });
}

void TipInfoMediator::removeTip() {
    // Several triggers can ask for the same closing, so the sound is tied to a tip that is still
    // visible. A pending delayed call is left alone here and later finds nothing to close; showing
    // a new tip cancels it first.
    if (view_->visible())
        close_->dispatch();
    view_->setVisible(false);
}

void TipInfoMediator::cancelHide() {
    if (hide_)
        hide_->kill();
    hide_.reset();
}

}  // namespace vuvizodizav::slots::intern::view::info
