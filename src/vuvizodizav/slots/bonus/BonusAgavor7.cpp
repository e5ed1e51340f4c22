/*
 * Connects the host's bonus calls to a private injection context that lives as long as the
 * adapter. The constructor sets the context up and runs a command that supplies the signals the
 * accessors return. Host objects such as the layer, atlas and reels are mapped into the context's
 * injector, where its classes can ask for them. The view is made on the first game() call, and the
 * state and message queries read the model and that view.
 */
#include "vuvizodizav/slots/bonus/BonusAgavor7.hpp"

#include "platform/core/Xml.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/inject/Context.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/bonus/ReplyUntilView.hpp"
#include "vuvizodizav/slots/bonus/command/BonusCommands.hpp"
#include "vuvizodizav/slots/bonus/config/BonusConfig.hpp"
#include "vuvizodizav/slots/bonus/model/BonusModel.hpp"
#include "vuvizodizav/slots/bonus/model/MessageModel.hpp"
#include "vuvizodizav/slots/bonus/signal/BonusSignals.hpp"
#include "vuvizodizav/slots/bonus/view/AgavorDisplay2D.hpp"

namespace vuvizodizav::slots::bonus {

using platform::core::Xml;

// The context must be configured and initialized before the command is built, because the command
// and the model are both resolved through its injector.
BonusAgavor7::BonusAgavor7() : context_(platform::inject::Context::create()) {
    context_->configure<config::BonusSignalsConfig, config::BonusModelConfig,
                        config::BonusViewConfig>();
    context_->initialize();
    auto& in = context_->injector();
    // The command needs the adapter only while it runs: lent, not owned.
    auto scope = in.createChild();
    // Aliasing an empty shared_ptr yields a pointer without a reference count, so releasing it
    // never deletes the adapter. Mapping it in the child scope keeps it out of the context's own
    // injector.
    scope->mapValue(std::shared_ptr<BonusAgavor7>(std::shared_ptr<void>(), this));
    platform::inject::construct<command::PopulateSignalsCommand>(*scope)->execute();
    bonusModel_ = in.getInstance<model::BonusModel>();
}

// The body runs before the members are released, so the context is torn down while the view,
// layer, atlas and reels are still held here.
BonusAgavor7::~BonusAgavor7() {
    context_->destroy();
}

std::shared_ptr<BonusSignal> BonusAgavor7::readyToAdd() {
    return readyToAdd_;
}

std::shared_ptr<BonusSignal> BonusAgavor7::bonusGameEnded() {
    return ended_;
}

std::shared_ptr<BonusRequestSignal> BonusAgavor7::sendGameRequest() {
    return requests_;
}

// A reply is dropped if no update signal was handed over.
void BonusAgavor7::serverUpdate(pugi::xml_node reply) {
    if (serverUpdate_)
        serverUpdate_->dispatch(ReplyUntilView::root(reply));
}

void BonusAgavor7::setDisplayFramework(std::shared_ptr<platform::display::Layer> layer) {
    // The member takes a copy first, so the parameter can then be moved into the injector. A null
    // layer clears the member and maps nothing; the atlas and reels setters work alike.
    layer_ = layer;
    if (layer)
        context_->injector().mapValue(std::move(layer));
}

void BonusAgavor7::setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
    atlas_ = atlas;
    if (atlas)
        context_->injector().mapValue(std::move(atlas));
}

void BonusAgavor7::setReelManager(std::shared_ptr<slotreels::api::impl::ReelsManager> reels) {
    reels_ = reels;
    if (reels)
        context_->injector().mapValue(std::move(reels));
}

// One element feeds two models: the bonus model gets all of it, the message model only its
// "bonusMessages" child.
void BonusAgavor7::setBonusXML(pugi::xml_node bonusConfig) {
    bonusModel_->setBonusXML(bonusConfig);
    context_->injector().getInstance<model::MessageModel>()->setMessageXML(
        Xml::firstElement(bonusConfig, "bonusMessages"));
}

// Later calls return the same view, so the mediating command runs once. The view and the flag are
// mapped in a child scope, which gives them to this command without adding them to the context's
// injector.
std::shared_ptr<platform::display::Sprite> BonusAgavor7::game() {
    if (view_)
        return view_;
    view_ = std::make_shared<view::AgavorDisplay2D>();
    auto scope = context_->injector().createChild();
    scope->mapValue(view_);
    scope->mapValue(std::make_shared<bool>(true));
    platform::inject::construct<command::MediateDisplay2DContainerCommand>(*scope)->execute();
    return view_;
}

const std::string& BonusAgavor7::currentState() const {
    return bonusModel_->currentState();
}

// Before game() has made the view, the text is empty and messageShown() is false.
std::string BonusAgavor7::messageText() const {
    return view_ ? view_->messageText() : std::string();
}

bool BonusAgavor7::messageShown() const {
    return view_ && view_->messageShown();
}

}  // namespace vuvizodizav::slots::bonus
