// The friends list on a recorded layer, mediated by the profile configuration, on the manual
// clock: pulls to refresh and for more, flicks that rest on a row, the filters and the pool.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/ProfileView/ProfileViewConfig.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookFriendsModel.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookProfileInformation.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Signals/FriendsSignals.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Views/FilterNoIconButton.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Views/ScrollContainerWithFilterButtons.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTestAtlas.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Context.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"
#include "support/ManualTime.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews {
namespace {

namespace display = platform::display;
using Models::FacebookProfileInformation;
using Models::FacebookStatisticsVO;
using Phase = display::TouchPhase;
using Views::ButtonId;
using Views::FacebookProfileObject;

// Rows 37 high, 3 apart (pitch 40); a list 200 high shows five of them; bands 40 high.
constexpr float kListHeight = 200;
constexpr float kBand = 40;

// Makes a background from nine blank 4 by 4 textures, one for each part of a nine-part image. The
// pieces are moved into the image, which is then their owner.
std::shared_ptr<scale9image::Scale9Image> plainBackground(platform::gpu::Painter& painter,
                                                          const char* id) {
    scale9image::Scale9Image::Pieces pieces;
    for (int i = 0; i < 9; ++i) {
        pieces.push_back(std::make_shared<display::Image>(
            display::Texture::fromPixels(painter, platform::gpu::Pixels(4, 4))));
    }
    return std::make_shared<scale9image::Scale9Image>(std::move(pieces), id);
}

// Runs the list with its real mediators and signals, but on a painter that records and a clock the
// tests move by hand. Tests act through touches and signals and read the result from the views, so
// nothing depends on real time.
class FriendsList : public ::testing::Test {
  protected:
    void SetUp() override {
        layer = std::make_shared<display::Layer>(painter, display::Rect{0, 0, 1136, 640}, [] {
            return std::make_shared<display::Sprite>();
        });
        // The layer is 1136 by 640 pixels for a stage of 568 by 320 units, two pixels per unit.
        // This is why the touch helpers double their coordinates.
        layer->stage().setStageSize(568, 320);
        layer->start();
        context = platform::inject::Context::create();
        context->configure<ProfileView::ProfileViewConfig>();
        context->initialize();
        roots.addLayer(layer->stage());
        roots.connect(context);

        atlas = lobbytest::lobbyTestAtlas(painter);
        // Only the names matter here. The regions all share one small square, since no test looks
        // at the pixels.
        for (const char* name : {"whiteButton_Middle.png", "Divider.png", "IconCredits.png",
                                 "IconFootprints.png", "achievements.png", "14.png"}) {
            atlas->addRegion(name, {0, 0, 12, 12});
        }
        // Comes from the injector, so the tests look at the same pool as the classes the context
        // wires up. It gets the atlas before the first row is taken.
        pool = get<Models::FacebookFriendsModel>();
        pool->setTextureAtlas(atlas);

        list = std::make_shared<Views::ScrollContainerWithFilterButtons>();
        list->init(280, kListHeight, 3, "font", 16, 0x616161, kBand, 6, 91, 32, 3);
        const char* labels[] = {"MY FRIENDS", "BIGGEST WIN", "FAV. GAME"};
        const char* ids[] = {ButtonId::BUTTON_ONE, ButtonId::BUTTON_TWO, ButtonId::BUTTON_THREE};
        // The order of adding fixes the index in buttons(): index 0 is "MY FRIENDS", and index 1
        // carries the id "2".
        for (int i = 0; i < 3; ++i) {
            auto button = std::make_shared<Views::FilterNoIconButton>();
            button->init(labels[i], "NickNameFont", 12, 0xFFFFFF, 0xDE504E, 8, ids[i],
                         plainBackground(painter, "off"), plainBackground(painter, "on"), 32, 91,
                         32, 91);
            list->addFilterButton(button);
        }
        // Runs after the last button is in, so that the layout covers all three.
        list->reposition();
        // The list joins the stage last, when it is complete and the roots are connected, so its
        // mediators start with a finished view.
        std::static_pointer_cast<display::Sprite>(layer->root())->addChild(list);
    }
    // The root sprite holds the list too, so dropping the fixture's pointer is not enough.
    // Releasing the layer lets go of the stage as well, and only then is the context destroyed.
    void TearDown() override {
        list.reset();
        layer.reset();
        context->destroy();
    }
    template <class T>
    std::shared_ptr<T> get() {
        return context->injector().getInstance<T>();
    }
    Views::ScrollContainer& rows() { return *list->scrollContainer(); }
    // Position of the moving rows inside the list: 0 is the top, kBand is pulled down with the
    // refresh band showing, and negative values mean scrolled towards later rows.
    float restY() { return rows().scrollContainer()->y(); }

