#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/LobbyActions.hpp"
#include "devserver/Server.hpp"
#include "devserver/SlotPlay.hpp"

namespace devserver {

// What a test or a manual run sets up before the server answers, read from a JSON file
// (devserver --controls FILE):
//   {"lobby": {"startCredits": 5000, "promoCodes": ["10K"], "freeCreditsTime": 0,
//              "wheelTime": 0, "friendsBonusTime": 60},
//    "accounts": [{"device": "dev-1", "credits": 900},
//                 {"email": "a@b.c", "passwordDigest": "...", "nickName": "Ann"}],
//    "faults": [{"action": "KeepAlive", "mode": "noAnswer", "times": 2},
//               {"action": "Spin", "mode": "delay", "delayMs": 300},
//               {"action": "GetConfig", "mode": "httpStatus", "status": 503}],
//    "failNext": [{"action": "UserLogin", "code": "60501"}, {"action": "PlayGame", "code":
//    "20109"}], "game": {"testMode": true, "balances": [{"uToken": "t-1", "credits": 40}],
//             "spins": [{"trigger": "freeSpins"}, {"stops": "S01;S01;...", "extraStops": "..."}]}}
// Every member is optional; "times" left out means always; a "failNext" code answers the
// action's next request only. "balances" set the balance of the player of a user token (a lobby
// account's own when the token is one's). "spins" answer the next plays in order (trigger: "win",
// "lose", "freeSpins", "bonus"; stops: the window row by row; "pendingAct": "END"). "resume":
// [{"gameId": "44", "freeSpins": 3}] or [{"gameId": "15", "bonus": true}] starts the next play
// of that game as one left open in free spins or in its bonus ("GameResumed"); a pick game's
// bonus (games 42 and 18) may say where its round stands: "bonusState"
// ("BonusGameSelectionPending", "BonusGameAdvancePending", "BonusGameCollectPending"),
// "bonusLevel", "picks" (its bonSelItm, "2,17,BONUS,1500,1500;...") and "bonWin". "bonus":
// {"level": "3", "picks": [{"subGame": "BONUS", "win": 500}, {"subGame": "MULTIPLIER",
// "value": 2}, {"subGame": "ADVANCE", "win": 100, "then": "advance"}, {"subGame": "COLLECT",
// "ends": true}]} scripts the pick rounds: the level the weapon opens and the picks' outcomes.
// The bonuses on the reels: game 15 marks the reels of "marking" (default "-1-3---": the row
// of each marked reel) and its one pick's "value" is the free spins' multiplier; game 19's
// picks are "FREESPINS" (value: spins), "MULTIPLIER" (value: added to the multiplier) and
// "COLLECT" (value: spins; the last pick). Both end in free spins ("*FREESPINS"). A resume of
// either may give "bonusState", "bonusLevel" "1" and "picks" ("1,8,FREESPINS,0,5;...").
struct AccountControl {
    std::string device;  // a device account, or else an e-mail one
    std::string email;
    std::string passwordDigest;
    std::string nickName;
    std::optional<std::int64_t> credits;
};

struct FaultControl {
    std::string action;
    FaultMode mode;
    int times = -1;
    int after = 0;
};

struct ErrorControl {
    std::string action;
    std::string code;
    std::string infoType = "Error";
};

struct BalanceControl {
    std::string uToken;
    std::int64_t credits = 0;
};

struct Controls {
    LobbyActionOptions lobby;
    std::optional<bool> testMode;
    std::vector<ScriptedSpin> spins;
    std::vector<BalanceControl> balances;
    // Plays left open: the next start of each game goes on inside it.
    std::vector<std::pair<std::string, SlotPlayState::OpenPlay>> resumes;
    std::optional<PickScript> picks;
    std::vector<AccountControl> accounts;
    std::vector<FaultControl> faults;
    std::vector<ErrorControl> failNext;
};

// Says where in the file and what is wrong, e.g. "faults[1].mode: unknown mode "x"".
class ControlsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

Controls parseControls(std::string_view json);
// Accounts, faults and next errors on a server whose lobby actions were registered with
// controls.lobby; the game's test mode and scripted spins on its game actions.
void applyControls(Server& server, const Controls& controls);

// "noAnswer", "answerTwice", ... as in the JSON; none for an unknown name.
std::optional<Fault> faultNamed(std::string_view name);

}  // namespace devserver
