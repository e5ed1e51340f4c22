// The sample game's paytable pages and their pays, built from its configuration as the screen
// builds them, and the short amount form the pays are written in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vuvizodizav/slotreels/api/impl/ReelClickedAPI.hpp"
#include "vuvizodizav/slotreels/intern/model/reel/ClickedPositionVO.hpp"
#include "vuvizodizav/slots/SlotOverlayRig.hpp"
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IdleableModel.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/info/InfoSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/view/info/InfoPages.hpp"
#include "vuvizodizav/slots/intern/view/info/InfoUIContainer.hpp"

namespace {

namespace mdl = vuvizodizav::slots::intern::model;
namespace info = vuvizodizav::slots::intern::view::info;
using info::InfoSymbolPay;

using PaytablePages = slots_test::SlotOverlayGame;

// Builds the pages directly from the configuration, without opening the screen, and reads back the
// texts they wrote. Bet multiplier and line count go in when a page is built, so each case needs a
// page of its own.
TEST_F(PaytablePages, EachPageShowsItsSymbolsPaysForTheBetAndLines) {
    auto model = get<mdl::info::InfoModel>();
    auto atlas = get<mdl::SlotsUITextureAtlas>();
    ASSERT_TRUE(model->infoVO());
    const auto& pages = model->infoVO()->infoStates;
    ASSERT_EQ(3u, pages.size());
    // Page and symbol are positions in the configuration. On page 0 the first symbol's top pay is
    // 2.500 at bet 1 on 5 lines, which is 500 a line; at bet 2 on 20 lines that makes 500 x 2 x 20
    // = 20.000. On page 1 the top pay of 250K at bet 1 becomes 1M at bet 4.
    struct Case {
        std::size_t page, symbol;
        std::int32_t multiplier;
        std::string lines;
        std::vector<std::string> pays;
    } cases[] = {
        // The seven pays by the selected lines as well.
        {0, 0, 1, "5", {"2.500", "500", "125"}},
        {0, 0, 2, "20", {"20.000", "4.000", "1.000"}},
        {0, 1, 2, "20", {"100"}},
        {1, 0, 1, "5", {"250K", "20.000", "2.000", "200", "20"}},
        {1, 0, 4, "5", {"1M", "80.000", "8.000", "800", "80"}},
        {1, 2, 3, "5", {"4,5M"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.symbol) + " x" +
                     std::to_string(c.multiplier));
        info::InfoState page(*atlas, pages[c.page], c.multiplier, nullptr, c.lines);
        // Stops the test before the index below could run past the page's symbols.
        ASSERT_LT(c.symbol, page.symbols().size());
        const auto& pays = page.symbols()[c.symbol]->pays();
        ASSERT_TRUE(pays);
        std::vector<std::string> shown;
        for (const auto& v : pays->values())
            shown.push_back(v->text());
        EXPECT_EQ(c.pays, shown);
    }

    // The wild hides its pays but keeps its caption; the scatter's pays stand where told.
    info::InfoState symbols(*atlas, pages[1], 1, nullptr, "5");
    ASSERT_EQ(3u, symbols.symbols().size());
    // Hidden pays are not built at all, so this is null rather than an empty list; code that walks
    // the symbols has to check for it. The same goes for a caption without text.
    EXPECT_FALSE(symbols.symbols()[1]->pays());
    ASSERT_TRUE(symbols.symbols()[1]->caption());
    EXPECT_EQ("Wild", symbols.symbols()[1]->caption()->text());
    EXPECT_EQ(120, symbols.symbols()[2]->pays()->x());
    EXPECT_EQ(0, symbols.symbols()[2]->pays()->y());
    EXPECT_FALSE(symbols.symbols()[2]->caption()) << "no text, no caption";
    // Five rows grow from 0.5 at the top to 0.9 at the bottom.
    const auto& rows = symbols.symbols()[0]->pays()->labels();
    ASSERT_EQ(5u, rows.size());
    // Counted from the bottom row, each row above is 0.1 smaller: the second of five has three
    // rows below it and gets 0.9 - 0.3 = 0.6.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_NEAR(0.5 + 0.1 * double(i), rows[i]->scaleX(), 1e-6);
    // The rules page has its text and nothing else.
    info::InfoState rules(*atlas, pages[2], 1, nullptr, "5");
    EXPECT_TRUE(rules.symbols().empty());
    ASSERT_EQ(1u, rules.textFields().size());
    EXPECT_EQ("Wins pay left to right.", rules.textFields()[0]->text());
}

// The pays are written when the screen is built, so a new bet can show only if the next opening
// builds a new one. Bet 3 turns the 2.500 of the first opening into 7.500.
TEST_F(PaytablePages, AChangedBetShowsOnTheNextOpening) {
    auto credits = get<mdl::credits::CreditModel>();
    // Opens the paytable and looks for it among the root's children. The last match is returned,
    // so the topmost screen wins, and null if there is none.
    auto open = [&] {
        get<vuvizodizav::slots::intern::signal::info::ShowInfo>()->dispatch();
        std::shared_ptr<info::InfoUIContainer> screen;
        for (int i = 0; i < root->numChildren(); ++i)
            if (auto s = std::dynamic_pointer_cast<info::InfoUIContainer>(root->getChildAt(i)))
                screen = s;
        return screen;
    };
    auto first = open();
    ASSERT_TRUE(first);
    const auto page = first->cachedPage(0);
    ASSERT_TRUE(page);
    EXPECT_EQ("2.500", page->symbols()[0]->pays()->values()[0]->text());
    get<mdl::info::InfoModel>()->setExitInfoRequestedFlag(true);
    // The slide out has to finish before the next opening, so that the old screen is not found in
    // place of the new one.
    pump.advance(1100);
    credits->setBet(3);
    auto second = open();
    ASSERT_TRUE(second);
    // The first screen is still held here, so its address cannot be given to the second and the
    // comparison is a real one.
    EXPECT_NE(first, second) << "a fresh screen for every opening";
    EXPECT_EQ("7.500", second->cachedPage(0)->symbols()[0]->pays()->values()[0]->text());
}

// Busy only while they move, so the game falls back to its idle rate once they rest or leave.
TEST_F(PaytablePages, ThePaytableAndTheSuggestionAreBusyOnlyWhileTheyMove) {
    auto idle = get<mdl::ideable::IdleableModel>();
    // Other parts of the game may be busy too, so every check compares with this count and not
    // with 0.
    const auto before = idle->busyCount();
    // Its slide in starts while its mediators join, before its busy notice can be heard.
    get<vuvizodizav::slots::intern::signal::info::ShowInfo>()->dispatch();
    pump.advance(1100);
    EXPECT_EQ(before, idle->busyCount()) << "open and at rest";
    get<mdl::info::InfoModel>()->setExitInfoRequestedFlag(true);
    // Read without letting time pass: the request to leave must raise the count at once.
    EXPECT_LT(before, idle->busyCount()) << "sliding out (the settings panel slides back too)";
    pump.advance(1100);
    EXPECT_EQ(before, idle->busyCount()) << "gone";

    auto model = get<mdl::ISlotsModelIOS>();
    auto freeSpin = std::make_shared<mdl::freeSpin::FreeSpinVO>();
    freeSpin->isFirst = true;
    model->setFreeSpin(freeSpin);
    get<mdl::message::MessagesModel>()->setAnimatedMessage("10 FREE SPINS", true);
    pump.advance(100);
    // Exactly one more: the suggestion must count itself a single time, or the one release on
    // leaving would not bring the count back.
    EXPECT_EQ(before + 1, idle->busyCount()) << "the suggestion flies in";
    pump.advance(4000);
    EXPECT_EQ(before, idle->busyCount()) << "and has left";
    model->setFreeSpin(nullptr);
}

// Opens the paytable over a running spin and follows the credits: the bet is gone at the start,
// the win is shown but not yet paid, and the collect adds it once.
TEST_F(PaytablePages, OpenedDuringASpinItLetsTheSpinItsShowAndItsCollectRunOnce) {
    auto credits = get<mdl::credits::CreditModel>();
    // Balance and bet are read before the spin, since the request takes the bet off.
    const double start = credits->credits();
    const double bet = credits->betCreditsWithDenomination();
    // Three sevens on the middle row: line 1.
    script({"K", "B", "K", "B", "K", "V", "V", "V", "K", "B", "B", "K", "B", "K", "B"});
    get<vuvizodizav::slots::intern::signal::spin::RequestSpin>()->dispatch();
    get<vuvizodizav::slots::intern::signal::info::ShowInfo>()->dispatch();
    auto label = root->getChildByName("winLineCredits");
    ASSERT_TRUE(label);
    ASSERT_TRUE(pump.within(10000, [&] { return label->visible(); }))
        << "the reels stop and the won line shows under the paytable";
    // Read before the collect, to know what the collect has to add.
    const double won = credits->wonCredits();
    EXPECT_GT(won, 0);
    EXPECT_EQ(start - bet, credits->credits());
    // Asked for again while already open. One exit must still be enough to close it, with no
    // second screen left behind.
    get<vuvizodizav::slots::intern::signal::info::ShowInfo>()->dispatch();
    get<mdl::info::InfoModel>()->setExitInfoRequestedFlag(true);
    pump.advance(1100);
    EXPECT_FALSE(get<mdl::info::InfoModel>()->infoActive());
    get<vuvizodizav::slots::intern::signal::credits::CollectCredits>()->dispatch();
    pump.advance(5000);
    // A collect that ran twice would give start - bet + 2 x won.
    EXPECT_EQ(start - bet + won, credits->credits()) << "the win counted in once";
    EXPECT_EQ(1u, plays().size()) << "one spin sent";
}

// Walks one tip through what may hide it: a level-up, the shop, and the settings panel. Each block
// is lifted again before the next is tried, so that every check has a single cause.
TEST_F(PaytablePages, OverTheShopOrALevelUpATipStaysHiddenAndTheSettingsPanelSwitchesTipsOff) {
    auto clicked = get<vuvizodizav::slotreels::api::impl::ReelClickedAPI>();
    // Sends a tap on a symbol the way the reels report it, at a fixed place, so the symbol is all
    // that varies.
    auto tapOn = [&](const char* symbol) {
        clicked->dispatch(
            std::make_shared<vuvizodizav::slotreels::intern::model::reel::ClickedPositionVO>(
                symbol, 300, 380, "0", nullptr));
    };
    auto screen = get<mdl::ScreenModel>();
    screen->setNewLevelNotificationOn(true);
    tapOn("V");
    // Looked up after the first tap, because the tip does not exist earlier. The later checks
    // follow this same object.
    auto tip = root->getChildByName("tipInfo");
    ASSERT_TRUE(tip) << "the first tap makes the tip all the same";
    EXPECT_FALSE(tip->visible());
    screen->setNewLevelNotificationOn(false);
    // The level-up flag is down again here, so it is the active screen alone that keeps the tip
    // hidden.
    screen->setActiveScreen("CreditsMenu");
    tapOn("V");
    EXPECT_FALSE(tip->visible());
    screen->setActiveScreen("Game");
    tapOn("V");
    EXPECT_TRUE(tip->visible());
    // The settings panel's opening switches tips off: the tip goes, taps do nothing.
    get<vuvizodizav::slots::intern::signal::menu::MenuShowed>()->dispatch(false);
    EXPECT_FALSE(tip->visible());
    tapOn("V");
    EXPECT_FALSE(tip->visible());
    get<vuvizodizav::slots::intern::signal::menu::MenuShowed>()->dispatch(true);
    // Allowing tips again does not bring the old one back by itself here; the check follows a new
    // tap.
    tapOn("V");
    EXPECT_TRUE(tip->visible());
}

TEST(InfoSymbolPay, ShortAmountsAndRowSizes) {
    // Below 100000 the amount is written out with dots for thousands; from there on it is
    // shortened, with a comma for decimals. 1234567 is cut to 1,23M. 999999 is still counted in
    // thousands, and 999,999 rounds up to 1.000K rather than 1M. Amounts from 1000000000000 and
    // text that is no number give an empty string.
    const std::pair<std::string, std::string> amounts[] = {
        {"99999", "99.999"},    {"100000", "100K"},    {"1234567", "1,23M"}, {"999999", "1.000K"},
        {"2500000000", "2,5B"}, {"1000000000000", ""}, {"lots", ""},         {"0", "0"},
    };
    for (const auto& [in, out] : amounts)
        EXPECT_EQ(out, InfoSymbolPay::formatNumberAddSimbol(in)) << in;
    EXPECT_DOUBLE_EQ(1.24, InfoSymbolPay::trim(1.235, 2));
    // A negative number of places leaves the value as it is.
    EXPECT_DOUBLE_EQ(1.235, InfoSymbolPay::trim(1.235, -1));
    // Ten rows or more would reach 0 and below at the top: the top rows keep a readable size.
    EXPECT_NEAR(0.9, InfoSymbolPay::rowScale(0, 1), 1e-9);
    // Ten rows put nine below the top one: 0.9 - 0.9 = 0, so the floor of 0.1 takes over. With
    // fourteen it would be -0.4. The bottom row keeps 0.9 however many there are.
    EXPECT_NEAR(0.1, InfoSymbolPay::rowScale(0, 10), 1e-9);
    EXPECT_NEAR(0.1, InfoSymbolPay::rowScale(0, 14), 1e-9);
    EXPECT_NEAR(0.9, InfoSymbolPay::rowScale(13, 14), 1e-9);
}

// Works on a screen made by hand, with no atlas and no game around it, because the slides need
// just its InfoVO and a parent to leave.
TEST_F(PaytablePages, AScreenSlidesByItsSidesAndLeavesByTheBottomForAnUnknownOne) {
    auto screen = std::make_shared<info::InfoUIContainer>();
    auto vo = std::make_shared<mdl::info::vo::InfoVO>();
    vo->infoTweensVO.tweenDuration = 0.4;
    vo->infoTweensVO.tweenTo = "sideways";
    screen->setInfoVO(vo);
    EXPECT_THROW(screen->initializeInfo(1024, 768), std::exception) << "no atlas";
    EXPECT_DOUBLE_EQ(1, screen->slideFor("bottom")->seconds) << "the bottom takes 1 s";
    // The configured duration holds for the other sides; the bottom has its own and ignores the
    // 0.4.
    EXPECT_DOUBLE_EQ(0.4, screen->slideFor("top")->seconds);
    EXPECT_TRUE(screen->slideFor("left")->horizontal);
    // Null for an unknown side, so a caller has to choose a fallback itself.
    EXPECT_FALSE(screen->slideFor("sideways"));
    // An unknown side still lets it go, as the bottom does.
    auto parent = std::make_shared<platform::display::Sprite>();
    // Leaving is seen by the screen losing its parent, so it needs one first.
    parent->addChild(screen);
    screen->exitTween();
    // Tells the two durations apart: with the configured 0.4 s the screen would be gone by now,
    // with the bottom's 1 s it is still there at 0.9 s and gone at 1.2 s.
    pump.advance(900);
    EXPECT_EQ(parent.get(), screen->parent());
    pump.advance(300);
    EXPECT_FALSE(screen->parent());
}

}  // namespace
