// The controller's asset loading: each configured asset into the buffer under its key.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NumberText.hpp"
#include "platform/core/Xml.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/text/TrueTypeFont.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/scene3d/GlbLoader.hpp"
#include "vuvizodizav/events/IOErrorEvent.hpp"
#include "vuvizodizav/events/LoadAssetsEvent.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/mvc/AssetLoader.hpp"
#include "vuvizodizav/mvc/Collaborators.hpp"
#include "vuvizodizav/mvc/Controller.hpp"
#include "vuvizodizav/utils/Buffer.hpp"
#include "vuvizodizav/utils/BufferKeys.hpp"

namespace vuvizodizav::mvc {

using events::IOErrorEvent;
using events::LoadAssetsEvent;
using game::events::GameEvent;
using platform::core::trace;
using platform::core::Xml;
using utils::Buffer;
using utils::BufferKeys;
using utils::BufferValue;

namespace {

constexpr std::int64_t kMaxSoundArray = 100;
constexpr const char* kSoundArrayError =
    "Illegal format of sound array asset. Should be in format: "
    "path/to/sound/array/something{x1-x2}.extension where x1 and x2 present starting and "
    "ending index";

bool isDisplayType(const std::string& type) {
    return type == "Image" || type == "SWF" || type == "Map";
}

bool hasScheme(const std::string& address) {
    for (const char* scheme : {"http://", "https://", "file:"}) {
        if (address.rfind(scheme, 0) == 0)
            return true;
    }
    return false;
}

// Where an asset's bytes are read from: the address itself for a URL, else the file below the
// storage folder (downloaded game files) or the application folder, never outside it.
struct Location {
    std::optional<std::string> path;
    std::string refusal;
};

Location locate(const std::string& relative, bool fromStorage) {
    if (!fromStorage && hasScheme(relative))
        return {relative, {}};
    // A query such as "?version=3" only tells a web cache apart; a file is named without it.
    const std::string file = relative.substr(0, relative.find('?'));
    auto resolved = fromStorage ? platform::runtime::AppFiles::resolveStorage(file)
                                : platform::runtime::AppFiles::resolveApp(file);
    if (resolved)
        return {resolved->string(), {}};
    return {std::nullopt, std::string("refused to read outside the ") +
                              (fromStorage ? "storage" : "application") + " folder: " + relative};
}

// Leading integer of a text as a 32-bit integer (saturated), as the configuration's number
// attributes are read; 0 for none.
std::int32_t leadingInteger(const std::string& text) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        platform::core::leadingInteger(text).value_or(0), std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
}

std::string textOf(const std::string& key) {
    return Buffer::getObjectByKey(key).text().value_or("");
}

void raiseAssetsToLoad(std::int64_t by) {
    long long count = Buffer::getObjectByKey(BufferKeys::NUM_ASSETS_TO_LOAD).integer().value_or(0);
    Buffer::addObject(BufferKeys::NUM_ASSETS_TO_LOAD, count + by);
}

std::vector<std::string>& registeredFonts() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

std::optional<Controller::ArrayRange> Controller::soundArrayRange(const std::string& address) {
    std::size_t open = address.find('{');
    std::size_t close = address.find('}');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return std::nullopt;
    std::string inside = address.substr(open + 1, close - open - 1);
    std::size_t dash = inside.find('-');
    if (dash == std::string::npos)
        return std::nullopt;
    return ArrayRange{open, close, leadingInteger(inside.substr(0, dash)),
                      leadingInteger(inside.substr(dash + 1))};
}

std::shared_ptr<AssetLoader> Controller::createLoader() {
    return std::make_shared<AssetLoader>();
}

std::shared_ptr<utils::Animation> Controller::createAnimation(
    const std::string& name, const std::vector<std::string>& addresses) {
    return collaborators::makeAnimation(name, addresses);
}

void Controller::loadAsset(const std::string& address, const std::string& key,
                           const std::string& type, const std::string& subtype) {
    if (type == "Sound" && subtype == "Array") {
        loadSoundArray(address, key);
        return;
    }
    std::string relative = (model_ ? model_->resourcesURL() : std::string()) + address;
    Location where = locate(relative, type == "Binary");
    std::optional<std::string> location = std::move(where.path);
    std::string refusal = std::move(where.refusal);
    if (type == "SWF" && subtype != "Font") {
        // Code inside downloaded modules is never run.
        location.reset();
        refusal = "unsupported asset type SWF (" + subtype + "): code modules are not loaded";
    }

    std::shared_ptr<AssetLoader> loader = createLoader();
    Buffer::addObject(key, loader);
    Buffer::addObject(BufferKeys::assetType(key), type);
    Buffer::addObject(BufferKeys::assetSubtype(key), subtype);
    Buffer::addObject(BufferKeys::assetUrl(key), address);
    loading_.emplace_back(key, loader);

    std::weak_ptr<Controller> weakSelf = weak_from_this();
    std::weak_ptr<AssetLoader> weakLoader = loader;
    loader->onComplete = [weakSelf, weakLoader](AssetLoader::Bytes bytes) {
        auto self = weakSelf.lock();
        auto loader = weakLoader.lock();
        if (self && loader)
            self->onLoadComplete(loader, std::move(bytes));
    };
    loader->onError = [weakSelf, weakLoader](const std::string& text) {
        auto self = weakSelf.lock();
        auto loader = weakLoader.lock();
        if (self && loader)
            self->onLoadError(loader, text);
    };

    if (location) {
        loader->load(*location);
    } else {
        platform::core::Timebase::scheduler().setTimeout(0, [weakSelf, weakLoader, refusal] {
            auto self = weakSelf.lock();
            auto loader = weakLoader.lock();
            if (self && loader)
                self->onLoadError(loader, refusal);
        });
    }
    if (isDisplayType(type)) {
        displayLoaders_.push_back(loader);
        armWatchdog(key, loader);
    }
}

void Controller::loadSoundArray(const std::string& address, const std::string& key) {
    std::optional<ArrayRange> range = soundArrayRange(address);
    if (!range)
        throw platform::core::ArgumentError(kSoundArrayError);
    // A game plays a handful of variants of one sound; a range past that only costs memory.
    const std::int64_t count = std::int64_t(range->last) - range->first + 1;
    if (count < 1 || count > kMaxSoundArray)
        throw platform::core::ArgumentError("the sound array " + address + " names " +
                                            std::to_string(count) + " sounds; a game uses 1 to " +
                                            std::to_string(kMaxSoundArray));
    raiseAssetsToLoad(std::int64_t(range->last) - range->first);
    for (std::int64_t i = range->first; i <= range->last; ++i) {
        std::string member =
            address.substr(0, range->open) + std::to_string(i) + address.substr(range->close + 1);
        loadAsset(member, key + std::to_string(i), "Sound");
    }
}

void Controller::onLoadComplete(const std::shared_ptr<AssetLoader>& loader,
                                std::vector<std::uint8_t> bytes) {
    std::optional<std::string> key = Buffer::getKeyByObject(BufferValue(loader));
    if (!key)
        return;
    std::erase_if(loading_, [&](const auto& entry) { return entry.second == loader; });
    std::string type = textOf(BufferKeys::assetType(*key));
    std::string subtype = textOf(BufferKeys::assetSubtype(*key));
    try {
        storeAsset(*key, type, subtype, std::move(bytes));
    } catch (const std::exception& error) {
        failAsset(*key, "cannot use asset " + *key + ": " + error.what());
        return;
    }
    endWatchdog(*key);
    LoadAssetsEvent event(LoadAssetsEvent::COMPLETE);
    dispatchOnModel(event);
}

void Controller::storeAsset(const std::string& key, const std::string& type,
                            const std::string& subtype, std::vector<std::uint8_t> bytes) {
    std::string name = key;
    if (std::size_t at = name.find(type + "_"); at != std::string::npos)
        name.erase(at, type.size() + 1);

    if (type == "Sound") {
        auto engine = audioEngine();
        if (!engine)
            throw platform::core::IllegalOperationError("no audio engine to decode sounds");
        Buffer::addObject(key, engine->loadSound(bytes));
    } else if (type == "Image") {
        Buffer::addObject(key,
                          std::make_shared<platform::gpu::Pixels>(platform::gpu::decodePng(bytes)));
    } else if (type == "SWF") {
        std::string address = textOf(BufferKeys::assetUrl(key));
        Buffer::addObject(key, std::make_shared<FontFile>(FontFile{address, std::move(bytes)}));
    } else if (type == "Map") {
        auto picture = std::make_shared<platform::gpu::Pixels>(platform::gpu::decodePng(bytes));
        Buffer::deleteObject(key);
        handle_AssetTypeMap(subtype + "Map", name, std::move(picture));
    } else if (type == "Binary") {
        Buffer::addObject(key, std::make_shared<std::vector<std::uint8_t>>(std::move(bytes)));
    } else if (type == "AWD") {
        Buffer::addObject(key, platform::scene3d::GlbLoader().load(bytes));
    } else if (type == "Animation") {
        auto parsed = Xml::parse(std::string(bytes.begin(), bytes.end()));
        if (!parsed)
            throw platform::core::ArgumentError("animation list is no XML: " + parsed.error);
        Buffer::deleteObject(key);
        handle_AssetTypeAnimation(*parsed.document);
    } else {
        Buffer::addObject(key, std::string(bytes.begin(), bytes.end()));
    }
}

void Controller::onLoadError(const std::shared_ptr<AssetLoader>& loader, const std::string& text) {
    std::optional<std::string> key = Buffer::getKeyByObject(BufferValue(loader));
    if (!key)
        return;
    std::erase_if(loading_, [&](const auto& entry) { return entry.second == loader; });
    std::string address = textOf(BufferKeys::assetUrl(*key));
    auto game = gameModel();
    if (game && game->playerUIType() != 0) {
        std::string folder = "UserType_" + std::to_string(game->playerUIType()) + "/";
        if (std::size_t at = address.find(folder); at != std::string::npos) {
            address.erase(at, folder.size());
            loadAsset(address, *key, textOf(BufferKeys::assetType(*key)),
                      textOf(BufferKeys::assetSubtype(*key)));
            return;
        }
    }
    failAsset(*key, text);
}

void Controller::failAsset(const std::string& key, const std::string& text) {
    Buffer::deleteObject(key);
    Buffer::deleteObject(BufferKeys::assetType(key));
    Buffer::deleteObject(BufferKeys::assetSubtype(key));
    Buffer::deleteObject(BufferKeys::assetUrl(key));
    endWatchdog(key);
    trace("[Controller] :: asset " + key + " failed: " + text);
    // Both go to the model even if a listener of the first tears the game down.
    std::shared_ptr<Controller> self = weak_from_this().lock();
    std::shared_ptr<IVuvizoDizav> model = model_;
    if (!model)
        return;
    IOErrorEvent failure(IOErrorEvent::IO_ERROR, false, false, text);
    model->dispatchEvent(failure);
    GameEvent exit(GameEvent::EXIT_WITHOUT_WRAPPER);
    model->dispatchEvent(exit);
}

void Controller::armWatchdog(const std::string& key, const std::shared_ptr<AssetLoader>& loader) {
    endWatchdog(key);
    std::weak_ptr<Controller> weakSelf = weak_from_this();
    std::weak_ptr<AssetLoader> weakLoader = loader;
    platform::core::TimerId timer = platform::core::Timebase::scheduler().setInterval(
        WATCHDOG_PERIOD_MS, [weakSelf, weakLoader, key] {
            if (auto self = weakSelf.lock())
                self->watchdogTick(key, weakLoader);
        });
    watchdogs_.emplace_back(key, Watchdog{timer, loader->bytesLoaded()});
    Buffer::addObject(BufferKeys::loadingInterval(key), static_cast<std::int64_t>(timer));
}

void Controller::watchdogTick(const std::string& key, std::weak_ptr<AssetLoader> weakLoader) {
    auto found = std::find_if(watchdogs_.begin(), watchdogs_.end(),
                              [&](const auto& entry) { return entry.first == key; });
    std::shared_ptr<AssetLoader> loader = weakLoader.lock();
    if (found == watchdogs_.end() || !loader) {
        endWatchdog(key);
        return;
    }
    std::int64_t carried = found->second.carried;
    if (loader->bytesTotal() > 0 && carried == loader->bytesTotal()) {
        endWatchdog(key);
        return;
    }
    if (carried == loader->bytesLoaded()) {
        // No progress for a whole period, also a load that never got its first byte: the asset
        // has failed.
        loader->unload();
        std::erase_if(loading_, [&](const auto& entry) { return entry.second == loader; });
        failAsset(key, "asset " + key + " stalled at " + std::to_string(carried) + " of " +
                           std::to_string(loader->bytesTotal()) + " bytes (" + loader->address() +
                           ")");
        return;
    }
    armWatchdog(key, loader);
}

void Controller::endWatchdog(const std::string& key) {
    auto found = std::find_if(watchdogs_.begin(), watchdogs_.end(),
                              [&](const auto& entry) { return entry.first == key; });
    if (found == watchdogs_.end())
        return;
    platform::core::Timebase::scheduler().cancel(found->second.timer);
    watchdogs_.erase(found);
    Buffer::deleteObject(BufferKeys::loadingInterval(key));
}

void Controller::endAllWatchdogs() {
    while (!watchdogs_.empty()) {
        std::string key = watchdogs_.front().first;
        endWatchdog(key);
    }
}

void Controller::handle_AssetTypeMap(const std::string& className, const std::string& name,
                                     std::shared_ptr<platform::gpu::Pixels> picture) {
    ElementParams params;
    params.name = name;
    params.source = std::move(picture);
    initElement(className, params);
}

void Controller::handle_AssetTypeAnimation(const pugi::xml_document& xml) {
    std::vector<pugi::xml_node> elements = Xml::descendants(xml, "animation");
    // Every frame is resolved before anything is counted or made, so a refused list leaves
    // nothing half done.
    std::vector<std::vector<std::string>> frames;
    for (pugi::xml_node element : elements) {
        std::string root = element.attribute("root").value();
        std::string prefix = element.attribute("prefix").value();
        std::string extension = element.attribute("extension").value();
        std::string endText = element.attribute("end").value();
        std::int64_t start = leadingInteger(element.attribute("start").value());
        std::int64_t end = leadingInteger(endText);
        int digits = static_cast<int>(endText.size());
        std::vector<std::string>& addresses = frames.emplace_back();
        for (std::int64_t n = start; n <= end; ++n) {
            Location frame = locate("assets/Animation/" + root + "/" + prefix +
                                        collaborators::zeroFill(n, digits) + "." + extension,
                                    false);
            if (!frame.path)
                throw platform::core::ArgumentError(frame.refusal);
            addresses.push_back(std::move(*frame.path));
        }
    }
    raiseAssetsToLoad(static_cast<std::int64_t>(elements.size()));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        pugi::xml_node element = elements[i];
        const std::vector<std::string>& addresses = frames[i];
        auto animation = createAnimation(element.attribute("name").value(), addresses);
        if (model_)
            model_->addAnimation(animation);
        std::weak_ptr<Controller> weakSelf = weak_from_this();
        animationListeners_.emplace_back(
            collaborators::dispatcherOf(*animation)
                .addEventListener(LoadAssetsEvent::COMPLETE, [weakSelf](platform::core::Event&) {
                    if (auto self = weakSelf.lock()) {
                        LoadAssetsEvent event(LoadAssetsEvent::COMPLETE);
                        self->dispatchOnModel(event);
                    }
                }));
    }
}

void Controller::registerFonts(const BufferValue& fontAsset) {
    auto file = fontAsset.object<FontFile>();
    if (!file)
        throw platform::core::ArgumentError("the font asset holds no font file");
    auto font = platform::display::text::TrueTypeFont::fromBytes(
        std::vector<unsigned char>(file->bytes.begin(), file->bytes.end()));
    std::string name = font->familyName();
    platform::display::Fonts::registerFont(name, font);
    auto& names = registeredFonts();
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

void Controller::traceFonts() {
    for (const std::string& name : registeredFonts())
        trace("Font name = " + name + " :: Style = regular");
}

bool Controller::registerBufferedFonts(const char* key) {
    if (Buffer::getCollectionByObject(BufferKeys::FONT_SUBTYPE).empty())
        return false;
    BufferValue asset = Buffer::getObjectByKey(key);
    if (asset.isNothing())
        trace(std::string("[Controller] :: font assets are loaded but ") + key + " is none");
    else
        registerFonts(asset);
    return true;
}

void Controller::setLoadedFonts() {
    registerBufferedFonts(BufferKeys::SWF_VUVIZODIZAV_FONT);
    traceFonts();
}

}  // namespace vuvizodizav::mvc
