// A game's first download as the stage's popups show it, over real HTTP from the devserver whose
// resource answers are held back while the manual clock moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "devserver/Server.hpp"
#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/SheetRows.hpp"
#include "kx7/zorvek/lobbyCore/model/GamesSourcesModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTestAtlas.hpp"
#include "kx7/zorvek/lobbyCore/view/MobileLobbyStage.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Layer.hpp"
#include "support/LobbyStageRig.hpp"

namespace {

namespace display = platform::display;
namespace fs = std::filesystem;
namespace ls = kx7::zorvek::lobbyCore::signal;
using kx7::zorvek::lobbyCore::model::GamesSourcesModel;
using kx7::zorvek::lobbyCore::model::UserModel;
using kx7::zorvek::lobbyCore::view::MobileLobbyStage;

// Joined to the server's directory with fs::path, so it has to stay relative: an absolute
// right-hand side would replace the directory. kLast names a file in the same folder, but as a
// request path with a leading slash.
constexpr const char* kFolder = "assets/Binary/game/slotGame/spriteSheet/";
constexpr const char* kLast = "/assets/Binary/game/slotGame/spriteSheet/Statuan/fruits.txt";

// Joins a lobby stage to a local HTTP server, so that a check of game "14" becomes a real
// download. A test starts it with check(), pumps until the listener set in SetUp has put "ok" or
// "fail" into answers, and reads the popup through onScreen().
class DownloadPopupsTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        // Offline for the session: no request of its own is sent or missed.
        network->setState({false, false});
        start();
        rig.build(context, *painter);

        // Each sheet is 3000 copies of its own name's first letter, so the downloads have a body
        // of known size.
        for (const char* file : lobbytest::kSheetFiles) {
            write(server() / kFolder / "Statuan" / (std::string(file) + ".txt"),
                  std::string(3000, file[0]));
        }
        devserver.setResourceRoot(server());
        devserver.start();
        pump_.watch(devserver);
        auto sources = get<GamesSourcesModel>();
        // The sheet folder is a relative path, so the root handed to the model ends in a slash.
        sources->setRootResourcesUrl(devserver.rootUrl() + "/");
        sources->setGamNameById("14", "Statuan");
        sources->setPathBinaryArray(lobbytest::sheetRows());
        get<ls::OnGameAssetsChecked>()->add(
            [this](const std::shared_ptr<ls::vo::GameAssetsCheckedVO>& vo) {
                answers.push_back(vo->assetsFail() ? "fail" : "ok");
            });
    }
    void TearDown() override {
        // The server stops first, while the context that sends it requests still exists.
        devserver.stop();
        LobbyContextFixture::TearDown();
    }
    void check(const std::string& id = "14") { get<ls::CheckGameAssets>()->dispatch(id); }
    std::string onScreen() {
        // The stage's type counts only while the view is active, so an empty string means that no
        // popup is up.
        return stage->notificationView()->active() ? stage->currentNotificationType() : "";
    }
    // Waits for the held file's request, then lets the clock run to the popup.
    void slowDownloadUntilItsPopup() {
        // The hold is set before the check, since otherwise the file could be delivered before the
        // clock moves. A failed ASSERT here leaves only this helper, and the calling test carries
        // on.
        devserver.holdResource(kLast);
        check();
        ASSERT_TRUE(pumpUntil([&] { return devserver.heldCount() == 1; }));
        // Taken once the held request has arrived, which is a little after the download began. The
        // measured wait can therefore fall short of 10 s, hence the lower bound of 9000 ms and the
        // limit of 12000 ms.
        const auto started = time_.now();
        ASSERT_TRUE(pump_.within(12000, [&] { return onScreen() == "assetsDelay"; }));
        EXPECT_GE(time_.now() - started, 9000) << "the popup waits for 10 s of download";
        EXPECT_EQ(stage->notificationView()->descriptionTextFieldText(), "0%");
        // Nobody closes it while the download runs.
        stage->notificationView()->pressClose();
        EXPECT_EQ(onScreen(), "assetsDelay");
    }

    support::LobbyStageRig rig;
    // These references are bound before SetUp runs and show whatever rig.build() later puts in the
    // rig. The rig has to be declared above them.
    std::shared_ptr<display::Layer>& layer = rig.layer;
    std::shared_ptr<MobileLobbyStage>& stage = rig.stage;
    devserver::Server devserver;
    std::vector<std::string> answers;
};

