/*
 * Builds a menu from an XML config and a hand-made layout of named sprites, then checks how the
 * two are matched and how the menu reacts to the model. Configured buttons and balance items are
 * paired with layout children by name or position. After that the tests drive the menu through
 * model events, server replies and clicks, and read the result from the buttons and the balance
 * text. Delayed effects, such as the fade and the return from the money display, need the manual
 * time to be advanced.
 */
#include "vuvizodizav/ui/Menu.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Xml.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/game/GameController.hpp"
#include "vuvizodizav/game/GameModel.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/mvc/Controller.hpp"
#include "vuvizodizav/ui/BalanceWindow.hpp"
#include "vuvizodizav/ui/BalanceWindowItem.hpp"
#include "vuvizodizav/ui/ButtonType.hpp"
#include "vuvizodizav/ui/ExitButton.hpp"
#include "vuvizodizav/ui/HelpButton.hpp"
#include "vuvizodizav/utils/PointerEvent.hpp"

namespace {

using namespace vuvizodizav::ui;
using platform::display::Sprite;
using platform::display::TextField;

class TestModel : public vuvizodizav::game::GameModel, public vuvizodizav::ITest {};

// The exit button appears twice on purpose: the menu's entry carries the position and a label,
// while its own element has no label. "notInLayout_mc" has neither an element of its own nor a
// child in the layout.
const char* kMenuConfig = R"(<config>
  <element className="Menu" name="menu_mc">
    <button className="ExitButton" name="ExitButton" label="EXIT" position="1"/>
  </element>
  <element className="ExitButton" name="ExitButton"/>
  <element className="BalanceWindow" name="balanceWindow_mc">
    <item name="balance_mc"/><item name="totalBet_mc"/><item name="notInLayout_mc"/>
  </element>
  <element className="BalanceWindowItem" name="balance_mc"><label>BALANCE</label></element>
  <element className="BalanceWindowItem" name="totalBet_mc"><label>BET</label></element>
</config>)";

std::shared_ptr<Sprite> placeholder(const std::string& name, float x, float y) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->setX(x);
    s->setY(y);
    return s;
}

// Builds an item with its two text fields as named children, the state in which a layout would
// supply it. The item's own name ties it to the config element that holds its label.
std::shared_ptr<BalanceWindowItem> item(const std::string& name) {
    auto i = std::make_shared<BalanceWindowItem>();
    i->setName(name);
    auto label = std::make_shared<TextField>(100, 20);
    label->setName("label_txt");
    auto display = std::make_shared<TextField>(100, 20);
    display->setName("display_txt");
    i->addChild(label);
    i->addChild(display);
    return i;
}

class MenuLayoutTest : public ::testing::Test {
  protected:
    // The order matters: the config is in the model before the menu is made, and the menu has all
    // its children before it joins the stage, so the layout is complete by then.
    void SetUp() override {
        model = vuvizodizav::mvc::Model::create<TestModel>();
        model->setGameConfig(platform::core::Xml::parse(kMenuConfig).document);
        controller = vuvizodizav::mvc::Controller::create<vuvizodizav::game::GameController>();

        menu = std::make_shared<Menu>("menu_mc");
        menu->addChild(placeholder("btn1_mc", 10, 5));
        menu->addChild(placeholder("btn3_mc", 30, 5));  // no 2: the 3 stays
        menu->addChild(placeholder("clock_mc", 50, 0));
        help = std::make_shared<HelpButton>();
        help->setName("help_mc");
        menu->addChild(help);
        auto window = std::make_shared<BalanceWindow>();
        window->setName("balanceWindow_mc");
        balance = item("balance_mc");
        window->addChild(balance);
        window->addChild(item("totalBet_mc"));
        window->addChild(placeholder("clickArea_mc", 0, 0));
        menu->addChild(window);
        stage->addChild(menu);
    }
    // Empties the stage first, so that the menu leaves the display while the controller and the
    // model are still there.
    void TearDown() override {
        stage->removeChildren();
        controller->destroy();
        model->destroy();
    }
    // Sends the click straight to the click area, so no pointer position or hit test is involved.
    // The window must already be part of the menu.
    void tap() {
        vuvizodizav::utils::PointerEvent click(vuvizodizav::utils::PointerEvent::CLICK);
        menu->balanceWindow()->getChildByName("clickArea_mc")->dispatchEvent(click);
    }

    support::ManualTime time;
    std::shared_ptr<platform::display::Stage> stage =
        std::make_shared<platform::display::Stage>(800, 600);
    std::shared_ptr<TestModel> model;
    std::shared_ptr<vuvizodizav::IController> controller;
    std::shared_ptr<Menu> menu;
    std::shared_ptr<HelpButton> help;
    std::shared_ptr<BalanceWindowItem> balance;
};

