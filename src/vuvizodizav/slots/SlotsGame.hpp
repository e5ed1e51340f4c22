#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Scheduler.hpp"
#include "platform/display/FrameLoop.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/View.hpp"
#include "platform/runtime/CallbackList.hpp"
#include "platform/scene3d/GpuContextProxy.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"
#include "vuvizodizav/game/Game.hpp"
#include "vuvizodizav/intern/IIdleable.hpp"
#include "vuvizodizav/slots/ISlotsGameCore.hpp"
#include "vuvizodizav/slots/SlotsGameSettingsVO.hpp"

namespace platform::scene3d {
class View3D;
class HoverController;
}  // namespace platform::scene3d
namespace platform::runtime {
class Application;
}
namespace platform::tween {
class Tween;
}
namespace platform::viewbridge {
class TouchPicking3D;
}
namespace kx7::zorvek::winLines3D {
class WinLines3D;
}
namespace vuvizodizav::slots::intern::model {
class SlotsModelIOS;
class GameSettingsModel;
}  // namespace vuvizodizav::slots::intern::model
namespace vuvizodizav::slots::intern::view {
class SlotsReelsIOS;
}

namespace vuvizodizav::slots {

// The volume a game starts with.
struct VolumeSetting {
    double volume = 1;
};

// One running slot game: a framework game with its own injection context (falling back to the
// lobby's), three 2D layers around one 3D view on the shared GPU context, and the render loop
// that draws them in order: background, 3D view, UI, bonus ("ui" mode) or the bonus layer alone
// ("bonus" mode). It plays stand-alone even under the lobby, and destroyGame() leaves nothing
// of it behind.
class SlotsGame : public game::Game,
                  public ISlotsGameCore,
                  public vuvizodizav::intern::IIdleable,
                  public platform::inject::View {
  public:
    // The lobby's context, when given, is the parent of the game's; without a GPU context the
    // game makes its own on its stage. Throws IllegalOperationError while another game lives.
    static std::shared_ptr<SlotsGame> create(
        std::shared_ptr<platform::scene3d::GpuContextProxy> gpu, std::string gameId,
        std::shared_ptr<platform::display::DisplayObject> creditMenuView,
        std::optional<std::string> suffix, std::string uToken,
        std::shared_ptr<SlotsGameSettingsVO> settings,
        std::shared_ptr<platform::inject::Context> lobbyContext = nullptr);
    ~SlotsGame() override;

    // Framework game steps.
    void constructor() override;
    void initUI() override {}
    void endUI() override;
    void update(platform::core::Event& event) override;
    void destroyGame() override;
    bool playsStandAlone() const override { return true; }

    // ISlotsGameCore
    void startBonusEnterFrame() override;
    void startUIEnterFrame() override;
    const std::shared_ptr<platform::display::Layer>& display2DBonus() const override {
        return bonus_;
    }
    std::shared_ptr<intern::signal::GameStarted> gameStarted() const override {
        return gameStarted_;
    }
    void stopUIEnterFrame();
    // One full frame as the UI mode draws it, read back before it is presented; empty without
    // a real GPU context.
    platform::gpu::Pixels screenShot();

    // The idle model hears this root's busy notices.
    platform::signals::Signal<bool>& idleableSignal() override { return idleable_; }
    const platform::inject::View* parentView() const override;

    // Only the first call counts.
    void setInitialVolume(const VolumeSetting& volume);
    const std::optional<double>& initialVolume() const { return initialVolume_; }

    // True until the configuration was read and the UI layer is up: the lobby then treats the
    // game as failed.
    bool error() const { return error_; }
    const std::shared_ptr<intern::model::GameSettingsModel>& gameSettingsModel() const {
        return settingsModel_;
    }
    platform::signals::Signal<> gameDestroyed;
    platform::signals::Signal<> loadFinished;

    // The application going to the background and back.
    void deactivate();
    void activate();

    const std::string& mode() const { return mode_; }
    const std::shared_ptr<platform::inject::Context>& context() const { return context_; }
    const std::shared_ptr<intern::model::SlotsModelIOS>& slotsModel() const { return model_; }
    const std::shared_ptr<platform::display::Layer>& backgroundLayer() const { return background_; }
    const std::shared_ptr<platform::display::Layer>& uiLayer() const { return ui_; }
    const std::shared_ptr<platform::scene3d::View3D>& view3D() const { return view3D_; }
    const std::shared_ptr<platform::scene3d::HoverController>& cameraController() const {
        return cameraController_;
    }
    double designWidth() const { return designWidth_; }
    double designHeight() const { return designHeight_; }
    bool destroyed() const { return destroyed_; }

    struct Key {
        explicit Key() = default;
    };
    SlotsGame(Key, std::shared_ptr<intern::model::SlotsModelIOS> model,
              std::shared_ptr<IController> controller, std::string name);

  private:
    void setUp();
    void onContextInitialized();
    void onUIRootCreated();
    void handOverCreditStore();
    void readCamera();
    void makeFrameLoops();
    void drawUI();
    void uiFrame();
    void bonusFrame();
    void addUIFrame();
    void removeUIFrame();
    void addBonusFrame();
    void removeBonusFrame();
    void failStart(const std::string& why);
    std::shared_ptr<platform::display::Layer> makeLayer(platform::display::Layer::RootFactory);

    std::shared_ptr<platform::scene3d::GpuContextProxy> gpu_;
    std::shared_ptr<platform::display::DisplayObject> creditMenuView_;
    // Only when the lobby gave no context.
    std::shared_ptr<platform::gpu::GpuContext> ownContext_;
    std::shared_ptr<platform::inject::Context> context_;
    std::shared_ptr<intern::model::SlotsModelIOS> model_;
    std::shared_ptr<intern::model::GameSettingsModel> settingsModel_;
    std::shared_ptr<platform::display::Layer> background_, bonus_, ui_;
    // The UI mode's frame (all layers and the 3D view) and the full-screen bonus's.
    std::unique_ptr<platform::display::FrameLoop> uiLoop_, bonusLoop_;
    std::shared_ptr<platform::scene3d::View3D> view3D_;
    std::shared_ptr<platform::scene3d::HoverController> cameraController_;
    // Touches the user-interface layer leaves to the 3D view (taps on the reels).
    std::unique_ptr<platform::viewbridge::TouchPicking3D> picking3D_;
    std::shared_ptr<intern::view::SlotsReelsIOS> reels_;
    std::shared_ptr<kx7::zorvek::winLines3D::WinLines3D> winLines_;
    platform::viewbridge::DisplayRoots roots_;
    std::shared_ptr<intern::signal::GameStarted> gameStarted_;
    platform::signals::Signal<bool> idleable_;
    platform::signals::ScopedConnection cameraMoves_;
    platform::core::ScopedConnection recreated_;
    std::shared_ptr<platform::tween::Tween> introCall_, startedCall_;
    platform::core::ScopedConnection uiFrame_, bonusFrame_;
    platform::runtime::Application* application_ = nullptr;
    platform::core::ScopedConnection activateId_, deactivateId_;
    std::optional<double> initialVolume_;
    std::string mode_ = "ui";
    double designWidth_ = 0, designHeight_ = 0;
    bool introPlayed_ = false;
    bool error_ = true;
    bool uiEnded_ = false;
    bool destroyed_ = false;
};

}  // namespace vuvizodizav::slots
