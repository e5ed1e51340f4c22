/*
 * Carries the lobby from launch to running through a chain of callbacks: construct shows the
 * splash, ScreenInfo leads to initThis, the GPU context's creation to onGpuContextCreated, and the
 * injection context's initialization to onContextInitialized. Later steps rely on members set by
 * earlier ones. Deactivation stops the layer and the frame callback, and activation restores both.
 * removeSplash starts a second chain, through moveSplashAway to dropSplash, which empties
 * mLoadingScreen; that pointer tells several methods whether the loading animation can still run,
 * and they return early without it.
 */
#include "kx7/zorvek/mobileLobby/MobileLobby.hpp"

#include "platform/native/NativeServices.hpp"

#include <algorithm>

#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Lifetime.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/Stage.hpp"
#include "platform/gpu/GpuContext.hpp"
#include "platform/inject/MediatorMap.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/Application.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace kx7::zorvek::mobileLobby {

namespace display = platform::display;
namespace tween = platform::tween;
using display::DisplayObject;
using platform::core::trace;

namespace {

using Prop = tween::Property<DisplayObject>;

// Looks of each half of the caption's blink.
constexpr int kCaptionBlinkSteps = 4;

const Prop& alphaProp() {
    static const Prop p(
        "alpha", [](const DisplayObject& o) { return double(o.alpha()); },
        [](DisplayObject& o, double v) { o.setAlpha(float(v)); });
    return p;
}
const Prop& xProp() {
    static const Prop p(
        "x", [](const DisplayObject& o) { return double(o.x()); },
        [](DisplayObject& o, double v) { o.setX(float(v)); });
    return p;
}
const Prop& yProp() {
    static const Prop p(
        "y", [](const DisplayObject& o) { return double(o.y()); },
        [](DisplayObject& o, double v) { o.setY(float(v)); });
    return p;
}
// Reads the horizontal scale but writes through setScale, so it suits objects whose two axes are
// scaled alike.
const Prop& scaleProp() {
    static const Prop p(
        "scale", [](const DisplayObject& o) { return double(o.scaleX()); },
        [](DisplayObject& o, double v) { o.setScale(float(v)); });
    return p;
}

template <class T>
std::shared_ptr<DisplayObject> asObject(const std::shared_ptr<T>& object) {
    return std::static_pointer_cast<DisplayObject>(object);
}

std::shared_ptr<tween::Tween> start(const std::shared_ptr<tween::Tween>& t) {
    return tween::TweenEngine::shared().start(t);
}

}  // namespace

// 1920 × 1080 gives 1.690 and 1.6875, hence 1.690. 2048 × 1536 gives 1.80 and 2.4; 2.4 is over the
// limit and becomes 1.6. A screen just under the limit therefore gets a greater factor than one
// above it.
double MobileLobby::scaleFactorFor(int width, int height) {
    const double byWidth = width / kDesignWidth;
    const double byHeight = height / kDesignHeight;
    const double factor = byWidth > byHeight ? byWidth : byHeight;
    return factor > 1.7 ? 1.6 : factor;
}

// 1136 × 640 at scale 1 is divided by 2 and gives 568 × 320. 1920 × 1080 at scale 1.690 is divided
// by 3.38 and gives 568 × 319.5, nearly the same stage.
MobileLobby::StageSize MobileLobby::stageSizeFor(int width, int height, double scale) {
    const double divisor = scale >= 1.25 ? 2 * scale : 2;
    return {width / divisor, height / divisor};
}

// Construction takes two steps because construct calls self(), which needs a shared_ptr that
// already owns the object; inside the constructor none does.
std::shared_ptr<MobileLobby> MobileLobby::create(Setup setup) {
    auto root = std::make_shared<MobileLobby>(Key(), std::move(setup));
    root->construct();
    return root;
}

MobileLobby::MobileLobby(Key, Setup setup) : mSetup(std::move(setup)) {}

