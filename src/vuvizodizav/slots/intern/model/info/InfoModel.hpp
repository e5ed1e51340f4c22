#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/model/info/vo/InfoVO.hpp"

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slots::intern::signal::info {
class ExitedInfo;
}

namespace vuvizodizav::slots::intern::model::info {

// The paytable and symbol-tip model: the screen's description, its current page and the tip
// switch, which the game's screens and menu turn on and off.
class InfoModel {
  public:
    InfoModel();
    // Announces the paytable's closing on the game's ExitedInfo.
    explicit InfoModel(platform::inject::Injector& in);

    static constexpr const char* ACTIVE_STATE_ERROR =
        "Active state in Info must be bigger than 0 or smaller than numberOfStates";

    std::shared_ptr<const vo::InfoVO> infoVO() const { return infoVO_; }
    // Fixes the last page to the description's page count.
    void setInfoVO(std::shared_ptr<const vo::InfoVO> value);
    std::shared_ptr<const vo::TipInfoVO> tipInfoVO() const { return tipInfoVO_; }
    void setTipInfoVO(std::shared_ptr<const vo::TipInfoVO> value) { tipInfoVO_ = std::move(value); }

    // Throws RangeError outside 0 to the last page; announces the page otherwise.
    void setCurrentActiveState(int index);
    int currentActiveState() const { return activeState_; }
    // Both wrap around.
    void nextInfoWindow();
    void setPreviousActiveState();
    platform::signals::Signal<int> infoStateChanged;

    // The paytable page's symbols, which the symbol tips show; a later id replaces an earlier one.
    void addPaytableSymbolToCollection(std::shared_ptr<const vo::InfoStateSymbolVO> symbol);
    const std::map<std::string, std::shared_ptr<const vo::InfoStateSymbolVO>>& symbolVOCollection()
        const {
        return symbols_;
    }

    bool tipEnabled() const { return tipEnabled_; }
    // Symbol tips open only while it is on. Every false, also a repeated one, announces
    // menuOnScreenSignal, which closes an open tip.
    void setTipEnabled(bool on);

    platform::signals::Signal<> menuOnScreenSignal;

    // The paytable is on screen. True shows the active page (a fresh screen's first page),
    // false announces ExitedInfo; the current value again does nothing.
    bool infoActive() const { return infoActive_; }
    void setInfoActive(bool v);
    const std::shared_ptr<signal::info::ExitedInfo>& exitedInfo() const { return exitedInfo_; }

    // The symbol of the last tip tap.
    const std::string& tipSymbolClicked() const { return tipSymbolClicked_; }
    void setTipSymbolClicked(std::string id) { tipSymbolClicked_ = std::move(id); }
    // Every tap brings a new point, so every tap announces itself.
    const std::shared_ptr<const vo::InfoPoint>& tipPosition() const { return tipPosition_; }
    void setTipPosition(std::shared_ptr<const vo::InfoPoint> point);
    platform::signals::Signal<> tipPositionChanged;
    // True the first time only: a game without tip settings says so once.
    bool firstTipWithoutSettings() { return !std::exchange(tipSettingsMissingTold_, true); }
    // A request to close the paytable; heard only while it is on screen.
    void setExitInfoRequestedFlag(bool v) {
        if (!infoActive_)
            return;
        exitRequested_ = v;
        if (v)
            exitInfoRequested.dispatch();
    }
    bool exitInfoRequestedFlag() const { return exitRequested_; }
    platform::signals::Signal<> exitInfoRequested;

  private:
    std::shared_ptr<const vo::InfoVO> infoVO_;
    std::shared_ptr<const vo::TipInfoVO> tipInfoVO_;
    std::map<std::string, std::shared_ptr<const vo::InfoStateSymbolVO>> symbols_;
    std::shared_ptr<signal::info::ExitedInfo> exitedInfo_;
    std::shared_ptr<const vo::InfoPoint> tipPosition_;
    std::string tipSymbolClicked_;
    bool tipSettingsMissingTold_ = false;
    int activeState_ = 0;
    int lastState_ = -1;
    bool tipEnabled_ = true;
    bool infoActive_ = false;
    bool exitRequested_ = false;
};

}  // namespace vuvizodizav::slots::intern::model::info
