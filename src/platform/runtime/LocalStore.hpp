#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace platform::runtime {

// A named key/value store of JSON values, kept as one JSON file in the storage folder. Every
// part of the process asking for the same name shares one instance; changes reach the disk on
// flush().
class LocalStore {
  public:
    static std::shared_ptr<LocalStore> get(const std::string& name);
    // The same store, its file readable by the owner only (mode 0600). Once asked for this way a
    // store stays protected.
    static std::shared_ptr<LocalStore> getProtected(const std::string& name);
    // Forgets every shared instance, as a new process would; the files stay.
    static void resetCacheForTests();

    // The file name of a store: every byte outside [A-Za-z0-9_-] percent-encoded, so that any
    // name stays inside the storage folder and distinct names get distinct files.
    static std::string fileNameFor(const std::string& name);

    const std::string& name() const { return name_; }
    bool isProtected() const { return protected_; }
    const std::filesystem::path& path() const { return path_; }

    // Always a JSON object.
    const nlohmann::json& data() const { return data_; }
    // The value under key; null when there is none.
    nlohmann::json value(const std::string& key) const;
    // Text that is not UTF-8 (keys too) is stored with U+FFFD in place of its bad bytes, so that
    // the store can always be written.
    void set(const std::string& key, nlohmann::json value);
    void remove(const std::string& key);
    void clear();

    // Writes the store atomically; false (and a trace line) when it could not. A store whose
    // file exists but could not be read is never written, so that the file is not lost.
    bool flush();

  private:
    struct Key {
        explicit Key() = default;
    };

  public:
    LocalStore(Key, std::string name, std::filesystem::path path);  // through get() only

  private:
    static std::shared_ptr<LocalStore> open(const std::string& name, bool makeProtected);
    void load();
    void setAsideCorruptFile();

    std::string name_;
    std::filesystem::path path_;
    nlohmann::json data_ = nlohmann::json::object();
    bool protected_ = false;
    std::string unwritable_;  // why the file must not be written over; empty when it may
};

}  // namespace platform::runtime
