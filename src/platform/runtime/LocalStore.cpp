/*
 * Keeps named JSON objects in memory and writes each to its own file. get() and getProtected() go
 * through open(), which loads a store when its name is not cached and otherwise returns the cached
 * instance, so its holders see each other's changes. Changes stay in memory until flush(). load()
 * and setAsideCorruptFile() may record a reason in unwritable_; flush() then refuses to write, so
 * a file that could not be read or moved is kept.
 */
#include "platform/runtime/LocalStore.hpp"

#include <map>

#include "platform/core/Json.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Utf8.hpp"
#include "platform/runtime/AppFiles.hpp"

namespace platform::runtime {

namespace {

std::map<std::string, std::shared_ptr<LocalStore>>& cache() {
    static std::map<std::string, std::shared_ptr<LocalStore>> stores;
    return stores;
}

// Server text (a Latin-1 nickname) may not be UTF-8; JSON cannot hold it.
void repairText(nlohmann::json& value) {
    if (value.is_string()) {
        auto& text = value.get_ref<std::string&>();
        if (!core::isValidUtf8(text))
            text = core::repairUtf8(text);
    } else if (value.is_array()) {
        for (auto& item : value)
            repairText(item);
    } else if (value.is_object()) {
        bool badKey = false;
        for (auto it = value.begin(); it != value.end(); ++it) {
            badKey = badKey || !core::isValidUtf8(it.key());
            repairText(it.value());
        }
        // Keys cannot be changed in place, so the object is rebuilt with its already repaired
        // values moved over. Keys that become equal after repair collapse into one, the last one
        // visited winning.
        if (badKey) {
            nlohmann::json repaired = nlohmann::json::object();
            for (auto it = value.begin(); it != value.end(); ++it)
                repaired[core::repairUtf8(it.key())] = std::move(it.value());
            value = std::move(repaired);
        }
    }
}

}  // namespace

std::string LocalStore::fileNameFor(const std::string& name) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : name) {
        // Unsigned, so that bytes from 0x80 up shift to a valid index into hex.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '_' || c == '-') {
            out.push_back(ch);
        } else {
            // '%' itself is encoded, which keeps names distinct: "a/b" gives "a%2Fb.json" and
            // "a%2Fb" gives "a%252Fb.json".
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
    // Only ever switched on: a later plain get() leaves the flag alone. The file's mode follows at
    // the next flush().
    if (makeProtected)
        it->second->protected_ = true;
    return it->second;
}

// A store that a caller still holds lives on, but the next get() of its name loads a separate
// instance.
void LocalStore::resetCacheForTests() {
    cache().clear();
}

LocalStore::LocalStore(Key, std::string name, std::filesystem::path path)
    : name_(std::move(name)), path_(std::move(path)) {}

void LocalStore::load() {
    // Flushes killed half-way leave these behind; the store file itself is always whole.
    AppFiles::removeTemporariesOf(path_);
    const FileRead file = AppFiles::readFile(path_);
    if (!file) {
        // A missing file is a normal new store and stays writable.
        if (!file.missing) {
            unwritable_ = "its file could not be read (" + file.error + ")";
            core::trace("LocalStore: cannot read store \"" + name_ + "\" (" + file.error +
                        "); starting empty and leaving the file as it is");
        }
        return;
    }
    nlohmann::json parsed = core::Json::parse(file.data);
    // Valid JSON that is not an object, such as an array, counts as corrupt too, since data_ must
    // stay an object.
    if (parsed.is_discarded() || !parsed.is_object()) {
        setAsideCorruptFile();
        return;
    }
    data_ = std::move(parsed);
}

void LocalStore::setAsideCorruptFile() {
    std::filesystem::path aside;
    std::error_code ec;
    // Tries ".corrupt", then ".corrupt-2" and so on, to take the first name not in use.
    for (int n = 1; n < 1000; ++n) {
        aside = path_;
        aside += ".corrupt" + (n == 1 ? std::string() : "-" + std::to_string(n));
        if (!std::filesystem::exists(aside, ec) && !ec)
            break;
    }
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        unwritable_ = "its corrupt file could not be set aside (" + ec.message() + ")";
        core::trace("LocalStore: store \"" + name_ + "\" in " + path_.string() +
                    " is corrupt and could not be set aside (" + ec.message() +
                    "); starting empty and leaving the file as it is");
        return;
    }
    core::trace("LocalStore: store \"" + name_ + "\" in " + path_.string() +
                " is corrupt; kept as " + aside.string() + ", starting empty");
}

// Returns a copy; a stored null and a missing key look the same.
nlohmann::json LocalStore::value(const std::string& key) const {
    const auto it = data_.find(key);
    return it == data_.end() ? nlohmann::json() : *it;
}

void LocalStore::set(const std::string& key, nlohmann::json value) {
    // dump() in flush() throws on text that is not UTF-8, so it is repaired on the way in.
    repairText(value);
    data_[core::isValidUtf8(key) ? key : core::repairUtf8(key)] = std::move(value);
}

void LocalStore::remove(const std::string& key) {
    data_.erase(key);
}

void LocalStore::clear() {
    data_ = nlohmann::json::object();
}

bool LocalStore::flush() {
    // Nothing clears unwritable_, so this instance keeps refusing.
    if (!unwritable_.empty()) {
        core::trace("LocalStore: not writing store \"" + name_ + "\": " + unwritable_);
        return false;
    }
    const std::string text = data_.dump();
    const FileWrite written = AppFiles::writeFileAtomically(path_, text, protected_ ? 0600 : 0644);
    if (!written) {
        core::trace("LocalStore: cannot write store \"" + name_ + "\": " + written.error);
        return false;
    }
    return true;
}

}  // namespace platform::runtime
