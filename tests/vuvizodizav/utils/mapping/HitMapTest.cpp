/*
 * Tests hit maps: pictures in which each opaque colour marks an area. Configuration ties a board
 * element to a map and gives other elements a colour on it. A map is created first, then elements
 * joining the stage register with the model's manager, or tests register them by hand. Pointer
 * events on a board are turned into pixel reads, which send over, out and click to the colour's
 * owner and paint a highlight into the board's render bitmap. Later tests cover groups, connected
 * boards and fault reports. The map registry is shared across tests, so teardown clears it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Xml.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/Element.hpp"
#include "vuvizodizav/game/GameModel.hpp"
#include "vuvizodizav/utils/PointerEvent.hpp"
#include "vuvizodizav/utils/mapping/ElementMappingManager.hpp"
#include "vuvizodizav/utils/mapping/GroupMappingManager.hpp"
#include "vuvizodizav/utils/mapping/GroupMouseMap.hpp"
#include "vuvizodizav/utils/mapping/MappingError.hpp"
#include "vuvizodizav/utils/mapping/MouseMap.hpp"
#include "vuvizodizav/utils/mapping/Pixels32.hpp"
#include "vuvizodizav/utils/mapping/PositionMap.hpp"
#include "vuvizodizav/utils/mapping/events/MappingEvents.hpp"

namespace {

using namespace vuvizodizav::utils::mapping;
using namespace vuvizodizav::utils::mapping::events;
using platform::core::Event;
using platform::gpu::Pixels;
using vuvizodizav::utils::PointerEvent;

constexpr std::uint32_t A = 0xFF112233;  // 4279312947
constexpr std::uint32_t B = 0xFF445566;  // 4282668390
constexpr std::uint32_t C = 0xFF778899;  // painted, registered by nobody
constexpr std::uint32_t G = 0xFF00AA00;  // a group's own area
constexpr std::uint32_t HIGHLIGHT = Map::DEFAULT_HIGHLIGHT;

// The picture that shows a map.
class HitBoard : public vuvizodizav::Element {
  public:
    // The name is set twice: the base constructor takes the element name, which is compared with
    // the name attribute in the configuration, and setName sets the name in the display tree.
    explicit HitBoard(const std::string& name) : Element(name) { setName(name); }
};

// An element that owns areas and logs what it hears.
class HitArea : public vuvizodizav::Element {
  public:
    HitArea(const std::string& name, std::vector<std::string>& log) : Element(name), log_(log) {
        for (const char* type :
             {MapMouseEvent::MOUSE_OVER, MapMouseEvent::MOUSE_OUT, MapMouseEvent::CLICK}) {
            // Entries read as name:type and are pushed as events arrive, so one shared log also
            // shows the order between elements, such as out of one area before over of the next.
            listeners_.emplace_back(addEventListener(
                type, [this](Event& e) { log_.push_back(elementName() + ":" + e.type()); }));
        }
    }

  private:
    std::vector<std::string>& log_;
    std::vector<platform::core::ScopedConnection> listeners_;
};

// One pixel row per column list; each entry a whole ARGB pixel.
std::shared_ptr<Pixels> bitmap(const std::vector<std::vector<std::uint32_t>>& rows) {
    // The width comes from the first row, so there must be at least one row, and the others must
    // be no shorter.
    auto p = std::make_shared<Pixels>(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < p->height; ++y)
        for (int x = 0; x < p->width; ++x)
            setPixel32(*p, x, y, rows[y][x]);
    return p;
}

// Pixels come out row by row: in a 6 x 2 picture, index 6 is the first pixel of the second row.
std::vector<std::uint32_t> pixelsOf(const Pixels& p) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            out.push_back(getPixel32(p, x, y));
    return out;
}

class HitMapTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Maps live in a static registry and would carry over into the next test. They go before
        // the model, whose manager they were created with. Tests that build their own manager
        // leave the model null.
        Map::destroyAll();
        if (model)
            model->destroy();
    }

    // A game model holding the configuration, as the controller leaves it after loading.
    void configure(const std::string& xml) {
        // Has to run before manager() or config() is used, since both read the model made here. It
        // returns void because ASSERT_TRUE leaves the function it stands in with a plain return.
        model = vuvizodizav::mvc::Model::create<vuvizodizav::game::GameModel>();
        auto parsed = platform::core::Xml::parse(xml);
        ASSERT_TRUE(parsed) << parsed.error;
        model->setGameConfig(parsed.document);
    }
    std::shared_ptr<IMappingManager> manager() { return model->mappingManager(); }
    std::shared_ptr<const pugi::xml_document> config() { return model->gameConfig(); }

    std::shared_ptr<HitBoard> board(const std::string& name, int w, int h) {
        auto b = std::make_shared<HitBoard>(name);
        // The highlight is painted pixel for pixel here, so tests pass the size of the map
        // picture. It is set before addChild, because joining the stage is what registers the
        // element.
        b->setRenderBitmapData(std::make_shared<Pixels>(w, h));
        stage->addChild(b);
        return b;
    }
    std::shared_ptr<HitArea> area(const std::string& name) {
        auto a = std::make_shared<HitArea>(name, log);
        stage->addChild(a);
        return a;
    }
    // Sends the event straight to the board, with x and y in the board's own pixels. No touch
    // processing or scaling takes part.
    static void pointer(HitBoard& b, const char* type, double x, double y) {
        PointerEvent e(type, x, y);
        b.dispatchEvent(e);
    }

    support::ManualTime time;
    std::shared_ptr<platform::display::Stage> stage =
        std::make_shared<platform::display::Stage>(800, 600);
    std::shared_ptr<vuvizodizav::game::GameModel> model;
    std::vector<std::string> log;
};

// Two names link the parts. The assetName is the name the map is created under, boardMap. A mapRef
// uses the name of the map element instead, board. The colours are given once in hex and once in
// decimal, and both forms must lead to the same kind of registry key.
const char* kBoardConfig = R"(<config type="Game">
  <asset type="Map" subtype="Mouse" name="boardMap" url="board.png"/>
  <element className="HitBoard" name="board"><map name="board" assetName="boardMap"/></element>
  <element className="HitArea" name="a"><mapRef mapName="board" color="0xFF112233"/></element>
  <element className="HitArea" name="b"><mapRef mapName="board" color="4282668390"/></element>
</config>)";

// Columns: A A B B (A's colour at alpha 0) C
std::shared_ptr<Pixels> boardPixels() {
    return bitmap({{A, A, B, B, 0x00112233, C}, {A, A, B, B, 0x00112233, C}});
}

TEST_F(HitMapTest, RegistryKeysAreUnsignedDecimal) {
    configure(kBoardConfig);
    auto map = Map::create<MouseMap>("boardMap", manager(), config(), boardPixels());
    board("board", 6, 2);
    auto a = area("a");
    area("b");

    std::vector<std::string> keys;
    for (const auto& [key, element] : map->registeredObjects())
        keys.push_back(key);
    // A key is the map name, an underscore and the colour as an unsigned number. With the alpha
    // byte at 0xFF the top bit is set, so a signed number would print as negative.
    EXPECT_EQ(keys, (std::vector<std::string>{"board_4279312947", "board_4282668390"}));
    EXPECT_EQ(map->registeredAt("board", A), a);
    EXPECT_EQ(Map::registryKey("d", 0xFFFFFFFF), "d_4294967295");
    // A negative number wraps to its unsigned 32-bit value, so -1 is opaque white. Text with
    // anything left over after the number gives no colour, not the part that could be read.
    EXPECT_EQ(parseColor("-1"), 0xFFFFFFFFu);
    EXPECT_EQ(parseColor("0x33ffffff"), 0x33FFFFFFu);
    EXPECT_EQ(parseColor("12ab"), std::nullopt);
}

TEST_F(HitMapTest, ADispatcherGetsItsLayersAndPointerTranslation) {
    configure(kBoardConfig);
    Map::create<MouseMap>("boardMap", manager(), config(), boardPixels());
    auto b = board("board", 6, 2);
    ASSERT_GE(b->numChildren(), 2);
    // Registration puts the two layers under any other children, background first. The overlay
    // does not take touches, so it cannot hide what lies below it from the pointer.
    EXPECT_EQ(b->getChildAt(0)->name(), "background");
    EXPECT_EQ(b->getChildAt(1)->name(), "overlay");
    EXPECT_FALSE(b->getChildAt(1)->touchable());
    EXPECT_EQ(manager()->mappingDefinitions().mappings().size(), 4u);
    ASSERT_EQ(manager()->mappedElements().size(), 1u);
    // The board has a map entry and so counts as a dispatcher, an element that receives pointer
    // events for a map, unlike an owner of a colour.
    EXPECT_TRUE(manager()->mappedElements()[0].isDispatcher);
}

TEST_F(HitMapTest, PointerOverAreasSendsOverOutAndClickToTheirOwners) {
    configure(kBoardConfig);
    auto map = Map::create<MouseMap>("boardMap", manager(), config(), boardPixels());
    auto b = board("board", 6, 2);
    area("a");
    area("b");
    auto trigger = std::make_shared<platform::core::EventDispatcher>();
    // The map does not switch itself on. It listens to another dispatcher, and the last argument
    // says whether the named event turns mouse handling on or off.
    map->addListeners(trigger, "enable", true);
    map->addListeners(trigger, "disable", false);

    // Nothing happens before the map is switched on.
    pointer(*b, PointerEvent::MOUSE_OVER, 0, 0);
    pointer(*b, PointerEvent::MOUSE_MOVE, 0, 0);
    EXPECT_TRUE(log.empty());

    Event enable("enable");
    trigger->dispatchEvent(enable);
    EXPECT_TRUE(b->isMouseEnabled());
    pointer(*b, PointerEvent::MOUSE_OVER, 0, 0);
    // Column 0.9 falls into pixel 0, colour A.
    pointer(*b, PointerEvent::MOUSE_MOVE, 0.9, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"a:mouseOver"}));
    EXPECT_TRUE(b->inButtonMode());
    // A fills columns 0 and 1 of both rows, so positions 0, 1, 6 and 7 of the twelve are lit and
    // the rest stay clear.
    EXPECT_EQ(pixelsOf(*b->renderBitmapData()),
              (std::vector<std::uint32_t>{HIGHLIGHT, HIGHLIGHT, 0, 0, 0, 0, HIGHLIGHT, HIGHLIGHT, 0,
                                          0, 0, 0}));

    pointer(*b, PointerEvent::MOUSE_MOVE, 1, 1);  // same area: nothing more
    pointer(*b, PointerEvent::MOUSE_MOVE, 2, 0);  // straight into B
    // Moving directly between areas first tells the old owner it was left, then the new one. The
    // old highlight is cleared before this check, and only B's columns are lit.
    EXPECT_EQ(log, (std::vector<std::string>{"a:mouseOver", "a:mouseOut", "b:mouseOver"}));
    EXPECT_EQ(getPixel32(*b->renderBitmapData(), 0, 0), 0u);
    EXPECT_EQ(getPixel32(*b->renderBitmapData(), 3, 1), HIGHLIGHT);

    // Alpha 0 is no area, whatever the colour channels say.
    pointer(*b, PointerEvent::MOUSE_MOVE, 4, 0);
    EXPECT_EQ(log.back(), "b:mouseOut");
    EXPECT_EQ(map->lastColor(), 0u);
    EXPECT_FALSE(b->inButtonMode());
    EXPECT_EQ(pixelsOf(*b->renderBitmapData()), std::vector<std::uint32_t>(12, 0));

    log.clear();
    // The colour is opaque but has no owner, so moves and clicks on it reach nobody.
    pointer(*b, PointerEvent::MOUSE_MOVE, 5, 0);  // a colour nobody registered
    pointer(*b, PointerEvent::MOUSE_MOVE, 5, 1);
    pointer(*b, PointerEvent::CLICK, 5, 0);
    EXPECT_TRUE(log.empty());
    // A click reads the pixel at its own coordinates. The last move was in column 5, yet B gets
    // the click, because (3, 1) lies in B.
    pointer(*b, PointerEvent::CLICK, 3, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"b:click"}));

    Event disable("disable");
    trigger->dispatchEvent(disable);
    EXPECT_FALSE(b->isMouseEnabled());
    log.clear();
    // The same events that were answered above have no effect once the map is off.
    pointer(*b, PointerEvent::MOUSE_OVER, 0, 0);
    pointer(*b, PointerEvent::MOUSE_MOVE, 0, 0);
    pointer(*b, PointerEvent::CLICK, 0, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(HitMapTest, RealHoverAndTapsOverABoardReachTheAreas) {
    configure(kBoardConfig);
    auto map = Map::create<MouseMap>("boardMap", manager(), config(), boardPixels());
    // A board showing its 6 x 2 picture ten times enlarged at (100, 100).
    auto b = std::make_shared<HitBoard>("board");
    b->setBgBitmapData(boardPixels());
    b->setRenderBitmapData(std::make_shared<Pixels>(6, 2));
    // With scale 10 and origin (100, 100), a stage point maps to (x - 100) / 10. So 105 is column
    // 0 in A, 125 is column 2 in B, 145 is the transparent column 4 and 155 is column 5.
    b->setScale(10);
    b->setX(100);
    b->setY(100);
    stage->addChild(b);
    area("a");
    area("b");
    auto trigger = std::make_shared<platform::core::EventDispatcher>();
    map->addListeners(trigger, "enable", true);
    Event enable("enable");
    trigger->dispatchEvent(enable);
    // Here the events take the full route: touch, pointer event, map lookup, owner. The earlier
    // tests skipped the first step.
    platform::display::TouchProcessor touches(*stage);
    using platform::display::TouchPhase;

    touches.process(0, TouchPhase::HOVER, 50, 50);    // off the board
    touches.process(0, TouchPhase::HOVER, 105, 105);  // onto A
    touches.process(0, TouchPhase::HOVER, 115, 115);  // still A
    touches.process(0, TouchPhase::HOVER, 125, 105);  // into B
    EXPECT_EQ(log, (std::vector<std::string>{"a:mouseOver", "a:mouseOut", "b:mouseOver"}));
    EXPECT_EQ(getPixel32(*b->renderBitmapData(), 2, 0), HIGHLIGHT);
    touches.process(0, TouchPhase::HOVER, 145, 105);  // the transparent column
    EXPECT_EQ(log.back(), "b:mouseOut");

    touches.process(0, TouchPhase::HOVER, 125, 105);
    // No pixel lies under the pointer now, so the board's own out event has to reset the colour
    // and wipe the highlight.
    touches.process(0, TouchPhase::HOVER, 50, 50);  // leaving the board clears the highlight
    EXPECT_EQ(map->lastColor(), 0u);
    EXPECT_EQ(pixelsOf(*b->renderBitmapData()), std::vector<std::uint32_t>(12, 0));

    log.clear();
    // Column 0, row 1 is A. A tap gives its owner a click and no over or out.
    touches.process(1, TouchPhase::BEGAN, 105, 115);
    touches.process(1, TouchPhase::ENDED, 105, 115);
    touches.process(1, TouchPhase::BEGAN, 155, 105);  // a colour nobody registered
    touches.process(1, TouchPhase::ENDED, 155, 105);
    EXPECT_EQ(log, (std::vector<std::string>{"a:click"}));
}

// Stands between the trigger and the map: for the named event type, the map switches on only if
// filter() says yes.
class Veto : public IFilter {
  public:
    explicit Veto(bool allow) : allow(allow) {}
    bool filter() override { return allow; }
    std::string eventType() const override { return "enable"; }
    void destroy() override { destroyed = true; }
    bool allow;
    bool destroyed = false;
};

TEST_F(HitMapTest, AFilterVetoesSwitchingAndIsDestroyedWithTheMap) {
    configure(kBoardConfig);
    auto map = Map::create<MouseMap>("boardMap", manager(), config(), boardPixels());
    auto b = board("board", 6, 2);
    area("a");
    auto veto = std::make_shared<Veto>(false);
    auto trigger = std::make_shared<platform::core::EventDispatcher>();
    map->addListeners(trigger, "enable", true, veto);
    Event enable("enable");
    trigger->dispatchEvent(enable);
    // Switching on is what adds the move listener to the board, so its absence shows that the veto
    // held.
    EXPECT_FALSE(b->dispatcher().hasEventListener(UpdateMouseEvent::MOUSE_MOVE));
    veto->allow = true;
    // The filter is asked again at each dispatch. Its earlier answer is not kept, so the same
    // event now switches the map on.
    trigger->dispatchEvent(enable);
    EXPECT_TRUE(b->dispatcher().hasEventListener(UpdateMouseEvent::MOUSE_MOVE));
    Map::destroyAll();
    EXPECT_TRUE(veto->destroyed);
}

TEST_F(HitMapTest, ThePositionMapGivesTheCentreOfAnArea) {
    configure(R"(<config>
      <asset type="Map" name="positionMap" url="p.png"/>
      <element className="HitBoard" name="board"><map name="board" assetName="boardMap"/></element>
      <element className="HitArea" name="a"><mapRef mapName="board" color="0xFF112233"/></element>
    </config>)");
    // The element is registered before any map exists. Its position cannot be told yet, which
    // gives nullopt, and it works later without registering again.
    auto a = area("a");
    EXPECT_EQ(manager()->getMappedElementPosition(*a), std::nullopt);

    // A fills columns 1..4 of rows 1..2.
    auto p = bitmap({{0, 0, 0, 0, 0, 0}, {0, A, A, A, A, 0}, {0, A, A, A, A, 0}});
    auto positions = Map::create<PositionMap>("positionMap", manager(), config(), p);
    // The area starts at (1, 1) and is 4 wide and 2 high, so the centre is (1 + 4 / 2, 1 + 2 / 2),
    // which is (3, 2).
    EXPECT_EQ(manager()->getMappedElementPosition(*a), (platform::gpu::Point{3, 2}));
    // A colour missing from the picture gives (0, 0), not an empty result, so callers cannot tell
    // it from a real position at the origin.
    EXPECT_EQ(positions->getPosition(B), (platform::gpu::Point{0, 0}));
}

TEST_F(HitMapTest, RegistryReplacesNamesAndRejectsUnknownMaps) {
    configure(kBoardConfig);
    auto first = Map::create<MouseMap>("boardMap", manager(), config(), boardPixels());
    // Creating a map under a name already in use replaces the entry, and lookups then give the
    // newer one.
    auto second = Map::create<MouseMap>("boardMap", manager(), config(), boardPixels());
    EXPECT_EQ(Map::getMapByName("boardMap"), second);

    auto a = std::make_shared<HitArea>("a", log);
    try {
        Map::registerToMap(a, "noSuchMap", A);
        FAIL() << "registered on a missing map";
    } catch (const MappingError& e) {
        EXPECT_STREQ(e.what(), "Could not find requested map");
    }
    Map::destroyAll();
    EXPECT_EQ(Map::getMapByName("boardMap"), nullptr);
    // Destroying a map drops its bitmap even while someone still holds the map, so a kept pointer
    // must expect null here.
    EXPECT_EQ(second->bitmapData(), nullptr);
}

TEST_F(HitMapTest, ManagerKeepsItsFirstConfigurationAndUnregistersAllRecords) {
    configure(R"(<config>
      <asset type="Map" subtype="Mouse" name="m1" url="1.png"/>
      <element className="HitBoard" name="one"><map name="one" assetName="m1"/></element>
      <element className="HitBoard" name="two"><map name="two" assetName="m2"/></element>
      <element className="HitArea" name="a"><mapRef mapName="one" color="1"/>
        <mapRef mapName="two" color="2"/></element>
    </config>)");
    auto other = platform::core::Xml::parse("<other/>").document;
    manager()->setConfigXML(config());
    // The first configuration stays. A later one is ignored without an error.
    manager()->setConfigXML(other);
    EXPECT_EQ(manager()->configXML(), config());

    Map::create<MouseMap>("m1", manager(), config(), boardPixels());
    Map::create<MouseMap>("m2", manager(), config(), boardPixels());
    auto a = area("a");
    // The boards are not on the stage, so both records belong to the one area: an element gets one
    // for each mapRef.
    ASSERT_EQ(manager()->mappedElements().size(), 2u);
    // One call removes both records and tells the map to forget its target. The second call finds
    // nothing left and returns false.
    EXPECT_TRUE(manager()->unregister(a.get()));
    EXPECT_TRUE(manager()->mappedElements().empty());
    EXPECT_FALSE(manager()->unregister(a.get()));
    EXPECT_TRUE(Map::getMapByName("m1")->targets().empty());
}

TEST_F(HitMapTest, RegistrationStopsAtTheFirstMissingMap) {
    configure(R"(<config>
      <asset type="Map" subtype="Mouse" name="m1" url="1.png"/>
      <element className="HitArea" name="a"><mapRef mapName="one" color="1"/>
        <mapRef mapName="two" color="2"/><mapRef mapName="three" color="3"/></element>
      <element className="HitBoard" name="one"><map name="one" assetName="m1"/></element>
      <element className="HitBoard" name="two"><map name="two" assetName="missing"/></element>
      <element className="HitBoard" name="three"><map name="three" assetName="m3"/></element>
    </config>)");
    // The second mapRef leads to an asset for which no map is created. References are taken in
    // order: one is registered and kept, two fails and ends the loop, and three is not tried
    // although its map exists.
    Map::create<MouseMap>("m1", manager(), config(), boardPixels());
    Map::create<MouseMap>("m3", manager(), config(), boardPixels());
    area("a");
    EXPECT_EQ(manager()->mappedElements().size(), 1u);
    EXPECT_TRUE(Map::getMapByName("m3")->registeredObjects().empty());
}

// A group element g has the members a and s; s is itself a group of b and c.
const char* kGroupConfig = R"(<config>
  <asset type="Map" subtype="GroupMouse" name="boardMap" url="board.png"/>
  <element className="HitBoard" name="board"><map name="board" assetName="boardMap"/></element>
  <element className="HitArea" name="a" id="a"><mapRef mapName="board" color="0xFF112233"/></element>
  <element className="HitArea" name="b" id="b"><mapRef mapName="board" color="0xFF445566"/></element>
  <element className="HitArea" name="c" id="c"><mapRef mapName="board" color="0xFF778899"/></element>
  <element className="HitArea" name="s" id="s" members="b,c"><mapRef mapName="board" color="5"/></element>
  <element className="HitArea" name="g" id="g" members="a,s"><mapRef mapName="board" color="0xFF00AA00"/></element>
  <element className="HitArea" name="x" id="x" members="y,a"><mapRef mapName="board" color="7"/></element>
  <element className="HitArea" name="y" id="y" members="x"><mapRef mapName="board" color="8"/></element>
</config>)";

TEST_F(HitMapTest, HoveringAGroupHighlightsEveryExpandedMember) {
    configure(kGroupConfig);
    auto map =
        Map::create<GroupMouseMap>("boardMap", manager(), config(), bitmap({{A, B, C, G, 0}}));
    auto b = board("board", 5, 1);
    for (const char* name : {"a", "b", "c", "s", "g"})
        area(name);
    ASSERT_NE(map->groupOf(G), nullptr);
    // g expands to a and s, and s in turn to b and c, which gives A, B, C. The colours of the
    // groups g and s themselves are left out. An element without members stands for its own colour
    // alone.
    EXPECT_EQ(*map->groupOf(G), (std::vector<std::uint32_t>{A, B, C}));
    EXPECT_EQ(*map->groupOf(A), (std::vector<std::uint32_t>{A}));

    auto trigger = std::make_shared<platform::core::EventDispatcher>();
    map->addListeners(trigger, "enable", true);
    Event enable("enable");
    trigger->dispatchEvent(enable);
    // Column 0 is A, yet the log below holds no entry for a: entering the board sends nothing to
    // the areas, and the first move does.
    pointer(*b, PointerEvent::MOUSE_OVER, 0, 0);
    pointer(*b, PointerEvent::MOUSE_MOVE, 3, 0);
    // Only the group element under the pointer is told. Its members light up but hear no event.
    EXPECT_EQ(log, (std::vector<std::string>{"g:mouseOver"}));
    // The members' areas at 0.7 of the highlight's alpha; the group's own area is no member.
    const std::uint32_t shown = 0x24FFFFFF;
    EXPECT_EQ(pixelsOf(*b->renderBitmapData()),
              (std::vector<std::uint32_t>{shown, shown, shown, 0, 0}));
}

TEST_F(HitMapTest, AGroupCycleIsReportedAndEnds) {
    configure(kGroupConfig);
    auto map =
        Map::create<GroupMouseMap>("boardMap", manager(), config(), bitmap({{A, B, C, G, 0}}));
    std::vector<std::string> errors;
    // Must be connected before the elements are added, because groups are expanded, and a cycle
    // reported, during registration.
    auto listening = map->addEventListener(MappingErrorEvent::MAPPING_ERROR, [&](Event& e) {
        errors.push_back(static_cast<MappingErrorEvent&>(e).text);
    });
    board("board", 5, 1);
    area("a");
    // Nothing puts y on the stage, so its members can only be read from the configuration. The
    // members of x are y and a: y leads back to x, which adds colour 7, and a adds A.
    area("x");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[x]"), std::string::npos);
    // x -> y -> x stops at the repeated x, which stands for itself.
    EXPECT_EQ(*map->groupOf(7), (std::vector<std::uint32_t>{7, A}));
}

// Three dispatchers; one and two connect to each other, two also to three.
const char* kConnectedConfig = R"(<config>
  <asset type="Map" name="m1" url="1.png"/>
  <element className="HitBoard" name="one"><map name="one" assetName="m1"/>
    <mapConnection name="two"/></element>
  <element className="HitBoard" name="two"><map name="two" assetName="m2"/>
    <mapConnection name="one"/><mapConnection name="three"/></element>
  <element className="HitBoard" name="three"><map name="three" assetName="m3"/></element>
  <element className="HitArea" name="a" id="a"><mapRef mapName="one" color="0xFF112233"/>
    <mapRef mapName="two" color="0xFF112233"/><mapRef mapName="three" color="0xFF112233"/></element>
</config>)";

TEST_F(HitMapTest, ConnectionsChainAndACycleIsReportedNotFollowed) {
    auto parsed = platform::core::Xml::parse(kConnectedConfig);
    // No model or stage is used here, so the test does by hand what they otherwise do: set the
    // configuration, create the maps, give each element its XML, then register it.
    auto plain = std::make_shared<MappingManager>();
    plain->setConfigXML(parsed.document);
    std::vector<std::shared_ptr<HitBoard>> boards;
    for (const char* name : {"one", "two", "three"}) {
        auto b = std::make_shared<HitBoard>(name);
        b->setRenderBitmapData(std::make_shared<Pixels>(2, 1));
        // The second letter tells the names apart: n for one, w for two, and h is left for three.
        std::string asset = std::string("m") + (name[1] == 'n' ? "1" : name[1] == 'w' ? "2" : "3");
        Map::create<RenderingMap>(asset, plain, parsed.document, bitmap({{A, B}}));
        boards.push_back(b);
    }
    for (auto& b : boards) {
        for (auto e : platform::core::Xml::descendants(parsed.document->root(), "element")) {
            if (b->elementName() == e.attribute("name").value())
                b->setXml(e, parsed.document);
        }
        plain->registerElement(b);
    }
    auto a = std::make_shared<HitArea>("a", log);
    // The area's entry is the last element in the configuration, so it must stay last there for
    // this lookup to find it.
    a->setXml(platform::core::Xml::descendants(parsed.document->root(), "element").back(),
              parsed.document);
    plain->registerElement(a);
    std::vector<std::string> errors;
    auto listening = plain->mappingDefinitions().addEventListener(
        MappingErrorEvent::MAPPING_ERROR,
        [&](Event& e) { errors.push_back(static_cast<MappingErrorEvent&>(e).text); });

    // The area has a mapRef on all three boards. The list limits the start to board one, so boards
    // two and three can light up only through the connections.
    std::vector<std::shared_ptr<IMappable>> only{boards[0]};
    plain->renderElement(*a, &only);
    for (auto& b : boards)
        EXPECT_EQ(getPixel32(*b->renderBitmapData(), 0, 0), HIGHLIGHT) << b->elementName();
    // From one the highlight goes to two. There the link back to one closes a cycle, which is
    // reported once and skipped, and the link to three is still followed.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(HitMapTest, AGroupHighlightGoesOneStepAlongConnections) {
    auto parsed = platform::core::Xml::parse(kConnectedConfig);
    auto groups = std::make_shared<GroupMappingManager>();
    groups->setConfigXML(parsed.document);
    std::vector<std::shared_ptr<HitBoard>> boards;
    int n = 1;
    for (const char* name : {"one", "two", "three"}) {
        auto b = std::make_shared<HitBoard>(name);
        b->setRenderBitmapData(std::make_shared<Pixels>(2, 1));
        Map::create<GroupMouseMap>("m" + std::to_string(n++), groups, parsed.document,
                                   bitmap({{A, B}}));
        for (auto e : platform::core::Xml::descendants(parsed.document->root(), "element")) {
            if (b->elementName() == e.attribute("name").value())
                b->setXml(e, parsed.document);
        }
        groups->registerElement(b);
        boards.push_back(b);
    }
    auto a = std::make_shared<HitArea>("a", log);
    a->setXml(platform::core::Xml::descendants(parsed.document->root(), "element").back(),
              parsed.document);
    groups->registerElement(a);

    // The registry returns the base type, and the cast is needed to call the group map's own
    // render.
    auto map = std::dynamic_pointer_cast<GroupMouseMap>(Map::getMapByName("m1"));
    map->render(boards[0], A);
    EXPECT_NE(getPixel32(*boards[0]->renderBitmapData(), 0, 0), 0u);
    EXPECT_NE(getPixel32(*boards[1]->renderBitmapData(), 0, 0), 0u);
    // Same connections as in the test before, but a group highlight stops after one step: two is
    // linked from one and lights up, three is linked only from two and stays clear.
    EXPECT_EQ(getPixel32(*boards[2]->renderBitmapData(), 0, 0), 0u);
}

TEST_F(HitMapTest, TranslationFaultsAreReported) {
    MappingDefinitions definitions;
    auto target = std::make_shared<platform::core::EventDispatcher>();
    // A missing coordinate function is refused when the mapping is made, by an exception. The
    // faults below arise later, while an event is being translated, and come as error events, so
    // the dispatching code is not interrupted.
    EXPECT_THROW(definitions.mapMouseEvent(target, "click", "click", nullptr, nullptr),
                 MappingError);

    struct Case {
        MappingDefinitions::Coordinate x;
        const char* error;  // none: the mapped event goes out
    };
    const Case cases[] = {
        {[](const Event&) { return 3.0; }, nullptr},
        {[](const Event&) -> double { throw std::runtime_error("bad"); },
         MappingDefinitions::E_ILLEGAL_COORDINATE_ARGUMENTS},
        {[](const Event&) { return std::nan(""); }, MappingDefinitions::E_COORDINATE_NOT_A_NUMBER},
    };
    for (const auto& c : cases) {
        // Fresh definitions and a fresh dispatcher for each case, so that an earlier case's
        // mapping cannot answer this click as well.
        MappingDefinitions defs;
        auto d = std::make_shared<platform::core::EventDispatcher>();
        defs.mapMouseEvent(d, "click", UpdateMouseEvent::CLICK, c.x,
                           [](const Event&) { return 4.0; });
        std::vector<std::string> errors;
        // No coordinate function here returns -1, so a value still at -1 shows that no mapped
        // event was sent.
        double gotX = -1;
        auto e1 = defs.addEventListener(MappingErrorEvent::MAPPING_ERROR, [&](Event& e) {
            errors.push_back(static_cast<MappingErrorEvent&>(e).text);
        });
        auto e2 = d->addEventListener(UpdateMouseEvent::CLICK, [&](Event& e) {
            gotX = static_cast<UpdateMouseEvent&>(e).localX;
        });
        Event click("click");
        d->dispatchEvent(click);
        // A fault gives exactly one error and no mapped event, not an event with a bad coordinate.
        // When both functions work, the event carries their results and no error appears.
        if (c.error) {
            EXPECT_EQ(errors, std::vector<std::string>{c.error});
            EXPECT_EQ(gotX, -1);
        } else {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(gotX, 3.0);
        }
    }
}

TEST_F(HitMapTest, OnlyContainersCanBeMapped) {
    // Fulfils the whole mapping interface with empty answers but is no display container, so a
    // refusal can only be about what kind of object it is.
    class Plain : public IMappable {
      public:
        platform::core::EventDispatcher& dispatcher() override { return events; }
        pugi::xml_node xml() const override { return {}; }
        void setXml(pugi::xml_node, std::shared_ptr<const pugi::xml_document>) override {}
        std::shared_ptr<Pixels> bgBitmapData() const override { return nullptr; }
        void setBgBitmapData(std::shared_ptr<Pixels>) override {}
        std::shared_ptr<Pixels> renderBitmapData() const override { return nullptr; }
        void setRenderBitmapData(std::shared_ptr<Pixels>) override {}
        std::string elementName() const override { return "plain"; }
        std::string displayName() const override { return "plain"; }
        bool isMouseEnabled() const override { return false; }
        void setIsMouseEnabled(bool) override {}
        bool inButtonMode() const override { return false; }
        void setInButtonMode(bool) override {}
        platform::core::EventDispatcher events;
    };
    try {
        ElementMappingManager::manage(std::make_shared<Plain>());
        FAIL() << "a plain object was mapped";
    } catch (const platform::core::ArgumentError& e) {
        // rfind with position 0 matches only at the start, so this compares the beginning of the
        // message and leaves the rest open.
        EXPECT_EQ(std::string(e.what()).rfind("Element is not of type suitable for displaying", 0),
                  0u);
    }
}

}  // namespace
