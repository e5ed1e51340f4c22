#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "devserver/Controls.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/SlotPlay.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "support/NetPump.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/LevelObject.hpp"
#include "vuvizodizav/slots/SlotGameRig.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"

namespace pick_test {

namespace sig = vuvizodizav::slots::intern::signal;
namespace mdl = vuvizodizav::slots::intern::model;

// A slot game with a pick game as its bonus, against the loopback server on the manual clock.
class PickGameRig : public ::testing::Test {
  protected:
    virtual std::string gameId() const = 0;
    virtual std::string controls() const { return ""; }
    // What the game draws with: a recording by default.
    virtual std::shared_ptr<platform::scene3d::GpuContextProxy> gameProxy() { return proxy; }

    void SetUp() override {
        // The pick games' own files ship with the application.
        std::filesystem::create_directory_symlink(
            std::filesystem::path(ML_ASSETS_DIR) / "embedded",
            platform::runtime::AppFiles::applicationFolder() / "embedded");
        devserver::lobbyState(rig.server).acceptToken("lobby-token");
        auto settings =
            std::make_shared<vuvizodizav::slots::SlotsGameSettingsVO>(true, true, true, false, 0);
        if (!controls().empty())
            devserver::applyControls(rig.server, devserver::parseControls(controls()));
        game = vuvizodizav::slots::SlotsGame::create(gameProxy(), gameId(), nullptr, std::nullopt,
                                                     "lobby-token", settings, lobby);
        ASSERT_TRUE(rig.start(*game));
        pump.watch(rig.server);
        credits = in().getInstance<mdl::credits::CreditModel>();
        mark<sig::bonus::AddBonus>("AddBonus");
        mark<sig::bonus::BonusFinished>("BonusFinished");
        mark<sig::credits::ReadyToCollect>("ReadyToCollect");
        mark<sig::spin::ReadyToSpin>("ReadyToSpin");
    }
    void TearDown() override {
        connections.clear();
        if (game)
            game->destroyGame();
        rig.stage->removeChildren();
    }
    template <class S>
    void mark(std::string what) {
        connections.push_back(in().getInstance<S>()->add([this, what] { events.push_back(what); }));
    }
    int count(const std::string& what) const {
        return int(std::count(events.begin(), events.end(), what));
    }
    platform::inject::Injector& in() { return game->context()->injector(); }

