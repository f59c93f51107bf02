#include "platform/DesktopNative.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

#include "base/Log.h"
#include "base/Runtime.h"
#include "platform/Channel.h"
#include "platform/Http.h"
#include "platform/StandInStore.h"
#include "protocol/FileList.h"

namespace lantern {
namespace {

constexpr std::size_t CallsKept = 200;
constexpr const char* StoredAccount = "native_account";
constexpr const char* OwnStore = "native_accounts.json";

std::string proofKey(const std::string& account) {
    return "native_proof " + account;
}

/// Store product ids end in their price: "vum.arab.usd4.99".
std::string priceOf(const std::string& productID) {
    const std::size_t currency = productID.rfind("usd");
    return currency == std::string::npos ? "" : productID.substr(currency + 3);
}

/// The pictographs above the basic plane, the symbol blocks before the dingbats' end, and the emoji selector.
bool isEmoji(std::string_view character) {
    return character.starts_with("\xF0\x9F") || (character >= "\u2600" && character <= "\u27BF") ||
           character == "\uFE0F";
}

}  // namespace

DesktopNative::DesktopNative(Runtime& runtime, Http& http, Options options)
    : runtime_(runtime),
      http_(http),
      options_(std::move(options)),
      ownStore_(runtime.files.home() / OwnStore),
      account_(options_.account.empty() ? remembered(StoredAccount) : options_.account) {}

Timers& DesktopNative::timers() const {
    return runtime_.timers;
}

void DesktopNative::record(std::string call) {
    if (calls_.size() == CallsKept) calls_.pop_front();
    calls_.push_back(std::move(call));
}

std::string DesktopNative::remembered(const std::string& key, const std::string& fallback) const {
    return runtime_.settings.has(key) ? runtime_.settings.getString(key) : ownStore_.getString(key, fallback);
}

void DesktopNative::remember(const std::string& key, const std::string& value) {
    runtime_.settings.setString(key, value);
    ownStore_.setString(key, value);
}

int DesktopNative::getAppVersionCode() const {
    return options_.appVersionCode.value_or(platform() == DevicePlatform::Desktop ? 1 : newBaseVersion);
}

std::string DesktopNative::channelID() const {
    return "pub_cn_ios";
}

Subscription DesktopNative::initPlatform(std::function<void(const std::string&)> callback) {
    record("initPlatform");
    return timers().after(0, [callback = std::move(callback)] { callback("successed"); });
}

bool DesktopNative::haveUsersList() const {
    return !options_.account.empty() || !remembered(StoredAccount).empty();
}

void DesktopNative::Login() {
    record("Login");
    logIn("player", false);
}

void DesktopNative::GuestLogin() {
    record("GuestLogin");
    logIn(fmt::format("guest{}", runtime_.clock.seconds()), true);
}

void DesktopNative::logIn(const std::string& defaultAccount, bool asGuest) {
    const std::string account =
        options_.account.empty() ? remembered(StoredAccount, defaultAccount) : options_.account;
    // A guest becomes a stored user only once the game has had time to take the guest's road.
    constexpr double StoreDelay = 2;
    guest_ = asGuest;
    account_ = account;
    after(asGuest ? StoreDelay : 0, [this, account] { remember(StoredAccount, account); });
    answer(native::LoggedIn{account, asGuest});
    answer(native::LoginViewClosed{});
    if (platform() == DevicePlatform::Android) initNeedPush();
}

void DesktopNative::Logout() {
    record("Logout");
    answer(native::LoggedOut{});
}

void DesktopNative::bindAccount() {
    record("bindAccount");
    answer(native::AccountBound{});
}

std::string DesktopNative::accountProof(const std::string& account) const {
    return remembered(proofKey(account));
}

void DesktopNative::keepAccountProof(const std::string& account, const std::string& proof) {
    remember(proofKey(account), proof);
}

void DesktopNative::submitRoleData(const std::string& roleData) {
    record("submitRoleData " + roleData);
}

void DesktopNative::getPriceList(const std::vector<std::string>& productIDs) {
    record(fmt::format("getPriceList {}", fmt::join(productIDs, " ")));
    for (const std::string& productID : productIDs)
        if (const std::string price = priceOf(productID); !price.empty())
            answer(native::PriceArrived{productID, price, "$"});
}

std::string DesktopNative::getPriceList() const {
    std::vector<std::string> entries;
    for (const std::string_view productID : BaseProducts)
        entries.push_back(fmt::format("{}__{}__$", productID, priceOf(std::string(productID))));
    return fmt::format("{}", fmt::join(entries, "@@"));
}

void DesktopNative::doPay(const std::string& order, int offerID) {
    record(fmt::format("doPay {} {}", order, offerID));
    buy(offerID, [this, order, offerID](const std::string& receipt) {
        unconfirmed_[receipt] = {"GetGameMoneyDispatchfromGooglePlay.php", order, offerID};
        answer(native::PurchasedOnAndroid{});
        sendHttp();
    });
}

void DesktopNative::pay(const std::string& orderOrProduct, int offerID) {
    record(fmt::format("pay {} {}", orderOrProduct, offerID));
    buy(offerID, [this, orderOrProduct, offerID](const std::string& receipt) {
        if (platform() == DevicePlatform::IOS) {
            const double price = parseNumber(priceOf(orderOrProduct)).value_or(0);
            return answer(native::Purchased{orderOrProduct, receipt, offerID, price});
        }
        unconfirmed_[receipt] = {"GetGameMoneyDispatchfromChannel.php", orderOrProduct, offerID};
        sendHttp();
    });
}

/// The phone's store takes the order of the account that is logged in on the phone.
void DesktopNative::buy(int offerID, std::function<void(const std::string& receipt)> bought) {
    keep(StandInStore(http_, runtime_.deployment)
             .buy(account_, offerID, [this, bought = std::move(bought)](std::optional<std::string> receipt) {
                 if (receipt) return bought(*receipt);
                 answer(native::PurchaseFailed{"The store cannot be reached."});
             }));
}

void DesktopNative::sendHttp() {
    record("sendHttp");
    if (unconfirmed_.empty()) answer(native::ReceiptsConfirmed{});

    for (const auto& [receipt, order] : unconfirmed_) {
        HttpRequest request{
            .url = fmt::format("http://{}/webapi/{}", runtime_.deployment.get("payment_dispatch_host"),
                               order.script),
            .post = true,
            .fields = {{"order", order.text}, {"offer", std::to_string(order.offerID)}, {"receipt", receipt}},
        };
        keep(http_.start(std::move(request), [this, sent = receipt](const HttpAnswer& reply) {
            if (reply.ok()) unconfirmed_.erase(sent);
        }));
    }
}

std::string DesktopNative::newReceipt() {
    return fmt::format("{}-{}", runtime_.clock.seconds(), runtime_.random.between(0, 999'999'999));
}

void DesktopNative::addNotice(Amount delay, const std::string& text, int key, const std::string& name) {
    record(fmt::format("addNotice {} {} {} {}", key, name, delay, text));
}

void DesktopNative::removeNotices(int key, const std::string& name) {
    record(fmt::format("removeNotices {} {}", key, name));
}

void DesktopNative::initNeedPush() {
    record("initNeedPush");
    answer(native::PushTokenArrived{"desktop-" + newReceipt()});
}

void DesktopNative::onEvent(const std::string& name, const std::string& value) {
    record(fmt::format("onEvent {} {}", name, value));
}

void DesktopNative::showFAQs(const std::vector<std::string>& playerDetails) {
    record(fmt::format("showFAQs {}", fmt::join(playerDetails, " ")));
}

void DesktopNative::share(const std::string& text) {
    record("share " + text);
    answer(native::Shared{});
}

void DesktopNative::showRating() {
    record("showRating");
}

Subscription DesktopNative::showAlert(const native::Alert& alert, std::function<void()> onPressed) {
    record("showAlert " + alert.message);
    const auto pressed = std::make_shared<Signal<>>();
    answer(AlertOpened{alert, [pressed] { pressed->emit(); }});
    return pressed->connect(std::move(onPressed));
}

void DesktopNative::openURL(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        logWarning("a link that is neither http nor https is not opened");
        return;
    }
    record("openURL " + url);
    if (options_.browser) options_.browser(url);
}

std::string DesktopNative::FilterEmoji(const std::string& text) const {
    std::string kept;
    for (std::string_view rest = text; !rest.empty();) {
        const int length = std::max(1, std::countl_one(static_cast<unsigned char>(rest.front())));
        const std::string_view character = rest.substr(0, length);
        if (!isEmoji(character)) kept += character;
        rest.remove_prefix(character.size());
    }
    return kept;
}

}  // namespace lantern
