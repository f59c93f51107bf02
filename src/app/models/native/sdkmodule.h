#pragma once

#include "app/models/Manager.h"

namespace lantern {

namespace native {
struct LoggedIn;
struct Purchased;
struct PurchaseFailed;
}  // namespace native

namespace ViewEventEnum {
struct event_login_account_success {};
struct event_close_login_view {};
}  // namespace ViewEventEnum

/// What the store asks for one product, in the player's own currency.
struct StorePrice {
    std::string productID;
    std::string price;
    std::string symbol;
};

/// Hears the native layer: account, store, sharing, push token and the app's comings and goings.
/// Each callback stores what it is handed or starts the next step. It also posts every script error.
class sdkmodule : public Manager {
public:
    /// The app is in front again. With `logsInAgain` the game is about to be left for the foreground scene.
    struct CameBack {
        bool linkIsUp = false;
        bool logsInAgain = false;
    };

    sdkmodule();
    void Refresh() override {}

    /// In the order reported; a product reported twice stands twice.
    const std::vector<StorePrice>& getPriceStr() const { return prices_; }

private:
    void listenToAccount(EventSource& native);
    void listenToStore(EventSource& native);

    void sdkLoginCallBack(const native::LoggedIn& login);
    void sdkLogoutCallBack();
    void enterForegroundCallBack();
    void rechargeSuccess(const native::Purchased& purchase);
    void rechargeFail(const native::PurchaseFailed& failure);
    void startAndroidReSendHttp();
    void sendErrReport(const std::string& errorMessage);

    std::vector<StorePrice> prices_;
    Ticket resendTimer_;
};

}  // namespace lantern
