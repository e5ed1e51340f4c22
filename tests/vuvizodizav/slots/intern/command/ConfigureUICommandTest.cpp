// The game's 2D side built from configuration fragments, on the sample game's UI sheet.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/TextField.hpp"
#include "platform/inject/Command.hpp"
#include "platform/scene3d/GpuContextProxy.hpp"
#include "vuvizodizav/slots/intern/command/ConfigureUICommand.hpp"
#include "vuvizodizav/slots/intern/model/animation/AnimationModel.hpp"
#include "vuvizodizav/slots/intern/view/SceneLayers.hpp"
#include "vuvizodizav/slots/intern/view/UIContainer.hpp"
#include "vuvizodizav/slots/intern/view/counter/Counters.hpp"
#include "vuvizodizav/slots/intern/view/menu/PanelRig.hpp"
#include "vuvizodizav/slots/intern/view/message/GameMessages.hpp"
#include "vuvizodizav/slots/intern/view/winLine/WinLineViews.hpp"

namespace {

namespace slots = vuvizodizav::slots::intern;
namespace display = platform::display;
using slots::view::UIContainer;

std::string file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Whether a text field under `root` shows `text`.
bool shows(const display::DisplayObject& root, const std::string& text) {
    if (auto field = dynamic_cast<const display::TextField*>(&root))
        return field->text() == text;
    if (auto container = dynamic_cast<const display::DisplayObjectContainer*>(&root))
        for (int i = 0; i < container->numChildren(); ++i)
            if (shows(*container->getChildAt(i), text))
                return true;
    return false;
}

class ConfigureUI : public ::testing::Test {
  protected:
    ConfigureUI() {
        auto& in = rig.context->injector();
        in.mapValue(background, "background");
        in.mapValue(gpu);
        const auto game = std::filesystem::path(ML_ASSETS_DIR) / "game";
        const std::string bytes =
            file(game / "Binary" / "game" / "slotGame" / "spriteSheet" / "FestolinP" / "ui.txt");
        sheet = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
        table = file(game / "Text" / "FestolinP" / "uiXML.xml");
        rig.get<slots::signal::config::HideableMenuPopulated>()->add([this] { ++populated; });
    }

