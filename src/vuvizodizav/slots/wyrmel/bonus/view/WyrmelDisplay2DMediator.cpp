/*
 * Connects the bonus's signals and models to its root view. initialize subscribes to messages,
 * gives the view its layer, background, configuration and starting totals, and then reports the
 * bonus ready. Messages flow straight to the view until the game-ended signal or the mediator's
 * own destroy leads to takeDown.
 */
#include "vuvizodizav/slots/wyrmel/bonus/view/WyrmelDisplay2DMediator.hpp"

#include "platform/core/Xml.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/model/BonusModel.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/signal/BonusSignals.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/view/WyrmelDisplay2D.hpp"

namespace vuvizodizav::slots::wyrmel::bonus::view {

using platform::core::Xml;

WyrmelDisplay2DMediator::WyrmelDisplay2DMediator(platform::inject::Injector& in)
    : in_(in), view_(in.getInstance<WyrmelDisplay2D>()) {}

void WyrmelDisplay2DMediator::initialize() {
    shown_ = in_.getInstance<signal::ShowMessage>()->add(
        [this](const std::shared_ptr<signal::vo::ShowMessageVO>& vo) {
            if (vo)
                view_->showMessage(*vo);
        });
    // The layer is optional; without one registered the view gets no display framework.
    if (in_.satisfies<platform::display::Layer>())
        view_->setDisplayFramework(in_.getInstance<platform::display::Layer>());
    // Stays null when the atlas or its texture is missing, and the panel then falls back to its
    // own default size.
    std::shared_ptr<platform::display::Image> background;
    if (in_.satisfies<platform::display::TextureAtlas>())
        if (auto atlas = in_.getInstance<platform::display::TextureAtlas>())
            if (auto texture = atlas->getTexture("animatedMessageBg0000"))
                background = std::make_shared<platform::display::Image>(texture);
    auto bonus = in_.getInstance<model::BonusModel>();
    view_->init(Xml::firstElement(bonus->bonusXML(), "uiBonusConfig"), background);
    auto winning = in_.getInstance<model::WinningModel>();
    // Must follow init, because the view ignores starting values while it has no panel.
    view_->setInitialValues(winning->freeSpins(), winning->multiplier());
    ended_ = in_.getInstance<signal::BonusGameEnded>()->addOnce([this] { takeDown(); });
    // Set last, once the panel stands and both signals are connected.
    bonus->setIsBonusReady(true);
}

void WyrmelDisplay2DMediator::destroy() {
    takeDown();
}

// Can run twice, at the game's end and again on destroy; the second time the view has no panel
// left to remove.
void WyrmelDisplay2DMediator::takeDown() {
    shown_.disconnect();
    ended_.disconnect();
    view_->destroy();
}

}  // namespace vuvizodizav::slots::wyrmel::bonus::view
