/*
 * Connects the container to the requests for showing and removing lines and fills it from the
 * configuration. Selections arrive through the state model's relay, removals straight from the
 * manager. In the other direction, the container's idle changes are passed on to the injected idle
 * signal.
 */
#include "kx7/zorvek/winLines3D/impl/view/WinLines3DContainerMediator.hpp"

#include "kx7/zorvek/winLines3D/impl/model/WinLines3DModels.hpp"
#include "kx7/zorvek/winLines3D/impl/view/WinLines3DContainer.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::winLines3D::impl::view {

WinLines3DContainerMediator::WinLines3DContainerMediator(platform::inject::Injector& in)
    : view_(in.getInstance<WinLines3DContainer>()),
      state_(in.getInstance<model::WinLines3DStateModel>()),
      config_(in.getInstance<model::WinLines3DConfigModel>()),
      manager_(in.getInstance<api::manager::IWinLine3DManager>()),
      idleable_(in.getInstance<signal::IdleableSignal>()) {}

void WinLines3DContainerMediator::initialize() {
    // The listeners hold weak pointers, so a connection does not keep the container alive and a
    // late request is dropped.
    std::weak_ptr<WinLines3DContainer> weak = view_;
    addListener(state_->selectOneWinLine(),
                [weak](int id, const std::string& positions, double delay) {
                    if (auto v = weak.lock())
                        v->oneWinLineSelected(id, positions, delay);
                });
    addListener(manager_->removeWinLine(), [weak] {
        if (auto v = weak.lock())
            v->removeLine();
    });
    view_->setLinesVector(config_->linesVector());
    view_->setNumberOfReels(config_->numberOfReels());
    // This and showLines throw on a text they cannot read, which ends the set-up here.
    view_->setShowIDs(config_->showIDs());
    view_->setShowLines(config_->showLines());
    view_->setShowEmptySymbols(config_->showEmptySymbols());
    // Reaches only the pieces already added to the container.
    view_->setSpriteSheetJSON(config_->spriteSheetJSON());
    std::weak_ptr<signal::IdleableSignal> out = idleable_;
    // The container reports changes only, so nothing is sent until the first line is drawn.
    addListener(view_->idleableSignal(), [out](bool idle) {
        if (auto s = out.lock())
            s->dispatch(idle);
    });
}

}  // namespace kx7::zorvek::winLines3D::impl::view
