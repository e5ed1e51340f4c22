/*
 * Maps relative paths into an application folder and a storage folder, and reads and replaces
 * whole files. The folders sit in one process-wide record that takes no lock; a folder that was
 * not set is worked out anew on each call. A relative path first passes a lexical check that
 * yields an absolute path or nothing, and only then reaches the disk. Writing fills a temporary
 * file and renames it over the target, so readers find either the old content or the new. Refused
 * folders must be registered before the other two are set, since a set folder is not compared
 * again.
 */
#include "platform/runtime/AppFiles.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/core/Errors.hpp"

namespace platform::runtime {

namespace fs = std::filesystem;

namespace {

// An empty optional makes the getter fall back to its default. All paths here have been through
// absoluteNormal, which isInside relies on.
struct Folders {
    std::optional<fs::path> application;
    std::optional<fs::path> storage;
    std::vector<fs::path> refused;
};

Folders& folders() {
    static Folders f;
    return f;
}

// Works on the text of the path, so the folder need not exist yet. If no absolute form can be had,
// the path is normalised as given.
fs::path absoluteNormal(const fs::path& p) {
    std::error_code ec;
    fs::path abs = fs::absolute(p, ec);
    if (ec)
        abs = p;
    abs = abs.lexically_normal();
    // "/a/b/" and "/a/b" name one folder; keep the form without the trailing separator.
    if (abs.has_relative_path() && !abs.has_filename())
        abs = abs.parent_path();
    return abs;
}

std::optional<fs::path> resolveIn(const fs::path& folder, std::string_view rel) {
    // The system calls take C strings, so a NUL would make them open a shorter path than the one
    // checked here.
    if (rel.find('\0') != std::string_view::npos)
        return std::nullopt;
    const fs::path relative(rel);
    if (relative.has_root_path())
        return std::nullopt;
    // Normalising leaves ".." only at the front of a relative path, so testing the first component
    // is enough: "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and is refused.
    const fs::path normal = relative.lexically_normal();
    if (!normal.empty() && *normal.begin() == "..")
        return std::nullopt;
    // "", "." and "a/.." all name the folder itself.
    if (normal.empty() || normal == ".")
        return folder;
    return (folder / normal).lexically_normal();
}

// Lexical, like resolveIn: both are absolute and normal.
bool isInside(const fs::path& path, const fs::path& folder) {
    // Compares whole components, not characters: "/data/app2" is not inside "/data/app", but
    // "/data/app" counts as inside itself.
    auto [end, at] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

// Hands back a reference to its argument, so callers must copy it within the same expression when
// they pass a temporary. When it throws, a setter has not yet assigned and keeps its old folder.
const fs::path& checked(const fs::path& folder, const char* what) {
    for (const fs::path& refused : folders().refused) {
        if (isInside(folder, refused)) {
            throw core::IllegalOperationError(std::string("the ") + what + " folder " +
                                              folder.string() + " lies in the refused folder " +
                                              refused.string());
        }
    }
    return folder;
}

std::string errnoText(const char* what, const fs::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

// A write may take only part of the data, so the loop drops what was taken and goes on. On false,
// errno still tells the caller why.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Beside the target, so that the rename cannot cross file systems; a leading dot keeps it out of
// sight. mkstemp fills in the six X.
std::string temporaryPrefix(const fs::path& path) {
    return "." + path.filename().string() + ".tmp-";
}
constexpr std::string_view kTemporarySuffix = "XXXXXX";

}  // namespace

void AppFiles::setApplicationFolder(const fs::path& folder) {
    folders().application = checked(absoluteNormal(folder), "application");
}

void AppFiles::setStorageFolder(const fs::path& folder) {
    folders().storage = checked(absoluteNormal(folder), "storage");
}

void AppFiles::refuseFolders(std::vector<fs::path> refused) {
    for (fs::path& folder : refused)
        folder = absoluteNormal(folder);
    // Replaces the earlier list instead of adding to it.
    folders().refused = std::move(refused);
}

void AppFiles::applyArguments(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Skipping the value keeps it from being read as an option itself. A final "--storage"
        // without a value is ignored, and of several options the last wins.
        if (args[i] == "--storage" && i + 1 < args.size()) {
            setStorageFolder(args[++i]);
        } else if (args[i].rfind("--storage=", 0) == 0) {
            // 10 is the length of "--storage=".
            setStorageFolder(args[i].substr(10));
        }
    }
}

fs::path AppFiles::applicationFolder() {
    if (folders().application)
        return *folders().application;
    std::error_code ec;
    // On Linux this link names the running executable; if it cannot be read, the current directory
    // stands in for the executable's folder.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return checked(absoluteNormal((ec ? fs::current_path(ec) : exe.parent_path()) / "assets"),
                   "application");
}

fs::path AppFiles::defaultStorageFolder() {
    // A relative XDG_DATA_HOME is to be ignored, like an unset one.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/')
        return absoluteNormal(fs::path(xdg) / "mobile-lobby");
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        return absoluteNormal(fs::path(home) / ".local" / "share" / "mobile-lobby");
    }
    // With neither variable usable, the folder ends up under the current directory.
    return absoluteNormal("mobile-lobby");
}