TEST_F(DownloadPopupsTest, ASlowFirstDownloadShowsItsPercentageUntilItEnds) {
    slowDownloadUntilItsPopup();
    std::vector<std::string> shown;
    // Added after the popup has appeared, so shown holds only the texts from the release onwards,
    // each read while the progress signal is being dispatched.
    get<ls::UpdateDownloadProgressSignal>()->add(
        [&](double) { shown.push_back(stage->notificationView()->descriptionTextFieldText()); });
    devserver.releaseResources();
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::string>{"ok"});
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "100%");
    // Nobody pressed close after the release: the end of the download takes the popup away and
    // empties the queue.
    EXPECT_EQ(onScreen(), "");
    EXPECT_TRUE(stage->queuedKinds().empty());
    EXPECT_TRUE(stage->mainContentContainer()->touchable());

    // Stored now: the next check starts no watch.
    answers.clear();
    // Nothing is pumped before the answer is compared, so a stored game has to answer within the
    // dispatch. The 11 s that follow go past the 10 s mark and would reveal a watch left running.
    check();
    EXPECT_EQ(answers, std::vector<std::string>{"ok"});
    pump_.advance(11000);
    EXPECT_EQ(onScreen(), "");
}

TEST_F(DownloadPopupsTest, ASlowDownloadThatFailsLeavesTheErrorPopupAndAQuickFailureNone) {
    slowDownloadUntilItsPopup();
    // Removed while its answer is still held, so the download has already lasted long enough for
    // the delay popup when it fails.
    fs::remove(server() / kFolder / "Statuan/fruits.txt");
    devserver.releaseResources();
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::string>{"fail"});
    EXPECT_EQ(onScreen(), "assetsErrorOnDownload");
    EXPECT_EQ(stage->queuedKinds(), std::deque<std::string>{"assetsErrorOnDownload"});
    // This one the player closes.
    stage->notificationView()->pressClose();
    EXPECT_EQ(onScreen(), "");

    // Failing within the 10 s: nothing is raised, then or later.
    answers.clear();
    check();
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::string>{"fail"});
    pump_.advance(11000);
    EXPECT_EQ(onScreen(), "");
    EXPECT_TRUE(stage->queuedKinds().empty());
}

TEST_F(DownloadPopupsTest, ACheckAnsweredWithinItsOwnDispatchRaisesNothingLater) {
    // A game the server's list does not name, and a table with no rows, answer at once.
    for (const bool emptyTable : {false, true}) {
        SCOPED_TRACE(emptyTable ? "no rows" : "unnamed game");
        if (emptyTable) {
            get<GamesSourcesModel>()->setPathBinaryArray(nlohmann::json::array());
        }
        // Cleared on each pass, so the single "fail" belongs to this check. It is compared without
        // pumping, which proves that the answer came inside dispatch().
        answers.clear();
        check(emptyTable ? "14" : "99");
        EXPECT_EQ(answers, std::vector<std::string>{"fail"});
        pump_.advance(11000);
        EXPECT_EQ(onScreen(), "");
        EXPECT_TRUE(stage->queuedKinds().empty());
    }
    // The watch still serves the next slow download.
    get<GamesSourcesModel>()->setPathBinaryArray(lobbytest::sheetRows());
    answers.clear();
    // No check in this test has fetched the sheets yet, so this one still has to download them and
    // can be held.
    slowDownloadUntilItsPopup();
    devserver.releaseResources();
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(onScreen(), "");
}

}  // namespace
