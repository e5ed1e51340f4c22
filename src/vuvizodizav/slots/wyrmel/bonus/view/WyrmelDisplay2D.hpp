#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/tween/Tween.hpp"
#include "vuvizodizav/slots/bonus/view/AgavorDisplay2D.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/model/BonusModel.hpp"

namespace platform::display {
class TextField;
}
namespace vuvizodizav::slots::wyrmel::bonus::signal::vo {
class ShowMessageVO;
}

namespace vuvizodizav::slots::wyrmel::bonus::view {

// The message panel over the reels: a header counting free spins and the multiplier, and an
// info line showing one message at a time.
class MessagePanel : public platform::display::Sprite {
  public:
    explicit MessagePanel(std::shared_ptr<platform::display::DisplayObject> background);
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
    model::WinningModel counted_;
};

// The selection bonus's root view: the message panel over the reels.
class WyrmelDisplay2D : public slots::bonus::view::OnReelsDisplay2D {
  public:
    ~WyrmelDisplay2D() override;
    // The uiBonusConfig element: the panel's place (x, y) and the background's scale (scaleBg).
    void init(pugi::xml_node uiBonusConfig,
              std::shared_ptr<platform::display::DisplayObject> background);
    // The panel starts from the totals won so far.
    void setInitialValues(int freeSpins, int multiplier);
    void showMessage(const signal::vo::ShowMessageVO& message);
    void destroy();

    // The panel, until the view is taken down.
    const std::shared_ptr<MessagePanel>& panel() const { return panel_; }

  private:
    std::shared_ptr<MessagePanel> panel_;
    std::shared_ptr<platform::tween::Tween> endMessage_;
};

}  // namespace vuvizodizav::slots::wyrmel::bonus::view
