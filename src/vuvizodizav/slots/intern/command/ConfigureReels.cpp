/*
 * Turns the loaded reel assets and the game configuration into a running reels engine. Assets move
 * from the shared buffer into the slot model, are checked and converted into the engine's records,
 * and the engine answers with a facade. That facade is then mapped for the game, given its stops,
 * signals and sounds, and handed to the models that work with the reels. The order matters: the
 * records need the assets taken first, and the rest needs the facade. The symbol sheet's bytes are
 * used up on the way, so another set-up needs them in the buffer again.
 */
#include "vuvizodizav/slots/intern/command/ConfigureReels.hpp"

#include <cstdio>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/SignalCommandMap.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "platform/scene3d/ObjectContainer3D.hpp"
#include "platform/scene3d/SpriteSheet.hpp"
#include "vuvizodizav/slotreels/api/ISlotReels.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelClickedAPI.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/api/vo/SlotReelsConfiguration.hpp"
#include "vuvizodizav/slots/intern/command/ConfigureSounds.hpp"
#include "vuvizodizav/slots/intern/command/info/InfoCommands.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IdleableModel.hpp"
#include "vuvizodizav/utils/Buffer.hpp"
#include "vuvizodizav/utils/BufferKeys.hpp"

namespace vuvizodizav::slots::intern::command {

namespace api = slotreels::api;
namespace rvo = slotreels::intern::model::reel::vo;
namespace anim = slotreels::intern::model::animation;
using utils::Buffer;
using utils::BufferKeys;

namespace {

// Returns the geometry of the first mesh among the model's direct children; a mesh nested deeper
// is not found. The result is null when the model is absent or has no such mesh, and the callers
// store that null as it is.
std::shared_ptr<const platform::scene3d::Geometry> firstGeometry(const char* key) {
    auto model = Buffer::getObjectByKey(key).object<platform::scene3d::ObjectContainer3D>();
    if (!model)
        return nullptr;
    for (const auto& child : model->children())
        if (auto mesh = std::dynamic_pointer_cast<platform::scene3d::Mesh>(child))
            return mesh->geometry();
    return nullptr;
}

// Cuts a list at its semicolons. "3;7;12" gives three items and "3;;12" keeps an empty one in the
// middle, but a semicolon at the very end adds no item. Empty text gives an empty list.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty())
        return out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ';'))
        out.push_back(item);
    return out;
}

// Seventeen significant digits are enough for a double to be read back exactly, at the price of
// texts such as 0.10000000000000001 for 0.1. The longest result has 24 characters, so it fits the
// buffer.
std::string decimalText(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

}  // namespace

void takeReelAssets(model::ISlotsModel& model) {
    auto& assets = model.reelAssets();
    // Bytes already in the model win over those in the buffer, so calling this again does no harm.
    // The sheet and its frame table are taken as a pair, and only when the sheet is there.
    if (!assets.symbolSpriteSheetByteArray) {
        if (auto bytes = Buffer::getObjectByKey(BufferKeys::BINARY_SYMBOLS)
                             .object<std::vector<std::uint8_t>>()) {
            assets.symbolSpriteSheetByteArray = bytes;
            assets.symbolsSpriteSheetJSON =
                Buffer::getObjectByKey(BufferKeys::TEXT_SYMBOLS_JSON).text();
            // The model shares ownership of the bytes by now, so dropping the buffer's entries
            // does not free them.
            Buffer::deleteObject(BufferKeys::BINARY_SYMBOLS);
            Buffer::deleteObject(BufferKeys::TEXT_SYMBOLS_JSON);
        }
    }
    // A null left by an earlier call is tried again here, so a model that loads late is still
    // picked up. The models stay in the buffer, unlike the sheets.
    if (!assets.reel3DColorGeometry)
        assets.reel3DColorGeometry = firstGeometry(BufferKeys::AWD_REEL3D_COLOR);
    if (!assets.reel3DSymbolGeometry)
        assets.reel3DSymbolGeometry = firstGeometry(BufferKeys::AWD_REEL3D_SYMBOL);
    takeWinLineAssets(model);
}

