#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "platform/core/Lifetime.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace platform::display {

// Loads a queue of files, folders and URLs and keeps what they hold by name: the file name
// without folders and extension. Pictures become textures; an XML frame table becomes an atlas
// on the picture of the same name; an XML glyph table becomes a bitmap font registered under
// its name, on the picture of the same name; other XML, JSON, sounds (bytes, for the audio
// module) and any other file (bytes) are kept as they are.
class AssetManager {
  public:
    using Bytes = std::vector<std::uint8_t>;
    // Reports bytes, or none and a reason.
    using FetchDone = std::function<void(std::optional<Bytes> bytes, const std::string& error)>;
    // Fetches an http(s) URL without blocking and calls done later (or at once).
    using UrlFetcher = std::function<void(const std::string& url, FetchDone done)>;
    using Progress = std::function<void(double ratio)>;
    using Failure = std::function<void(const std::string& location, const std::string& message)>;

    explicit AssetManager(gpu::Painter& painter);
    ~AssetManager();

    // Without one, URLs fail; local paths and file: URLs are read from disk.
    void setUrlFetcher(UrlFetcher fetcher) { fetcher_ = std::move(fetcher); }

    // A folder adds every file below it, in name order.
    void enqueue(const std::string& location);
    void enqueueWithName(const std::string& location, const std::string& name);
    std::size_t numQueuedAssets() const { return queue_.size(); }
    void purgeQueue() { queue_.clear(); }

    // Loads the queue: progress is 0 first, then grows after every file and ends at exactly 1
    // when all are done. A file that fails is reported by its location and the rest goes on.
    // Throws IllegalOperationError while a load is running.
    void loadQueue(Progress onProgress, Failure onFailure = {});
    bool isLoading() const { return loading_; }

    // Keep the XML of glyph tables and frame tables after use (to register fonts again after
    // the GPU context is restored); off by default.
    void setKeepFontXml(bool on) { keepFontXml_ = on; }
    void setKeepAtlasXml(bool on) { keepAtlasXml_ = on; }

    // Textures first, then atlas entries; none when absent.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Textures and atlas entries whose names begin with prefix, in ascending name order.
    std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix = {}) const;
    std::vector<std::string> getTextureNames(const std::string& prefix = {}) const;
    std::shared_ptr<TextureAtlas> getTextureAtlas(const std::string& name) const;
    std::shared_ptr<pugi::xml_document> getXml(const std::string& name) const;
    std::vector<std::string> getXmlNames(const std::string& prefix = {}) const;
    // Shared, not copied: a parsed document is handed on as it is.
    std::shared_ptr<const nlohmann::json> getObject(const std::string& name) const;
    std::vector<std::string> getObjectNames(const std::string& prefix = {}) const;
    const Bytes* getSound(const std::string& name) const;
    std::vector<std::string> getSoundNames(const std::string& prefix = {}) const;
    const Bytes* getByteArray(const std::string& name) const;

    void addTexture(const std::string& name, std::shared_ptr<Texture> texture);
    void addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas);
    void addXml(const std::string& name, std::shared_ptr<pugi::xml_document> xml);
    void addObject(const std::string& name, nlohmann::json object);
    void addSound(const std::string& name, Bytes bytes);
    void removeTexture(const std::string& name) { textures_.erase(name); }
    void removeTextureAtlas(const std::string& name) { atlases_.erase(name); }
    void removeXml(const std::string& name) { xmls_.erase(name); }
    // Forgets everything loaded (not the queue).
    void purge();

    // The name an asset at a location gets.
    static std::string nameOf(const std::string& location);

  private:
    struct Item {
        std::string location;
        std::string name;
    };
    void pump();
    void fetch(const Item& item, FetchDone done);
    void store(const Item& item, Bytes bytes);
    void finish();
    void fail(const std::string& location, const std::string& message);

    gpu::Painter* painter_;
    UrlFetcher fetcher_;
    std::vector<Item> queue_;

    // The running load.
    std::vector<Item> loading_items_;
    std::size_t next_ = 0;
    std::size_t done_ = 0;
    bool loading_ = false;
    bool waiting_ = false;
    bool pumping_ = false;
    Progress onProgress_;
    Failure onFailure_;
    std::vector<Item> xmlLoaded_;
    core::Lifetime life_;

    bool keepFontXml_ = false;
    bool keepAtlasXml_ = false;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::shared_ptr<TextureAtlas>> atlases_;
    std::map<std::string, std::shared_ptr<pugi::xml_document>> xmls_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>> objects_;
    std::map<std::string, Bytes> sounds_;
    std::map<std::string, Bytes> bytes_;
};

}  // namespace platform::display
