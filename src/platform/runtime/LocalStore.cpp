#include "platform/runtime/LocalStore.hpp"

#include <map>

#include "platform/core/Json.hpp"
#include "platform/core/Log.hpp"
#include "platform/runtime/AppFiles.hpp"

namespace platform::runtime {

namespace {

std::map<std::string, std::shared_ptr<LocalStore>>& cache() {
    static std::map<std::string, std::shared_ptr<LocalStore>> stores;
    return stores;
}

}  // namespace

std::string LocalStore::fileNameFor(const std::string& name) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '_' || c == '-') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0xF]);
        }
    }
    return out + ".json";
}

std::shared_ptr<LocalStore> LocalStore::get(const std::string& name) {
    return open(name, false);
}

std::shared_ptr<LocalStore> LocalStore::getProtected(const std::string& name) {
    return open(name, true);
}

std::shared_ptr<LocalStore> LocalStore::open(const std::string& name, bool makeProtected) {
    auto& stores = cache();
    auto it = stores.find(name);
    if (it == stores.end()) {
        auto store = std::make_shared<LocalStore>(Key{}, name,
                                                  AppFiles::storageFolder() / fileNameFor(name));
        store->load();
        it = stores.emplace(name, std::move(store)).first;
    }
    if (makeProtected)
        it->second->protected_ = true;
    return it->second;
}

void LocalStore::resetCacheForTests() {
    cache().clear();
}

LocalStore::LocalStore(Key, std::string name, std::filesystem::path path)
    : name_(std::move(name)), path_(std::move(path)) {}

void LocalStore::load() {
    const FileRead file = AppFiles::readFile(path_);
    if (!file) {
        if (!file.missing) {
            core::trace("LocalStore: cannot read store \"" + name_ + "\" (" + file.error +
                        "); starting empty");
        }
        return;
    }
    nlohmann::json parsed = core::Json::parse(file.data);
    if (parsed.is_discarded() || !parsed.is_object()) {
        core::trace("LocalStore: store \"" + name_ + "\" in " + path_.string() +
                    " is corrupt; starting empty");
        return;
    }
    data_ = std::move(parsed);
}

nlohmann::json LocalStore::value(const std::string& key) const {
    const auto it = data_.find(key);
    return it == data_.end() ? nlohmann::json() : *it;
}

void LocalStore::set(const std::string& key, nlohmann::json value) {
    data_[key] = std::move(value);
}

void LocalStore::remove(const std::string& key) {
    data_.erase(key);
}

void LocalStore::clear() {
    data_ = nlohmann::json::object();
}

bool LocalStore::flush() {
    std::string text;
    try {
        text = data_.dump();
    } catch (const nlohmann::json::exception& e) {
        // Strings that are not UTF-8 cannot be written as JSON.
        core::trace("LocalStore: cannot write store \"" + name_ + "\": " + e.what());
        return false;
    }
    const FileWrite written = AppFiles::writeFileAtomically(path_, text, protected_ ? 0600 : 0644);
    if (!written) {
        core::trace("LocalStore: cannot write store \"" + name_ + "\": " + written.error);
        return false;
    }
    return true;
}

}  // namespace platform::runtime