void takeWinLineAssets(model::ISlotsModel& model) {
    if (!model.winLineSpriteSheetByteArray())
        if (auto bytes = Buffer::getObjectByKey(BufferKeys::BINARY_WIN_LINE)
                             .object<std::vector<std::uint8_t>>()) {
            model.setWinLineSpriteSheetByteArray(bytes);
            Buffer::deleteObject(BufferKeys::BINARY_WIN_LINE);
        }
    // Sheet and table are taken independently here, so one may arrive in an earlier call than the
    // other.
    if (!model.winLineSpriteSheetJSON())
        if (auto text = Buffer::getObjectByKey(BufferKeys::TEXT_WIN_LINE_JSON).text()) {
            // With exceptions switched off, the parser marks bad input as discarded instead of
            // throwing, which is what the next test looks for.
            auto table = nlohmann::json::parse(*text, nullptr, false);
            // A broken table leaves the lines undrawn; the game plays on.
            if (table.is_discarded() || !table.is_object())
                platform::core::trace("the win-line frame table is not a JSON object: ignored");
            else
                model.setWinLineSpriteSheetJSON(
                    std::make_shared<const nlohmann::json>(std::move(table)));
            // Deleted for a broken table too, so a later call does not parse and report the same
            // text again.
            Buffer::deleteObject(BufferKeys::TEXT_WIN_LINE_JSON);
        }
    if (!model.winLine3DSymbolGeometry())
        model.setWinLine3DSymbolGeometry(firstGeometry(BufferKeys::AWD_WIN_LINE3D_SYMBOL));
}

// Converts the configuration's plain records into the engine's own. It takes the assets by
// non-const reference because it empties the sheet's bytes once the engine's record has a copy.
ReelsRecords makeReelsRecords(const config::GameConfiguration& configuration,
                              model::ReelAssets& assets) {
    // Checked before anything is built, so a throw leaves the assets as they were. Below this
    // point the pointers are dereferenced without another test.
    if (!assets.symbolSpriteSheetByteArray || !assets.symbolsSpriteSheetJSON)
        throw config::GameConfigurationError(
            "the reels' symbol sheet or its frame table is missing");
    if (!assets.reel3DColorGeometry || !assets.reel3DSymbolGeometry)
        throw config::GameConfigurationError("the reels' 3D models are missing");

    const config::ReelsVO& r = configuration.reels;
    std::vector<std::shared_ptr<rvo::SymbolVO>> symbols;
    std::shared_ptr<slotreels::intern::model::ExpandSymbolVO> expand;
    for (const config::SymbolVO& s : configuration.symbols) {
        auto vo = std::make_shared<rvo::SymbolVO>(s.id, s.name, s.animated, s.totalFrames, s.rhythm,
                                                  s.duration, "", s.expanded);
        // The animation rule is optional: a symbol without one goes to the engine with no rule
        // set. The entries for single reels are copied under their own keys.
        if (s.animate) {
            auto rule = std::make_shared<anim::AnimateVO>(s.animate->id, s.animate->frames,
                                                          s.animate->order);
            for (const auto& [key, aniReel] : s.animate->aniReelCollection)
                rule->aniReelCollection.emplace(
                    key, anim::AniReelVO(aniReel.reel, aniReel.frames, aniReel.freeSpins));
            vo->setAnimateVO(rule);
        }
        symbols.push_back(vo);
    }
    // The pointer stays null when the configuration has no expanding symbol, and the engine's
    // record is given that null.
    if (configuration.expand) {
        expand = std::make_shared<slotreels::intern::model::ExpandSymbolVO>();
        expand->symbolID = configuration.expand->symbolId;
        expand->delayOnReel = configuration.expand->delayOnReel;
        expand->delayBetweenReels = configuration.expand->delayBetweenReels;
        expand->initialDelay = configuration.expand->initialDelay;
    }
    std::vector<std::shared_ptr<rvo::BackgroundVO>> backgrounds;
    for (const config::BackgroundVO& b : configuration.backgrounds)
        backgrounds.push_back(std::make_shared<rvo::BackgroundVO>(b.id, b.name));

    auto image = std::make_shared<platform::scene3d::TextureImage>();
    image->name = "symbols";
    image->mimeType = "image/png";
    // A full copy, so for a moment the bytes exist twice, until the model's pointer is reset
    // below.
    image->bytes = *assets.symbolSpriteSheetByteArray;
    // The frame table is parsed before the bytes are let go, so a parse that throws leaves the
    // model still holding them.
    platform::scene3d::SpriteSheet sheet{
        image, platform::scene3d::SpriteSheetTable::parse(*assets.symbolsSpriteSheetJSON)};
    // The engine keeps the sheet; the model's copy of the bytes goes.
    assets.symbolSpriteSheetByteArray.reset();

    api::vo::CameraVO camera;
    camera.orthographicActive = configuration.camera.orthographicActive;
    camera.orthographicFar = configuration.camera.orthographicFar;
    camera.orthographicProjectionHeight = configuration.camera.projectionHeight;
    camera.orthographicDistance = configuration.camera.orthographicDistance;
    camera.perspectiveFar = configuration.camera.perspectiveFar;
    camera.perspectiveFieldOfView = configuration.camera.fieldOfView;
    camera.perspectiveDistance = configuration.camera.perspectiveDistance;

    // The symbol, background and sheet objects are moved into the record, so these locals must not
    // be used afterwards. The two reel positions travel as text, hence decimalText.
    auto record = std::make_shared<api::vo::SlotReelsConfiguration>(
        api::vo::SlotReelsConfiguration::Counts{r.rows, r.numReels, r.numItemsOnReel,
                                                r.numItemsDisplayed, r.width, r.height},
        std::move(symbols), std::move(backgrounds), std::move(sheet), camera, r.scaleX, r.scaleY,
        decimalText(r.reelsXPosition), decimalText(r.reelsYPosition),
        std::make_shared<api::vo::UVMappingVO>(0.125, 0.125, 0.09521484375, 0.5),
        std::make_shared<slotreels::intern::model::vo::ReelShakeVO>(configuration.shake.enabled,
                                                                    configuration.shake.factor),
        r.reelSpacing, expand);
    auto model3D = std::make_shared<api::vo::Reels3DVO>(
        api::vo::Reels3DVO{assets.reel3DSymbolGeometry, assets.reel3DColorGeometry});

    return {record, model3D};
}