fs::path AppFiles::storageFolder() {
    if (folders().storage)
        return *folders().storage;
    return checked(defaultStorageFolder(), "storage");
}

std::optional<fs::path> AppFiles::resolveApp(std::string_view rel) {
    return resolveIn(applicationFolder(), rel);
}

std::optional<fs::path> AppFiles::resolveStorage(std::string_view rel) {
    return resolveIn(storageFolder(), rel);
}

FileRead AppFiles::readStorage(std::string_view rel) {
    const auto path = resolveStorage(rel);
    if (!path) {
        return {FileStatus::Refused, {}, "path leaves the storage folder: " + std::string(rel)};
    }
    return readFile(*path);
}

FileWrite AppFiles::writeStorage(std::string_view rel, std::string_view data, mode_t mode) {
    const auto path = resolveStorage(rel);
    // The folder itself is a valid result of resolveStorage but cannot be replaced by a file, so
    // "" and "." are refused here.
    if (!path || *path == storageFolder()) {
        return {FileStatus::Refused, "not a file inside the storage folder: " + std::string(rel)};
    }
    return writeFileAtomically(*path, data, mode);
}

FileRead AppFiles::readFile(const fs::path& path) {
    FileRead result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        result.status = FileStatus::IOError;
        result.missing = err == ENOENT;
        result.error = errnoText("cannot open", path, err);
        return result;
    }
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // close may overwrite errno, so it is saved first. A directory typically gets this
            // far, as it can be opened but not read; missing then stays false.
            const int err = errno;
            ::close(fd);
            return {FileStatus::IOError, {}, errnoText("cannot read", path, err)};
        }
        result.data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return result;
}

FileWrite AppFiles::writeFileAtomically(const fs::path& path, std::string_view data, mode_t mode) {
    const fs::path folder = path.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        return {FileStatus::IOError,
                "cannot create folder " + folder.string() + ": " + ec.message()};
    }
    // mkstemp writes the chosen name back into this string, which the later rename and unlink use.
    std::string temp = (folder / (temporaryPrefix(path) + std::string(kTemporarySuffix))).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return {FileStatus::IOError, errnoText("cannot create a file in", folder, errno)};

    // For failures while fd is still open: takes errno before the cleanup can change it, then
    // removes the temporary file so that the target stays as it was.
    auto fail = [&](const char* what) {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return FileWrite{FileStatus::IOError, errnoText(what, path, err)};
    };
    // mkstemp creates the file readable by its owner alone; fchmod sets the exact mode, which the
    // umask does not reduce.
    if (::fchmod(fd, mode) != 0)
        return fail("cannot set the mode of");
    if (!writeAll(fd, data))
        return fail("cannot write");
    // The data must be on disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (::fsync(fd) != 0)
        return fail("cannot sync");
    // close can report a late write error. The descriptor must not be closed twice, so fail is not
    // used from here on.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return {FileStatus::IOError, errnoText("cannot write", path, err)};
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return {FileStatus::IOError, errnoText("cannot replace", path, err)};
    }
    // The rename itself is durable only once the folder is synced.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // From here the new content is in place, so a folder that cannot be opened or synced does not
    // turn the result into an error.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

void AppFiles::removeTemporariesOf(const fs::path& path) {
    const std::string prefix = temporaryPrefix(path);
    std::error_code ec;
    for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The exact length limits matches to names mkstemp could have made: for "a.json" the
        // prefix ".a.json.tmp-" has 12 characters, so only names of 18 qualify. A write of the
        // same path still under way would match too, so the two must not overlap.
        if (name.size() == prefix.size() + kTemporarySuffix.size() && name.starts_with(prefix)) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}

}  // namespace platform::runtime
