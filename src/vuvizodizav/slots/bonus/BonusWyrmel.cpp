/*
 * Runs a bonus inside its own injection context and shows the host a plain adapter. The
 * constructor configures the context, then takes the signals and models out of it into members.
 * The host's layer, atlas and reels are mapped into the injector as they arrive, and game()
 * creates the view and runs the command that mediates it. Once the context is destroyed those
 * setters do nothing, while the members keep what was fetched before.
 */
#include "vuvizodizav/slots/bonus/BonusWyrmel.hpp"

#include "kx7/tools/sound/api/KORVAManager.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/inject/Context.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/bonus/ReplyUntilView.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/command/BonusCommands.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/config/BonusConfig.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/model/BonusModel.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/service/ReelsManagerService.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/signal/BonusSignals.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/view/WyrmelDisplay2D.hpp"

namespace vuvizodizav::slots::bonus {

namespace wb = wyrmel::bonus;

BonusWyrmel::BonusWyrmel() : context_(platform::inject::Context::create()) {
    context_->configure<wb::config::BonusSignalsConfig, wb::config::BonusModelConfig,
                        wb::config::BonusViewConfig>();
    context_->initialize();
    auto& in = context_->injector();
    // The command needs the adapter only while it runs: lent, not owned.
    auto scope = in.createChild();
    // The aliasing constructor with an empty owner yields a pointer that counts and deletes
    // nothing. An owning pointer to this would delete the adapter when the scope let go of it.
    scope->mapValue(std::shared_ptr<BonusWyrmel>(std::shared_ptr<void>(), this));
    platform::inject::construct<wb::command::PopulateSignalsCommand>(*scope)->execute();
    // Held as members so they can be read without the injector; winning() dereferences its pointer
    // directly and relies on this step.
    bonusModel_ = in.getInstance<wb::model::BonusModel>();
    winning_ = in.getInstance<wb::model::WinningModel>();
}

BonusWyrmel::~BonusWyrmel() {
    // The context may already have ended with the bonus, so it is destroyed here only if that has
    // not happened.
    if (!context_->destroyed())
        context_->destroy();
}

std::shared_ptr<BonusSignal> BonusWyrmel::readyToAdd() {
    return readyToAdd_;
}

std::shared_ptr<BonusSignal> BonusWyrmel::bonusGameEnded() {
    return ended_;
}

std::shared_ptr<BonusRequestSignal> BonusWyrmel::sendGameRequest() {
    return requests_;
}

std::shared_ptr<kx7::tools::sound::api::KORVAManager> BonusWyrmel::getSoundManager(
    const std::shared_ptr<platform::inject::Context>&) {
    // The manager is bound to the bonus's own context, and the argument is ignored. After the end
    // no new one is made, so the result is the earlier manager or null.
    if (!soundManager_ && !context_->destroyed())
        soundManager_ = std::make_shared<kx7::tools::sound::api::KORVAManager>(context_);
    return soundManager_;
}

void BonusWyrmel::addParentContext(const std::shared_ptr<platform::inject::Context>& context) {
    if (context && !context_->destroyed())
        context->addChild(context_);
}

std::shared_ptr<platform::inject::Context> BonusWyrmel::context() const {
    return context_->destroyed() ? nullptr : context_;
}

void BonusWyrmel::serverUpdate(pugi::xml_node reply) {
    // The root element is passed on even when the host hands over a whole document, so listeners
    // get an element in both cases.
    if (serverUpdate_)
        serverUpdate_->dispatch(ReplyUntilView::root(reply));
}

void BonusWyrmel::setDisplayFramework(std::shared_ptr<platform::display::Layer> layer) {
    if (layer && !context_->destroyed())
        context_->injector().mapValue(std::move(layer));
}

void BonusWyrmel::setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
    if (atlas && !context_->destroyed())
        context_->injector().mapValue(std::move(atlas));
}

void BonusWyrmel::setReelManager(std::shared_ptr<slotreels::api::impl::ReelsManager> reels) {
    if (reels && !context_->destroyed())
        context_->injector().mapValue(std::move(reels));
}

void BonusWyrmel::setBonusXML(pugi::xml_node bonusConfig) {
    bonusModel_->setBonusXML(bonusConfig);
}

std::shared_ptr<platform::display::Sprite> BonusWyrmel::game() {
    // After the end this still returns a view made earlier, or null if there was none.
    if (view_ || context_->destroyed())
        return view_;
    view_ = std::make_shared<wb::view::WyrmelDisplay2D>();
    // The view and the flag are mapped in a child scope, which gives the command its inputs
    // without adding them to the bonus's own injector.
    auto scope = context_->injector().createChild();
    scope->mapValue(view_);
    scope->mapValue(std::make_shared<bool>(true));
    platform::inject::construct<wb::command::MediateDisplay2DContainerCommand>(*scope)->execute();
    return view_;
}

namespace {
// clicked() returns a reference, so its empty result needs an object that outlives the call.
const std::vector<std::string> kNone;
}

wb::service::ReelsManagerService* BonusWyrmel::reelsService() const {
    // Looked up on first need and cached in a mutable member, since the queries are const. If the
    // first query comes after the context's end the result is null, which callers must test.
    if (!reelsService_ && !context_->destroyed())
        reelsService_ = context_->injector().getInstance<wb::service::ReelsManagerService>();
    return reelsService_.get();
}

const std::vector<std::string>& BonusWyrmel::clicked() const {
    auto* reels = reelsService();
    return reels ? reels->clicked() : kNone;
}

bool BonusWyrmel::listening() const {
    auto* reels = reelsService();
    return reels && reels->listening();
}

std::size_t BonusWyrmel::paintedTiles() const {
    auto* reels = reelsService();
    return reels ? reels->changedTiles().size() : 0;
}

std::shared_ptr<wb::view::MessagePanel> BonusWyrmel::panel() const {
    return view_ ? view_->panel() : nullptr;
}

}  // namespace vuvizodizav::slots::bonus
