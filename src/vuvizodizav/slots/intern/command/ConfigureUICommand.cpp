/*
 * Builds the game's 2D interface from its XML configuration. The sprite sheet becomes a texture
 * atlas first, since the background, the font and most views take their pictures from it. Then
 * come the background, the container the views are added to, and the bitmap font. Last, the
 * configuration reader walks the layers and calls back for each one, and the layer's name picks
 * the builder. The model, the atlas and the container are the state these steps share, so their
 * order in execute() must hold.
 */
#include "vuvizodizav/slots/intern/command/ConfigureUICommand.hpp"

#include <cmath>
#include <sstream>
#include <string_view>

#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/scene3d/GpuContextProxy.hpp"
#include "vuvizodizav/intern/movieClip/Animation.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/config/UIConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/model/animation/AnimationModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/view/SceneLayers.hpp"
#include "vuvizodizav/slots/intern/view/UIContainer.hpp"
#include "vuvizodizav/slots/intern/view/counter/Counters.hpp"
#include "vuvizodizav/slots/intern/view/menu/SlotsMenu.hpp"
#include "vuvizodizav/slots/intern/view/message/GameMessages.hpp"
#include "vuvizodizav/slots/intern/view/winLine/WinLineViews.hpp"
#include "vuvizodizav/utils/Buffer.hpp"
#include "vuvizodizav/utils/BufferKeys.hpp"

namespace vuvizodizav::slots::intern::command {

namespace {

using config::GameConfigurationError;
using platform::core::Xml;
using utils::Buffer;
using utils::BufferKeys;

// A missing attribute reads as empty text, as pugixml gives no error for it.
std::string text(const pugi::xml_node& n, const char* attribute) {
    return n.attribute(attribute).value();
}
double number(const pugi::xml_node& n, const char* attribute) {
    return mvc::Model::readNumber(text(n, attribute));
}
std::int32_t integer(const pugi::xml_node& n, const char* attribute) {
    return model::credits::CreditModel::toInt32(number(n, attribute));
}

// Rounded down, as the layout's whole-pixel halves are.
float halfDown(double v) {
    return float(std::floor(v / 2));
}

// Reads a comma-separated list: "0,2" gives 0 and 2. Empty text gives no rows at all.
std::vector<std::int32_t> rows(const std::string& list) {
    std::vector<std::int32_t> out;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ','))
        out.push_back(model::credits::CreditModel::toInt32(mvc::Model::readNumber(item)));
    return out;
}

}  // namespace

// Each asset is taken on its own and only where the model lacks it, so a repeated call keeps what
// is there and fills in what has arrived since. An entry leaves the buffer only after the model
// holds it.
void takeUIAssets(model::ISlotsModelIOS& model) {
    auto& assets = model.uiAssets();
    if (!assets.uiSpriteSheetByteArray)
        if (auto bytes =
                Buffer::getObjectByKey(BufferKeys::BINARY_UI).object<std::vector<std::uint8_t>>()) {
            assets.uiSpriteSheetByteArray = bytes;
            Buffer::deleteObject(BufferKeys::BINARY_UI);
        }
    if (!assets.uiSpriteSheetXML)
        if (auto xml = Buffer::getObjectByKey(BufferKeys::TEXT_UI_XML).text()) {
            assets.uiSpriteSheetXML = std::move(xml);
            Buffer::deleteObject(BufferKeys::TEXT_UI_XML);
        }
    if (!assets.fontXML)
        if (auto xml = Buffer::getObjectByKey(BufferKeys::TEXT_FONT_XML).text()) {
            assets.fontXML = std::move(xml);
            Buffer::deleteObject(BufferKeys::TEXT_FONT_XML);
        }
}

// The two stages are told apart by name, as they have the same type. Either may come back null
// here; execute() tests for that.
ConfigureUICommand::ConfigureUICommand(platform::inject::Injector& in)
    : in_(in),
      model_(in.getInstance<model::ISlotsModelIOS>()),
      atlas_(in.getInstance<model::SlotsUITextureAtlas>()),
      uiStage_(in.getInstance<platform::display::Stage>("ui")),
      backgroundStage_(in.getInstance<platform::display::Stage>("background")) {}

