#include "launcher/Updater.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "base/Log.h"
#include "base/Runtime.h"
#include "launcher/UpdateKey.h"
#include "platform/Archive.h"
#include "platform/Device.h"

namespace lantern {
namespace {

constexpr double StepPause = 0.1;
constexpr double FirstQueryTimeout = 10;
constexpr double QueryTimeout = 30;
constexpr double DownloadTimeout = 60;
constexpr double FirstRetryPause = 0.25;
constexpr double LongestRetryPause = 30;

std::optional<FileList> loadList(const Path& path) {
    return parseFileList(readFile(path).value_or(""));
}

bool isStagedWhole(const Path& path, const FileList::Entry& entry) {
    const auto bytes = readFile(path);
    return bytes && describes(entry, *bytes);
}

std::map<std::string, std::string> codesByName(const FileList& list) {
    std::map<std::string, std::string> codes;
    for (const FileList::Entry& entry : list.fileInfoList)
        codes.emplace(entry.name, entry.code);
    return codes;
}

/// A name goes into an address with its folders kept.
std::string encodePath(const Path& name) {
    std::string encoded;
    for (const Path& part : name)
        encoded += (encoded.empty() ? "" : "/") + percentEncode(part.string());
    return encoded;
}

bool move(const Path& from, const Path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
}

void discard(const Path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}  // namespace

Timers& Updater::timers() const {
    return launcher_.runtime.timers;
}

void Updater::start() {
    after(StepPause, [this] {
        NativeLayer& native = launcher_.device.native;
        if (native.platform() == DevicePlatform::Desktop) return dispatch(Finished{});

        keep(native.initPlatform([this](const std::string& result) {
            if (result == "successed") after(StepPause, [this] { checkUpdate(); });
        }));
    });
}

void Updater::requestFromServer(const std::string& url, double timeout, Handler handler) {
    HttpRequest request{.url = url, .timeout = timeout};
    if (handler == &Updater::onFile) request.onProgress = [this](Amount bytes) { announceProgress(bytes); };
    keep(launcher_.device.http.start(std::move(request), std::bind_front(handler, this)));
}

void Updater::retryLater(std::function<void()> retry) {
    after(std::min(std::ldexp(FirstRetryPause, failuresInARow_++), LongestRetryPause), std::move(retry));
}

Path Updater::stagedPath(const std::string& name) const {
    return launcher_.updateFolder() / (name + Launcher::updateFilePostfix);
}

void Updater::checkUpdate() {
    if (launcher_.device.native.getAppVersionCode() < newBaseVersion) return baseVersionDifferent();

    const UpdateFolder::Checked checked = launcher_.checkUpdateFolder();
    auto list =
        checked.list ? checked.list : loadList(launcher_.runtime.files.content() / Launcher::fListName);
    if (!list) {
        logWarning("no file list can be read; the game starts without an update");
        return dispatch(Finished{});
    }
    current_ = std::move(*list);
    // What was lost must come again, even from a server whose version is the same.
    if (!checked.missing.empty()) {
        std::erase_if(current_.fileInfoList,
                      [&](const FileList::Entry& entry) { return checked.missing.contains(entry.name); });
        current_.version.clear();
    }
    requestFromServer(launcher_.device.channelUrl.versionUrl, FirstQueryTimeout, &Updater::onReqGameVersion);
}

void Updater::askReserveForVersion() {
    requestFromServer(launcher_.device.channelUrl.versionUrl_reserve, QueryTimeout,
                      &Updater::onReqGameVersion);
}

void Updater::onReqGameVersion(const HttpAnswer& answer) {
    if (answer.completed() && !answer.ok()) return retryLater([this] { askReserveForVersion(); });

    const auto published = answer.ok() ? parseVersionAnswer(answer.body) : std::nullopt;
    if (!published) return fail("UPDATE_ERR_1");

    failuresInARow_ = 0;
    published_ = *published;
    if (published_.version == current_.version)
        succeed();
    else
        requestLauncherPackage();
}

void Updater::requestLauncherPackage() {
    requestFromServer(launcher_.device.channelUrl.updateUrl + Launcher::lcherZipName, QueryTimeout,
                      &Updater::onLauncherPacakgeFinished);
}

void Updater::onLauncherPacakgeFinished(const HttpAnswer& answer) {
    if (!answer.ok()) return launcherPackageFailed();
    launcherPackage_ = answer.body;
    requestFromServer(launcher_.device.channelUrl.updateUrl + Launcher::lcherSignatureName, QueryTimeout,
                      &Updater::onLauncherSignature);
}

/// Only a package that the publisher signed is opened or kept.
void Updater::onLauncherSignature(const HttpAnswer& answer) {
    const std::string package = std::exchange(launcherPackage_, {});
    if (!answer.ok() || !isPackageSignedBy(Launcher::lcherZipName, package, answer.body, UpdatePublicKey)) {
        logWarning("the published {} is not signed by the publisher; nothing of it is taken",
                   Launcher::lcherZipName);
        return launcherPackageFailed();
    }
    if (!unpackArchive(package)) return launcherPackageFailed();

    if (package == launcher_.launcherPackage())
        return requestFromServer(launcher_.device.channelUrl.updateUrl + Launcher::fListName, DownloadTimeout,
                                 &Updater::onFileListDownloaded);

    // The signature goes first: a start stopped between the two finds them apart and keeps neither.
    for (const auto& [name, bytes] :
         {std::pair{Launcher::lcherSignatureName, answer.body}, std::pair{Launcher::lcherZipName, package}})
        if (!writeFile(launcher_.updateFolder() / name, bytes))
            return failToWrite(launcher_.updateFolder() / name);
    dispatch(LauncherReplaced{});
}

void Updater::launcherPackageFailed() {
    if (launcher_.device.channelUrl.switchToReserve()) return requestLauncherPackage();
    fail("UPDATE_ERR_1");
}

void Updater::onFileListDownloaded(const HttpAnswer& answer) {
    if (!answer.ok()) return fail("UPDATE_ERR_1");

    auto list = parseFileList(answer.body);
    if (!list) {
        logWarning("the published file list is refused; the game starts without an update");
        return dispatch(Finished{});
    }
    if (!isSignedBy(*list, UpdatePublicKey)) {
        logWarning("the published file list is not signed by the publisher; nothing of it is taken");
        return fail("UPDATE_ERR_1");
    }
    if (list->version == current_.version) return succeed();

    const Path stagedList = stagedPath(Launcher::fListName);
    if (!writeFile(stagedList, answer.body)) return failToWrite(stagedList);
    next_ = std::move(*list);
    updateNeedDownloadFiles();
    reqNextResFile();
}

void Updater::updateNeedDownloadFiles() {
    downloads_.clear();
    staged_.clear();
    totalBytes_ = 0;
    finishedBytes_ = 0;

    const auto known = codesByName(current_);
    std::set<std::string> planned;
    for (const FileList::Entry& entry : next_.fileInfoList) {
        const auto old = known.find(entry.name);
        const bool isNew = old == known.end();
        if ((!isNew && old->second == entry.code) || !planned.insert(entry.name).second) continue;

        if (!isNew && isStagedWhole(stagedPath(entry.name), entry)) {
            staged_.push_back(entry.name);
        } else {
            downloads_.push_back(entry);
            totalBytes_ += entry.size;
        }
    }
}

void Updater::reqNextResFile() {
    announceProgress(0);
    if (downloads_.empty()) return endAllResFileDownloaded();
    requestFromServer(launcher_.device.channelUrl.updateUrl + encodePath(downloads_.front().name),
                      DownloadTimeout, &Updater::onFile);
}

void Updater::onFile(const HttpAnswer& answer) {
    const FileList::Entry entry = downloads_.front();
    if (!answer.ok() || !describes(entry, answer.body)) {
        logWarning("{} did not arrive whole; it is asked for again", entry.name);
        announceProgress(0);
        return retryLater([this] { reqNextResFile(); });
    }
    if (!writeFile(stagedPath(entry.name), answer.body)) return failToWrite(stagedPath(entry.name));

    failuresInARow_ = 0;
    finishedBytes_ += entry.size;
    staged_.push_back(entry.name);
    downloads_.pop_front();
    reqNextResFile();
}

void Updater::announceProgress(Amount bytesInProgress) {
    const auto done = static_cast<double>(finishedBytes_ + bytesInProgress);
    dispatch(
        Progress{totalBytes_ == 0 ? 100 : std::min(100.0, done * 100 / static_cast<double>(totalBytes_))});
}

void Updater::endAllResFileDownloaded() {
    const Path folder = launcher_.updateFolder();
    launcher_.updateFolderChanged();
    for (const std::string& name : staged_)
        if (!move(stagedPath(name), folder / name)) return failToWrite(folder / name);

    const auto kept = codesByName(next_);
    for (const FileList::Entry& entry : current_.fileInfoList)
        if (!kept.contains(entry.name)) discard(folder / entry.name);

    if (!move(stagedPath(Launcher::fListName), folder / Launcher::fListName))
        return failToWrite(folder / Launcher::fListName);
    succeed();
}

void Updater::succeed() {
    launcher_.runtime.settings.setString("appVersion", std::to_string(published_.config_value));
    launcher_.runtime.settings.setString("version", published_.version);
    dispatch(Finished{});
}

void Updater::fail(std::string_view messageKey) {
    const native::Alert alert{launcher_.text("UPDATE_ERR_TITLE"), launcher_.text(messageKey),
                              launcher_.text("UPDATE_ERR_OK")};
    keep(launcher_.device.native.showAlert(alert, [this] { askReserveForVersion(); }));
}

void Updater::failToWrite(const Path& path) {
    logWarning("{} cannot be written; the update is not applied", path.string());
    fail("UPDATE_ERR_WRITE");
}

void Updater::baseVersionDifferent() {
    const native::Alert alert{launcher_.text("STR_LCHER_NEW_BASE_VERSION_TITLE"),
                              launcher_.text("STR_LCHER_NEW_BASE_VERSION"),
                              launcher_.text("STR_LCHER_NEW_BASE_VERSION_BUTTOM_LABEL")};
    keep(launcher_.device.native.showAlert(alert, [&device = launcher_.device] {
        if (!device.channelUrl.downloadUrl.empty()) device.native.openURL(device.channelUrl.downloadUrl);
    }));
}

}  // namespace lantern