// Runs the whole set-up in a fixed order: assets, records, engine, mapping, stops, signals,
// sounds, background, and last the models that keep the facade. An exception on the way leaves the
// later steps undone.
void setUpReels(platform::inject::Injector& in, const config::GameConfiguration& configuration,
                model::ISlotsModel& model, const pugi::xml_node& response) {
    // A context without a reels engine is allowed and is left without reels, quietly. Missing
    // assets, by contrast, throw in makeReelsRecords.
    if (!in.satisfies<api::ISlotReels>())
        return;
    auto reels = in.getInstance<api::ISlotReels>();
    if (!reels)
        return;
    takeReelAssets(model);
    auto [record, model3D] = makeReelsRecords(configuration, model.reelAssets());
    // Gestures stay off when no settings model is mapped.
    bool gestures = false;
    if (in.satisfies<model::GameSettingsModel>())
        gestures = in.getInstance<model::GameSettingsModel>()->gestures();
    auto facade = reels->setupSlotReels(record, model3D, gestures);
    // Mapped in the game's context, not in this command's own scope.
    auto game = in.satisfies<platform::inject::Injector>()
                    ? in.getInstance<platform::inject::Injector>()
                    : std::shared_ptr<platform::inject::Injector>();
    // Falls back to the injector passed in when it has no other injector mapped.
    platform::inject::Injector& target = game ? *game : in;
    target.mapValue(facade);

    // pugixml gives an empty text for a missing attribute, so a reply without stops yields empty
    // lists and no error.
    const std::vector<std::string> stops = split(response.attribute("stops").value());
    const std::vector<std::string> extraStops = split(response.attribute("extraStops").value());
    // Applying works on the saved values, so the save has to come first.
    facade->saveNextStopValues(stops, extraStops);
    facade->applyNextStopValuesImmediately();
    // The facade and the injector get the same object, so a command mapped to this type hangs on
    // the very signal the reels hold.
    auto clicked = std::make_shared<api::impl::ReelClickedAPI>();
    facade->setReelClicked(clicked);
    target.mapValue(clicked);
    // A double tap on a resting symbol opens its tip.
    if (target.satisfies<platform::inject::SignalCommandMap>())
        target.getInstance<platform::inject::SignalCommandMap>()
            ->map<api::impl::ReelClickedAPI>()
            .toCommand<info::TipClickedCommand>();
    auto tapped = std::make_shared<api::impl::ReelTappedAPI>();
    facade->setReelTapped(tapped);
    target.mapValue(tapped);
    // Reel sounds come from the asset list in the configuration document, so without a document
    // they are skipped and the reels still work.
    if (auto document = model.gameConfig())
        setUpReelSounds(in, *facade, document->document_element());
    // A start reply that is already inside the free-spin sub-game gets the matching background at
    // once.
    if (std::string(response.attribute("subGame").value()) == configuration.freeSpinSubGame)
        facade->setFreeSpinBackground();
    facade->applyNextStopValuesImmediately();
    facade->expandSymbolsImmediately();
    // Both models are optional. Each one mapped is given the same facade, shared with the
    // injector's mapping.
    if (in.satisfies<model::GameStateModel>())
        in.getInstance<model::GameStateModel>()->addReelsManager(facade);
    if (in.satisfies<model::ideable::IdleableModel>())
        in.getInstance<model::ideable::IdleableModel>()->addReelsManager(facade);
}

}  // namespace vuvizodizav::slots::intern::command
