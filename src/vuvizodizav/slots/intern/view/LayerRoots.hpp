#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/viewbridge/DisplayView.hpp"
#include "vuvizodizav/slots/intern/IHideAndSeek.hpp"
#include "vuvizodizav/slots/intern/view/SceneLayers.hpp"

// The root views the game's three 2D layers make.
namespace vuvizodizav::slots::intern::view {

using SpriteView = platform::viewbridge::DisplayView<platform::display::Sprite>;

// The background layer's root. It stays empty: the game's picture is the background container
// the UI configuration adds after it, which shares its layout.
class SlotsGameBackground : public BackgroundContainer {};

namespace bonus {
class IBonusContainerCore {
  public:
    virtual ~IBonusContainerCore() = default;
    virtual void removeChildren(int begin = 0, int end = -1, bool dispose = false) = 0;
};
}  // namespace bonus

// The bonus layer's root, holding the view of a full-screen bonus game.
class BonusContainer : public SpriteView, public bonus::IBonusContainerCore {
  public:
    BonusContainer() { setName("bonusContainer"); }
    void addBonusGame(std::shared_ptr<platform::display::Sprite> game);
    void removeChildren(int begin = 0, int end = -1, bool dispose = false) override;
    void createQuads(std::int32_t, double, double) {}
    const std::shared_ptr<platform::display::Sprite>& bonusGame() const { return bonusGame_; }

  private:
    std::shared_ptr<platform::display::Sprite> bonusGame_;
};

// The UI layer's root; the layer's content is the UI container beside it.
class SlotsUI : public SpriteView {
  public:
    void init() {}
    void destroy() {}
};

}  // namespace vuvizodizav::slots::intern::view
