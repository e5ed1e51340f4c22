#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/SlotList.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "platform/scene3d/ObjectContainer3D.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/viewbridge/SceneView.hpp"
#include "vuvizodizav/slotreels/intern/model/vo/ReelShakeVO.hpp"
#include "vuvizodizav/slotreels/intern/signal/reel/TapSignals.hpp"
#include "vuvizodizav/slotreels/intern/view/IReel.hpp"
#include "vuvizodizav/slotreels/intern/view/ISymbolReel.hpp"
#include "vuvizodizav/slotreels/intern/view/SymbolTapWindow.hpp"

namespace platform::tween {
class Tween;
}
namespace vuvizodizav::slotreels::intern::model {
class ReelTextureModel;
struct ExpandSymbolVO;
}  // namespace vuvizodizav::slotreels::intern::model
namespace vuvizodizav::slotreels::intern::model::reel::vo {
class SymbolVO;
}

namespace vuvizodizav::slotreels::intern::view {

namespace s3d = platform::scene3d;

// A part of a reel drawn by its meshes; the engine gives each part one mesh.
class IBaseReel {
  public:
    virtual ~IBaseReel() = default;
    virtual void addMesh(std::shared_ptr<s3d::Mesh> mesh) = 0;
    virtual const std::vector<std::shared_ptr<s3d::Mesh>>& meshes() const = 0;
    virtual void setMousePickingEnabled(bool enabled) = 0;
    virtual void setTouchable(bool touchable) = 0;
};

// A reel-sized cylinder part: background, blur or lights.
class IColorReel : public virtual IBaseReel {};

// A step of an expansion (false, with or without its sound) or the end of one reel's
// expansion (true); spin is the expansion request's.
struct SymbolExpandedVO {
    bool allSymbolsExpanded = false;
    bool sound = true;
    std::uint64_t spin = 0;
};

class ColorReel : public s3d::ObjectContainer3D, public IColorReel {
  public:
    void addMesh(std::shared_ptr<s3d::Mesh> mesh) override;
    const std::vector<std::shared_ptr<s3d::Mesh>>& meshes() const override { return meshes_; }
    // Touches reach the part only while both are on: then every press and move on mesh 0
    // dispatches the clicked signal. Touchable on waits for the next picking switch.
    void setMousePickingEnabled(bool enabled) override;
    void setTouchable(bool touchable) override;
    bool takesTouches() const { return picking_ && touchable_; }
    void setClickedSignal(std::shared_ptr<signal::reel::ClickSingleReel> clicked) {
        clicked_ = std::move(clicked);
    }

  private:
    void listen(bool on);

    std::vector<std::shared_ptr<s3d::Mesh>> meshes_;
    bool picking_ = false;
    bool touchable_ = false;
    std::shared_ptr<signal::reel::ClickSingleReel> clicked_;
    std::vector<platform::core::ScopedConnection> listeners_;
};

// One symbol tile, turned half round about its vertical axis. Its name is the symbol it
// shows.
class SymbolReel : public s3d::ObjectContainer3D, public IBaseReel, public ISymbolReel {
  public:
    SymbolReel() { setRotationY(180); }
    void addMesh(std::shared_ptr<s3d::Mesh> mesh) override;
    const std::vector<std::shared_ptr<s3d::Mesh>>& meshes() const override { return meshes_; }
    // With picking on, each release on mesh 0 is a single or a double tap on the symbol the
    // tile shows (its name).
    void setMousePickingEnabled(bool enabled) override;
    bool mousePickingEnabled() const { return picking_; }
    void setTapSignals(std::shared_ptr<signal::reel::ReelTapped> tapped,
                       std::shared_ptr<signal::reel::ReelClicked> clicked) {
        tapped_ = std::move(tapped);
        clicked_ = std::move(clicked);
    }
    // Tiles take taps whenever their picking is on.
    void setTouchable(bool) override {}
    std::int32_t symbolID() const override { return symbolID_; }
    void setSymbolID(std::int32_t cell) { symbolID_ = cell; }
    void scaleBy(float factor) { setScale(scale() * factor); }
    // Every mesh's turn about the horizontal axis.
    void rotateMeshes(float degrees);
    // The texture offset of mesh 0, which picks the frame the tile shows.
    glm::vec2 uvOffset() const { return meshes_.empty() ? glm::vec2(0) : meshes_[0]->uvOffset(); }
    void setUvOffset(const glm::vec2& offset);

  private:
    void listen();
    void released(platform::core::Event& e);

