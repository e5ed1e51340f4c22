#include "vuvizodizav/slots/intern/view/UIContainer.hpp"

#include "platform/inject/Injector.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Property.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/view/counter/Counters.hpp"

namespace vuvizodizav::slots::intern::view {

namespace {

namespace tw = platform::tween;
using platform::display::DisplayObject;
using Property = tw::Property<DisplayObject>;

// A fade hides the object at 0 and shows it again above 0, so nothing faded out takes touches.
const Property& fade() {
    static const Property p(
        "alpha", [](const DisplayObject& o) { return double(o.alpha()); },
        [](DisplayObject& o, double v) {
            o.setAlpha(float(v));
            o.setVisible(v > 0);
        });
    return p;
}
const Property& left() {
    static const Property p(
        "x", [](const DisplayObject& o) { return double(o.x()); },
        [](DisplayObject& o, double v) { o.setX(float(v)); });
    return p;
}
const Property& top() {
    static const Property p(
        "y", [](const DisplayObject& o) { return double(o.y()); },
        [](DisplayObject& o, double v) { o.setY(float(v)); });
    return p;
}
const Property& size() {
    static const Property p(
        "scale", [](const DisplayObject& o) { return double(o.scaleX()); },
        [](DisplayObject& o, double v) { o.setScale(float(v)); });
    return p;
}

std::shared_ptr<tw::Tween> start(const std::shared_ptr<DisplayObject>& target, double seconds,
                                 std::initializer_list<tw::Change<DisplayObject>> changes,
                                 tw::Ease ease = &tw::ease::linear, double delay = 0) {
    auto t = tw::Tween::create(target, seconds, changes);
    t->ease(ease);
    if (delay > 0)
        t->delay(delay);
    return tw::TweenEngine::shared().start(t);
}

// A fade-in shows the object before its first frame, so its delay does not leave it hidden.
void reveal(DisplayObject& o) {
    if (o.alpha() > 0)
        o.setVisible(true);
}

constexpr double kFade = 0.4;
constexpr double kFadeDelay = 0.2;
constexpr float kSlide = 200;

}  // namespace

UIContainer::UIContainer() {
    setName("uiContainer");
}

UIContainer::~UIContainer() {
    for (DisplayObject* o : {static_cast<DisplayObject*>(creditsContainer_.get()),
                             static_cast<DisplayObject*>(turnOffLightsBackground_.get()),
                             static_cast<DisplayObject*>(wonCounter_.get())})
        if (o)
            tw::killTweensOf(o);
}

void UIContainer::setContextView(double stageWidth, double stageHeight) {
    stageWidth_ = stageWidth;
    stageHeight_ = stageHeight;
}

void UIContainer::setCreditsCounter(std::shared_ptr<counter::CreditsCounter> counter) {
    creditsCounter_ = std::move(counter);
    addCounters();
}

void UIContainer::setWonCounter(std::shared_ptr<counter::WonCounter> counter) {
    wonCounter_ = std::move(counter);
    if (wonCounter_) {
        wonCounter_->setAlpha(0);
        wonCounter_->setVisible(false);
    }
    addCounters();
}

void UIContainer::addCounters() {
    if (!creditsCounter_ || !wonCounter_)
        return;
    addChild(wonCounter_);
    addChild(creditsCounter_);
    wonCounter_->setX(creditsCounter_->x());
    wonCounter_->init();
    creditsCounter_->init();
}

void UIContainer::setCreditsContainer(std::shared_ptr<DisplayObject> view) {
    if (!view)
        return;
    turnOffLightsBackground_ = std::make_shared<platform::display::Quad>(
        float(stageWidth_), float(stageHeight_), 0x000000);
    turnOffLightsBackground_->setAlpha(0);
    turnOffLightsBackground_->setVisible(false);
    addChild(turnOffLightsBackground_);
    creditsContainer_ = std::move(view);
    creditsContainerX_ = float((stageWidth_ - creditsContainer_->width()) / 2);
    creditsContainer_->setX(creditsContainerX_);
    creditsContainer_->setY(float((stageHeight_ - creditsContainer_->height()) / 2));
    addChild(creditsContainer_);
    if (creditsCounter_)
        creditsCounter_->setFont("OpenSans-Regular");
}

void UIContainer::removeCreditsContainer() {
    if (!creditsContainer_)
        return;
    tw::killTweensOf(creditsContainer_.get());
    if (creditsContainer_->parent() == this)
        removeChild(creditsContainer_);
    creditsContainer_.reset();
}

void UIContainer::tweenCreditsMenu() {
    if (!creditsContainer_ || !turnOffLightsBackground_)
        return;
    tw::killTweensOf(creditsContainer_.get());
    tw::killTweensOf(turnOffLightsBackground_.get());
    std::shared_ptr<DisplayObject> store = creditsContainer_;
    std::shared_ptr<DisplayObject> dim = turnOffLightsBackground_;
    std::weak_ptr<DisplayObject> weakStore = store;
    std::weak_ptr<DisplayObject> self = shared_from_this();
    if (!creditsMenuActive_) {
        reveal(*dim);
        dim->setVisible(true);
        start(dim, kFade, {fade().to(TURN_OFF_LIGHTS_MAX_ALPHA)})
            ->onComplete([this, self, weakStore] {
                auto s = weakStore.lock();
                if (!self.expired() && s && s->parent() == this)
                    setChildIndex(s.get(), numChildren() - 1);
            });
        store->setX(creditsContainerX_ + kSlide);
        store->setVisible(true);
        start(store, kFade, {fade().to(1)}, &tw::ease::linear, kFadeDelay);
        start(store, 0.5, {left().to(creditsContainerX_)}, &tw::ease::backOut, kFadeDelay);
        creditsMenuActive_ = true;
    } else {
        start(dim, kFade, {fade().to(0)});
        start(store, kFade, {fade().to(0)});
        const float place = creditsContainerX_;
        start(store, kFade, {left().to(place + kSlide)}, &tw::ease::backIn)
            ->onComplete([weakStore, place] {
                if (auto s = weakStore.lock())
                    s->setX(place);
            });
        creditsMenuActive_ = false;
    }
}

void UIContainer::showWinnings() {
    if (!wonCounter_ || !creditsCounter_)
        return;
    tw::killTweensOf(wonCounter_.get());
    wonCounter_->setY(creditsCounter_->y() + creditsCounter_->height() + 3);
    wonCounter_->setAlpha(1);
    wonCounter_->setVisible(true);
    wonCounter_->setScale(0);
    start(wonCounter_, 1, {size().to(1)}, &tw::ease::elasticOut);
}

void UIContainer::tweenWinning(double seconds) {
    if (!wonCounter_ || !creditsCounter_)
        return;
    std::weak_ptr<counter::WonCounter> won = wonCounter_;
    start(wonCounter_, seconds, {top().to(creditsCounter_->y())}, &tw::ease::quadIn)
        ->onComplete([won] {
            if (auto w = won.lock()) {
                w->setAlpha(0);
                w->setVisible(false);
            }
        });
}

void UIContainer::finishCounterTween() {
    if (wonCounter_)
        tw::finishTweensOf(wonCounter_.get());
}

UIContainerMediator::UIContainerMediator(platform::inject::Injector& in)
    : view_(in.getInstance<UIContainer>()),
      credits_(in.getInstance<model::credits::CreditModel>()),
      slots_(in.getInstance<model::ISlotsModel>()),
      settings_(in.getInstance<model::GameSettingsModel>()),
      autoPlay_(in.getInstance<model::AutoPlayModel>()),
      bonus_(in.getInstance<model::bonus::BonusModel>()),
      reply_(in.getInstance<model::spin::SpinResponseVO>()),
      winLines_(in.getInstance<model::winLine::WinLinesModel>()),
      readyToCollect_(in.getInstance<signal::credits::ReadyToCollect>()),
      showWinningsWhileFreeSpins_(in.getInstance<signal::credits::ShowWiningsWhileFreeSpins>()),
      checkCredits_(in.getInstance<signal::credits::CheckCredits>()),
      requestSpin_(in.getInstance<signal::spin::RequestSpin>()),
      checkForNewLevel_(in.getInstance<signal::spin::CheckForNewLevelNotification>()),
      newLevelChecked_(in.getInstance<signal::spin::NotificationForNewLevelChecked>()) {}

void UIContainerMediator::initialize() {
    addListener(credits_->tweenCredits(),
                [this](double seconds, double) { view_->tweenWinning(seconds); });
    addListener(*readyToCollect_, [this] { view_->showWinnings(); });
    addListener(*showWinningsWhileFreeSpins_, [this] { view_->showWinnings(); });
    addListener(*requestSpin_, [this] { view_->finishCounterTween(); });
    addListener(*checkForNewLevel_, [this] { levelGate(); });
}

// No level-up celebration is shown in the game yet, so none is ever waiting here.
void UIContainerMediator::levelGate() {
    if (!credits_->insufficientBalance()) {
        newLevelChecked_->dispatch();
        return;
    }
    const bool won = reply_->text(model::spin::SpinResponseVO::Field::baseWin) != "0";
    if (autoPlay_->active() && !bonus_->bonusActive() && !slots_->freeSpin()) {
        if (!won) {
            autoPlay_->quit();
            return;
        }
        updateBetWhenCreditsIncrease();
        newLevelChecked_->dispatch();
    } else if (bonus_->bonusActive() || slots_->freeSpin()) {
        newLevelChecked_->dispatch();
    } else if (won) {
        updateBetWhenCreditsIncrease();
        newLevelChecked_->dispatch();
    }
}

void UIContainerMediator::updateBetWhenCreditsIncrease() {
    if (settings_->playerBet() != 0)
        credits_->setBet(double(settings_->playerBet()));
    winLines_->setWinLineById(std::to_string(winLines_->length()));
    checkCredits_->dispatch();
    if (!credits_->insufficientBalance())
        slots_->setIsAutoSet(false);
}

}  // namespace vuvizodizav::slots::intern::view