    // The request elements of the play actions sent, in order.
    std::vector<pugi::xml_document> plays() const {
        std::vector<pugi::xml_document> out;
        for (const auto& r : rig.server.requests()) {
            if (r.actionType != "PlayGame")
                continue;
            pugi::xml_document doc;
            doc.load_string(r.body.c_str());
            pugi::xml_document& one = out.emplace_back();
            one.append_copy(doc.select_node("//slotGame/request").node());
        }
        return out;
    }
    // "action objectId/bonLevel" of each play sent.
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const auto& p : plays()) {
            pugi::xml_node r = p.document_element();
            out.push_back(std::string(r.attribute("action").value()) +
                          (std::string(r.attribute("action").value()) == "BONUS"
                               ? std::string(" ") + r.attribute("objectId").value() + "/" +
                                     r.attribute("bonLevel").value()
                               : ""));
        }
        return out;
    }
    std::size_t playCount() const { return plays().size(); }
    bool replied(std::size_t plays) {
        return pump.within(5'000, [&] { return playCount() >= plays && settledNow(); });
    }
    bool settledNow() { return pump.settle(); }
    std::int64_t serverBalance() {
        return devserver::findSlotPlayState(rig.server)->balance(rig.server, "lobby-token");
    }
    void scriptBonusSpin() {
        devserver::ScriptedSpin spin;
        spin.trigger = "bonus";
        devserver::findSlotPlayState(rig.server)->script(spin);
    }
    // A spin the server awards the bonus with; whether the slot game took the bonus up.
    bool spinIntoBonus() {
        scriptBonusSpin();
        in().getInstance<sig::spin::RequestSpin>()->dispatch();
        return pump.within(60'000, [&] { return count("AddBonus") >= 1; });
    }
    std::shared_ptr<vuvizodizav::slots::bonus::ISlotBonusGame> bonus() {
        return in().getInstance<mdl::bonus::BonusModel>()->bonusGame();
    }
    // The slot game's win as the last reply gave it.
    double lastTWin() {
        return std::atof(in().getInstance<mdl::spin::SpinResponseVO>()
                             ->text(mdl::spin::SpinResponseVO::Field::tWin)
                             .c_str());
    }
    // The end: the host has the bonus's win, once, and offers the collect, which pays what the
    // server holds.
    void expectHandedBack(double tWin) {
        EXPECT_EQ(1, count("BonusFinished"));
        EXPECT_EQ(tWin, credits->wonCredits());
        EXPECT_EQ(1, count("ReadyToCollect"));
        pump.advance(10'000);
        EXPECT_EQ(double(serverBalance()), credits->credits());
        EXPECT_FALSE(bonus());
    }
    // The pick game's own view while its slot game hosts it through Adapter.
    template <class Adapter, class View>
    std::shared_ptr<View> hostedView() {
        if (!game || game->destroyed())
            return nullptr;
        auto adapter = std::dynamic_pointer_cast<Adapter>(bonus());
        return adapter ? std::static_pointer_cast<View>(adapter->game()) : nullptr;
    }

    slots_test::SlotGameRig rig;
    support::NetPump pump{rig.time};
    platform::gpu::RecordingPainter painter;
    std::shared_ptr<platform::scene3d::GpuContextProxy> proxy =
        std::make_shared<platform::scene3d::GpuContextProxy>(painter, 1136, 640);
    std::shared_ptr<platform::inject::Context> lobby = [] {
        auto c = platform::inject::Context::create();
        c->initialize();
        return c;
    }();
    std::shared_ptr<vuvizodizav::slots::SlotsGame> game;
    std::shared_ptr<mdl::credits::CreditModel> credits;
    std::vector<std::string> events;
    std::vector<platform::core::ScopedConnection> connections;
};

// A pick game's whole round through its slot game: View is the game's own view while Adapter
// hosts it.
template <class Adapter, class View>
class PickRoundRig : public PickGameRig {
  protected:
    std::shared_ptr<View> view() { return hostedView<Adapter, View>(); }
    // Picks until the bonus is over; the end message shown.
    virtual std::string playToEnd() = 0;

    // A spin the server awards the bonus with, until the game's view is up.
    void spinToBonus() {
        ASSERT_TRUE(spinIntoBonus());
        ASSERT_TRUE(view());
    }
    // Taps what next() offers until the bonus is over, one request a pick; the last text
    // shown() gave while it played.
    std::string tapToEnd(
        const std::function<std::shared_ptr<
            vuvizodizav::game::bonusGames::slotGames::bonusMVC::LevelObject>(View&)>& next,
        const std::function<std::optional<std::string>(View&)>& shown) {
        std::string endMessage;
        for (int guard = 0; guard < 40 && count("BonusFinished") == 0; ++guard) {
            auto v = view();
            if (!v)
                break;
            std::shared_ptr<vuvizodizav::game::bonusGames::slotGames::bonusMVC::LevelObject> item;
            pump.within(8'000, [&] {
                item = next(*v);
                if (auto text = shown(*v))
                    endMessage = *text;
                return item || count("BonusFinished") > 0;
            });
            if (!item)
                continue;
            const std::size_t before = playCount();
            item->tap();
            EXPECT_TRUE(pump.within(5'000, [&] { return playCount() == before + 1; }));
            // Held a moment: a second request would show now. The last pick brings the collect.
            pump.within(1'000, [&] { return count("BonusFinished") > 0; });
            EXPECT_LE(playCount(), before + 2) << "one request per pick";
        }
        return endMessage;
    }
    // The spin and the bonus paid once: the server's balance moved by the round's win less its
    // bet since start.
    void expectPaidOnce(std::int64_t start, double tWin) {
        EXPECT_EQ(start + std::int64_t(std::llround((tWin - credits->betCreditsWithDenomination()) *
                                                    credits->denomination() * 100)),
                  serverBalance())
            << "the spin's and the bonus's win paid once";
    }
    // The plays sent begin with these.
    void expectSentFirst(const std::vector<std::string>& first) {
        const auto all = sent();
        ASSERT_GE(all.size(), first.size());
        EXPECT_EQ(first, std::vector<std::string>(all.begin(), all.begin() + long(first.size())));
    }
};

// A bonus an earlier run left in some state, which its slot game resumes at the start.
struct Left {
    const char* name;
    // The devserver's resume fields.
    const char* resume;
    std::vector<std::string> firstSent;
    // The end message shown; none: not compared.
    const char* message = nullptr;
};

// Round, started inside its bonus as GetParam() left it.
template <class Round>
class ResumedRig : public Round, public ::testing::WithParamInterface<Left> {
  protected:
    std::string controls() const override {
        return std::string(R"({"game": {"resume": [{"gameId": ")") + this->gameId() +
               R"(", "bonus": true, )" + GetParam().resume + "}]}}";
    }
    // Plays to the end: what goes out first, the end message, the hand-back. The message.
    std::string playsToItsEnd() {
        const std::string message = this->playToEnd();
        this->expectSentFirst(GetParam().firstSent);
        if (GetParam().message)
            EXPECT_EQ(GetParam().message, message);
        this->expectHandedBack(this->lastTWin());
        return message;
    }
};

inline std::string nameOf(const ::testing::TestParamInfo<Left>& info) {
    return info.param.name;
}

}  // namespace pick_test
