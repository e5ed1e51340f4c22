/*
 * Plays a bonus in which the player taps covered tiles on a grid of fifteen, and each answered
 * pick paints its tile and adds to the free spins or the multiplier until a collect ends the
 * picking. Taps go in through the reels' signal, and replies carry the request they answer, which
 * is how a result finds its cell. Delayed requests and messages are reached by moving the clock by
 * hand. Resumed games, the parsing of listed picks and the painted picture are checked as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OnReelsBonusFixture.hpp"
#include "platform/display/TextField.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/inject/Context.hpp"
#include "platform/scene3d/Geometry.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "vuvizodizav/slotreels/intern/view/Reel.hpp"
#include "vuvizodizav/slots/bonus/BonusRegistry.hpp"
#include "vuvizodizav/slots/bonus/BonusWyrmel.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/command/BonusCommands.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/model/BonusModel.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/service/ReelsManagerService.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/view/WyrmelDisplay2D.hpp"

namespace {

using vuvizodizav::slots::bonus::BonusWyrmel;
namespace wb = vuvizodizav::slots::wyrmel::bonus;
namespace reel = vuvizodizav::slotreels::intern::model::reel;
namespace view = vuvizodizav::slotreels::intern::view;
namespace s3d = platform::scene3d;

// The end message takes the total multiplier, and just its first ${newLine} becomes a line break,
// so the expected text keeps the second one.
const char* kConfig = R"(<bonusConfig><uiBonusConfig x="512" y="120"/><bonusMessages>
    <selectMessage>Tap the tiles${newLine}to win</selectMessage>
    <collectMessage>Free spins${newLine}at x${multiplier}${newLine}</collectMessage>
    </bonusMessages></bonusConfig>)";

class Wyrmel : public on_reels_test::OnReelsBonus<BonusWyrmel> {
  protected:
    void SetUp() override {
        // The fifteen visible tiles, all on the reels' one material.
        auto geometry = std::make_shared<s3d::Geometry>();
        // The texture coordinates span 0 to 0.125, an eighth of the texture each way. A painted
        // tile must therefore scale them by 8 to show a whole picture of its own.
        s3d::SubGeometry quad;
        quad.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
        quad.uvs = {{0, 0}, {0.125f, 0}, {0.125f, 0.125f}};
        quad.indices = {0, 1, 2};
        geometry->addSubGeometry(quad);
        // Cells count from 1 and are kept as the symbol id, so cell n is tiles[n - 1]. The tiles
        // share one geometry and one material: painting one must give its mesh another material,
        // or all fifteen would change.
        for (int cell = 1; cell <= 15; ++cell) {
            auto tile = std::make_shared<view::SymbolReel>();
            tile->setSymbolID(cell);
            auto mesh = std::make_shared<s3d::Mesh>(geometry, material);
            // An offset other than zero, so that putting a tile's face back can be told from
            // merely clearing it.
            mesh->setUvOffset({0.25f, 0.5f});
            tile->addMesh(mesh);
            tiles.push_back(tile);
            reels.manager().reelsModel().addSymbol(tile);
        }
        equip(kConfig);
    }
    // A reply with the server's copy of the request it answers.
    void reply(const std::string& response, const std::string& objectId = "0",
               const std::string& actionType = "PlayGame") {
        // The objectId names the picked cell, or "0" where no pick is answered; the action type
        // tells a resume from ordinary play.
        OnReelsBonus::reply(response, "<request objectId=\"" + objectId + "\"/>", actionType);
    }
    // The other fields are the same for every cell, so the tile itself is what tells the bonus
    // where the tap fell.
    void tap(int cell) {
        reels.manager().reelTapped()->dispatch(
            std::make_shared<reel::TappedPositionVO>("K", 0, 0, "0", tiles[std::size_t(cell - 1)]));
    }
    // The trigger handled and the selection offered.
    void selecting() {
        reply(R"(subGame="bonusGame" bonLevel="0")");
        bonus->game();
        // Lets the delayed advance go out here, so that clearing the list leaves no late "0:0"
        // among the picks a test compares.
        time.advance(3000);
        sent.clear();
        reply(R"(subGame="FreeSpinsSelection" bonLevel="1")");
    }
    // A full pick: the tap sends the request, and the reply names the same cell. Without the reply
    // the bonus would go on ignoring taps.
    void pick(int cell, const std::string& subGame, const std::string& value) {
        tap(cell);
        reply("subGame=\"" + subGame + "\" bonLevel=\"1\" bonValue=\"" + value + "\"",
              std::to_string(cell));
    }
    const s3d::Mesh& meshOf(int cell) { return *tiles[std::size_t(cell - 1)]->meshes().front(); }

    std::shared_ptr<s3d::Material> material = std::make_shared<s3d::Material>();
    std::vector<std::shared_ptr<view::SymbolReel>> tiles;
};

TEST(WyrmelRegistry, GameNineteensBonusIsBuiltIn) {
    auto make = vuvizodizav::slots::bonus::BonusRegistry::builtIn().find("BonusWyrmel");
    ASSERT_TRUE(make);
    EXPECT_TRUE(std::dynamic_pointer_cast<BonusWyrmel>(make()));
}

// The first reply waits for the view; a level "0" reply asks to go on 3 s later, not at once.
TEST_F(Wyrmel, TheFirstReplyWaitsForTheViewAndTheAdvanceGoesThreeSecondsLater) {
    reply(R"(subGame="bonusGame" bonLevel="0")");
    EXPECT_EQ(1, readies);
    // Far longer than the delay, yet nothing goes out: the three seconds run from the handling of
    // the reply, not from its arrival.
    time.advance(5000);
    EXPECT_TRUE(sent.empty());
    bonus->game();
    time.advance(2900);
    EXPECT_TRUE(sent.empty());
    time.advance(200);
    EXPECT_EQ((std::vector<std::string>{"0:0"}), sent);
    bonus->game();
    time.advance(5000);
    EXPECT_EQ(1u, sent.size()) << "the held reply is handled once";
}

TEST_F(Wyrmel, TheSelectionCoversEveryTileAndShowsTheTapMessage) {
    selecting();
    // Fifteen visible stops and ten extra ones are all turned to the same symbol, so nothing on
    // the reels tells one tile from another.
    EXPECT_EQ(std::vector<std::string>(15, "K"), reels.savedStops());
    EXPECT_EQ(std::vector<std::string>(10, "K"), reels.savedExtraStops());
    ASSERT_TRUE(bonus->panel());
    EXPECT_TRUE(bonus->panel()->info().visible());
    EXPECT_FALSE(bonus->panel()->headerShown());
    EXPECT_EQ("Tap the tiles\nto win", bonus->panel()->info().text());
    EXPECT_TRUE(bonus->listening());
}

// Free spins 5, a multiplier 2 and the collect with 3: 8 free spins at x3, each pick sent once
// by its cell, and no tap heard while a pick waits for its reply or after the collect.
TEST_F(Wyrmel, PicksArePaintedCountedAndEndInTheCollect) {
    selecting();
    tap(8);
    tap(9);  // the pick waits for its reply
    EXPECT_EQ((std::vector<std::string>{"8:1"}), sent);
    reply(R"(subGame="FREESPINS" bonLevel="1" bonValue="5")", "8");
    // The bonus is listening again after the reply, so this tap is refused because of its cell,
    // not because a pick is pending.
    tap(8);  // picked already
    pick(1, "MULTIPLIER", "2");
    pick(15, "COLLECT", "3");
    tap(4);
    EXPECT_EQ((std::vector<std::string>{"8:1", "1:1", "15:1"}), sent);
    // The collect's value adds to the spins, 5 + 3 = 8, while the multiplier starts at 1 and gains
    // the pick's 2, making 3.
    EXPECT_EQ(8, bonus->winning().freeSpins());
    EXPECT_EQ(3, bonus->winning().multiplier());
    EXPECT_EQ("8", bonus->panel()->freeSpinsCounter().text());
    EXPECT_EQ("3", bonus->panel()->multiplierCounter().text());
    EXPECT_EQ(3u, bonus->paintedTiles());
    for (int cell : {8, 1, 15}) {
        SCOPED_TRACE(cell);
        // The painted mesh has left the shared material for a textured one, with scale 8 undoing
        // the eighth-wide coordinates.
        EXPECT_NE(material, meshOf(cell).material());
        ASSERT_TRUE(meshOf(cell).material());
        EXPECT_TRUE(meshOf(cell).material()->textured());
        EXPECT_FLOAT_EQ(8.f, meshOf(cell).uvScale().x);
        EXPECT_FLOAT_EQ(0.f, meshOf(cell).uvOffset().y);
    }
    // An unpicked tile still has the shared material, so painting did not change it in place.
    EXPECT_EQ(material, meshOf(2).material());
    time.advance(1400);
    EXPECT_TRUE(bonus->panel()->headerShown()) << "the end message comes 1.5 s after the collect";
    time.advance(200);
    EXPECT_EQ("Free spins\nat x3${newLine}", bonus->panel()->info().text());
    EXPECT_EQ(3u, sent.size());
    // 1400 + 200 + 1500 = 3100 ms since the collect, just past the three seconds of the advance.
    time.advance(1500);
    EXPECT_EQ("0:0", sent.back()) << "the advance 3 s after the collect";

    bool contextGoneAtEnd = false;
    // The context is read inside the ended signal, because a check made after the reply could not
    // tell which of the two came first.
    auto atEnd = bonus->bonusGameEnded()->add([&] { contextGoneAtEnd = !bonus->context(); });
    reply(R"(subGame="*FREESPINS" bonLevel="1")");
    EXPECT_EQ(1, ends);
    EXPECT_TRUE(contextGoneAtEnd) << "the bonus's context goes before the host hears the end";
    EXPECT_FALSE(bonus->panel()) << "the panel taken down";
    EXPECT_EQ(0u, bonus->paintedTiles());
    for (int cell : {8, 1, 15}) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(material, meshOf(cell).material()) << "every painted tile has its face back";
        // SetUp gives no scale, so 1 is the mesh's own; the offset is the 0.5 set there.
        EXPECT_FLOAT_EQ(1.f, meshOf(cell).uvScale().x);
        EXPECT_FLOAT_EQ(0.5f, meshOf(cell).uvOffset().y);
    }
    reply(R"(subGame="*FREESPINS" bonLevel="1")");
    EXPECT_EQ(1, ends) << "replies after the end reach nothing";
}

TEST_F(Wyrmel, WithoutAMultiplierPickTheEndMessageSaysOne) {
    selecting();
    // The collect alone gives 4 spins, and the multiplier stays at its starting 1.
    pick(3, "COLLECT", "4");
    time.advance(1600);
    EXPECT_EQ("Free spins\nat x1${newLine}", bonus->panel()->info().text());
    EXPECT_EQ(4, bonus->winning().freeSpins());
}

// Other kinds only take the next tap; other levels change nothing.
TEST_F(Wyrmel, RepliesOfOtherKindsAndLevelsPaintNothing) {
    selecting();
    // The unknown kind still answers the pending pick, so tapping opens again although nothing is
    // painted or counted.
    pick(2, "NOTHING", "9");
    EXPECT_TRUE(bonus->listening());
    reply(R"(subGame="FREESPINS" bonLevel="2" bonValue="9")", "3");
    EXPECT_EQ(0u, bonus->paintedTiles());
    EXPECT_EQ(0, bonus->winning().freeSpins());
}

// Entries are split by semicolons, with the cell second, the kind third and the value last. Cell 8
// adds 5 spins and cell 2 makes the multiplier 1 + 2 = 3. Cells 99 and x are dropped; counted,
// they would bring the spins to 19.
TEST_F(Wyrmel, AResumeRepaintsTheListedPicksAndWaitsForTheOthers) {
    reply(
        R"(subGame="FreeSpinsSelection" bonLevel="1" )"
        R"(bonSelItm="1,8,FREESPINS,0,5;2,2,MULTIPLIER,0,2;3,99,FREESPINS,0,7;4,x,FREESPINS,0,7")",
        "0", "GameResumed");
    EXPECT_EQ(1, readies);
    bonus->game();
    EXPECT_EQ(5, bonus->winning().freeSpins()) << "cells off the grid are left out";
    EXPECT_EQ(3, bonus->winning().multiplier());
    EXPECT_EQ("5", bonus->panel()->freeSpinsCounter().text());
    EXPECT_EQ(2u, bonus->paintedTiles());
    EXPECT_EQ(std::vector<std::string>(15, "K"), reels.savedStops());
    // Cells taken from the list count as picked, so these two taps send nothing while the tap on 5
    // does.
    tap(8);
    tap(2);
    EXPECT_TRUE(sent.empty());
    tap(5);
    EXPECT_EQ((std::vector<std::string>{"5:1"}), sent);
}

TEST_F(Wyrmel, AResumeListingTheCollectAsksToGoOnFiveSecondsLaterAndTakesNoTaps) {
    reply(R"(subGame="COLLECT" bonLevel="1" bonSelItm="1,8,FREESPINS,0,5;2,4,COLLECT,0,3")", "0",
          "GameResumed");
    bonus->game();
    // The listed collect has closed the picking, so this tap must leave the list empty until the
    // advance.
    tap(1);
    time.advance(4900);
    EXPECT_TRUE(sent.empty());
    // 5100 ms after the view was made: a resumed collect waits five seconds, not the three of a
    // fresh one.
    time.advance(200);
    EXPECT_EQ((std::vector<std::string>{"0:0"}), sent);
    // A resume reply is never the end, whatever its sub-game.
    reply(R"(subGame="*FREESPINS" bonLevel="1")", "0", "GameResumed");
    EXPECT_EQ(0, ends);
}

// A cell must be a whole number from 1 to 15. So 0, 16 and -3 are dropped, as are "4x", which is
// not all digits, and "5", which has no second field.
TEST(WyrmelPicks, EntriesNeedACellOfTheGrid) {
    struct Case {
        const char* text;
        std::vector<int> cells;
    } cases[] = {
        {"1,8,FREESPINS,0,5;2,15,COLLECT,0,3", {8, 15}},
        {"", {}},
        {"1,0,FREESPINS,0,5;1,16,X,0,1;1,-3,X,0,1;1,4x,X,0,1;5", {}},
        {"1,1", {1}},  // no kind: only marked as picked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<int> cells;
        for (const auto& p : wb::command::ServerUpdateReceivedCommand::picksOf(c.text))
            cells.push_back(p.cell);
        EXPECT_EQ(c.cells, cells);
    }
}

// The colour 0xEB8F2F is red 235, green 143 and blue 47, which the limits below let through with
// some room for smoothed edges.
TEST(WyrmelTile, ThePictureIsColouredTextOnAClearSquare) {
    const platform::gpu::Pixels p =
        wb::service::ReelsManagerService::tilePicture("FREE SPINS", "5", 0xEB8F2F);
    ASSERT_EQ(128, p.width);
    ASSERT_EQ(128, p.height);
    EXPECT_EQ(0, p.at(2, 2)[3]);
    EXPECT_EQ(0, p.at(64, 20)[3]) << "nothing above the caption";
    int coloured = 0, dark = 0;
    // Only the band where the text is expected is scanned. The fill's red of 235 is far above the
    // outline's limit of 40, so no pixel counts as both.
    for (int y = 48; y < 110; ++y)
        for (int x = 14; x < 114; ++x) {
            const std::uint8_t* px = p.at(x, y);
            if (px[3] > 200 && px[0] > 200 && px[1] > 110 && px[2] < 90)
                ++coloured;
            if (px[3] > 100 && px[0] < 40)
                ++dark;
        }
    EXPECT_GT(coloured, 60) << "the caption and the value in the colour";
    EXPECT_GT(dark, 60) << "with a dark outline";
}

}  // namespace