// Throws a configuration error when something the interface cannot do without is absent. What was
// built before the throw stays in place.
void ConfigureUICommand::execute() {
    auto document = model_->gameConfig();
    if (!document)
        throw GameConfigurationError("the game has no configuration");
    if (!uiStage_ || !backgroundStage_)
        throw GameConfigurationError("the game has no UI or background layer to build on");
    // A pugixml node is only a handle into its document, so config_ is good only while that
    // document lives.
    config_ = document->document_element();
    if (in_.satisfies<platform::inject::Logger>()) {
        auto logger = in_.getInstance<platform::inject::Logger>();
        // Serializing the whole document is costly, so it is done only when debug output is
        // wanted.
        if (logger->enabled(platform::inject::kLogDebug))
            logger->debug("<-------GameConfig\n----->" + Xml::serialize(config_));
    }
    // The atlas must exist before the background and the font look up their pictures in it, and
    // the container before a layer adds to it.
    configureUIAtlas();
    configureGameBackground();
    configureUiContainer();
    configureFont();
    // The reader calls back in the middle of its walk. At each layer the configuration read so far
    // is copied into the model before the view is built, because builders such as configureMenu
    // read it from there.
    auto ui = config::UIConfigReader::read(
        config_, [this](const pugi::xml_node& layer, const std::string& name,
                        const config::UIConfiguration& sofar) {
            // The views' mediators read the records as the views join the screen.
            model_->setUIConfiguration(std::make_shared<config::UIConfiguration>(sofar));
            configureLayer(layer, name);
        });
    // Replaces the last partial copy with the complete result, which also covers whatever was read
    // after the last layer.
    model_->setUIConfiguration(std::make_shared<config::UIConfiguration>(std::move(ui)));
}

void ConfigureUICommand::configureUIAtlas() {
    takeUIAssets(*model_);
    auto& assets = model_->uiAssets();
    // Tested after the intake, so this covers assets missing from both the model and the buffer.
    if (!assets.uiSpriteSheetByteArray || !assets.uiSpriteSheetXML)
        throw GameConfigurationError("the game's UI sprite sheet or its frame table is missing");
    if (!in_.satisfies<platform::scene3d::GpuContextProxy>())
        throw GameConfigurationError("the game has no GPU context for its UI sprite sheet");
    auto& painter = in_.getInstance<platform::scene3d::GpuContextProxy>()->painter();
    // Decodes the PNG for the painter of the game's GPU context, which is why that context is
    // required above.
    auto texture = platform::display::Texture::fromPng(painter, *assets.uiSpriteSheetByteArray);
    // The frame table cuts the one texture into named pictures. Its text stays in the model, while
    // the sheet's bytes are dropped below.
    atlas_->setAtlas(platform::display::TextureAtlas::fromXml(texture, *assets.uiSpriteSheetXML));
    // The texture holds the picture now.
    assets.uiSpriteSheetByteArray.reset();
}

void ConfigureUICommand::configureGameBackground() {
    auto background = std::make_shared<view::BackgroundContainer>();
    backgroundStage_->addChild(background);
    // The picture goes in first, so that position() and init() already have it.
    background->setImageCenter(atlas_->getImage("bgCenter"));
    background->position();
    background->init();
    // A full-screen picture that never changes: one static batch.
    background->flatten();
}

void ConfigureUICommand::configureUiContainer() {
    // The builders below add their views to this container, so it has to be made before the reader
    // starts on the layers.
    uiContainer_ = std::make_shared<view::UIContainer>();
    uiContainer_->setName("uiContainer");
    uiStage_->addChild(uiContainer_);
}

void ConfigureUICommand::configureFont() {
    const auto& xml = model_->uiAssets().fontXML;
    // A missing font description is tolerated, but a description without its page in the atlas is
    // an error.
    if (!xml) {
        platform::core::trace("the game has no bitmap font: texts use the device font");
        return;
    }
    const auto& atlas = atlas_->atlas();
    auto page = atlas->getTexture("bitmapFont");
    // The page may be listed in the atlas with a frame number, so that name is tried second.
    if (!page)
        page = atlas->getTexture("bitmapFont0000");
    if (!page)
        throw GameConfigurationError("the UI atlas has no page for the bitmap font \"bitmapFont\"");
    platform::display::Fonts::registerBitmapFont(page, *xml, "bitmapFont");
}