TEST_F(MenuLayoutTest, ButtonsGoToTheirPlaceholdersWhichAreRemovedUpToTheFirstGap) {
    // The help button came with the layout and not from the config, so it is not in this list, yet
    // the lookup by type below finds it.
    ASSERT_EQ(menu->buttons().size(), 1u);
    auto exit = std::dynamic_pointer_cast<ExitButton>(menu->buttons()[0]);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->parent(), menu.get());
    EXPECT_EQ(exit->x(), 10);
    EXPECT_EQ(exit->y(), 5);
    EXPECT_EQ(exit->label(), "");  // its own entry has no label attribute
    EXPECT_TRUE(exit->active());

    EXPECT_EQ(menu->getChildByName("btn1_mc"), nullptr);
    // Placeholders are used up in number order from 1, and the missing 2 ends the walk before this
    // one.
    EXPECT_NE(menu->getChildByName("btn3_mc"), nullptr);
    EXPECT_EQ(menu->getButtonByType(ButtonType::HELP), help);
    EXPECT_EQ(menu->getButtonByType("ExitButton"), exit);
    EXPECT_EQ(menu->getButtonByType(ButtonType::UNDO), nullptr);

    // Without a host clock the placeholder only goes.
    vuvizodizav::game::events::GameEvent ready(vuvizodizav::game::events::GameEvent::READY_TO_PLAY);
    model->dispatchEvent(ready);
    EXPECT_EQ(menu->getChildByName("clock_mc"), nullptr);

    vuvizodizav::game::events::GameEvent resumed(vuvizodizav::game::events::GameEvent::RESUME_GAME);
    model->dispatchEvent(resumed);
    EXPECT_FALSE(exit->active());
    EXPECT_FALSE(exit->isMouseEnabled());
    // The flags change at once, but the alpha is compared only after a second, when the fade is
    // over.
    time.advance(1000);
    EXPECT_FLOAT_EQ(exit->alpha(), Button::INACTIVE_ALPHA);
}

TEST_F(MenuLayoutTest, BalanceWindowTakesItsConfiguredItemsAndTapsShowMoneyForThreeSeconds) {
    auto window = menu->balanceWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->items().size(), 2u);  // the item missing from the layout is skipped
    EXPECT_EQ(balance->label(), "BALANCE");
    EXPECT_EQ(balance->shownText(), "0");  // empty balance

    model->setBalance("123456");
    vuvizodizav::game::events::GameEvent ready(vuvizodizav::game::events::GameEvent::READY_TO_PLAY);
    model->dispatchEvent(ready);
    EXPECT_EQ(balance->shownText(), "123456");

    tap();
    // The raw balance counts hundredths: 123456 becomes 1234.56, written with a dot for thousands
    // and a comma for decimals.
    EXPECT_EQ(balance->shownText(), "1.234,56 \u20AC");
    time.advance(2000);
    tap();  // counts anew from here
    time.advance(2000);
    // Four seconds after the first tap but only two after the second. Had the first tap's three
    // seconds still counted, the raw number would be back already.
    EXPECT_TRUE(balance->showCurrency());
    time.advance(1000);
    EXPECT_EQ(balance->shownText(), "123456");
}

TEST_F(MenuLayoutTest, ServerUpdatesMoveTheBalanceOnlyForAPlayableReply) {
    // A reply moves the balance when it has a request whose action is not END and its hand index
    // is not -1. A missing hand index does not hold the update back, as the last case shows.
    struct Case {
        const char* reply;
        bool updates;
    };
    const Case cases[] = {
        {"<message><action/></message>", false},
        {R"(<message><request action="END"/><response/></message>)", false},
        {R"(<message><request action="SPIN"/><response handIndex="-1"/></message>)", false},
        {R"(<message><request action="SPIN"/><response handIndex="2"/></message>)", true},
        {R"(<message><request action="SPIN"/><response/></message>)", true},
    };
    long raw = 100;
    for (const auto& c : cases) {
        // Clearing the response first makes every case start from the same state. "old" can't
        // equal a balance, which runs from 100 to 104, so any other text means an update. The
        // false cases also show that setting the balance alone leaves the text as it was.
        model->setServerResponse(nullptr);
        balance->setDisplay("old");
        model->setBalance(std::to_string(raw++));
        model->setServerResponse(platform::core::Xml::parse(c.reply).document);
        EXPECT_EQ(balance->shownText() != "old", c.updates) << c.reply;
    }
}

}  // namespace