    // n friends with statistics, filled as the profile's mediator fills them.
    void fill(int n) {
        // The list is emptied first, so it holds exactly n rows afterwards whatever an earlier
        // fill left in it.
        get<Signals::RemoveScrollContainerObjects>()->dispatch();
        Views::Rows fresh;
        for (int i = 0; i < n; ++i) {
            const std::string id = "f" + std::to_string(i);
            auto row =
                std::dynamic_pointer_cast<FacebookProfileObject>(pool->getScrollContainerObject());
            row->setFavoriteIcon(std::make_shared<display::Image>(atlas->getTexture("14.png")));
            row->setHighestWinIcon(std::make_shared<display::Image>(atlas->getTexture("14.png")));
            // Row i shows 1000 * i as win, i as level and 7 as level in the favourite game. Odd
            // rows were active 5 minutes ago and even ones 60, so they fall on opposite sides of
            // the online limit.
            row->init(FacebookProfileInformation::create(id, "Friend " + std::to_string(i)),
                      std::make_shared<FacebookStatisticsVO>(id, std::to_string(1000 * i),
                                                             std::to_string(i), "7", "14", "14",
                                                             i % 2 ? 5 : 60, "nick"));
            fresh.push_back(row);
        }
        get<Signals::AddNewScrollContainerObjects>()->dispatch(fresh);
        // Gives the list time to come to rest, so a test starts from a still position.
        run(1000);
    }
    // Moves the clock in frames of 16 ms and rounds up: run(1000) makes 63 steps, which is 1008
    // ms. The clock moves before each frame, so the frame sees the new time.
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            time.advance(16);
            layer->nextFrame();
        }
    }
    // A drag on the rows by dy units in ten steps of 16 ms, released where it ends.
    void drag(float dy, int stepMs = 16) {
        // Starts in the middle of the list's height, so the touch lands on the list whichever way
        // it then goes.
        const float x = 140, y = list->scrollContainer()->y() + kListHeight / 2;
        layer->injectTouch(1, Phase::BEGAN, 2 * x, 2 * y);
        for (int i = 1; i <= 10; ++i) {
            time.advance(stepMs);
            // The tenth step already reaches the end point and the release uses the same spot, so
            // letting go adds no movement. dy and stepMs set the speed: -90 with 30 ms is 9 units
            // per step, or 0.3 per ms.
            layer->injectTouch(1, Phase::MOVED, 2 * x, 2 * (y + dy * float(i) / 10));
        }
        layer->injectTouch(1, Phase::ENDED, 2 * x, 2 * (y + dy));
    }
    void tapRows() {
        const float x = 140, y = list->scrollContainer()->y() + kListHeight / 2;
        layer->injectTouch(1, Phase::BEGAN, 2 * x, 2 * y);
        time.advance(10);
        layer->injectTouch(1, Phase::ENDED, 2 * x, 2 * y);
    }
    // Asks for the button's box at the moment of the tap, so it also hits the right place after
    // the list has been laid out or added again.
    void tapButton(int i) {
        const display::Rect box = list->buttons()[i]->displayObject().getBounds(nullptr);
        const float x = box.x + box.width / 2, y = box.y + box.height / 2;
        layer->injectTouch(1, Phase::BEGAN, 2 * x, 2 * y);
        time.advance(30);
        layer->injectTouch(1, Phase::ENDED, 2 * x, 2 * y);
    }

    support::ManualTime time;
    // Declared before the layer, the atlas and the list, because members are destroyed in reverse
    // order: the painter outlives everything that was made with it.
    platform::gpu::RecordingPainter painter;
    std::shared_ptr<display::Layer> layer;
    std::shared_ptr<platform::inject::Context> context;
    platform::viewbridge::DisplayRoots roots;
    std::shared_ptr<display::TextureAtlas> atlas;
    std::shared_ptr<Models::FacebookFriendsModel> pool;
    std::shared_ptr<Views::ScrollContainerWithFilterButtons> list;
};

