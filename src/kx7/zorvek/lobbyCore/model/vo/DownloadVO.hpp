#pragma once

#include <string>
#include <utility>

namespace kx7::zorvek::lobbyCore::model::vo {

// One file for the downloader: its full address and where it goes below the storage folder.
class DownloadVO {
  public:
    DownloadVO(std::string url, std::string savePath, std::string file)
        : mUrl(std::move(url)), mSavePath(std::move(savePath)), mFileName(std::move(file)) {}

    const std::string& url() const { return mUrl; }
    // Relative folder in storage, ending with "/" or empty.
    const std::string& savePath() const { return mSavePath; }
    // The name without extension.
    const std::string& fileName() const { return mFileName; }
    // Download even when a stored copy exists.
    bool update() const { return mUpdate; }
    void setUpdate(bool value) { mUpdate = value; }

  private:
    std::string mUrl;
    std::string mSavePath;
    std::string mFileName;
    bool mUpdate = false;
};

}  // namespace kx7::zorvek::lobbyCore::model::vo
