/*
 * Carries events of the native layer into the game: login, purchases, sharing, and leaving or
 * returning to the app. The constructor subscribes to all of them and to script errors; most
 * handlers then act on the shared global() state, the managers or the device. The object itself
 * keeps just the prices that have arrived and the timer that repeats the sending of Android
 * receipts. Login and return also raise view or module events for the screens.
 */
#include "app/models/native/sdkmodule.h"

#include "app/logic/ErrHandle.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/gNetAddress.h"
#include "app/util/rules/i18n.h"
#include "base/Log.h"
#include "base/Runtime.h"
#include "platform/Device.h"

namespace lantern {
namespace {

constexpr double ResendInterval = 30;
constexpr const char* ServerRegion = "899";
constexpr int UnknownPlayer = 9'999'999;

}  // namespace

sdkmodule::sdkmodule() {
    NativeLayer& native = device().native;
    listenToAccount(native);
    listenToStore(native);

    // getPushData runs on leaving and setPushData on returning, in enterForegroundCallBack; both
    // are skipped while playerid is 0.
    listen(native, [](const native::EnteredBackground&) {
        if (global().playerid != 0) QueueLogic::getPushData();
    });
    listen(native, [this](const native::EnteredForeground&) { enterForegroundCallBack(); });
    listen(native, [](const native::PushTokenArrived& push) { device().native.setPushToken(push.token); });
    listen(native,
           [](const native::Shared&) { ErrHandle::PopupTip({.content = i18n("tip_share_success")}); });
    listen(runtime().onScriptError, [this](const std::string& message) { sendErrReport(message); });
}

void sdkmodule::listenToAccount(EventSource& native) {
    listen(native, [this](const native::LoggedIn& login) { sdkLoginCallBack(login); });
    listen(native, [this](const native::LoggedOut&) { sdkLogoutCallBack(); });
    listen(native, [](const native::AccountBound&) { logInfo("sdkBindAccountSuccess"); });
    listen(native, [](const native::NicknameChanged& change) { logInfo("changeNickname {}", change.name); });
    listen(native, [](const native::LoginViewClosed&) {
        gViewEvent().dispatch(ViewEventEnum::event_close_login_view{});
    });
}

void sdkmodule::listenToStore(EventSource& native) {
    listen(native, [this](const native::Purchased& purchase) { rechargeSuccess(purchase); });
    listen(native, [this](const native::PurchaseFailed& failure) { rechargeFail(failure); });
    listen(native, [this](const native::PurchasedOnAndroid&) { startAndroidReSendHttp(); });
    // Ends the repetition that startAndroidReSendHttp began.
    listen(native, [this](const native::ReceiptsConfirmed&) { resendTimer_.cancel(); });
    listen(native, [this](const native::PriceArrived& row) {
        prices_.push_back({row.productID, row.price, row.symbol});
    });
}

void sdkmodule::sdkLoginCallBack(const native::LoggedIn& login) {
    logInfo("sdkLoginCallBack guest={}", login.asGuest);
    // Stored first, so that whatever the event and the requests below set off finds the new
    // account.
    global().openid = login.accountID;
    gViewEvent().dispatch(ViewEventEnum::event_login_account_success{});
    sharedMgr<ServerMgr>().ReqServerList(login.accountID);
    sharedMgr<DataAnalysisMgr>().Register();
}

void sdkmodule::sdkLogoutCallBack() {
    gModuleMgr().gametop().SetUserAccount("", "");
    // Set before ShutDown, so anything the shutdown triggers already sees the login state. It also
    // keeps a later return to the app from logging in again.
    global().gameStatus = gameStatusEnum::EnterLogin;
    gModuleMgr().gametop().ShutDown();
}

// Decides whether a return needs a new login. With the link still up, the session is left as it is
// and the news just goes out.
void sdkmodule::enterForegroundCallBack() {
    if (global().playerid != 0) QueueLogic::setPushData();

    CameBack news{.linkIsUp = gModuleMgr().gametop().CheckLNState()};
    if (!news.linkIsUp) {
        using enum gameStatusEnum;
        // Read before it is overwritten below, since the decision depends on the state the player
        // left in.
        const gameStatusEnum status = global().gameStatus;
        sharedMgr<PlayerMgr>().setMainCityViewType(MainCityViewType::kViewCity);
        // No second login is started from the login screen, after a disconnect or during a return.
        // If play is interrupted twice, the first return sets EnterForeground and the second,
        // still without a link, finds it and only sends the news.
        news.logsInAgain = status != EnterLogin && status != Disconnect && status != EnterForeground;
    }
    if (news.logsInAgain) {
        global().gameStatus = gameStatusEnum::EnterForeground;
        // A try that is under way might succeed, and nothing would then open the curtain again.
        gModuleMgr().gametop().ShutDown();
    }
    // Sent last, so listeners find the status and the link already settled.
    dispatch(news);
}

void sdkmodule::rechargeSuccess(const native::Purchased& purchase) {
    sharedMgr<DataAnalysisMgr>().firstPaySuccess();
    logInfo("rechargeSuccess product={} shop={} price={}", purchase.productID, purchase.shopID,
            purchase.price);

    // The values carry no names, so their order is fixed: player 42, receipt R, shop 7 and a price
    // of 4.99 give `42,R,7,4`.
    const std::string form = fmt::format("{},{},{},{}", global().playerid, purchase.receipt, purchase.shopID,
                                         floorToAmount(purchase.price));
    // Nothing here waits for the answer or tries again.
    device().http.startAndForget({.url = gNetAddress::RECHARGE_HTTP(),
                                  .post = true,
                                  .fields = {{"p", device().cipher.Encrypt(form)}}});
}

// Shows the reason as the native layer worded it; closing the alert needs no action.
void sdkmodule::rechargeFail(const native::PurchaseFailed& failure) {
    keep(device().native.showAlert({i18n("tip_recharegefail"), failure.reason, i18n("close")}, [] {}));
}

void sdkmodule::startAndroidReSendHttp() {
    // The event may come again while the timer runs. The check keeps the running timer, where a
    // new assignment would start the interval afresh.
    if (!resendTimer_.active()) resendTimer_ = every(ResendInterval, [] { device().native.sendHttp(); });
}

void sdkmodule::sendErrReport(const std::string& errorMessage) {
    // Argument 0 is used twice, each time filled with dashes to a width of 40, which frames the
    // message above and below.
    const std::string report = fmt::format("{0:-<40}\nSCRIPT ERROR: {1}\n\n{0:-<40}", "", errorMessage);
    // An error can occur before a player is known; the report then goes out under the substitute
    // id instead of 0.
    const int playerid = global().playerid != 0 ? global().playerid : UnknownPlayer;
    logInfo("sendErrReport--------- {} player={}", gNetAddress::SEND_ERROR_HTTP(), playerid);
    device().http.startAndForget({
        .url = gNetAddress::SEND_ERROR_HTTP(),
        .post = true,
        .fields = {{"v", ServerRegion},
                   {"p", std::to_string(playerid)},
                   {"m", device().cipher.Encrypt(report)}},
    });
}

}  // namespace lantern
