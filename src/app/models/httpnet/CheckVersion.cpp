/*
 * Runs up to two requests in turn, for the published version and then for the file list, and lets
 * each answer choose the next step. A failed request shows an alert whose handler repeats that
 * step, with no limit on the number of tries. The login goes on through enter_game(), except right
 * after the launcher.
 */
#include "app/models/httpnet/CheckVersion.h"

#include "app/models/Presenter.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/util/rules/i18n.h"
#include "base/Runtime.h"
#include "platform/Device.h"
#include "platform/VersionAnswer.h"
#include "protocol/FileList.h"

namespace lantern {
namespace {

constexpr double FirstTimeout = 10;
constexpr double RetryTimeout = 60;

}  // namespace

CheckVersion::CheckVersion(std::function<void()> callback, bool needLoading)
    : callback_(std::move(callback)) {
    if (needLoading) presenter().startLoading(i18n("tip_check_version"));
    // The callback runs inside the constructor here, so it must not count on the caller already
    // holding this object.
    if (global().gameStatus == gameStatusEnum::EnterLogin) {
        callback_();
        return;
    }
    sharedMgr<DataAnalysisMgr>().SecondCheckVersionBefore();
    requestVersion();
}

void CheckVersion::requestVersion() {
    keep(device().http.start({.url = device().channelUrl.versionUrl, .post = true},
                             [this](const HttpAnswer& answer) { ReqGameVersionRsp(answer); }));
}

void CheckVersion::ReqGameVersionRsp(const HttpAnswer& answer) {
    if (!answer.ok()) {
        offerRetry([this] { requestVersion(); });
        return;
    }

    const auto published = parseVersionAnswer(answer.body);
    // An unreadable answer counts as publishing the built-in gameVersion, so the file list is then
    // requested only if the stored version differs from that.
    const bool isCurrent = runtime().settings.getString("version", gameVersion) ==
                           (published ? published->version : std::string(gameVersion));
    // A desktop build never updates, so a restart would only lead back here.
    if (isCurrent || gModuleMgr().services().platform == DevicePlatform::Desktop)
        enter_game();
    else
        requestFileList(FirstTimeout);
}

void CheckVersion::requestFileList(double timeout) {
    keep(device().http.start({.url = device().channelUrl.updateUrl + "flist", .timeout = timeout},
                             [this](const HttpAnswer& answer) { onResponse(answer); }));
}

void CheckVersion::onResponse(const HttpAnswer& answer) {
    if (!answer.ok()) {
        sharedMgr<DataAnalysisMgr>().SecondCheckVersionFinsih();
        offerRetry([this] {
            // The switch happens when the retry runs, and requestFileList() reads the address
            // afresh, so the new attempt goes to the reserve with a timeout of 60 instead of 10.
            device().channelUrl.switchToReserve();
            requestFileList(RetryTimeout);
        });
    } else if (parseFileList(answer.body)) {
        // A list that can be parsed is enough for the restart. One that cannot lets the login go
        // on.
        gModuleMgr().RefreshAllMgr();
        presenter().restartIntoLauncher();
    } else {
        enter_game();
    }
}

void CheckVersion::offerRetry(std::function<void()> retry) {
    keep(device().native.showAlert({i18n("update_err_title"), i18n("update_err_1"), i18n("update_err_OK")},
                                   std::move(retry)));
}

void CheckVersion::enter_game() {
    sharedMgr<DataAnalysisMgr>().SecondCheckVersionFinsih();
    callback_();
}

}  // namespace lantern