// Follows the pull through its whole cycle: band, one request, a harmless tap, a second request,
// and the return to the top that only the next fill brings.
TEST_F(FriendsList, PulledDownItRefreshesOnceAndGoesBackToTheTopAfterTheNextFill) {
    fill(8);
    int updates = 0;
    // The connection ends with the scope. The counter it refers to is declared earlier and so
    // lives longer.
    platform::signals::ScopedConnection heard =
        get<Signals::RequestUpdate>()->add([&] { ++updates; });
    // Pulls 100 units, well past the band of 40, slowly over 600 ms.
    drag(2.5f * kBand, 60);
    run(1500);
    EXPECT_EQ(updates, 1);
    EXPECT_FLOAT_EQ(restY(), kBand) << "it rests on the band while the refresh runs";
    EXPECT_EQ(rows().refreshText()->text(), "Refreshing");

    // A plain tap after a refresh asks for none: the pull is forgotten when a touch begins.
    tapRows();
    run(1500);
    EXPECT_EQ(updates, 1);

    drag(2.5f * kBand, 60);
    run(1500);
    ASSERT_EQ(updates, 2);
    // The new rows are what ends the refresh: the list leaves the band for 0 and the text is back
    // at its first wording.
    fill(8);
    EXPECT_FLOAT_EQ(restY(), 0);
    EXPECT_EQ(rows().refreshText()->text(), "Release to refresh");
}

TEST_F(FriendsList, PulledUpPastTheBandItAsksForMoreAndAFlickRestsOnARow) {
    struct Case {
        int rows;
        float restAfter;  // -1: at the end of the rows
        const char* loadMore;
    };
    // A short flick rests with a row's top at the top edge; so does a tap.
    fill(23);
    // 90 units is no multiple of the row pitch of 40, so stopping where the finger let go would
    // leave a row cut at the edge. Resting on a row has to come from the list itself.
    drag(-90, 30);
    run(3000);
    // Without this the search below could be met by the first row at 0, with the list never having
    // moved.
    EXPECT_LT(restY(), 0);
    bool onARow = false;
    for (const auto& row : rows().scrollContainerObjects()) {
        // Compared exactly, as the list should stop on the row's own position. A row at y = 120 is
        // at the top edge when the rows have moved to -120.
        onARow = onARow || row->displayObject().y() == -restY();
    }
    EXPECT_TRUE(onARow) << restY();
    const float rested = restY();
    tapRows();
    run(1000);
    EXPECT_FLOAT_EQ(restY(), rested);

    // Fewer than 23 rows go back to the top; 23 rest at the end with "Loading".
    for (const Case c : {Case{3, 0, "Release to load more"}, Case{22, 0, "Release to load more"},
                         Case{23, -1, "Loading"}}) {
        SCOPED_TRACE(c.rows);
        fill(c.rows);
        int more = 0;
        // Made anew for each case, so the count starts at 0 and the listener of the case before is
        // gone.
        platform::signals::ScopedConnection heard =
            get<Signals::RequestMoreObjects>()->add([&] { ++more; });
        // Farther than any case can scroll: 23 rows at a pitch of 40 come to about 920 units. Each
        // case therefore ends up past its last row.
        drag(-3000);
        run(3000);
        // The request goes out once in all three cases. Only the resting place and the text depend
        // on the number of rows.
        EXPECT_EQ(more, 1);
        // The last row's end sits one band above the lower edge, leaving room for the "Loading"
        // text. Rows 920 high would rest at 200 - 920 - 40 = -760.
        const float end = kListHeight - rows().scrollContainerHeight() - kBand;
        EXPECT_NEAR(restY(), c.restAfter < 0 ? end : c.restAfter, 0.5f);
        EXPECT_EQ(rows().loadMoreText()->text(), c.loadMore);
    }
}