// The name is tested before the element type: a layer with one of the names below gets that
// builder, and an "imageLayer" element with another name becomes a plain image. Anything else is
// ignored.
void ConfigureUICommand::configureLayer(const pugi::xml_node& layer, const std::string& name) {
    if (name == "gameAnimation") {
        configureAnimations();
    } else if (name == "menu") {
        configureMenu(layer);
    } else if (name == "hideableMenu") {
        configureMenu(layer);
        // Sent after configureMenu has filled the panel, so listeners find the buttons in place.
        in_.getInstance<signal::config::HideableMenuPopulated>()->dispatch();
    } else if (name == "gameSuggestionMessage") {
        configureGameSuggestionMessage();
    } else if (name == "gameStateMessage") {
        configureGameStateMessage(layer);
    } else if (name == "creditsCounter") {
        configureCreditsCounter(layer);
    } else if (name == "wonCounter") {
        configureWonCounter(layer);
    } else if (name == "winLinesID") {
        configureWinLinesID();
    } else if (name == "bonusMultiplierMessage") {
        // Nothing to build.
    } else if (name == "winLineCredits") {
        configureWinLineCredits(layer);
    } else if (std::string_view(layer.name()) == "imageLayer") {
        uiContainer_->addChild(std::make_shared<view::ImageLayer>(layer, *atlas_));
    }
}

void ConfigureUICommand::configureAnimations() {
    auto model = std::make_shared<model::animation::AnimationModel>();
    model->setGameAnimation(std::make_shared<vuvizodizav::intern::movieClip::Animation>());
    // Mapped in the injector that in_ hands out, not in in_ itself, and under the interface, so
    // others ask for IAnimationModel.
    in_.getInstance<platform::inject::Injector>()->mapValue<model::animation::IAnimationModel>(
        model);
}

void ConfigureUICommand::configureMenu(const pugi::xml_node& layer) {
    // Reads the partial configuration that execute() stored just before this layer was built.
    in_.getInstance<model::winLine::WinLinesModel>()->setWinLinesSelectable(
        model_->uiConfiguration()->winLinesSelectable);
    auto panel = in_.getInstance<view::menu::SlotsMenu>();
    // A hideable menu is filled and left at that, without being added to the container here; the
    // plain menu below is added.
    if (text(layer, "hideable") == "true") {
        panel->initializeHideableSprite();
        auto background = atlas_->getImage("InfoGradientBG");
        if (background) {
            // Keeps the middle 60 percent of the width and the first 80 percent of the height. Of
            // a picture 100 by 100, that is columns 20 to 80 and rows 0 to 80.
            const float u0 = 0.2f, u1 = 0.8f, v0 = 0.f, v1 = 0.8f;
            background->setTexCoords(0, u0, v0);
            background->setTexCoords(1, u1, v0);
            background->setTexCoords(2, u0, v1);
            background->setTexCoords(3, u1, v1);
            // Cropped, then stretched over the whole stage.
            background->setSize(uiStage_->stageWidth(), uiStage_->stageHeight());
        }
        // Called even when the atlas has no such picture, in which case the panel is given null.
        panel->setHideableBackground(background);
        panel->initializeButtonsForHideableMenu();
        return;
    }
    // The panel may come back from the injector already in the container, after a second menu
    // layer for instance. Its buttons are then not made again.
    if (panel->parent() == uiContainer_.get())
        return;
    panel->initializeButtonForMenu();
    uiContainer_->addChild(panel);
}

void ConfigureUICommand::configureGameSuggestionMessage() {
    // Looked up as the layout asks; its content places nothing.
    (void)Xml::firstElement(config_, "gameSuggestionMessagesPosition");
    auto message = in_.getInstance<view::message::GameSuggestionMessage>();
    uiContainer_->addChild(message);
    // Must come before the pivot is set, as the pivot is worked out from the message's size.
    message->init();
    // With the pivot in its middle, the message is placed by its centre. For a message 301 wide on
    // a stage 1024 wide, the pivot is 150 and x is 512.
    message->setPivotX(halfDown(message->width()));
    message->setPivotY(halfDown(message->height()));
    message->setX(halfDown(uiStage_->stageWidth()));
    message->setY(uiStage_->stageHeight() * 0.7f);
    // Comes last, so that the place recorded is the final one.
    message->setOriginalPosition();
}