std::shared_ptr<MobileLobby> MobileLobby::self() {
    return std::static_pointer_cast<MobileLobby>(DisplayObject::shared_from_this());
}

MobileLobby::~MobileLobby() {
    stopCaptionBlink();
    if (mContext) {
        mContext->destroy();
    }
}

// Reads the file again on each call and needs mSetup.gpu for its painter. The IOError ends create
// when one of construct's pictures is unreadable, while onContextInitialized catches it for the
// download arrow.
std::shared_ptr<display::Texture> MobileLobby::embeddedTexture(const std::string& name) {
    const auto path =
        platform::runtime::AppFiles::applicationFolder() / kEmbeddedFolder / (name + ".png");
    const auto read = platform::runtime::AppFiles::readFile(path);
    if (!read) {
        throw platform::core::IOError("cannot read the picture " + path.string() + ": " +
                                      read.error);
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(read.data.data());
    return display::Texture::fromPng(mSetup.gpu->painter(), {bytes, read.data.size()});
}

MobileLobby::ImagePtr MobileLobby::embeddedImage(const std::string& name) {
    return std::make_shared<display::Image>(embeddedTexture(name));
}

void MobileLobby::construct() {
    // The lobby keeps the screen on and goes on running (keep-alive, downloads) in the background.
    const auto modes = platform::native::NativeServices::executionModes();
    modes->setKeepAwake(true);
    modes->setRunInBackground(true);
    // Invocations are taken from the start, so that a deep link of the launch is kept.
    if (mSetup.application) {
        mInvokeListener = mSetup.application->onInvoke.add(
            platform::core::weakCall(self(), &MobileLobby::onInvoke));
    }
    mSplash = embeddedImage("afterSplashBackground");
    mNoConnectionIcon = embeddedImage("noconnection");
    mConnectingIcon = embeddedImage("connecting");
    mConnectedIcon = embeddedImage("connected");

    // A stored boolean replaces the default of true; an absent entry or one of another type leaves
    // the sound on.
    const auto sounds = platform::runtime::LocalStore::get("QuilloFun")->value("soundsInit");
    if (sounds.is_object() && sounds.contains("lobbySounds") &&
        sounds["lobbySounds"].is_boolean()) {
        mSoundsAtStart = sounds["lobbySounds"].get<bool>();
    }
    Sprite::addChild(mSplash);

    mContext = platform::inject::Context::create(std::static_pointer_cast<View>(self()));
    // initThis reads its sizes through mScreenInfo, so its call has to come after this assignment
    // has finished.
    mScreenInfo = std::make_unique<utils::ScreenInfo>(
        *this, platform::core::weakCall(self(), &MobileLobby::initThis),
        utils::ScreenInfo::Callback{}, utils::ScreenInfo::Callback{}, mSetup.screen);
}

void MobileLobby::initThis() {
    mWidth = mScreenInfo->stageWidth();
    mHeight = mScreenInfo->stageHeight();
    mScaleFactor = scaleFactorFor(mWidth, mHeight);
    mInitObject = {{"scale", mScaleFactor}, {"width", mWidth}, {"height", mHeight}};

    // The scale comes first because the centring below needs the scaled width and height; the int
    // casts give whole pixels.
    mSplash->setScale(float(mScaleFactor));
    mSplash->setX(float(int((mWidth - mSplash->width()) / 2)));
    mSplash->setY(float(int((mHeight - mSplash->height()) / 2)));

    for (const auto& icon : {mConnectingIcon, mConnectedIcon, mNoConnectionIcon}) {
        icon->setX(float((mWidth - icon->width()) / 2));
        icon->setY(float(0.85 * mHeight));
    }
    mConnectedIcon->setVisible(false);
    mNoConnectionIcon->setVisible(false);
    Sprite::addChild(mConnectingIcon);
    Sprite::addChild(mConnectedIcon);
    Sprite::addChild(mNoConnectionIcon);

    buildLoadingScreen();

    // The back buffer takes the full device size, unlike the smaller stage from stageSizeFor. It
    // is configured, and the context mapped, before onGpuContextCreated is hooked up.
    mSetup.gpu->configureBackBuffer(mWidth, mHeight, true);
    mSetup.gpu->setClearColor(0x000000);
    mContext->injector().mapValue(mSetup.gpu);
    mSetup.gpu->whenCreated(platform::core::weakCall(self(), &MobileLobby::onGpuContextCreated));
}

void MobileLobby::buildLoadingScreen() {
    const float s = float(mScaleFactor);
    const auto emblem = embeddedTexture("IconsForAfterSplash");
    const float halfHeight = emblem->height() / 2;
    // The emblem is cut across the middle and stacked again by init, so its halves can fade in
    // separately. A texture 400 high gives two regions of 200.
    auto upper = std::make_shared<display::Image>(
        display::Texture::fromTexture(emblem, {0, 0, emblem->width(), halfHeight}));
    auto lower = std::make_shared<display::Image>(
        display::Texture::fromTexture(emblem, {0, halfHeight, emblem->width(), halfHeight}));
    mLoadingScreen = std::make_shared<LoadingImagesContainer>();
    mLoadingScreen->init({upper, lower});
    mLoadingScreen->setScale(s);
    mLoadingScreen->setX(float(int((mWidth - mLoadingScreen->width()) / 2)));
    mLoadingScreen->setY(float(int((mHeight - mLoadingScreen->height()) / 2)));

    mNetOne = embeddedImage("net");
    mNetTwo = embeddedImage("net2");
    mCaptionOne = embeddedImage("loading");
    mCaptionTwo = embeddedImage("loading2");
    // The nets meet at the emblem's middle and wait at alpha 0 until removeSplash fades them in.
    const float middle = mLoadingScreen->y() + mLoadingScreen->height() / 2;
    for (const auto& net : {mNetOne, mNetTwo}) {
        net->setScale(s);
        net->setX(float(int((mWidth - net->width()) / 2) - 1));
        net->setAlpha(0);
    }
    mNetOne->setY(middle - mNetOne->height());
    mNetTwo->setY(middle);
    const float belowEmblem = mLoadingScreen->y() + mLoadingScreen->height();
    const float emblemRight = mLoadingScreen->x() + mLoadingScreen->width();
    // Both captions share a right edge and a top edge, so the second shows through when the blink
    // fades the first, which is added above it.
    for (const auto& caption : {mCaptionOne, mCaptionTwo}) {
        caption->setScale(s);
        caption->setX(emblemRight - caption->width());
        caption->setY(belowEmblem);
    }

    const auto makeField = [&] {
        auto field = std::make_shared<display::TextField>(
            10.f, 10.f, "", "Open Sans", float(statusFontSize(mScaleFactor)), 0xFFFFFF);
        field->setAutoSize(display::text::AutoSize::Both);
        return field;
    };
    mStatusField = makeField();
    mAssetsStatusField = makeField();
    mProgressField = makeField();
    mProgressField->setX(mCaptionOne->x() + mCaptionOne->width());
    mProgressField->setY(mCaptionOne->y() + mCaptionOne->height() / 6);

    Sprite::addChild(mNetOne);
    Sprite::addChild(mNetTwo);
    Sprite::addChild(mLoadingScreen);
    Sprite::addChild(mCaptionTwo);
    Sprite::addChild(mCaptionOne);
    Sprite::addChild(mStatusField);
    Sprite::addChild(mAssetsStatusField);
    Sprite::addChild(mProgressField);
    mLoadingScreen->addNets(mNetOne, mNetTwo);
    mLoadingScreen->addLoadingText(mCaptionOne, mCaptionTwo);

    animateLoading();
    startCaptionBlink();
}

void MobileLobby::animateLoading() {
    if (!mLoadingScreen) {
        return;
    }
    // The second half starts at 0.75 s, midway through the first half's 1.5 s, and the emblem is
    // complete after 2.25 s.
    double delay = 0;
    for (const auto& image : mLoadingScreen->images()) {
        auto t = tween::Tween::create(asObject(image), 1.5, {alphaProp().fromTo(0, 1)});
        t->delay(delay);
        start(t);
        delay += 0.75;
    }
    // The sound is read and played 0.4 s into the animation; an unreadable file or a failed
    // playback is traced and the launch goes on.
    if (mSoundsAtStart && mSetup.audio) {
        std::weak_ptr<MobileLobby> weak = self();
        auto call = tween::Tween::createCall(
            platform::core::weakCall(
                weak,
                [](MobileLobby& lobby) {
                    const auto path = platform::runtime::AppFiles::applicationFolder() /
                                      kEmbeddedFolder / "starShine.wav";
                    const auto read = platform::runtime::AppFiles::readFile(path);
                    if (!read) {
                        trace("no start-up sound: " + read.error);
                        return;
                    }
                    try {
                        const auto* bytes = reinterpret_cast<const std::uint8_t*>(read.data.data());
                        auto sound = lobby.mSetup.audio->loadSound({bytes, read.data.size()});
                        lobby.mStarShineChannel = sound->play(0, 0, {0.7, 0});
                    } catch (const std::exception& e) {
                        trace(std::string("start-up sound not played: ") + e.what());
                    }
                }),
            weak, true);
        call->delay(0.4);
        start(call);
    }
}

// Stopping first keeps a single blink on the caption. The alpha is reset to 1 because a fade may
// have left it near 0, where the blink would start. Each half lasts 0.5 s, so a look stays about
// 0.125 s.
void MobileLobby::startCaptionBlink() {
    stopCaptionBlink();
    if (!mCaptionOne) {
        return;
    }
    mCaptionOne->setAlpha(1);
    mBlink = tween::Tween::create(asObject(mCaptionOne), 0.5, {alphaProp().to(0.1)});
    // In steps: the loading screen may sit there for minutes, and a smooth fade would
    // redraw it on every frame.
    mBlink->repeat(-1).yoyo(true).ease(&tween::ease::steps<kCaptionBlinkSteps>);
    start(mBlink);
}

// The engine keeps running tweens whose pointers nobody stores, as the fades below show, so
// dropping mBlink without kill would not end it.
void MobileLobby::stopCaptionBlink() {
    if (mBlink) {
        mBlink->kill();
        mBlink.reset();
    }
}

void MobileLobby::onGpuContextCreated() {
    const StageSize size = stageSizeFor(mWidth, mHeight, mScaleFactor);
    auto rootFactory = mSetup.stageRoot;
    if (!rootFactory) {
        rootFactory = [] { return std::make_shared<display::Sprite>(); };
    }
    mLayer = std::make_shared<display::Layer>(
        mSetup.gpu->painter(), display::Rect{0, 0, float(mWidth), float(mHeight)}, rootFactory);
    mLayer->stage().setStageSize(float(size.width), float(size.height));
    mLayer->start();
    mLayer->makeCurrent();
    makeFrameLoop();
    // The layer is started, mapped and announced before configure and initialize, so
    // configurations can already inject it and its stage.
    auto& injector = mContext->injector();
    injector.mapValue(mLayer, "background");
    injector.mapValue(mLayer->stagePtr(), "background");
    layerStarted.dispatch(mLayer.get());
    initBackgroundModeHandlers();

    if (mSetup.configure) {
        mSetup.configure(*mContext);
    }
    // Registered before initialize, so the completion is heard even if it comes during that call.
    mContext->afterInitializing(
        platform::core::weakCall(self(), &MobileLobby::onContextInitialized));
    mContext->initialize();
}

void MobileLobby::onContextInitialized() {
    if (mContext->injector().satisfies<lobbyCore::model::LobbyCoreModel>()) {
        mModel = mContext->injector().getInstance<lobbyCore::model::LobbyCoreModel>();
    }
    if (mContext->injector().satisfies<display::AssetManager>()) {
        // The tiles' download arrow ships with the app rather than in the lobby atlas.
        try {
            mContext->injector().getInstance<display::AssetManager>()->addTexture(
                lobbyCore::view::mediator::GameIconMediator::kDownloadArrow,
                embeddedTexture("downloadArrow"));
        } catch (const platform::core::IOError& e) {
            trace(std::string("tiles without a download arrow: ") + e.what());
        }
    }
    registerFrameCallback();
    mScaleFactorReady.dispatch();
    // Delivers the invocation held back by onInvoke. The arguments are cleared after the dispatch
    // because the listeners are still reading them during it.
    if (mInvocationPending) {
        mInvocationPending = false;
        mOnAppInvoked.dispatch(mPendingArguments);
        mPendingArguments.clear();
    }
    // The layer's root was put on its stage before the context had its mappings, so no view
    // tree reported it: it gets its mediator now, which starts the lobby.
    auto rootView =
        std::dynamic_pointer_cast<platform::inject::View>(mLayer ? mLayer->root() : nullptr);
    if (rootView && mContext->injector().satisfies<platform::inject::MediatorMap>()) {
        mContext->injector().getInstance<platform::inject::MediatorMap>()->mediate(rootView);
    }
}

// The flag must change together with the connection: stopStage3D resets both. Left true after a
// pause, it would make this return early and the lobby would not draw again.
void MobileLobby::registerFrameCallback() {
    if (mFrameListenerAdded) {
        return;
    }
    mFrameListenerAdded = true;
    mFrameCallback = platform::core::Timebase::scheduler().addFrameCallback(
        platform::core::weakCall(self(), &MobileLobby::onEnterFrame));
}

void MobileLobby::makeFrameLoop() {
    // The context outlives the lobby (the application owns it), and so the loop.
    platform::gpu::GpuContext* gpu = mSetup.gpu.get();
    mFrames = std::make_unique<display::FrameLoop>(display::FrameLoop::Output{
        // Only 2D layers draw here: depth and stencil stay as they are.
        [gpu](const std::optional<display::Rect>& pixels) { gpu->clear(false, pixels); },
        [gpu] { gpu->present(); },
        [gpu] { return gpu->frameRequested(); },
        [gpu] { return gpu->preservesBackBuffer(); },
    });
    mFrames->add(*mLayer);
    // Holding a plain this works because the loop that keeps these lambdas is a member and ends
    // with the lobby.
    const auto drawOverlay = [this] {
        if (mSetup.drawOverlay) {
            mSetup.drawOverlay();
        }
    };
    if (mSetup.nativeLayer) {
        // The native tree above the lobby's layer, drawn and compared as one of its layers.
        mFrames->add(*mSetup.nativeLayer);
        // The loop already compares the native layer, so the overlay asks for no frame itself;
        // drawOverlay still runs on frames drawn for other reasons.
        mFrames->setOverlay([] { return false; }, drawOverlay);
        return;
    }
    // The native tree this root is on, drawn by the application through the overlay.
    mFrames->setOverlay(
        [this] {
            // Without a stage there is nothing to ask, so the frame counts as needed.
            const display::Stage* native = stage();
            return !native || native->needsRedraw();
        },
        drawOverlay);
}

void MobileLobby::onEnterFrame() {
    if (mFrames) {
        mFrames->frame();
    }
}

// Arguments that come before the context is initialized wait for onContextInitialized. There is
// one slot, so a later early invocation replaces the earlier one. mContext may still be null, as
// construct adds this listener first.
void MobileLobby::onInvoke(const std::vector<std::string>& arguments) {
    // The standard launch brings no arguments.
    if (arguments.empty()) {
        return;
    }
    if (mContext && mContext->initialized()) {
        mOnAppInvoked.dispatch(arguments);
        return;
    }
    mInvocationPending = true;
    mPendingArguments = arguments;
}

void MobileLobby::stopStage3D() {
    mFrameCallback.disconnect();
    mFrameListenerAdded = false;
    if (mLayer) {
        mLayer->stop();
    }
    mStage3DStopped = true;
}

void MobileLobby::startStage3D() {
    mStage3DStopped = false;
    if (mLayer) {
        mLayer->start();
        mLayer->makeCurrent();
    }
    if (mFrames) {
        // The window may have been covered or its buffer dropped meanwhile.
        mFrames->requestFrame();
    }
    display::Fonts::registerMiniFont();
    // A store given through setAssetManager comes before the injector's. An entry counts as a font
    // when a texture and an XML share its name and the XML's root element is "font"; other entries
    // are skipped.
    auto store = mAssetStore;
    if (!store && mContext->injector().satisfies<display::AssetManager>()) {
        store = mContext->injector().getInstance<display::AssetManager>();
    }
    if (store) {
        for (const std::string& name : store->getXmlNames()) {
            const auto texture = store->getTexture(name);
            const auto xml = store->getXml(name);
            if (!texture || !xml || std::string(xml->document_element().name()) != "font") {
                continue;
            }
            // One bad font is passed over; an exception leaving the loop would skip the remaining
            // fonts and the frame callback registered after them.
            try {
                display::Fonts::registerBitmapFont(texture, *xml, name);
            } catch (const std::exception& e) {
                trace("font " + name + " not registered again: " + e.what());
            }
        }
    }
    registerFrameCallback();
}

std::shared_ptr<DisplayObject> MobileLobby::addChild(std::shared_ptr<DisplayObject> child) {
    return Sprite::addChild(std::move(child));
}

void MobileLobby::removeChildren(int begin, int end) {
    Sprite::removeChildren(begin, end, false);
}

void MobileLobby::initBackgroundModeHandlers() {
    if (!mSetup.application || mBackgroundHandlers) {
        return;
    }
    mBackgroundHandlers = true;
    mDeactivateListener = mSetup.application->onDeactivate.add(
        platform::core::weakCall(self(), &MobileLobby::stopStage3D));
    mActivateListener =
        mSetup.application->onActivate.add(platform::core::weakCall(self(), [](MobileLobby& lobby) {
            // The layer runs again before the dispatch, so listeners can already use it.
            lobby.startStage3D();
            lobby.mOnBackFromOutside.dispatch();
        }));
}

// Deactivation then no longer stops the layer. The activation listener goes too, so a lobby
// disabled while stopped needs a direct call of startStage3D.
void MobileLobby::disableBackgroundModeHandlers() {
    if (!mSetup.application || !mBackgroundHandlers) {
        return;
    }
    mBackgroundHandlers = false;
    mActivateListener.disconnect();
    mDeactivateListener.disconnect();
}

// The text is set before placing because the field sizes itself to it. Its bottom edge sits at 97
// % of the height: on a height of 640, a field 40 high gets y 580.8.
void MobileLobby::showStatusText() {
    mStatusField->setText(mStatusText);
    mStatusField->setVisible(true);
    mStatusField->setX(float((mWidth - mStatusField->width()) / 2));
    mStatusField->setY(float(0.97 * mHeight - mStatusField->height()));
}

// A word that comes before the loading screen is built is dropped, not queued. An unknown word
// hides the connecting icon as well, and nothing here shows it again.
void MobileLobby::setStatusInfoText(const std::string& word) {
    if (!mStatusField) {
        return;
    }
    mConnectingIcon->setVisible(false);
    if (word == "internetConnectionOk") {
        mAttempt = 0;
        mConnectedIcon->setVisible(true);
        mNoConnectionIcon->setVisible(false);
        // Undoes tweenLoadingImageToHide, which leaves these objects hidden at alpha 0. After
        // dropSplash this part is skipped, because the captions have left the display.
        if (mLoadingScreen) {
            for (const auto& field : {mStatusField, mProgressField}) {
                field->setVisible(true);
                start(tween::Tween::create(asObject(field), 1.0, {alphaProp().to(1)}));
            }
            mCaptionTwo->setVisible(true);
            start(tween::Tween::create(asObject(mCaptionTwo), 0.5, {alphaProp().to(1)}));
            mCaptionOne->setVisible(true);
            startCaptionBlink();
        }
        setAssetsStatusInfoText("");
        mStatusText.clear();
        showStatusText();
    } else if (word == "noInternetConnection") {
        mConnectedIcon->setVisible(false);
        mNoConnectionIcon->setVisible(true);
        setAssetsStatusInfoText("");
        mStatusText.clear();
        showStatusText();
        updateAssetsProgressTextField(-1);
    } else if (word == "poorConnection") {
        mStatusText = kSlowConnectionText;
        showStatusText();
    } else {
        trace("connection status not shown: " + word);
    }
}

// The first {x} becomes the attempt count: with mAttempt 2, "Retry {x}" reads "Retry 2/3".
// setAttempt has to come before this call, since a later change does not touch the stored text.
void MobileLobby::setAssetsStatusInfoText(const std::string& text) {
    mAssetsStatusText = text;
    const std::size_t placeholder = mAssetsStatusText.find("{x}");
    if (placeholder != std::string::npos) {
        mAssetsStatusText.replace(placeholder, 3, std::to_string(mAttempt) + "/3");
    }
    if (!mAssetsStatusField) {
        return;
    }
    mAssetsStatusField->setText(mAssetsStatusText);
    mAssetsStatusField->setX(float((mWidth - mAssetsStatusField->width()) / 2));
    mAssetsStatusField->setY(float(0.2 * mHeight));
}

void MobileLobby::updateAssetsProgressTextField(int percent) {
    // A negative percent empties the field.
    mProgressText = percent < 0 ? std::string() : std::to_string(percent) + " %";
    if (mProgressField) {
        mProgressField->setText(mProgressText);
    }
}

// The timer ticks after 35,000 ms, that is 35 s, unless removeGameAssetsTimeOut or removeSplash
// drops it first. The tick drops it as well, so the next call builds a new one.
void MobileLobby::addGameAssetsTimeOut() {
    if (!mSlowConnectionTimer) {
        mSlowConnectionTimer = std::make_unique<platform::core::Timer>(
            platform::core::Timebase::scheduler(), kSlowConnectionMs, 1);
        mSlowConnectionTimer->onTick = platform::core::weakCall(self(), [](MobileLobby& lobby) {
            lobby.setStatusInfoText("poorConnection");
            lobby.removeGameAssetsTimeOut();
        });
    }
    mSlowConnectionTimer->start();
}

// Destroying the timer at once could free the callback that is still running, so the scheduler
// takes it over. The emptied member lets addGameAssetsTimeOut start afresh.
void MobileLobby::removeGameAssetsTimeOut() {
    if (mSlowConnectionTimer) {
        mSlowConnectionTimer->stop();
        // This may run inside the timer's own tick.
        platform::core::Timebase::scheduler().releaseLater(std::move(mSlowConnectionTimer));
    }
}

// The emblem stays in view. The blink ends first, or two tweens would write the first caption's
// alpha. The fades all last 1 s, so one completion can hide the whole group, which
// setStatusInfoText can bring back.
void MobileLobby::tweenLoadingImageToHide() {
    if (!mLoadingScreen) {
        return;
    }
    stopCaptionBlink();
    auto first = tween::Tween::create(asObject(mCaptionOne), 1.0, {alphaProp().to(0)});
    first->onComplete(platform::core::weakCall(self(), [](MobileLobby& lobby) {
        for (const auto& object : std::initializer_list<std::shared_ptr<DisplayObject>>{
                 lobby.mCaptionOne, lobby.mCaptionTwo, lobby.mStatusField, lobby.mProgressField}) {
            if (object) {
                object->setVisible(false);
            }
        }
    }));
    start(first);
    for (const auto& object : std::initializer_list<std::shared_ptr<DisplayObject>>{
             mCaptionTwo, mStatusField, mProgressField}) {
        start(tween::Tween::create(object, 1.0, {alphaProp().to(0)}));
    }
}

// The nets fade in over 0.3 s and moveSplashAway takes 0.9 s, so onAnimationFinished comes about
// 1.2 s after this call. Once the loading screen is gone there is no further dispatch.
void MobileLobby::removeSplash() {
    removeGameAssetsTimeOut();
    stopCaptionBlink();
    if (!mLoadingScreen) {
        return;
    }
    mCaptionOne->setVisible(false);
    mCaptionTwo->setVisible(false);
    start(tween::Tween::create(asObject(mNetOne), 0.3, {alphaProp().to(1)}));
    auto lowerNet = tween::Tween::create(asObject(mNetTwo), 0.3, {alphaProp().to(1)});
    lowerNet->onComplete(platform::core::weakCall(self(), &MobileLobby::moveSplashAway));
    start(lowerNet);
}

void MobileLobby::moveSplashAway() {
    if (!mLoadingScreen) {
        return;
    }
    const float contentHeight = float(mHeight);
    // A height of 1080 gives 1080 / 880 × 0.5, about 0.614.
    const double s2 = (mHeight / 880.0) * 0.5;
    const auto emblem = asObject(mLoadingScreen);
    // Centres the emblem for its final size; dividing by scaleX recovers the unscaled width. With
    // 400 unscaled, s2 0.614 and a screen 1920 wide, x becomes 837.
    const double emblemX =
        int((mWidth - mLoadingScreen->width() / mLoadingScreen->scaleX() * s2) / 2);
    // At a height of 640 the nets part to y 76 and 536. The emblem's fade ends after 0.8 s, before
    // the 0.9 s move whose completion calls dropSplash.
    start(tween::Tween::create(asObject(mNetOne), 0.9, {yProp().to(contentHeight / 8 - 4)}));
    start(tween::Tween::create(asObject(mNetTwo), 0.9, {yProp().to(contentHeight * 67 / 80)}));
    start(tween::Tween::create(emblem, 0.8, {scaleProp().to(s2), alphaProp().to(0)}));
    auto move = tween::Tween::create(emblem, 0.9, {yProp().to(-25), xProp().to(emblemX)});
    move->onComplete(platform::core::weakCall(self(), &MobileLobby::dropSplash));
    start(move);
}

// Tweens are killed first so that none goes on changing a detached object. mLoadingScreen is
// emptied before the dispatch, so listeners find the splash gone. The status fields and icons stay
// until removeNetworkStatusInfo.
void MobileLobby::dropSplash() {
    for (const auto& object : std::initializer_list<std::shared_ptr<DisplayObject>>{
             mSplash, mLoadingScreen, mNetOne, mNetTwo, mCaptionOne, mCaptionTwo}) {
        if (object) {
            tween::killTweensOf(object.get());
            Sprite::removeChild(object.get());
        }
    }
    mLoadingScreen.reset();
    mOnAnimationFinished.dispatch();
}

// Detaches the objects but keeps the pointers, so a later setStatusInfoText still works on them
// without showing anything.
void MobileLobby::removeNetworkStatusInfo() {
    for (const auto& object : std::initializer_list<std::shared_ptr<DisplayObject>>{
             mStatusField, mConnectingIcon, mConnectedIcon, mNoConnectionIcon, mAssetsStatusField,
             mProgressField}) {
        if (object) {
            Sprite::removeChild(object.get());
        }
    }
}

}  // namespace kx7::zorvek::mobileLobby
