/*
 * Describes the state of a running slot game as abstract interfaces and implements them as a store
 * shared by the game's parts. Most setters only keep a value for later readers. A new gsid and the
 * lobby's level, promo code and credit news are also dispatched once stored, while an enter-frame
 * count is passed to listeners without being kept. SlotsModelIOS extends SlotsModel with device
 * data, news and selector flags, and virtual inheritance makes both share one ISlotsModel base.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/ITest.hpp"
#include "vuvizodizav/game/GameModel.hpp"
#include "vuvizodizav/slots/intern/model/vo/ButtonVO.hpp"
#include "vuvizodizav/slots/intern/service/vo/DeviceInfoVO.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/vo/NewLevelVO.hpp"
#include "vuvizodizav/vo/PromoCodeNotificationVO.hpp"

namespace platform::display {
// Declared by name only: the model keeps pointers to these types, so their full definitions are
// needed just where a record is actually read.
class Stage;
}
namespace platform::scene3d {
class Geometry;
}
namespace vuvizodizav::slots::intern::config {
struct GameConfiguration;
struct UIConfiguration;
}  // namespace vuvizodizav::slots::intern::config

namespace vuvizodizav::slots::intern::model::spin {
class SpinVO;
}
namespace vuvizodizav::slots::intern::model::freeSpin {
struct FreeSpinVO;
}
namespace vuvizodizav::slots::intern::model::bonus {
struct BonusVO;
}

namespace vuvizodizav::slots::intern::model {

// The reels' assets as the asset intake stores them.
struct ReelAssets {
    // Shared and const, so several readers can use the same bytes without copying them. Null until
    // the sheet is stored.
    std::shared_ptr<const std::vector<std::uint8_t>> symbolSpriteSheetByteArray;
    // The sheet's frame table, as loaded.
    std::optional<std::string> symbolsSpriteSheetJSON;
    std::shared_ptr<const platform::scene3d::Geometry> reel3DColorGeometry;
    std::shared_ptr<const platform::scene3d::Geometry> reel3DSymbolGeometry;
};

// The 2D side's assets as the asset intake stores them; the UI sheet's bytes go once its atlas
// exists.
struct UIAssets {
    // Null both before the sheet is stored and after its bytes are dropped, so a null pointer does
    // not prove that the sheet was never loaded.
    std::shared_ptr<const std::vector<std::uint8_t>> uiSpriteSheetByteArray;
    // The sheet's frame table and the bitmap font's glyph table, as loaded.
    std::optional<std::string> uiSpriteSheetXML;
    std::optional<std::string> fontXML;
};

// The running slot game's state as far as the game root and the lobby's news need it.
class ISlotsModel : public virtual IGame {
  public:
    // Null until a signal is handed in with setGsidUpdated(); the model does not make one itself.
    virtual const std::shared_ptr<signal::GsidUpdated>& gsidUpdated() const = 0;
    virtual void setGsidUpdated(std::shared_ptr<signal::GsidUpdated> s) = 0;
    // The application window's stage; none until the root is set up on it.
    virtual platform::display::Stage* stage() const = 0;
    // The stage is not owned by the model. Whoever sets it must set null again before the stage
    // goes away.
    virtual void setStage(platform::display::Stage* stage) = 0;
    // Forwards the count to the listeners of introEnterFrame(). The count is not stored, so it
    // cannot be asked for afterwards.
    virtual void enterFrame(std::int32_t count) = 0;
    virtual platform::signals::Signal<std::int32_t>& introEnterFrame() = 0;
    virtual std::int32_t gameLevel() const = 0;
    virtual void setGameLevel(std::int32_t v) = 0;
    virtual std::int32_t playerLevel() const = 0;
    virtual void setPlayerLevel(std::int32_t v) = 0;
    // The configuration as read at start-up; none before.
    virtual const std::shared_ptr<const config::GameConfiguration>& gameConfiguration() const = 0;
    // The record is const and is replaced as a whole, so a reader that holds the old pointer keeps
    // a consistent configuration.
    virtual void setGameConfiguration(std::shared_ptr<const config::GameConfiguration> c) = 0;
    // The player's saved line count, when the saved bet was taken.
    virtual const std::optional<std::string>& linePreference() const = 0;
    // An empty optional means that no preference is known, which differs from a preference with an
    // empty text.
    virtual void setLinePreference(std::optional<std::string> v) = 0;
    // The layout records of the 2D controls, as read so far.
    virtual const std::shared_ptr<const config::UIConfiguration>& uiConfiguration() const = 0;
    // buttonVO() searches the record set here, so a control's layout can change or vanish with
    // each new record.
    virtual void setUIConfiguration(std::shared_ptr<const config::UIConfiguration> c) = 0;
    // The last reply's records: exactly one of spin and freeSpin after a good reply; bonus
    // while a bonus round runs.
    virtual const std::shared_ptr<spin::SpinVO>& spin() const = 0;
    // Sets this record alone and leaves freeSpin as it was. Whoever stores a reply must set the
    // other record to null to keep the rule above.
    virtual void setSpin(std::shared_ptr<spin::SpinVO> v) = 0;
    virtual const std::shared_ptr<freeSpin::FreeSpinVO>& freeSpin() const = 0;
    virtual void setFreeSpin(std::shared_ptr<freeSpin::FreeSpinVO> v) = 0;
    virtual const std::shared_ptr<bonus::BonusVO>& bonus() const = 0;
    virtual void setBonus(std::shared_ptr<bonus::BonusVO> v) = 0;
    virtual bool freeSpinActive() const = 0;
    // Independent of the freeSpin record: storing or clearing that record does not move this flag,
    // so both have to be kept in step by the caller.
    virtual void setFreeSpinActive(bool v) = 0;
    // Cleared once the start of a resumed game has been handled; nothing sets it.
    virtual bool gameIsResumed() const = 0;
    virtual void setGameIsResumed(bool v) = 0;
    // A lobby notice (level up, promo code) is shown inside the game.
    virtual bool notificationIsActive() const = 0;
    virtual void setNotificationIsActive(bool v) = 0;
    virtual const ReelAssets& reelAssets() const = 0;
    // The writable form lets the fields be filled in place, one by one. No signal tells when a
    // field arrives, so a reader must check the field it needs.
    virtual ReelAssets& reelAssets() = 0;
    virtual const UIAssets& uiAssets() const = 0;
    virtual UIAssets& uiAssets() = 0;

    // The 3D win lines' assets, stored once with the game's assets: the sheet's picture
    // bytes, its frame table and the geometry of one frame half.
    virtual const std::shared_ptr<const std::vector<std::uint8_t>>& winLineSpriteSheetByteArray()
        const = 0;
    virtual void setWinLineSpriteSheetByteArray(
        std::shared_ptr<const std::vector<std::uint8_t>> bytes) = 0;
    // Held as parsed JSON, unlike the frame tables in ReelAssets and UIAssets, which are kept as
    // text.
    virtual const std::shared_ptr<const nlohmann::json>& winLineSpriteSheetJSON() const = 0;
    virtual void setWinLineSpriteSheetJSON(std::shared_ptr<const nlohmann::json> table) = 0;
    virtual const std::shared_ptr<const platform::scene3d::Geometry>& winLine3DSymbolGeometry()
        const = 0;
    virtual void setWinLine3DSymbolGeometry(
        std::shared_ptr<const platform::scene3d::Geometry> geometry) = 0;
    // The balance check lowered denomination, bet or lines by itself.
    virtual bool isAutoSet() const = 0;
    // Stays as written until the next call, so a true must be cleared explicitly before it can
    // mark a new change.
    virtual void setIsAutoSet(bool v) = 0;
    // The layout record of a control, none when the configuration has none of that name.
    virtual const vo::ButtonVO* buttonVO(const std::string& name) const = 0;
};

// Hand-ins from the lobby, each announced as it arrives.
class ISlotsModelIOS : public virtual ISlotsModel {
  public:
    virtual const service::vo::DeviceInfoVO& deviceInfo() const = 0;
    // Only stored: unlike the level, promo code and credit news, device data has no signal of its
    // own.
    virtual void setDeviceInfo(service::vo::DeviceInfoVO info) = 0;
    virtual void setNewLevelVO(std::shared_ptr<vuvizodizav::vo::NewLevelVO> v) = 0;
    virtual const std::shared_ptr<vuvizodizav::vo::NewLevelVO>& newLevelVO() const = 0;
    virtual void setNewPromoCodeVO(std::shared_ptr<vuvizodizav::vo::PromoCodeNotificationVO> v) = 0;
    virtual const std::shared_ptr<vuvizodizav::vo::PromoCodeNotificationVO>& newPromoCodeVO()
        const = 0;
    // Credits come apart from the level record, each with its own signal, so a listener to one
    // must not assume that the other has arrived.
    virtual void setNewLevelCredits(std::int32_t credits) = 0;
    virtual std::int32_t newLevelCredits() const = 0;
    // The ready signals carry no value; a listener fetches the news through the matching getter.
    // Handing in an equal value dispatches again.
    virtual platform::signals::Signal<>& newLevelNotificationReady() = 0;
    virtual platform::signals::Signal<>& newPromoCodeNotificationReady() = 0;
    virtual platform::signals::Signal<>& newLevelCreditsReady() = 0;
    // True while the bet or the lines wheel is open.
    virtual bool betSelectorActive() const = 0;
    // The two selector flags are separate, and setting one to true does not clear the other.
    virtual void setBetSelectorActive(bool v) = 0;
    virtual bool linesSelectorActive() const = 0;
    virtual void setLinesSelectorActive(bool v) = 0;
};

// The storage behind ISlotsModel. Construction sets the game type to "slotGame", and the gsid
// itself goes to the GameModel base.
class SlotsModel : public game::GameModel, public virtual ISlotsModel {
  public:
    SlotsModel();

    const std::shared_ptr<signal::GsidUpdated>& gsidUpdated() const override { return gsidSignal_; }
    // Listeners stay with the signal they were added to: after a replacement, later gsids go out
    // on the new signal only.
    void setGsidUpdated(std::shared_ptr<signal::GsidUpdated> s) override {
        gsidSignal_ = std::move(s);
    }
    // Hands the value to the base first and dispatches afterwards, so a listener runs once the
    // base has taken it. There is no comparison with the old value, so the same gsid is announced
    // again.
    void setGsid(const std::string& value) override;
    platform::display::Stage* stage() const override { return stage_; }
    void setStage(platform::display::Stage* stage) override { stage_ = stage; }
    void enterFrame(std::int32_t count) override { introEnterFrame_.dispatch(count); }
    // The signal is a member of the model, so the reference must not outlive it.
    platform::signals::Signal<std::int32_t>& introEnterFrame() override { return introEnterFrame_; }
    std::int32_t gameLevel() const override { return gameLevel_; }
    void setGameLevel(std::int32_t v) override { gameLevel_ = v; }
    std::int32_t playerLevel() const override { return playerLevel_; }
    void setPlayerLevel(std::int32_t v) override { playerLevel_ = v; }
    const std::shared_ptr<const config::GameConfiguration>& gameConfiguration() const override {
        return configuration_;
    }
    void setGameConfiguration(std::shared_ptr<const config::GameConfiguration> c) override {
        configuration_ = std::move(c);
    }
    const std::optional<std::string>& linePreference() const override { return linePreference_; }
    void setLinePreference(std::optional<std::string> v) override {
        linePreference_ = std::move(v);
    }
    const std::shared_ptr<const config::UIConfiguration>& uiConfiguration() const override {
        return uiConfiguration_;
    }
    void setUIConfiguration(std::shared_ptr<const config::UIConfiguration> c) override {
        uiConfiguration_ = std::move(c);
    }
    // Returns a reference to the member, so a later setSpin() changes what a kept reference shows.
    // Copy the pointer to hold on to one reply; the same goes for freeSpin() and bonus().
    const std::shared_ptr<spin::SpinVO>& spin() const override { return spin_; }
    void setSpin(std::shared_ptr<spin::SpinVO> v) override { spin_ = std::move(v); }
    const std::shared_ptr<freeSpin::FreeSpinVO>& freeSpin() const override { return freeSpin_; }
    void setFreeSpin(std::shared_ptr<freeSpin::FreeSpinVO> v) override { freeSpin_ = std::move(v); }
    const std::shared_ptr<bonus::BonusVO>& bonus() const override { return bonus_; }
    void setBonus(std::shared_ptr<bonus::BonusVO> v) override { bonus_ = std::move(v); }
    bool freeSpinActive() const override { return freeSpinActive_; }
    void setFreeSpinActive(bool v) override { freeSpinActive_ = v; }
    bool gameIsResumed() const override { return gameIsResumed_; }
    void setGameIsResumed(bool v) override { gameIsResumed_ = v; }
    bool notificationIsActive() const override { return notificationIsActive_; }
    void setNotificationIsActive(bool v) override { notificationIsActive_ = v; }

    const ReelAssets& reelAssets() const override { return reelAssets_; }
    ReelAssets& reelAssets() override { return reelAssets_; }
    const UIAssets& uiAssets() const override { return uiAssets_; }
    UIAssets& uiAssets() override { return uiAssets_; }
    const std::shared_ptr<const std::vector<std::uint8_t>>& winLineSpriteSheetByteArray()
        const override {
        return winLineSheet_;
    }
    void setWinLineSpriteSheetByteArray(
        std::shared_ptr<const std::vector<std::uint8_t>> bytes) override {
        winLineSheet_ = std::move(bytes);
    }
    const std::shared_ptr<const nlohmann::json>& winLineSpriteSheetJSON() const override {
        return winLineTable_;
    }
    void setWinLineSpriteSheetJSON(std::shared_ptr<const nlohmann::json> table) override {
        winLineTable_ = std::move(table);
    }
    const std::shared_ptr<const platform::scene3d::Geometry>& winLine3DSymbolGeometry()
        const override {
        return winLineGeometry_;
    }
    void setWinLine3DSymbolGeometry(
        std::shared_ptr<const platform::scene3d::Geometry> geometry) override {
        winLineGeometry_ = std::move(geometry);
    }

    bool isAutoSet() const override { return isAutoSet_; }
    void setIsAutoSet(bool v) override { isAutoSet_ = v; }
    const vo::ButtonVO* buttonVO(const std::string& name) const override;

  private:
    std::shared_ptr<spin::SpinVO> spin_;
    std::shared_ptr<freeSpin::FreeSpinVO> freeSpin_;
    std::shared_ptr<bonus::BonusVO> bonus_;
    bool freeSpinActive_ = false;
    bool gameIsResumed_ = false;
    bool notificationIsActive_ = false;
    // Held by value, so both asset sets exist from the start with empty fields.
    ReelAssets reelAssets_;
    UIAssets uiAssets_;
    std::shared_ptr<const std::vector<std::uint8_t>> winLineSheet_;
    std::shared_ptr<const nlohmann::json> winLineTable_;
    std::shared_ptr<const platform::scene3d::Geometry> winLineGeometry_;
    bool isAutoSet_ = false;
    std::shared_ptr<const config::GameConfiguration> configuration_;
    std::optional<std::string> linePreference_;
    std::shared_ptr<const config::UIConfiguration> uiConfiguration_;
    std::shared_ptr<signal::GsidUpdated> gsidSignal_;
    platform::display::Stage* stage_ = nullptr;
    platform::signals::Signal<std::int32_t> introEnterFrame_;
    // Both levels read 0 until they are set, so a 0 cannot be told from a level that has not
    // arrived.
    std::int32_t gameLevel_ = 0;
    std::int32_t playerLevel_ = 0;
};

// The model every slot game makes; it plays for money.
class SlotsModelIOS : public SlotsModel, public virtual ISlotsModelIOS, public ITest {
  public:
    // Runs after the SlotsModel constructor, so the game type is already set when the play mode
    // becomes "Money".
    SlotsModelIOS();

    const service::vo::DeviceInfoVO& deviceInfo() const override { return deviceInfo_; }
    void setDeviceInfo(service::vo::DeviceInfoVO info) override { deviceInfo_ = std::move(info); }
    void setNewLevelVO(std::shared_ptr<vuvizodizav::vo::NewLevelVO> v) override;
    const std::shared_ptr<vuvizodizav::vo::NewLevelVO>& newLevelVO() const override {
        return newLevelVO_;
    }
    void setNewPromoCodeVO(std::shared_ptr<vuvizodizav::vo::PromoCodeNotificationVO> v) override;
    const std::shared_ptr<vuvizodizav::vo::PromoCodeNotificationVO>& newPromoCodeVO()
        const override {
        return newPromoCodeVO_;
    }
    void setNewLevelCredits(std::int32_t credits) override;
    std::int32_t newLevelCredits() const override { return newLevelCredits_; }
    platform::signals::Signal<>& newLevelNotificationReady() override { return levelReady_; }
    platform::signals::Signal<>& newPromoCodeNotificationReady() override { return promoReady_; }
    platform::signals::Signal<>& newLevelCreditsReady() override { return creditsReady_; }
    bool betSelectorActive() const override { return betSelectorActive_; }
    void setBetSelectorActive(bool v) override { betSelectorActive_ = v; }
    bool linesSelectorActive() const override { return linesSelectorActive_; }
    void setLinesSelectorActive(bool v) override { linesSelectorActive_ = v; }

  private:
    bool betSelectorActive_ = false;
    bool linesSelectorActive_ = false;
    service::vo::DeviceInfoVO deviceInfo_;
    // Only the latest notice of each kind is kept. There is no queue, so a second one replaces the
    // first even if nobody has read it.
    std::shared_ptr<vuvizodizav::vo::NewLevelVO> newLevelVO_;
    std::shared_ptr<vuvizodizav::vo::PromoCodeNotificationVO> newPromoCodeVO_;
    // Replaced, not added up: 100 and then 50 leaves 50.
    std::int32_t newLevelCredits_ = 0;
    platform::signals::Signal<> levelReady_;
    platform::signals::Signal<> promoReady_;
    platform::signals::Signal<> creditsReady_;
};

}  // namespace vuvizodizav::slots::intern::model
