#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "base/Subscriber.h"
#include "launcher/Launcher.h"
#include "platform/VersionAnswer.h"
#include "protocol/FileList.h"

namespace lantern {

struct HttpAnswer;

/// Brings the update folder up to the published content, one request at a time, and shows nothing but alerts.
/// It may be stopped at any moment: files are staged and tested first, then moved, and the list is replaced
/// last, so the next start sees what is still to do.
class Updater : public EventSource, private Subscriber {
public:
    /// Nothing more to do: the game may start.
    struct Finished {};
    /// A new launcher package is in place, and the start must begin again.
    struct LauncherReplaced {};
    struct Progress {
        double percent = 0;
    };

    explicit Updater(Launcher& launcher) : launcher_(launcher) {}

    void start();

private:
    using Handler = void (Updater::*)(const HttpAnswer&);

    Timers& timers() const override;
    void requestFromServer(const std::string& url, double timeout, Handler handler);
    void retryLater(std::function<void()> retry);
    Path stagedPath(const std::string& name) const;

    void checkUpdate();
    void askReserveForVersion();
    void onReqGameVersion(const HttpAnswer& answer);
    void requestLauncherPackage();
    void onLauncherPacakgeFinished(const HttpAnswer& answer);
    void onLauncherSignature(const HttpAnswer& answer);
    void launcherPackageFailed();
    void onFileListDownloaded(const HttpAnswer& answer);
    void updateNeedDownloadFiles();
    void reqNextResFile();
    void onFile(const HttpAnswer& answer);
    void announceProgress(Amount bytesInProgress);
    void endAllResFileDownloaded();

    void succeed();
    void fail(std::string_view messageKey);
    void failToWrite(const Path& path);
    void baseVersionDifferent();

    Launcher& launcher_;
    FileList current_;
    FileList next_;
    VersionAnswer published_;
    /// Arrived, and waiting for its signature.
    std::string launcherPackage_;
    std::deque<FileList::Entry> downloads_;
    std::vector<std::string> staged_;
    Amount totalBytes_ = 0;
    Amount finishedBytes_ = 0;
    int failuresInARow_ = 0;
};

}  // namespace lantern
