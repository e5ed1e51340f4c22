#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "kx7/zorvek/lobbyCore/model/vo/DownloadVO.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::net {
class UrlLoader;
}

namespace kx7::zorvek::lobbyCore::service {

// Downloads one file at a time into the storage folder. A caller adds its listener to fileSaved
// before loadImage and removes it when the outcome arrives; a request is answered at most once.
class FileDownloadManager {
  public:
    // The divisor of the progress value when the answer announces no size.
    static constexpr double kNominalSize = 2040000;
    // A transfer slower than this over the window fails.
    static constexpr long kMinBytesPerSecond = 1024;
    static constexpr long kSlowWindowSeconds = 40;
    // Bytes received against the announced size (else the nominal one), never above 1.
    static double progressOf(std::int64_t loaded, std::int64_t total);

    FileDownloadManager();
    ~FileDownloadManager();
    FileDownloadManager(const FileDownloadManager&) = delete;
    FileDownloadManager& operator=(const FileDownloadManager&) = delete;

    void loadImage(const std::shared_ptr<model::vo::DownloadVO>& request);

    bool downloading() const { return mDownloading; }
    // Setting false aborts the running transfer and dispatches downloadComplete.
    void setDownloading(bool value);

    double percent() const { return mPercent; }

    // True when the file was written (or a stored copy kept), false when it was not.
    platform::signals::Signal<bool> fileSaved;
    platform::signals::Signal<double> onDownloadUpdate;
    platform::signals::Signal<> downloadComplete;

    // Whether a transfer of this name runs in some instance.
    static bool isTransferRunning(const std::string& name);
    // Why a received file of that extension does not read as its kind ("" when it does): an
    // empty body, a PNG whose chunks do not run whole to their end, an ".xml" that does not parse.
    static std::string faultOf(const std::string& extension, std::string_view body);
    // The extensions a download is saved for.
    static bool savesExtension(const std::string& extension);

  private:
    void startTransfer(const std::string& url, std::string target);
    void finishTransfer(bool saved);
    void abortTransfer();

    std::shared_ptr<platform::net::UrlLoader> mLoader;
    std::string mExtension;
    std::string mStorePath;
    std::string mFileName;
    std::string mName;
    std::string mTarget;
    double mPercent = 0;
    int mStatus = 0;
    // The size the answer announced; -1 when it announced none.
    std::int64_t mAnnounced = -1;
    bool mDownloading = false;
};

}  // namespace kx7::zorvek::lobbyCore::service
