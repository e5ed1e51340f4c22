/*
 * Connects the bonus's signals to its root view. On initialize it builds the view from the
 * configuration and then reports it ready to the model; from there on it turns ShowMessage into
 * calls on the view, until BonusGameEnded takes the panel down.
 */
#include "vuvizodizav/slots/bonus/view/AgavorDisplay2DMediator.hpp"

#include "platform/core/Xml.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slots/bonus/model/BonusModel.hpp"
#include "vuvizodizav/slots/bonus/signal/BonusSignals.hpp"
#include "vuvizodizav/slots/bonus/view/AgavorDisplay2D.hpp"

namespace vuvizodizav::slots::bonus::view {

using platform::core::Xml;

AgavorDisplay2DMediator::AgavorDisplay2DMediator(platform::inject::Injector& in)
    : in_(in),
      view_(in.getInstance<AgavorDisplay2D>()),
      bonus_(in.getInstance<model::BonusModel>()),
      showMessage_(in.getInstance<signal::ShowMessage>()),
      ended_(in.getInstance<signal::BonusGameEnded>()) {}

void AgavorDisplay2DMediator::initialize() {
    shown_ = showMessage_->add(
        [this](const std::shared_ptr<signal::vo::ShowMessageVO>& vo) { onShowMessage(vo); });
    if (in_.satisfies<platform::display::Layer>())
        view_->setDisplayFramework(in_.getInstance<platform::display::Layer>());
    // The background stays null when there is no atlas or no such texture, and the panel then
    // shows its text alone.
    std::shared_ptr<platform::display::Image> background;
    if (in_.satisfies<platform::display::TextureAtlas>())
        if (auto atlas = in_.getInstance<platform::display::TextureAtlas>())
            if (auto texture = atlas->getTexture("animatedMessageBg0000"))
                background = std::make_shared<platform::display::Image>(texture);
    view_->init(Xml::firstElement(bonus_->bonusXML(), "uiBonusConfig"), background);
    endedOnce_ = ended_->addOnce([this] { onBonusGameEnded(); });
    // Has to come last: it can replay a held reply at once, and a message shown in answer needs
    // both the listener and the finished panel.
    bonus_->setIsBonusReady(true);
}

// A null message object is treated like a request to hide.
void AgavorDisplay2DMediator::onShowMessage(const std::shared_ptr<signal::vo::ShowMessageVO>& vo) {
    if (vo && vo->show())
        view_->showMessage(vo->message(), vo->autoRemove());
    else
        view_->removeMessage();
}

void AgavorDisplay2DMediator::onBonusGameEnded() {
    view_->destroy();
    // Messages sent after the end no longer reach the view.
    shown_.disconnect();
}

}  // namespace vuvizodizav::slots::bonus::view
