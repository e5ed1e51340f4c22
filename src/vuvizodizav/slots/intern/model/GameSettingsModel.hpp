/*
 * Holds the on/off switches of a running game and the bet, line and game id to keep with them. A
 * switch setter stores its flag and ends in settingsUpdated(), which fills the record and
 * dispatches it; the bet, line and id setters only store.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"

namespace platform::inject {
class Injector;
}

namespace vuvizodizav::slots::intern::model {

// The running game's switches and the bet to keep; every switch write announces the one
// settings record.
class GameSettingsModel {
  public:
    explicit GameSettingsModel(platform::inject::Injector& in);

    bool bgMusic() const { return bgMusic_; }
    void setBgMusic(bool v);
    bool soundFx() const { return soundFx_; }
    void setSoundFx(bool v);
    bool followMe() const { return followMe_; }
    void setFollowMe(bool v);
    bool gestures() const { return gestures_; }
    void setGestures(bool v);
    // The toggles go through the setters, so each one is announced like a direct write.
    void changeBgMusicState() { setBgMusic(!bgMusic_); }
    void changeSoundFxState() { setSoundFx(!soundFx_); }
    void changeFollowMeState() { setFollowMe(!followMe_); }
    void changeGesturesState() { setGestures(!gestures_); }
    // Writes the flags over the record's switches, so the flags win over whatever the record held.
    // The record must not be null.
    void settingsUpdated();

    std::int64_t playerBet() const { return playerBet_; }
    void setPlayerBet(std::int64_t v) { playerBet_ = v; }
    const std::optional<std::string>& playerLine() const { return playerLine_; }
    void setPlayerLine(std::optional<std::string> v) { playerLine_ = std::move(v); }
    const std::optional<std::string>& gameId() const { return gameId_; }
    void setGameId(std::string v) { gameId_ = std::move(v); }
    bool autoBetModified() const { return autoBetModified_; }
    void setAutoBetModified(bool v) { autoBetModified_ = v; }

    const std::shared_ptr<vo::GameSettingsVO>& gameSettingsVO() const { return vo_; }
    // Does not read the new record: the flags keep their values and overwrite its switches on the
    // next switch write.
    void setGameSettingsVO(std::shared_ptr<vo::GameSettingsVO> v) { vo_ = std::move(v); }
    const std::shared_ptr<signal::menu::GameSettingsUpdated>& gameSettingsUpdated() const {
        return updated_;
    }

  private:
    bool bgMusic_ = true;
    bool soundFx_ = true;
    bool followMe_ = true;
    bool gestures_ = true;
    std::int64_t playerBet_ = 0;
    std::optional<std::string> playerLine_;
    std::optional<std::string> gameId_;
    bool autoBetModified_ = false;
    // Exists from construction, so a switch write has a record to fill before any is handed in.
    std::shared_ptr<vo::GameSettingsVO> vo_ =
        std::make_shared<vo::GameSettingsVO>(true, true, true, true);
    std::shared_ptr<signal::menu::GameSettingsUpdated> updated_;
};

}  // namespace vuvizodizav::slots::intern::model
