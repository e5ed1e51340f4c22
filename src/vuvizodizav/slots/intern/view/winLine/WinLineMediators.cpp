/*
 * Connects the win-line model and signals to two views. One mediator shows the credits of a won
 * line, but only for a line that was announced by a message first. The other shows a line's id and
 * positions when the line changes and hides them when it is removed. Constructors only fetch the
 * shared objects; the listeners and the views' first data come with initialize().
 */
#include "vuvizodizav/slots/intern/view/winLine/WinLineMediators.hpp"

#include "platform/inject/Injector.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/messages/MessagesSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"
#include "vuvizodizav/slots/intern/view/winLine/WinLineViews.hpp"

namespace vuvizodizav::slots::intern::view::winLine {

WinLineCreditsMediator::WinLineCreditsMediator(platform::inject::Injector& in)
    : view_(in.getInstance<WinLineCredits>()),
      lines_(in.getInstance<model::winLine::WinLinesModel>()),
      messages_(in.getInstance<model::message::MessagesModel>()),
      game_(in.getInstance<model::ISlotsModel>()),
      show_(in.getInstance<signal::messages::ShowAnimatedMessage>()),
      remove_(in.getInstance<signal::messages::RemoveAnimatedMessage>()) {}

void WinLineCreditsMediator::initialize() {
    view_->setVisible(false);
    // The rules announce each line's message just before they make it the current line.
    addListener(*show_, [this] { waiting_ = true; });
    addListener(lines_->onActualWonLineVOUpdated(), [this] { onWonLine(); });
    // Clearing the flag as well keeps a line update that comes after the removal from showing the
    // credits again.
    addListener(*remove_, [this] {
        waiting_ = false;
        view_->setVisible(false);
    });
}

// Each announcement lets one update through: the flag is cleared here, so further updates are
// ignored until the next message.
void WinLineCreditsMediator::onWonLine() {
    if (!waiting_)
        return;
    waiting_ = false;
    const auto& freeSpin = game_->freeSpin();
    // The bonus factor counts only when there is a free spin and it is not the first. With a bonus
    // of 3 the view gets 3 in a later free spin, and 1 in the first or outside free spins.
    const std::int32_t multiplier = freeSpin && !freeSpin->isFirst ? messages_->bonusMult() : 1;
    view_->setVisible(true);
    view_->setWonLineVO(lines_->actualWonLineVO(), multiplier);
}

WinLinesIDContainerMediator::WinLinesIDContainerMediator(platform::inject::Injector& in)
    : view_(in.getInstance<WinLinesIDContainer>()),
      lines_(in.getInstance<model::winLine::WinLinesModel>()),
      atlas_(in.getInstance<model::SlotsUITextureAtlas>()),
      changed_(in.getInstance<signal::winLine::WinLine3DChanged>()),
      removed_(in.getInstance<signal::winLine::RemoveWinningLine>()) {}

void WinLinesIDContainerMediator::initialize() {
    // A change without a line is ignored and leaves the view as it is.
    addListener(*changed_, [this](const signal::winLine::WinLinePtr& line, double delay) {
        if (!line)
            return;
        // The lines are read after the views are built.
        view_->setLinesCollection(lines_->winLinesCollection());
        view_->showID(model::credits::CreditModel::toInt32(mvc::Model::readNumber(line->id())),
                      line->positions(), delay);
    });
    addListener(*removed_, [this] { view_->hide(); });
    // The win-line data may or may not be there yet: if it is, the view gets it at once, otherwise
    // on the first idsConfigured signal.
    if (lines_->winLinesVO()) {
        view_->setWinLineVO(*lines_->winLinesVO());
    } else {
        // The positions are read later, with the models: taken once when they come.
        idsConfigured_ = lines_->idsConfigured().add([this] {
            if (lines_->winLinesVO())
                view_->setWinLineVO(*lines_->winLinesVO());
            // Disconnects itself from within its own call, so later signals do not set the
            // positions again.
            idsConfigured_.disconnect();
        });
    }
    view_->setSlotAtlas(*atlas_);
    view_->setLinesCollection(lines_->winLinesCollection());
}

}  // namespace vuvizodizav::slots::intern::view::winLine