    // Builds the UI of a configuration with these win-line settings and `ui` layers.
    void run(const std::string& layers,
             const std::string& winLines = R"(<winLines selectable="true" showIDs="true"/>)") {
        auto doc = std::make_shared<pugi::xml_document>();
        const std::string xml = R"(<gameConfig><config type="Game">)" + winLines + "<ui>" + layers +
                                "</ui></config></gameConfig>";
        ASSERT_TRUE(doc->load_string(xml.c_str()));
        rig.model->setGameConfig(doc);
        if (sheet) {
            rig.model->uiAssets().uiSpriteSheetByteArray = sheet;
            rig.model->uiAssets().uiSpriteSheetXML = table;
        }
        platform::inject::construct<slots::command::ConfigureUICommand>(rig.context->injector())
            ->execute();
    }
    // The error a build stops with.
    std::string failure(const std::string& layers,
                        const std::string& winLines = R"(<winLines selectable="true"/>)") {
        try {
            run(layers, winLines);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "(built)";
    }
    std::shared_ptr<UIContainer> container() {
        return std::dynamic_pointer_cast<UIContainer>(rig.stage->getChildByName("uiContainer"));
    }
    std::vector<std::string> childNames() {
        std::vector<std::string> out;
        auto c = container();
        for (int i = 0; c && i < c->numChildren(); ++i)
            out.push_back(c->getChildAt(i)->name());
        return out;
    }

    panel_test::PanelRig rig;
    std::shared_ptr<display::Stage> background = std::make_shared<display::Stage>(1136.f, 640.f);
    std::shared_ptr<platform::scene3d::GpuContextProxy> gpu =
        std::make_shared<platform::scene3d::GpuContextProxy>(*rig.painter, 1136, 640);
    std::shared_ptr<const std::vector<std::uint8_t>> sheet;
    std::string table;
    int populated = 0;
};

constexpr const char* kLayers =
    R"(<layer name="gameAnimation"/>)"
    R"(<imageLayer name="under"><image id="coin" x="5" y="6"/></imageLayer>)"
    R"(<layer name="menu" fontSize="22"><button name="spin" x="900" y="560"/>)"
    R"(<button name="bet" x="300" y="580" minWidth="80"/><button name="winlines" x="150" y="580"/>)"
    R"(<text name="title" text="SETTINGS" x="568" y="40" hidden="true"/></layer>)"
    R"(<layer name="hideableMenu" hideable="true"><button name="info" x="40" y="100" hidden="true"/>)"
    R"(</layer>)"
    R"(<layer name="menu"><text name="late" text="LATE" x="1" y="1"/></layer>)"
    R"(<layer name="wonCounter" x="900" y="60"/>)"
    R"(<layer name="creditsCounter" x="20" y="20" marginLeft="4" scale="2"/>)"
    R"(<layer name="winLinesID"/>)"
    R"(<layer name="gameSuggestionMessage"/>)"
    R"(<layer name="gameStateMessage" hAlign="center" vAlign="center" width="600" height="40"/>)"
    R"(<layer name="winLineCredits" fontSize="20" showOn="2">)"
    R"(<position row="1" x="512" y="200"/><position row="2,3" x="512" y="400"/></layer>)"
    R"(<imageLayer name="over"><image id="coin"/></imageLayer>)";

TEST_F(ConfigureUI, BuildsTheBackgroundTheContainerAndEveryLayerInOrder) {
    run(kLayers);
    // The background picture, centred by its container and kept as one batch.
    auto bg = std::dynamic_pointer_cast<slots::view::BackgroundContainer>(
        background->getChildByName("background"));
    ASSERT_TRUE(bg);
    ASSERT_TRUE(bg->imageCenter());
    EXPECT_EQ(1024, bg->imageCenter()->width());
    EXPECT_EQ(56, bg->imageCenter()->x());
    EXPECT_TRUE(bg->isFlattened());
    // On the UI stage after what was there; the layers on top of each other in document order,
    // the won counter under the credits counter at its x and hidden; the state message and the
    // animation add nothing.
    ASSERT_TRUE(container());
    EXPECT_EQ(container(), rig.stage->getChildAt(rig.stage->numChildren() - 1));
    // The slide-up panel hangs beside the panel.
    EXPECT_EQ((std::vector<std::string>{"under", "SlotsMenu", "", "wonCounter", "creditsCounter",
                                        "winLinesID", "", "winLineCredits", "over"}),
              childNames());
    auto won = rig.get<slots::view::counter::WonCounter>();
    auto credits = rig.get<slots::view::counter::CreditsCounter>();
    EXPECT_EQ(20, won->x());
    EXPECT_EQ(60, won->y());
    EXPECT_EQ(0, won->alpha());
    EXPECT_EQ(4, credits->marginLeft());
    EXPECT_EQ(2, credits->recordedScale());
    EXPECT_EQ(1, credits->scaleX()) << "the scale is only recorded";
    // The suggestion centred at half the width, 70 % down.
    auto message = rig.get<slots::view::message::GameSuggestionMessage>();
    EXPECT_EQ(568, message->x());
    EXPECT_FLOAT_EQ(448, message->y());
    EXPECT_EQ(100, message->pivotX());
    EXPECT_EQ(27, message->pivotY());
    EXPECT_EQ(448, message->originalPosition().y);
    // The won-line label with its positions.
    auto label = std::dynamic_pointer_cast<slots::view::winLine::WinLineCredits>(
        container()->getChildByName("winLineCredits"));
    ASSERT_TRUE(label);
    ASSERT_EQ(2u, label->positions().size());
    EXPECT_EQ((std::vector<std::int32_t>{2, 3}), label->positions()[1].rows);
    EXPECT_EQ(400, label->positions()[1].point.y);
    EXPECT_EQ(2, label->showOn());

    // The panel's texts are those read up to the slide-up panel: a later one is stored only.
    EXPECT_EQ(1, populated);
    EXPECT_TRUE(shows(*container(), "SETTINGS"));
    EXPECT_FALSE(shows(*container(), "LATE"));
    EXPECT_EQ(2u, rig.model->uiConfiguration()->menuTexts.size());
    EXPECT_EQ(23, rig.model->buttonVO("creditsCounter")->fontSize()) << "no fontSize: 23";
    EXPECT_TRUE(rig.get<slots::model::winLine::WinLinesModel>()->winLinesSelectable());
    EXPECT_TRUE(rig.get<slots::model::animation::IAnimationModel>()->gameAnimation());
    EXPECT_FALSE(rig.model->uiAssets().uiSpriteSheetByteArray) << "released with the atlas";
}

TEST_F(ConfigureUI, LayersThatShowNothingOrWaitForTheirPartner) {
    // Badges only with showIDs "true"; one counter alone stays off the screen.
    run(R"(<layer name="winLinesID"/><layer name="creditsCounter"/><layer name="gameStateMessage"/>)",
        R"(<winLines selectable="true" showIDs="false"/>)");
    EXPECT_TRUE(childNames().empty());
}

TEST_F(ConfigureUI, StopsAtTheFirstLayerItCannotBuild) {
    const std::string menu =
        R"(<layer name="menu"><button name="bet"/><button name="winlines"/></layer>)";
    const std::string after = R"(<imageLayer name="after"><image id="coin"/></imageLayer>)";
    struct Row {
        std::string layers, winLines, error;
    } rows[] = {
        {menu + after, R"(<winLines selectable="yes"/>)",
         "<winLines selectabe=''/> tag should be set to true or false"},
        {R"(<layer name="gameStateMessage" hAlign="middle"/>)" + after,
         R"(<winLines selectable="true"/>)",
         "Wrong align Atribute at:<layer name=\"gameStateMessage\" hAlign=\"middle\"/>"},
        {R"(<layer name="gameStateMessage" vAlign="middle"/>)" + after,
         R"(<winLines selectable="true"/>)",
         "Wrong align Atribute at:<layer name=\"gameStateMessage\" vAlign=\"middle\"/>"},
        {R"(<imageLayer name="bad"><image id="nope"/></imageLayer>)" + after,
         R"(<winLines selectable="true"/>)",
         "Error caught when trying to create image for nope0000"},
        {R"(<layer name="hideableMenu" hideable="true"/>)" + menu + after,
         R"(<winLines selectable="true"/>)",
         "the hideableMenu layer must follow the menu layer in <ui>"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.error, failure(row.layers, row.winLines)) << row.layers;
        EXPECT_FALSE(container() && container()->getChildByName("after")) << row.layers;
        if (auto c = container())
            c->removeFromParent();
    }
}

TEST_F(ConfigureUI, WithoutItsSheetTheGameDoesNotStart) {
    sheet.reset();
    EXPECT_EQ("the game's UI sprite sheet or its frame table is missing",
              failure(R"(<layer name="bonusMultiplierMessage"/>)"));
    EXPECT_FALSE(container());
}

}  // namespace