// Listens to both signals of a filter change, the button's choice and the update meant for the
// rows. Comparing whole vectors proves that each was sent once and not merely that it was sent.
TEST_F(FriendsList, AFilterTapSelectsItsButtonAndSwitchesEveryRowOnce) {
    fill(4);
    std::vector<std::string> selected, switched;
    platform::signals::ScopedConnection a =
        get<Signals::ButtonSelected>()->add([&](const std::string& id) { selected.push_back(id); });
    platform::signals::ScopedConnection b = get<Signals::OnFilterButtonUpdate>()->add(
        [&](const std::string& id) { switched.push_back(id); });
    const auto& buttons = list->buttons();
    ASSERT_TRUE(buttons[0]->isSelected());

    tapButton(0);  // the one selected: nothing
    EXPECT_TRUE(selected.empty());
    tapButton(1);
    EXPECT_EQ(selected, std::vector<std::string>{"2"});
    EXPECT_EQ(switched, std::vector<std::string>{"2"});
    EXPECT_FALSE(buttons[0]->isSelected());
    EXPECT_TRUE(buttons[1]->isSelected());
    EXPECT_FALSE(buttons[2]->isSelected());
    const auto& container = *list->buttonContainer();
    EXPECT_EQ(container.getChildIndex(&buttons[1]->displayObject()), 2) << "drawn on top";

    // Row 3 is kept through all the switches below. From fill() it has the win 3000, level 3,
    // favourite game level 7 and 5 minutes of inactivity.
    const auto row =
        std::dynamic_pointer_cast<FacebookProfileObject>(rows().scrollContainerObjects()[3]);
    EXPECT_EQ(row->valueField()->text(), "3000");
    EXPECT_TRUE(row->highestWinIcon()->visible());
    EXPECT_FALSE(row->statusField()->visible());
    EXPECT_FALSE(row->filterLabel()->visible());
    // The win's text must end before its icon begins, so that the two do not overlap.
    EXPECT_LT(row->valueField()->x() + row->valueField()->width(), row->highestWinIcon()->x());

    tapButton(2);
    EXPECT_EQ(row->filterLabel()->text(), "LEVEL\n7");
    EXPECT_TRUE(row->favoriteIcon()->visible());
    EXPECT_FALSE(row->valueField()->visible());
    // Going back to the first filter must undo what the other two changed: the label, the value
    // and the status that had been hidden.
    tapButton(0);
    EXPECT_EQ(row->filterLabel()->text(), "PLAYER\nLEVEL");
    EXPECT_EQ(row->valueField()->text(), "3");
    EXPECT_TRUE(row->statusField()->visible());
    EXPECT_EQ(row->statusField()->text(), "ONLINE");
    // Row 0 has 60 minutes of inactivity against row 3's 5, so the two rows show both status
    // texts.
    EXPECT_EQ(std::dynamic_pointer_cast<FacebookProfileObject>(rows().scrollContainerObjects()[0])
                  ->statusField()
                  ->text(),
              "OFFLINE");

    // Shown again, the one new pair of mediators switches the rows once per change.
    const auto parent = list->parent();
    // The fixture's own pointer keeps the list alive while it is off the stage. If the mediators
    // of its first stay kept listening, the tap below would put "2" into the vector twice.
    list->removeFromParent();
    std::static_pointer_cast<display::Sprite>(layer->root())->addChild(list);
    // The three taps above have left their ids here.
    switched.clear();
    tapButton(1);
    EXPECT_EQ(switched, std::vector<std::string>{"2"});
}

// Follows the rows out of the pool and back off the list, then reuses rows that are already shown
// for new friends.
TEST_F(FriendsList, RowsComeFromThePoolAndGoBackWhenTheListIsCleared) {
    EXPECT_EQ(pool->facebookFriendObjectsPool().size(), 100u);
    // One more than the 100 rows waiting in the pool, so the last one cannot come from there.
    fill(101);
    EXPECT_TRUE(pool->facebookFriendObjectsPool().empty()) << "the 101st row was made anew";
    Views::Rows removed;
    platform::signals::ScopedConnection heard =
        get<Signals::OnScrollContainerObjectsRemoved>()->add(
            [&](const Views::Rows& rows) { removed = rows; });
    get<Signals::RemoveScrollContainerObjects>()->dispatch();
    EXPECT_EQ(removed.size(), 101u);
    EXPECT_EQ(list->getAmountOfScrollContainerObjects(), 0);

    // With no rows the removal is still announced, empty.
    removed.push_back(nullptr);
    // The null entry put in just before makes the vector non-empty. Finding it empty afterwards
    // proves that the handler ran with an empty list, and not that it was never called.
    get<Signals::RemoveScrollContainerObjects>()->dispatch();
    EXPECT_TRUE(removed.empty());

    // A refill runs from the front of the list it is given and leaves what is left over.
    fill(3);
    auto informations = std::make_shared<Views::Informations>();
    for (int i = 0; i < 5; ++i) {
        informations->push_back(
            FacebookProfileInformation::create("g", "New " + std::to_string(i)));
    }
    // The rows take their information from the front of the shared list and remove it there. Five
    // entries for three rows leave 5 - 3 = 2, and the third row shows "New 2".
    get<Signals::UpdateScrollContainerObjects>()->dispatch(informations, false);
    EXPECT_EQ(informations->size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<FacebookProfileObject>(rows().scrollContainerObjects()[2])
                  ->nameField()
                  ->text(),
              "New 2");
}

// The limit itself is offline: 14.9 is below 15, 15 is not. NaN counts as offline too, since a
// less-than comparison with it is false.
TEST(FacebookStatisticsVO, OnlineBelowFifteenMinutesOfInactivity) {
    for (const auto& [minutes, online] : std::vector<std::pair<double, bool>>{
             {14.9, true}, {15, false}, {std::nan(""), false}, {32768, false}}) {
        EXPECT_EQ(FacebookStatisticsVO("f", "0", "0", "0", "0", "0", minutes, "").online(), online)
            << minutes;
    }
}

}  // namespace
}  // namespace kx7::zorvek::facebookFriendsMenuViews