void ConfigureUICommand::configureGameStateMessage(const pugi::xml_node& layer) {
    auto message = std::make_shared<view::message::GameStateMessage>(layer);
    // The layer's x and y are only the starting values. An alignment overrides its own axis, and
    // an axis without one keeps its number.
    message->setX(float(number(layer, "x")));
    message->setY(float(number(layer, "y")));
    // Centring halves the free space and rounds down: a stage 1024 wide and a message 301 wide
    // leave 723, so x is 361. A message 3 wider than the stage gives -2.
    const double w = uiStage_->stageWidth(), h = uiStage_->stageHeight();
    // The reader refused any other alignment value.
    const std::string_view hAlign = layer.attribute("hAlign").value();
    const std::string_view vAlign = layer.attribute("vAlign").value();
    if (hAlign == "left")
        message->setX(0);
    else if (hAlign == "right")
        message->setX(float(w - message->width()));
    else if (hAlign == "center")
        message->setX(halfDown(w - message->width()));
    if (vAlign == "top")
        message->setY(0);
    else if (vAlign == "bottom")
        message->setY(float(h - message->height()));
    else if (vAlign == "center")
        message->setY(halfDown(h - message->height()));
    // Built and placed, never shown.
}

void ConfigureUICommand::configureCreditsCounter(const pugi::xml_node& layer) {
    auto counter = in_.getInstance<view::counter::CreditsCounter>();
    counter->setName("creditsCounter");
    counter->setX(float(number(layer, "x")));
    counter->setY(float(number(layer, "y")));
    counter->setMarginLeft(number(layer, "marginLeft"));
    counter->setMarginRight(number(layer, "marginRight"));
    counter->setRecordedScale(number(layer, "scale"));
    // The counter gets a bare pointer to the credit model's own formatter, so the model must
    // outlive the counter's use of it.
    counter->setCreditFormatter(&in_.getInstance<model::credits::CreditModel>()->creditFormatter());
    uiContainer_->setCreditsCounter(counter);
}

void ConfigureUICommand::configureWonCounter(const pugi::xml_node& layer) {
    // Set up like the credits counter, but without a credit formatter.
    auto counter = in_.getInstance<view::counter::WonCounter>();
    counter->setName("wonCounter");
    counter->setX(float(number(layer, "x")));
    counter->setY(float(number(layer, "y")));
    counter->setMarginLeft(number(layer, "marginLeft"));
    counter->setMarginRight(number(layer, "marginRight"));
    counter->setRecordedScale(number(layer, "scale"));
    uiContainer_->setWonCounter(counter);
}

void ConfigureUICommand::configureWinLinesID() {
    uiContainer_->addChild(std::make_shared<view::winLine::WinLinesIDContainer>());
}

// The three pictures are the left end, middle and right end of the label's background.
void ConfigureUICommand::configureWinLineCredits(const pugi::xml_node& layer) {
    auto label = std::make_shared<view::winLine::WinLineCredits>(
        atlas_->getImage("bgIconLeft"), atlas_->getImage("bgIconMiddle"),
        atlas_->getImage("bgIconRight"),
        platform::display::Point{float(number(layer, "offsetX")), float(number(layer, "offsetY"))},
        integer(layer, "fontSize"), text(layer, "fontName"), integer(layer, "showOn"));
    uiContainer_->addChild(label);
    // Each element below the layer adds one position. One with row "0,2", x 40 and y 10 ties rows
    // 0 and 2 to the point (40, 10).
    for (const pugi::xml_node& position : config::UIConfigReader::elementsBelow(layer))
        label->addPosition({rows(text(position, "row")),
                            {float(number(position, "x")), float(number(position, "y"))}});
}

}  // namespace vuvizodizav::slots::intern::command
