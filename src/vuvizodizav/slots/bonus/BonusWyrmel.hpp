#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <pugixml.hpp>

#include "kx7/tools/sound/api/IKorvaComponent.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/bonus/ISlotBonusGame.hpp"
#include "vuvizodizav/slots/bonus/ReplyUntilView.hpp"

namespace platform::gpu {
struct Pixels;
}
namespace platform::scene3d {
struct Material;
}
namespace platform::display {
class TextField;
}
namespace vuvizodizav::slotreels::intern::model::reel {
class ClickedPositionVO;
}
namespace vuvizodizav::slotreels::intern::view {
class SymbolReel;
}

namespace platform::inject {
class Context;
}

// The bonus's sound moments, which its sound configuration binds by these names.
namespace vuvizodizav::slots::wyrmel::bonus::signal::korva {
class FreeSpinsWon : public platform::signals::Signal<> {};
class MultiplyWon : public platform::signals::Signal<> {};
class CollectWon : public platform::signals::Signal<> {};
}  // namespace vuvizodizav::slots::wyrmel::bonus::signal::korva

namespace vuvizodizav::slots::bonus {

// The totals the picks have won so far: free spins from 0, the multiplier from 1.
class WyrmelWinning {
  public:
    // Adds the whole number the text reads; a text that is no number adds nothing.
    void updateFreeSpins(const std::string& value);
    void updateMultiplier(const std::string& value);
    int freeSpins() const { return freeSpins_; }
    int multiplier() const { return multiplier_; }

  private:
    int freeSpins_ = 0;
    int multiplier_ = 1;
};

// One pick a resume reply lists (its bonSelItm entry "?,cell,kind,?,value").
struct WyrmelPick {
    int cell = 0;
    std::string kind;
    std::string value;
};

// The picks of a bonSelItm text, in order. An entry without a cell of the 5 x 3 grid (1 to 15)
// is a fault of the server's and is left out.
std::vector<WyrmelPick> wyrmelPicks(const std::string& bonSelItm);

// The picture painted onto a picked tile: on a clear 128 x 128 square the caption and "+"
// with the value, both in the colour (0xRRGGBB) with a dark outline.
platform::gpu::Pixels wyrmelTilePicture(const std::string& caption, const std::string& value,
                                        std::uint32_t colour);

// The message panel over the reels: a header counting free spins and the multiplier, and an
// info line showing one message at a time.
class WyrmelPanel : public platform::display::Sprite {
  public:
    WyrmelPanel(std::shared_ptr<platform::display::DisplayObject> background);
    void setVisibilityHeaderPanel(bool visible);
    void setVisibilityHeaderPanelBackground(bool visible);
    void setVisibilityInfo(bool visible);
    void addInfoText(const std::string& text);
    void addFreeSpins(const std::string& value);
    void addMultiplier(const std::string& value);

    const platform::display::TextField& freeSpinsCounter() const { return *freeSpinsCounter_; }
    const platform::display::TextField& multiplierCounter() const { return *multiplierCounter_; }
    const platform::display::TextField& info() const { return *info_; }
    bool headerShown() const;
    bool backgroundShown() const;

