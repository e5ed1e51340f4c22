/*
 * Checks where win lines are placed, what they draw, how they animate and go away, and which
 * configurations are refused, all without a GPU. Each Lines object sets up a whole scene from an
 * Options value, and the tests read the resulting meshes instead of pixels. The made-up sheet
 * gives every image its own x, so a mesh's texture offset can be turned back into an image name.
 * On top of that, frame() and connector() reduce a piece to a short text that tables of cases
 * compare. Delays and image cycles are driven by advancing the manual clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/winLines3D/WinLines3D.hpp"
#include "kx7/zorvek/winLines3D/impl/model/WinLines3DModels.hpp"
#include "kx7/zorvek/winLines3D/impl/view/WinLines3DContainer.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/scene3d/GpuContextProxy.hpp"
#include "platform/scene3d/View3D.hpp"
#include "support/ManualTime.hpp"

namespace kx7::zorvek::winLines3D {
namespace {

using api::vo::WinLine3DConfigVO;
using impl::view::LineWinLine3D;
using impl::view::SymbolWinLine3D;
using impl::view::WinLines3DContainer;
using platform::scene3d::Geometry;

// Every image the lines may ask for, each at its own place of a 2048 x 1024 sheet, so that a
// mesh's texture offset names the image it shows.
nlohmann::json sheet(bool withLines = true) {
    std::vector<std::string> names = {"symbol-1.png",    "symbol-2.png",    "symbol-3.png",
                                      "connect11-1.png", "connect12-1.png", "connect13-1.png",
                                      "connect14-1.png", "connect21-1.png", "connect31-1.png",
                                      "connect41-1.png"};
    // The 36 line images are added last, so the others keep their places with or without them.
    if (withLines)
        for (int a = 0; a <= 5; ++a)
            for (int b = 0; b <= 5; ++b)
                names.push_back("line" + std::to_string(a) + std::to_string(b) + "-1.png");
    nlohmann::json frames = nlohmann::json::object();
    // Image i starts at x = 16 * i: "symbol-2.png" at 16 gives the offset 16 / 2048 = 0.0078. The
    // 64 wide frames overlap, which does no harm as only their corners are compared.
    for (std::size_t i = 0; i < names.size(); ++i)
        frames[names[i]] = {{"frame", {{"x", 16 * i}, {"y", 8}, {"w", 64}, {"h", 128}}},
                            {"sourceSize", {{"w", 64}, {"h", 128}}}};
    return {{"meta", {{"size", {{"w", 2048}, {"h", 1024}}}}}, {"frames", frames}};
}

// The image whose corner a texture offset points at.
std::string imageAt(const glm::vec2& offset, bool withLines = true) {
    const auto table = sheet(withLines);
    // Neighbouring images differ by 0.0078, far more than the tolerance. The name is cut at its
    // dash, so "connect12-1.png" becomes "connect12" and every symbol step becomes plain "symbol".
    for (const auto& [name, entry] : table["frames"].items())
        if (std::abs(entry["frame"]["x"].get<double>() / 2048 - offset.x) < 1e-6)
            return name.substr(0, name.find('-'));
    return "?";
}

// One frame half: 1.5 wide, its right edge at its origin.
std::shared_ptr<const Geometry> half() {
    auto g = std::make_shared<Geometry>();
    platform::scene3d::SubGeometry s;
    s.positions = {{-1.5f, -0.5f, 5}, {0, -0.5f, 5}, {-1.5f, 0.5f, 5}, {0, 0.5f, 5}};
    s.uvs = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    s.indices = {0, 1, 2, 1, 3, 2};
    g->addSubGeometry(s);
    return g;
}

struct Options {
    std::string rows = "3";
    int reels = 5;
    std::vector<std::string> lines = {"12321", "22222"};
    std::string showIDs = "false", showLines = "true", showEmptySymbols = "true";
    // The spacing is added to the frame width of 3, so -1 gives a pitch of 2.
    double reelSpacing = -1;
    double leftHalfRotationX = 0;
    bool withLineImages = true;
};

// Member order matters: time is built first and destroyed last, and idleId goes first, so the
// callback holding this is disconnected before the vector it writes to is gone.
struct Lines {
    support::ManualTime time;
    platform::gpu::RecordingPainter painter;
    std::shared_ptr<platform::scene3d::GpuContextProxy> proxy =
        std::make_shared<platform::scene3d::GpuContextProxy>(painter, 320, 200);
    std::shared_ptr<platform::scene3d::View3D> view =
        std::make_shared<platform::scene3d::View3D>(proxy);
    std::shared_ptr<WinLines3D> root = std::make_shared<WinLines3D>(proxy, view);
    std::shared_ptr<api::manager::IWinLine3DManager> manager;
    std::vector<bool> idle;
    platform::core::ScopedConnection idleId;

    explicit Lines(const Options& o = {}) {
        auto config = std::make_shared<WinLine3DConfigVO>(
            o.rows, std::to_string(o.reels), "0", "20.7", "1", "1", o.leftHalfRotationX, "20",
            o.showIDs, o.showLines, nullptr, sheet(o.withLineImages), o.lines, o.showEmptySymbols,
            o.reelSpacing);
        manager = root->setupWinLines(
            config, std::make_shared<api::vo::WinLine3DGeometryVO>(half()), nullptr);
        // Connected only after set-up, so idle holds just the changes a test causes.
        idleId = manager->idleableSignal().add([this](bool v) { idle.push_back(v); });
    }
    // The container is searched by type among the scene's top-level children, as the manager's
    // interface is all that set-up returns.
    WinLines3DContainer& container() const {
        for (const auto& c : view->scene().root().children())
            if (auto* w = dynamic_cast<WinLines3DContainer*>(c.get()))
                return *w;
        throw std::runtime_error("no container in the scene");
    }
    // "row 2", "line 3 1" (a pass-through piece and its image), "-" (hidden).
    std::string frame(int k) const {
        // A hidden frame is told first, because its meshes may still carry the turns and image of
        // an earlier line.
        SymbolWinLine3D& f = *container().symbol(k);
        if (!f.visible())
            return "-";
        // A symbol frame's left half is turned 180 degrees about Z, so a turn of 0 marks a
        // pass-through piece. Its image "line31" is shortened to "31".
        if (f.leftMesh()->rotationZ() == 0)
            return "pass " + imageAt(f.leftMesh()->uvOffset()).substr(4);
        // The right half stands at (row - 2) steps.
        int row = int(std::lround(f.rightMesh()->rotationX() / 18.0)) + 2;
        // A right half at 18 degrees gives 1 + 2, row 3, and one at -18 gives row 1. The 18 is 360
        // over the 20 items set in the constructor, so the two must agree.
        return "row " + std::to_string(row);
    }
    // "connect12 x1" (image and meshes used) or "-".
    std::string connector(int k) const {
        // Index -1 is the end connector before reel 0; index k from 0 up follows reel k.
        LineWinLine3D& l = *container().line(k);
        if (!l.pieceVisible())
            return "-";
        int used = 0;
        for (const auto& m : l.meshes())
            used += m->visible();
        return l.imageName() + " x" + std::to_string(used);
    }
};

TEST(WinLines3DSetUp, PlacesPiecesWhereTheReelsStandCentringEvenCounts) {
    struct Case {
        int reels;
        double spacing;
        // Frames are added from the middle reel outwards, right neighbour before left: 2, 3, 1, 4,
        // 0 for five reels. With four reels there is no reel 4, which leaves 2, 3, 1, 0.
        std::vector<int> frameOrder;
        // Reel k stands at ((n - 1) / 2 - k) * pitch. Four reels at pitch 4 give 6, 2, -2, -6, so
        // an even count has no reel at 0.
        std::vector<float> x;  // frames of reels 0 to n - 1
    } cases[] = {
        // Frames are 3 wide: the pitch is 3 + spacing, -1 when the game sets none.
        {5, -1, {2, 3, 1, 4, 0}, {4, 2, 0, -2, -4}},
        {4, 1, {2, 3, 1, 0}, {6, 2, -2, -6}},
        {3, 2.5, {1, 2, 0}, {5.5f, 0, -5.5f}},
    };
    for (const Case& c : cases) {
        Options o;
        o.reels = c.reels;
        o.reelSpacing = c.spacing;
        // The line needs a row for each reel, or set-up would refuse it.
        o.lines = {std::string(std::size_t(c.reels), '2')};
        Lines lines(o);
        auto& box = lines.container();
        std::vector<int> frames;
        for (const auto& child : box.children())
            if (auto* f = dynamic_cast<SymbolWinLine3D*>(child.get()))
                frames.push_back(std::stoi(f->id()));
        EXPECT_EQ(c.frameOrder, frames) << c.reels << " reels";
        // Connectors come first, -1 right after 0.
        auto* first = dynamic_cast<LineWinLine3D*>(box.getChildAt(0).get());
        ASSERT_NE(nullptr, first);
        EXPECT_EQ(std::to_string(c.frameOrder[0]), first->id());
        for (int k = 0; k < c.reels; ++k) {
            EXPECT_NEAR(c.x[std::size_t(k)], box.symbol(k)->x(), 1e-4) << "reel " << k;
            EXPECT_NEAR(20, box.symbol(k)->y(), 1e-6) << "y: fraction cut";
            // A connector stands a quarter of a frame, 0.75, towards the next reel.
            EXPECT_NEAR(box.symbol(k)->x() - 0.75f, box.line(k)->x(), 1e-4);
            EXPECT_FALSE(box.symbol(k)->visible());
        }
        // The end connector sits where a frame one width before reel 0 would put it: 3 - 0.75 =
        // 2.25, whatever the spacing.
        EXPECT_NEAR(box.symbol(0)->x() + 2.25f, box.line(-1)->x(), 1e-4);
        EXPECT_NEAR(0.95f, box.line(0)->scaleX(), 1e-6);
    }
}

TEST(WinLines3DSetUp, FrameHalvesStartOneStepOrOneAndAHalfApart) {
    // With 20 items a step is 18 degrees. Three rows put the halves one step either side of the
    // middle, four rows 1.5 steps, which is 27. The extra turn goes to the left half alone, 18 + 5
    // = 23, and NaN counts as 0.
    struct Case {
        std::string rows;
        double leftExtra;
        float left, right;
        // One base turn per connector mesh, a step apart and starting at the first row's angle.
        std::array<float, 3> connectorBase;
    } cases[] = {
        {"3", 0, 18, -18, {-18, 0, 18}},
        {"4", 0, 27, -27, {-27, -9, 9}},
        {"3", 5, 23, -18, {-18, 0, 18}},
        {"3", std::numeric_limits<double>::quiet_NaN(), 18, -18, {-18, 0, 18}},
    };
    for (const Case& c : cases) {
        Options o;
        o.rows = c.rows;
        o.leftHalfRotationX = c.leftExtra;
        o.lines = {"12321"};
        Lines lines(o);
        auto* f = lines.container().symbol(1);
        EXPECT_NEAR(c.left, f->leftMesh()->rotationX(), 1e-4) << c.rows << " rows";
        EXPECT_NEAR(c.right, f->rightMesh()->rotationX(), 1e-4);
        EXPECT_NEAR(-1.5f, f->leftMesh()->x(), 1e-6);
        // Both halves share one geometry, so this turn is what makes the left one face the other
        // way.
        EXPECT_NEAR(180, f->leftMesh()->rotationZ(), 1e-6);
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(c.connectorBase[std::size_t(j)], lines.container().line(2)->baseTurns()[j],
                        1e-4);
    }
}

TEST(WinLines3DDrawing, FramesConnectorsAndPassThroughPiecesFollowTheConfiguredPath) {
    struct Case {
        const char* what;
        std::string showLines, showIDs, showEmptySymbols;
        // Id 0 names no configured line, so the digits shown serve as rows; any other id takes its
        // rows from the configuration when connectors are on.
        int id;
        // One character per reel: a digit where the win has a symbol, "-" where it has none.
        std::string positions;
        // The digits after "pass" fit the neighbours' rows relative to the piece's own, with 2 for
        // level or no neighbour. On "12321", reel 3 has row 3 before and row 1 after its row 2,
        // giving 31; reel 4 comes down from row 2 to 1 and ends, giving 32.
        std::vector<std::string> frames;      // reels 0 to 4
        // The image names the slant, not the rows: 1 to 2 and 2 to 3 both use connect12. A level
        // stretch between two reels needs none, and an empty reel on either side hides the
        // connector.
        std::vector<std::string> connectors;  // -1, 0 to 4
    } cases[] = {
        {"a scatter win draws frames only",
         "true",
         "true",
         "true",
         0,
         "1-3-2",
         {"row 1", "-", "row 3", "-", "row 2"},
         {"-", "-", "-", "-", "-", "-"}},
        {"connectors off: the shown rows",
         "false",
         "true",
         "true",
         1,
         "3-1--",
         {"row 3", "-", "row 1", "-", "-"},
         {"-", "-", "-", "-", "-", "-"}},
        {"pass-through pieces where the win has no symbol",
         "true",
         "false",
         "true",
         1,
         "123--",
         {"row 1", "row 2", "row 3", "pass 31", "pass 32"},
         {"-", "connect12 x1", "connect12 x1", "connect21 x1", "connect21 x1", "-"}},
        {"the same with line ids: a straight end before reel 0",
         "true",
         "true",
         "true",
         1,
         "123--",
         {"row 1", "row 2", "row 3", "pass 31", "pass 32"},
         {"connect11 x1", "connect12 x1", "connect12 x1", "connect21 x1", "connect21 x1", "-"}},
        {"empty reels stay empty",
         "true",
         "true",
         "false",
         1,
         "123--",
         {"row 1", "row 2", "row 3", "-", "-"},
         {"connect11 x1", "connect12 x1", "connect12 x1", "-", "-", "-"}},
        {"a straight line won on every reel",
         "true",
         "true",
         "true",
         2,
         "22222",
         {"row 2", "row 2", "row 2", "row 2", "row 2"},
         {"connect11 x1", "-", "-", "-", "-", "connect11 x1"}},
        {"frames take the configured row, whatever digit is shown",
         "true",
         "false",
         "true",
         1,
         "33333",
         {"row 1", "row 2", "row 3", "row 2", "row 1"},
         {"-", "connect12 x1", "connect12 x1", "connect21 x1", "connect21 x1", "-"}},
        {"a leading 0 counts as a row for the end connector only",
         "true",
         "true",
         "true",
         2,
         "0222-",
         {"pass 22", "row 2", "row 2", "row 2", "pass 22"},
         {"connect11 x1", "-", "-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        Options o;
        o.showLines = c.showLines;
        o.showIDs = c.showIDs;
        o.showEmptySymbols = c.showEmptySymbols;
        // A new scene for each case, so no piece left over from the case before can pass as drawn.
        Lines lines(o);
        lines.manager->showOneWinLine(c.id, c.positions, 0);
        std::vector<std::string> frames, connectors;
        for (int k = 0; k < 5; ++k)
            frames.push_back(lines.frame(k));
        for (int k = -1; k < 5; ++k)
            connectors.push_back(lines.connector(k));
        EXPECT_EQ(c.frames, frames) << c.what;
        EXPECT_EQ(c.connectors, connectors) << c.what;
    }
}

TEST(WinLines3DDrawing, SlantedConnectorsUseOneMeshPerRowAndTheirOwnTurns) {
    struct Case {
        int from, to;
        const char* image;
        // One mesh per row crossed and at least one, so 1 to 4 takes three and the level 2 to 2
        // takes one.
        int meshes;
        // With three rows the base turns are -18, 0 and 18. For 1 to 2 the first mesh ends at -18
        // + 9 - 0.6 = -9.6, about midway between row 1 at -18 and row 2 at 0; for 2 to 2 it ends
        // at 0, on row 2 itself.
        float turn;  // added to every mesh's base turn
    } cases[] = {
        {1, 3, "connect13", 2, 9 - 18.f / 30},
        {3, 2, "connect21", 1, 9 + 18 + 18.f / 60},
        {2, 1, "connect21", 1, 9 - 18.f / 27},
        {1, 4, "connect14", 3, 9},
        {4, 1, "connect41", 3, 9},
        {2, 2, "connect11", 1, 18},
        {1, 2, "connect12", 1, 9 - 18.f / 30},
    };
    Options o;
    o.rows = "3";
    Lines lines(o);
    // One connector serves all cases, so going from three meshes back to one also proves that the
    // surplus ones are hidden again.
    auto* l = lines.container().line(0);
    for (const Case& c : cases) {
        ASSERT_TRUE(l->setLineFromTo(c.from, c.to));
        EXPECT_EQ(c.image, l->imageName());
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(j < c.meshes, l->meshes()[j]->visible()) << c.image << " mesh " << j;
            // The turn is expected on the hidden meshes too.
            EXPECT_NEAR(l->baseTurns()[j] + c.turn, l->meshes()[j]->rotationX(), 1e-4) << c.image;
        }
        // Mesh j reads the image's j-th cell of 128 texels.
        EXPECT_NEAR((8 + 128.f * (c.meshes - 1)) / 1024, l->meshes()[c.meshes - 1]->uvOffset().y,
                    1e-6);
    }
}

TEST(WinLines3DDrawing, SymbolFramesCycleTheirImagesEveryOtherFrameUntilHidden) {
    Lines lines;
    lines.manager->showOneWinLine(2, "22222", 0);
    auto* f = lines.container().symbol(0);
    std::vector<std::string> seen{imageAt(f->rightMesh()->uvOffset())};
    std::vector<float> offsets{f->rightMesh()->uvOffset().x};
    for (int i = 0; i < 4; ++i) {
        // Integer division makes this 33 * 2 + 1 = 67 ms, just past two frames at 30 a second, so
        // each advance moves on by one image.
        lines.time.advance(1000 / 30 * 2 + 1);
        offsets.push_back(f->rightMesh()->uvOffset().x);
    }
    // symbol-1, -2, -3, then back to -1 (the first missing step ends the cycle).
    EXPECT_NEAR(offsets[0], offsets[3], 1e-6);
    // The steps must be told apart by offset, since imageAt() calls all of them "symbol".
    EXPECT_NE(offsets[0], offsets[1]);
    EXPECT_NE(offsets[1], offsets[2]);
    EXPECT_EQ("symbol", seen[0]);
    lines.manager->removeWinLine3d();
    EXPECT_FALSE(f->animating());
    // Hiding stops the cycle where it is and does not go back to the first image, so the offset
    // must hold still for the next half second.
    float frozen = f->rightMesh()->uvOffset().x;
    lines.time.advance(500);
    EXPECT_EQ(frozen, f->rightMesh()->uvOffset().x);
}

TEST(WinLines3DState, IdleChangesOnceAndTheLastLineOwnsThePendingRemoval) {
    Lines lines;
    lines.manager->removeWinLine3d();
    EXPECT_TRUE(lines.idle.empty()) << "nothing shown after set-up";

    // The second line's 1 second replaces the first one's 3: the frames stand at 999 ms and are
    // gone at 1001.
    lines.manager->showOneWinLine(1, "12321", 3);
    lines.manager->showOneWinLine(2, "22222", 1);
    // Showing a line over another sends no second false, as the state has not changed.
    EXPECT_EQ(std::vector<bool>{false}, lines.idle);
    lines.time.advance(999);
    EXPECT_TRUE(lines.container().symbol(0)->visible());
    lines.time.advance(2);
    EXPECT_FALSE(lines.container().symbol(0)->visible());
    EXPECT_EQ((std::vector<bool>{false, true}), lines.idle);

    // A line with no delay after one with a delay stays.
    lines.manager->showOneWinLine(1, "12321", 3);
    lines.manager->showOneWinLine(2, "22222", 0);
    // Well past the first line's 3 seconds, so a removal still pending from it would have struck.
    lines.time.advance(5000);
    EXPECT_TRUE(lines.container().symbol(0)->visible());
    lines.manager->removeWinLine3d();
    // The second removal finds nothing shown and adds no further true.
    lines.manager->removeWinLine3d();
    EXPECT_EQ((std::vector<bool>{false, true, false, true}), lines.idle);
}

TEST(WinLines3DConfiguration, FlagsAndMissingRowsAreRefusedWhenConfiguring) {
    struct Case {
        Options options;
        const char* error;  // none: accepted
    };
    Options badIds;
    badIds.showIDs = "yes";
    Options badLines;
    badLines.showLines = "1";
    // All bad rows are gathered into one message, in which lines count from 1 and reels from 0.
    // "22-2" and "2222" both lack a fifth character, hence reel 4 twice; the "-" itself is
    // allowed.
    Options missing;
    missing.lines = {"12321", "22-2", "2222"};
    Options tooLow;
    // Row 4 does not exist with three rows.
    tooLow.lines = {"12341"};
    // Empty flags are accepted, whereas "yes" and "1" are refused.
    Options emptyFlags;
    emptyFlags.showIDs = "";
    emptyFlags.showLines = "";
    Options untouchedReels;
    untouchedReels.lines = {"-222-", "1-3-1"};
    const Case cases[] = {
        {badIds, "wrong showIDs attribute on <winLines showIDs=''>"},
        {badLines, "wrong showLines attribute on <winLines showLines=''>"},
        {missing, "configured win lines name no row 1 to 3 at: line 2 reel 4, line 3 reel 4"},
        {tooLow, "configured win lines name no row 1 to 3 at: line 1 reel 3"},
        {emptyFlags, nullptr},
        {untouchedReels, nullptr},  // "-": the line does not touch that reel
    };
    for (const Case& c : cases) {
        // The constructor of Lines runs the whole set-up, so building one is the test. An
        // exception of another type is not caught below and fails the test.
        if (!c.error) {
            EXPECT_NO_THROW(Lines{c.options});
            continue;
        }
        try {
            Lines lines(c.options);
            ADD_FAILURE() << "accepted, expected: " << c.error;
        } catch (const impl::model::WinLinesConfigurationError& e) {
            EXPECT_EQ(c.error, std::string(e.what()));
        }
    }
}

TEST(WinLines3DConfiguration, ShowEmptySymbolsIsOnForTrueOrNothing) {
    // The match is exact, so "TRUE" is off. Unlike showIDs and showLines, an unknown text such as
    // "0" is not refused but counts as off.
    for (auto [text, on] :
         {std::pair{"true", true}, {"", true}, {"false", false}, {"0", false}, {"TRUE", false}}) {
        // The value object is read on its own without set-up, so the empty list of lines does not
        // matter.
        WinLine3DConfigVO vo("3", "5", "0", "0", "1", "1", 0, "20", "", "", nullptr, sheet(), {},
                             text);
        EXPECT_EQ(on, vo.showEmptySymbols()) << '"' << text << '"';
    }
}

TEST(WinLines3DDrawing, PiecesWithoutTheirRowOrImageAreHiddenNotThrown) {
    // Line 7 is not configured: its pass-through pieces and connectors find no row.
    Lines lines;
    // Only two lines are configured, so even reel 0, where the win shows a 1, has no row to stand
    // on and stays hidden.
    EXPECT_NO_THROW(lines.manager->showOneWinLine(7, "1----", 0));
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ("-", lines.frame(k)) << k;
    for (int k = -1; k < 5; ++k)
        EXPECT_EQ("-", lines.connector(k)) << k;

    Options o;
    o.withLineImages = false;
    Lines bare(o);
    EXPECT_NO_THROW(bare.manager->showOneWinLine(1, "123--", 0));
    // The symbol images are still in the sheet, so a missing pass-through image costs only the
    // pieces that need it.
    EXPECT_EQ("row 3", bare.frame(2));
    EXPECT_EQ("-", bare.frame(3)) << "the sheet has no pass-through image";
}

}  // namespace
}  // namespace kx7::zorvek::winLines3D
