/*
 * Loads queued locations one at a time and files the results in maps by name and kind. loadQueue
 * takes over the queue and starts pump, which fetches an item, hands its bytes to store and moves
 * on when the fetch reports back, whether at once or later. XML documents are also noted in
 * xmlLoaded_, and finish pairs them with their textures after the last item. A failed item goes to
 * the failure callback and still counts as done, so the load reaches its end.
 */
#include "platform/display/AssetManager.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/core/Errors.hpp"
#include "platform/core/Json.hpp"
#include "platform/display/Fonts.hpp"

namespace platform::display {

namespace fs = std::filesystem;

namespace {

bool isUrl(const std::string& s) {
    return s.starts_with("http://") || s.starts_with("https://");
}

std::string localPath(const std::string& location) {
    if (location.starts_with("file://"))
        return location.substr(7);
    if (location.starts_with("file:"))
        return location.substr(5);
    return location;
}

// Lower-case extension without the dot, or empty. "img/Hero.PNG?v=2" gives "png"; in "a.b/c" the
// dot belongs to a folder, so the result is empty.
std::string extensionOf(const std::string& location) {
    std::string path = location.substr(0, location.find_first_of("?#"));
    auto slash = path.find_last_of('/');
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

// Relies on an ordered map: the keys sharing a prefix sit side by side from lower_bound on, so the
// scan stops at the first that differs. An empty prefix yields all names, in ascending order.
template <class Map>
std::vector<std::string> namesWith(const Map& m, const std::string& prefix) {
    std::vector<std::string> out;
    for (auto it = m.lower_bound(prefix); it != m.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

}  // namespace

AssetManager::AssetManager(gpu::Painter& painter) : painter_(&painter) {}

AssetManager::~AssetManager() = default;

std::string AssetManager::nameOf(const std::string& location) {
    std::string path = location.substr(0, location.find_first_of("?#"));
    auto slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = file.find_last_of('.');
    // Only the last extension goes: "img/hero.min.png" becomes "hero.min". A file such as
    // ".config" keeps its full name, as it would otherwise be empty.
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

void AssetManager::enqueue(const std::string& location) {
    if (!isUrl(location)) {
        std::error_code ec;
        fs::path p(localPath(location));
        // A path that does not exist is no directory either, so it is queued as a file and its
        // failure is reported during the load.
        if (fs::is_directory(p, ec)) {
            std::vector<std::string> files;
            // The error code overloads do not throw on file system errors; an error while stepping
            // ends the walk, and the files found until then are still queued.
            for (auto it = fs::recursive_directory_iterator(p, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
                if (it->is_regular_file(ec))
                    files.push_back(it->path().string());
            // Directory iteration has no fixed order. Sorting makes the load order repeatable, and
            // with it which of two files with the same name and kind is stored last and wins.
            std::sort(files.begin(), files.end());
            for (auto& f : files)
                queue_.push_back({f, nameOf(f)});
            return;
        }
    }
    queue_.push_back({location, nameOf(location)});
}

void AssetManager::enqueueWithName(const std::string& location, const std::string& name) {
    queue_.push_back({location, name});
}

// With an empty queue the callbacks still see 0 and then 1, because pump goes straight to finish.
void AssetManager::loadQueue(Progress onProgress, Failure onFailure) {
    if (loading_)
        throw core::IllegalOperationError("the asset manager is loading already");
    loading_ = true;
    loading_items_ = std::move(queue_);
    // A moved-from vector has unspecified contents; clearing it makes the queue ready for items
    // enqueued during the load.
    queue_.clear();
    next_ = done_ = 0;
    onProgress_ = std::move(onProgress);
    onFailure_ = std::move(onFailure);
    xmlLoaded_.clear();
    if (onProgress_)
        onProgress_(0.0);
    pump();
}

// Local files are read in full here, so done runs before fetch returns; for URLs the fetcher
// decides when it runs.
void AssetManager::fetch(const Item& item, FetchDone done) {
    if (isUrl(item.location)) {
        if (!fetcher_) {
            done(std::nullopt, "no loader for URLs is set");
            return;
        }
        fetcher_(item.location, std::move(done));
        return;
    }
    std::ifstream in(localPath(item.location), std::ios::binary);
    if (!in) {
        done(std::nullopt, "cannot read the file");
        return;
    }
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        done(std::nullopt, "cannot read the file");
        return;
    }
    done(std::move(bytes), {});
}

void AssetManager::pump() {
    // A done callback that runs inside fetch calls pump again while the loop below is active.
    // Returning here lets that loop take the next item, so a long run of local files does not
    // deepen the stack.
    if (pumping_)
        return;
    pumping_ = true;
    while (loading_ && !waiting_ && next_ < loading_items_.size()) {
        Item item = loading_items_[next_++];
        // Set before the fetch, because done may run inside it and clear the flag; set afterwards,
        // it would stay true and stall the load.
        waiting_ = true;
        const auto alive = life_.watch();
        fetch(item, [this, alive, item](std::optional<Bytes> bytes, const std::string& error) {
            // alive comes first, since waiting_ is a member and cannot be read once the manager is
            // gone. A report that arrives while nothing is awaited is dropped.
            if (!alive || !waiting_)
                return;
            waiting_ = false;
            if (bytes)
                store(item, std::move(*bytes));
            else
                fail(item.location, error);
            ++done_;
            if (onProgress_)
                onProgress_(double(done_) / double(loading_items_.size() + 1));
            // After a late report no loop is running, so this call resumes the load; after an
            // immediate one it returns at once.
            pump();
        });
    }
    pumping_ = false;
    // Reached by the pump call that drains the list. The waiting_ test holds finish back while the
    // last item is still being fetched.
    if (loading_ && !waiting_ && next_ >= loading_items_.size())
        finish();
}

void AssetManager::fail(const std::string& location, const std::string& message) {
    if (onFailure_)
        onFailure_(location, message);
}

// The kind follows from the extension of the location, not from the asset's name, so a name given
// to enqueueWithName does not affect it. An asset of the same name and kind is replaced.
void AssetManager::store(const Item& item, Bytes bytes) {
    std::string ext = extensionOf(item.location);
    try {
        if (ext == "png" || ext == "jpg" || ext == "jpeg") {
            textures_[item.name] = Texture::fromPng(*painter_, bytes);
        } else if (ext == "xml" || ext == "fnt") {
            auto doc = std::make_shared<pugi::xml_document>();
            // load_buffer parses a copy of the data, so the document does not depend on bytes
            // after this call.
            auto r = doc->load_buffer(bytes.data(), bytes.size());
            if (!r) {
                fail(item.location, std::string("XML does not parse: ") + r.description());
                return;
            }
            xmls_[item.name] = doc;
            xmlLoaded_.push_back(item);
        } else if (ext == "json") {
            std::string error;
            auto j = core::Json::parse(
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                &error);
            if (j.is_discarded()) {
                fail(item.location, "JSON does not parse: " + error);
                return;
            }
            objects_[item.name] = std::make_shared<const nlohmann::json>(std::move(j));
        } else if (ext == "wav" || ext == "ogg" || ext == "mp3") {
            sounds_[item.name] = std::move(bytes);
        } else {
            bytes_[item.name] = std::move(bytes);
        }
    } catch (const std::exception& e) {
        // An exception from a decoder becomes the failure of this one item, and the queue goes on.
        fail(item.location, e.what());
    }
}

void AssetManager::finish() {
    // Tables are paired with their pictures once everything is in, whatever the order; atlases
    // first, so that a font's page may be a frame of one.
    for (const char* kind : {"TextureAtlas", "font"})
        for (const auto& item : xmlLoaded_) {
            const std::string& name = item.name;
            auto it = xmls_.find(name);
            // Two XML files may share a name, and the map holds only the later one. Once that has
            // been used and erased, the second entry finds nothing and is skipped.
            if (it == xmls_.end())
                continue;
            auto doc = it->second;
            std::string root = doc->document_element().name();
            if (root != kind)
                continue;
            // getTexture also searches the atlases, including those built in the first pass; this
            // is how a font finds its page inside one.
            auto texture = getTexture(name);
            if (!texture) {
                fail(item.location, "no picture named \"" + name + "\" for its " +
                                        (root == "font" ? "glyph table" : "frame table"));
                continue;
            }
            // The table is printed back to text because both consumers below take XML as a string.
            std::ostringstream text;
            doc->save(text);
            try {
                if (root == "TextureAtlas") {
                    atlases_[name] = TextureAtlas::fromXml(texture, text.str());
                    // Reached only if the atlas was built. After an exception or a missing picture
                    // the XML stays available through getXml.
                    if (!keepAtlasXml_)
                        xmls_.erase(name);
                } else {
                    Fonts::registerBitmapFont(texture, text.str(), name);
                    if (!keepFontXml_)
                        xmls_.erase(name);
                }
            } catch (const std::exception& e) {
                fail(item.location, e.what());
            }
        }
    xmlLoaded_.clear();
    loading_ = false;
    loading_items_.clear();
    // The callback is moved out and the load's state reset before the final call, so the callback
    // may itself start another load without its new callbacks being wiped.
    auto progress = std::move(onProgress_);
    onProgress_ = nullptr;
    onFailure_ = nullptr;
    if (progress)
        progress(1.0);
}

std::shared_ptr<Texture> AssetManager::getTexture(const std::string& name) const {
    if (auto it = textures_.find(name); it != textures_.end())
        return it->second;
    // Atlases are searched in order of their names, so the first one wins when several hold the
    // same entry.
    for (const auto& [_, atlas] : atlases_)
        if (auto t = atlas->getTexture(name))
            return t;
    return nullptr;
}

std::vector<std::string> AssetManager::getTextureNames(const std::string& prefix) const {
    std::vector<std::string> names = namesWith(textures_, prefix);
    for (const auto& [_, atlas] : atlases_)
        for (auto& n : atlas->getNames(prefix))
            names.push_back(n);
    std::sort(names.begin(), names.end());
    // unique drops only neighbouring duplicates, hence the sort before it. A name held by both a
    // texture and an atlas is listed once, and getTextures then resolves it through getTexture.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::shared_ptr<Texture>> AssetManager::getTextures(const std::string& prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    for (const auto& n : getTextureNames(prefix))
        out.push_back(getTexture(n));
    return out;
}

std::shared_ptr<TextureAtlas> AssetManager::getTextureAtlas(const std::string& name) const {
    auto it = atlases_.find(name);
    return it == atlases_.end() ? nullptr : it->second;
}

std::shared_ptr<pugi::xml_document> AssetManager::getXml(const std::string& name) const {
    auto it = xmls_.find(name);
    return it == xmls_.end() ? nullptr : it->second;
}

std::vector<std::string> AssetManager::getXmlNames(const std::string& prefix) const {
    return namesWith(xmls_, prefix);
}

std::shared_ptr<const nlohmann::json> AssetManager::getObject(const std::string& name) const {
    auto it = objects_.find(name);
    return it == objects_.end() ? nullptr : it->second;
}

std::vector<std::string> AssetManager::getObjectNames(const std::string& prefix) const {
    return namesWith(objects_, prefix);
}

// Points into the map, with null for an unknown name. Adding other sounds leaves the pointer
// valid; purge ends it, and storing under the same name changes the bytes behind it.
const AssetManager::Bytes* AssetManager::getSound(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetManager::getSoundNames(const std::string& prefix) const {
    return namesWith(sounds_, prefix);
}

const AssetManager::Bytes* AssetManager::getByteArray(const std::string& name) const {
    auto it = bytes_.find(name);
    return it == bytes_.end() ? nullptr : &it->second;
}

void AssetManager::addTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    textures_[name] = std::move(texture);
}
void AssetManager::addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas) {
    atlases_[name] = std::move(atlas);
}
void AssetManager::addXml(const std::string& name, std::shared_ptr<pugi::xml_document> xml) {
    xmls_[name] = std::move(xml);
}
void AssetManager::addObject(const std::string& name, nlohmann::json object) {
    objects_[name] = std::make_shared<const nlohmann::json>(std::move(object));
}
void AssetManager::addSound(const std::string& name, Bytes bytes) {
    sounds_[name] = std::move(bytes);
}

// Drops the manager's own references; textures, atlases and documents still shared by callers live
// on. Pointers from getSound and getByteArray become invalid.
void AssetManager::purge() {
    textures_.clear();
    atlases_.clear();
    xmls_.clear();
    objects_.clear();
    sounds_.clear();
    bytes_.clear();
}

}  // namespace platform::display