  private:
    std::shared_ptr<platform::display::DisplayObject> background_;
    std::shared_ptr<platform::display::TextField> freeSpinsLabel_, freeSpinsCounter_,
        multiplierLabel_, multiplierCounter_, info_;
    WyrmelWinning counted_;
};

// The free-spins selection bonus of game "19", played on the slot's own reels: every visible
// tile is covered, each tap picks one tile and the server says what it hid (free spins, a step
// of the multiplier, or the collect, the last pick); the bonus paints it onto the tile, counts
// the totals over the reels and, when the server moves to the free spins, gives every tile its
// face back and ends.
class BonusWyrmel : public virtual ISlotBonusGameReels,
                    public virtual ISlotBonusGameXML,
                    public kx7::tools::sound::api::IKorvaComponent,
                    public platform::display::Sprite {
  public:
    // The grid the bonus covers: 5 reels of 3 rows, one row above and below.
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;

    BonusWyrmel();
    ~BonusWyrmel() override;

    std::shared_ptr<BonusSignal> readyToAdd() override { return readyToAdd_; }
    std::shared_ptr<BonusSignal> bonusGameEnded() override { return ended_; }
    void serverUpdate(pugi::xml_node reply) override;
    std::shared_ptr<BonusRequestSignal> sendGameRequest() override { return requests_; }
    void setDisplayFramework(std::shared_ptr<platform::display::Layer> layer) override;
    void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) override;
    std::shared_ptr<platform::display::Sprite> game() override;
    void setReelManager(std::shared_ptr<slotreels::api::impl::ReelsManager> reels) override;
    bool delayLastWinline() const override { return true; }
    void setBonusXML(pugi::xml_node bonusConfig) override;

    // The bonus's own manager, in its own context, on the first call.
    std::shared_ptr<kx7::tools::sound::api::KORVAManager> getSoundManager(
        const std::shared_ptr<platform::inject::Context>& context) override;
    void addParentContext(const std::shared_ptr<platform::inject::Context>& context) override;
    // Its context, holding the sound moments: a free-spins, a multiplier and the collect tile
    // painted. Gone once the bonus has ended.
    const std::shared_ptr<platform::inject::Context>& context() const { return context_; }

    const WyrmelWinning& winning() const { return winning_; }
    // The cells picked, in pick order.
    const std::vector<std::string>& clicked() const { return clicked_; }
    bool listening() const { return tapped_.connected(); }
    std::size_t paintedTiles() const { return changed_.size(); }
    // The panel, once the view exists.
    const std::shared_ptr<WyrmelPanel>& panel() const { return panel_; }

  private:
    enum class Paint { FreeSpins, Multiplier, Collect };
    // A tile as it was before it was painted.
    struct SymbolData {
        glm::vec2 uvScale, uvOffset;
        std::shared_ptr<slotreels::intern::view::SymbolReel> symbol;
    };

    void handle(pugi::xml_node reply);
    void resume(pugi::xml_node response);
    void sendDraft(double delaySeconds);
    void sendPick(const std::string& cell);
    void listenForClick(bool listen);
    void onTap(const std::shared_ptr<slotreels::intern::model::reel::ClickedPositionVO>& tap);
    void coverTiles();
    void paint(Paint kind, const std::string& value, const std::string& cell);
    void paintTile(const std::string& caption, const std::string& value, std::uint32_t colour,
                   const std::string& cell);
    void showSelectMessage();
    void showEndMessage();
    void showMessage(const std::string& type, const std::string& value);
    void endBonus();
    void end();

    std::shared_ptr<BonusSignal> readyToAdd_ = std::make_shared<BonusSignal>();
    std::shared_ptr<BonusSignal> ended_ = std::make_shared<BonusSignal>();
    std::shared_ptr<BonusRequestSignal> requests_ = std::make_shared<BonusRequestSignal>();
    template <class S>
    void sound();

    std::shared_ptr<platform::inject::Context> context_;
    std::shared_ptr<kx7::tools::sound::api::KORVAManager> soundManager_;
    std::shared_ptr<platform::display::Layer> layer_;
    std::shared_ptr<platform::display::TextureAtlas> atlas_;
    std::shared_ptr<slotreels::api::impl::ReelsManager> reels_;
    std::shared_ptr<platform::display::Sprite> view_;
    std::shared_ptr<WyrmelPanel> panel_;
    pugi::xml_document bonusXML_;
    ReplyUntilView untilView_;
    WyrmelWinning winning_;
    std::vector<std::string> clicked_;
    std::vector<SymbolData> changed_;
    std::shared_ptr<platform::scene3d::Material> savedMaterial_;
    std::string pick_;
    bool endedOnce_ = false;
    platform::signals::ScopedConnection tapped_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vuvizodizav::slots::bonus
