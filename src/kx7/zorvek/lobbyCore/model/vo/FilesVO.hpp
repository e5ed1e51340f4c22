#pragma once

#include <string>
#include <utility>

namespace kx7::zorvek::lobbyCore::model::vo {

// One file of the lobby configuration that is loaded from the network and saved into storage.
class FilesVO {
  public:
    FilesVO(std::string url, std::string file, std::string extension, std::string pathToSave,
            std::string version)
        : mUrl(std::move(url)),
          mFile(std::move(file)),
          mExtension(std::move(extension)),
          mPathToSave(std::move(pathToSave)),
          mVersion(std::move(version)) {}

    // The resource root at the time of the comparison.
    const std::string& url() const { return mUrl; }
    // The file name without extension.
    const std::string& file() const { return mFile; }
    // The extension without the dot.
    const std::string& extension() const { return mExtension; }
    const std::string& pathToSave() const { return mPathToSave; }
    const std::string& version() const { return mVersion; }

  private:
    std::string mUrl;
    std::string mFile;
    std::string mExtension;
    std::string mPathToSave;
    std::string mVersion;
};

}  // namespace kx7::zorvek::lobbyCore::model::vo
