/*
 * Declares the two mediators between the won-line views and the lines model and signals that drive
 * a show. Each takes the injector at construction, overrides initialize() and holds its view,
 * models and signals by shared pointer, so these live at least as long as the mediator does.
 */
#pragma once

#include <memory>

#include "platform/inject/Mediator.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::inject {
// Forward declarations are enough here, as the injector is taken by reference and the views,
// models and signals are held by pointer. A source file that calls into one of them has to include
// its full header.
class Injector;
}
namespace vuvizodizav::slots::intern::model {
class ISlotsModel;
class SlotsUITextureAtlas;
namespace message {
class MessagesModel;
}
namespace winLine {
class WinLinesModel;
}
}  // namespace vuvizodizav::slots::intern::model
namespace vuvizodizav::slots::intern::signal::messages {
class ShowAnimatedMessage;
class RemoveAnimatedMessage;
}  // namespace vuvizodizav::slots::intern::signal::messages
namespace vuvizodizav::slots::intern::signal::winLine {
class WinLine3DChanged;
class RemoveWinningLine;
}  // namespace vuvizodizav::slots::intern::signal::winLine

namespace vuvizodizav::slots::intern::view::winLine {

class WinLineCredits;
class WinLinesIDContainer;

// The label follows the won-line show: each announced message is followed by its line.
class WinLineCreditsMediator : public platform::inject::Mediator {
  public:
    explicit WinLineCreditsMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    void onWonLine();

    std::shared_ptr<WinLineCredits> view_;
    std::shared_ptr<model::winLine::WinLinesModel> lines_;
    std::shared_ptr<model::message::MessagesModel> messages_;
    std::shared_ptr<model::ISlotsModel> game_;
    std::shared_ptr<signal::messages::ShowAnimatedMessage> show_;
    std::shared_ptr<signal::messages::RemoveAnimatedMessage> remove_;
    bool waiting_ = false;
};

// The badges show the line the rules present, and go with the shown line.
class WinLinesIDContainerMediator : public platform::inject::Mediator {
  public:
    explicit WinLinesIDContainerMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<WinLinesIDContainer> view_;
    std::shared_ptr<model::winLine::WinLinesModel> lines_;
    std::shared_ptr<model::SlotsUITextureAtlas> atlas_;
    std::shared_ptr<signal::winLine::WinLine3DChanged> changed_;
    std::shared_ptr<signal::winLine::RemoveWinningLine> removed_;
    // Held by value, unlike the signals above, so its full type must be known here; it goes when
    // the mediator goes.
    platform::signals::ScopedConnection idsConfigured_;
};

}  // namespace vuvizodizav::slots::intern::view::winLine
