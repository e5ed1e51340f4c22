#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace platform::runtime {

enum class FileStatus {
    Ok,
    Refused,  // the relative path would leave its folder (or is not a relative path at all)
    IOError,  // the path was fine; reading or writing it failed
};

struct FileRead {
    FileStatus status = FileStatus::Ok;
    std::string data;
    std::string error;     // what went wrong, empty when Ok
    bool missing = false;  // IOError because the file does not exist
    explicit operator bool() const { return status == FileStatus::Ok; }
};

struct FileWrite {
    FileStatus status = FileStatus::Ok;
    std::string error;
    explicit operator bool() const { return status == FileStatus::Ok; }
};

// The application folder (shipped assets, read only) and the storage folder (the application's
// own data). Paths handed in are relative to one of them and may never leave it.
class AppFiles {
  public:
    static void setApplicationFolder(const std::filesystem::path& folder);
    static void setStorageFolder(const std::filesystem::path& folder);
    // Takes "--storage DIR" (or "--storage=DIR") from the command line, if present.
    static void applyArguments(const std::vector<std::string>& args);

    // Unless set: the folder "assets" beside the executable.
    static std::filesystem::path applicationFolder();
    // Unless set: $XDG_DATA_HOME/mobile-lobby, else $HOME/.local/share/mobile-lobby.
    static std::filesystem::path storageFolder();
    static std::filesystem::path defaultStorageFolder();
    // Folders the two folders may never lie in (the test support refuses the user's real ones):
    // setting such a folder, or falling back to one, throws IllegalOperationError.
    static void refuseFolders(std::vector<std::filesystem::path> folders);

    // Absolute path of rel inside the folder; nullopt for an absolute path, a NUL byte, or one
    // that climbs out with "..". The check is lexical: symbolic links are not followed.
    static std::optional<std::filesystem::path> resolveApp(std::string_view rel);
    static std::optional<std::filesystem::path> resolveStorage(std::string_view rel);

    static FileRead readStorage(std::string_view rel);
    // Atomic: a temporary file in the same folder, fsync, rename over the target. Missing parent
    // folders inside the storage folder are created.
    static FileWrite writeStorage(std::string_view rel, std::string_view data, mode_t mode = 0644);

    // Helpers on absolute paths, shared with LocalStore.
    static FileRead readFile(const std::filesystem::path& path);
    static FileWrite writeFileAtomically(const std::filesystem::path& path, std::string_view data,
                                         mode_t mode);
    // Removes the temporary files that writes of path killed before their rename left behind.
    static void removeTemporariesOf(const std::filesystem::path& path);
};

}  // namespace platform::runtime