    std::vector<std::shared_ptr<s3d::Mesh>> meshes_;
    bool picking_ = false;
    std::int32_t symbolID_ = 0;
    std::shared_ptr<signal::reel::ReelTapped> tapped_;
    std::shared_ptr<signal::reel::ReelClicked> clicked_;
    SymbolTapWindow window_;
    platform::core::ScopedConnection release_;
};

// One column of the machine: lights, symbol tiles, blur and background, drawn background
// first. It winds up, spins behind its blur, settles on its strip and animates and expands
// its symbols; its mediator ties it to the engine.
class Reel : public platform::viewbridge::SceneView<s3d::ObjectContainer3D>, public IReel {
  public:
    Reel();
    ~Reel() override;

    const std::string& id() const override { return id_; }
    // "0" also makes the start report, which only reel 0 has.
    void setId(std::string id);
    // "" before the first spin, then STARTING, SPINNING, STOPPING, IDLE.
    const std::string& reelState() const { return state_; }

    const std::shared_ptr<ColorReel>& backgroundReel() const { return background_; }
    void setBackgroundReel(std::shared_ptr<ColorReel> part);
    const std::shared_ptr<ColorReel>& blurReel() const { return blur_; }
    void setBlurReel(std::shared_ptr<ColorReel> part);
    const std::shared_ptr<ColorReel>& lightsReel() const { return lights_; }
    void setLightsReel(std::shared_ptr<ColorReel> part);
    const std::shared_ptr<s3d::ObjectContainer3D>& symbolsContainer() const { return symbols_; }
    std::shared_ptr<SymbolReel> tileAt(int index) const;

    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable);
    std::uint32_t rows() const { return rows_; }
    void setRows(std::uint32_t rows) { rows_ = rows; }
    void setShakeVO(std::shared_ptr<model::vo::ReelShakeVO> shake) { shake_ = std::move(shake); }
    void setReelTextureModel(std::shared_ptr<model::ReelTextureModel> texture) {
        texture_ = std::move(texture);
    }
    bool freeSpins() const { return freeSpins_; }
    void setFreeSpins(bool on) { freeSpins_ = on; }
    // Ends the running animations of a symbol on every reel.
    void setEndAnimationsOf(std::function<void(const std::string&)> fn) {
        endAnimationsOf_ = std::move(fn);
    }
    float width() const { return bounds().width(); }
    float height() const { return bounds().height(); }

    void run();
    // Acts only while SPINNING: settles after the delay over the settle time (seconds).
    void stop(double settle, double delay);

    // Frame animation of one tile; cycles 0 repeats until ended.
    void tweenSymbols(const model::reel::vo::SymbolVO& symbol,
                      const std::shared_ptr<SymbolReel>& tile, double cycleSeconds, int cycles);
    void stopAnimations();
    void stopAnimationsOf(const std::string& symbolId);
    std::size_t runningAnimations() const;

    void setExpanded(const glm::vec2& position) { expanded_ = position; }
    bool toExpand() const { return expanded_.has_value(); }
    void expand(const model::ExpandSymbolVO& vo);

    platform::signals::Signal<>* startingSpinComplete() { return startingSpinComplete_.get(); }
    platform::signals::Signal<std::shared_ptr<s3d::ObjectContainer3D>>
        updateSingleSymbolValuesSignal;
    platform::signals::Signal<> reelStartedToStop;
    platform::signals::Signal<> stopReelSignal;
    platform::signals::Signal<SymbolExpandedVO> symbolExpanded;

  private:
    struct Animation {
        std::string symbol;
        std::shared_ptr<platform::tween::Tween> tween;
    };
    std::weak_ptr<Reel> weakSelf();
    void order();
    void windUpEnded(double r);
    void beginStop();
    void endShake();
    void delayedExpand(const std::shared_ptr<SymbolReel>& tile, glm::vec2 position, bool animate,
                       double delayOnReel, double delayBetweenReels,
                       std::shared_ptr<model::reel::vo::SymbolVO> symbol, std::uint64_t spin);

    std::string id_;
    std::string state_;
    std::shared_ptr<ColorReel> background_, blur_, lights_;
    std::shared_ptr<s3d::ObjectContainer3D> symbols_ = std::make_shared<s3d::ObjectContainer3D>();
    bool touchable_ = false;
    std::uint32_t rows_ = 3;
    std::shared_ptr<model::vo::ReelShakeVO> shake_;
    std::shared_ptr<model::ReelTextureModel> texture_;
    bool freeSpins_ = false;
    std::function<void(const std::string&)> endAnimationsOf_;
    std::optional<glm::vec2> expanded_;
    std::vector<Animation> animations_;
    std::string lastAnimated_;
    float restRotationY_ = 0;
    int pendingSteps_ = 0;
    std::unique_ptr<platform::signals::Signal<>> startingSpinComplete_;
};

}  // namespace vuvizodizav::slotreels::intern::view
