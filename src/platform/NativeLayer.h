#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/EventSource.h"
#include "base/Numbers.h"
#include "platform/DevicePlatform.h"

namespace lantern {

/// What the native layer announces. The game hears these in `sdkmodule`.
namespace native {

struct LoggedIn {
    std::string accountID;
    bool asGuest = false;
};
struct LoggedOut {};
struct LoginViewClosed {};
struct AccountBound {};
struct NicknameChanged {
    std::string name;
};

struct EnteredBackground {};
struct EnteredForeground {};
struct PushTokenArrived {
    std::string token;
};
struct Shared {};

struct PriceArrived {
    std::string productID;
    std::string price;
    std::string symbol;
};
/// On iOS. The game has the receipt checked.
struct Purchased {
    std::string productID;
    std::string receipt;
    int shopID = 0;
    double price = 0;
};
/// On Android, where the native side sends the receipt until it is confirmed.
struct PurchasedOnAndroid {};
struct ReceiptsConfirmed {};
struct PurchaseFailed {
    std::string reason;
};

/// A message box of the phone, with one button.
struct Alert {
    std::string title;
    std::string message;
    std::string button;
};

}  // namespace native

/// Everything that needs a phone. Calls return at once; what comes of them is announced in a later frame.
class NativeLayer : public EventSource {
public:
    virtual ~NativeLayer() = default;

    virtual DevicePlatform platform() const = 0;
    virtual int getAppVersionCode() const = 0;
    /// The build's distribution channel, as iOS reports it.
    virtual std::string channelID() const = 0;
    /// Calls back with "successed" when the channel's services are ready.
    virtual Subscription initPlatform(std::function<void(const std::string& result)> callback) = 0;

    virtual bool haveUsersList() const = 0;
    virtual void Login() = 0;
    virtual void GuestLogin() = 0;
    virtual void Logout() = 0;
    /// Whether the account that is logged in is a guest's, which is lost with the phone.
    virtual bool IsGuest() const = 0;
    virtual void bindAccount() = 0;
    /// The secret that the game server gave an account at its first login, or empty. It is kept on the phone.
    virtual std::string accountProof(const std::string& account) const = 0;
    virtual void keepAccountProof(const std::string& account, const std::string& proof) = 0;
    /// Tells the channel who is playing.
    virtual void submitRoleData(const std::string& roleData) = 0;

    /// On iOS, where each price is announced.
    virtual void getPriceList(const std::vector<std::string>& productIDs) = 0;
    /// On Android: "product__price__sign" for each product, with "@@" between them.
    virtual std::string getPriceList() const = 0;
    /// Some Android builds come without the store's billing.
    virtual bool hasDoPay() const = 0;
    /// Android's store billing.
    virtual void doPay(const std::string& order, int offerID) = 0;
    /// The channel's payment on Android, the store's on iOS.
    virtual void pay(const std::string& orderOrProduct, int offerID) = 0;
    /// Sends Android's unconfirmed receipts again.
    virtual void sendHttp() = 0;

    virtual void addNotice(Amount delay, const std::string& text, int key, const std::string& name) = 0;
    virtual void removeNotices(int key, const std::string& name) = 0;
    virtual void initNeedPush() = 0;
    virtual void setPushToken(const std::string& token) = 0;
    virtual std::string pushToken() const = 0;

    virtual void onEvent(const std::string& name, const std::string& value) = 0;
    virtual void showFAQs(const std::vector<std::string>& playerDetails) = 0;
    virtual void share(const std::string& text) = 0;
    virtual void showRating() = 0;
    virtual Subscription showAlert(const native::Alert& alert, std::function<void()> onPressed) = 0;
    /// Only http and https links are opened.
    virtual void openURL(const std::string& url) = 0;
    virtual std::string FilterEmoji(const std::string& text) const = 0;
};

}  // namespace lantern
