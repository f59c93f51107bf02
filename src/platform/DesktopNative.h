#pragma once

#include <deque>
#include <optional>

#include "base/Settings.h"
#include "base/Subscriber.h"
#include "platform/NativeLayer.h"

namespace lantern {

class Http;
class Runtime;

/// Stands in for a phone: it records each call and gives the answer that a willing phone would.
class DesktopNative : public NativeLayer, private Subscriber {
public:
    struct Options {
        DevicePlatform platform = DevicePlatform::Desktop;
        /// Empty: the account that was used last on this home. An Android phone then starts as a guest's.
        std::string account;
        /// Shows a link that has passed the check. Without it the link is only recorded.
        std::function<void(const std::string& url)> browser;
        /// Absent: a phone's app is as new as the content needs, and a desktop has none.
        std::optional<int> appVersionCode;
    };

    /// A desktop has no message boxes of its own, so whoever draws the game hears this and shows one.
    struct AlertOpened {
        native::Alert alert;
        std::function<void()> press;
    };

    DesktopNative(Runtime& runtime, Http& http, Options options);

    /// The latest calls, oldest first, each as its name and its arguments with blanks between.
    const std::deque<std::string>& calls() const { return calls_; }

    DevicePlatform platform() const override { return options_.platform; }
    int getAppVersionCode() const override;
    std::string channelID() const override;
    Subscription initPlatform(std::function<void(const std::string&)> callback) override;

    bool haveUsersList() const override;
    void Login() override;
    void GuestLogin() override;
    void Logout() override;
    bool IsGuest() const override { return guest_; }
    void bindAccount() override;
    std::string accountProof(const std::string& account) const override;
    void keepAccountProof(const std::string& account, const std::string& proof) override;
    void submitRoleData(const std::string& roleData) override;

    void getPriceList(const std::vector<std::string>& productIDs) override;
    std::string getPriceList() const override;
    bool hasDoPay() const override { return true; }
    void doPay(const std::string& order, int offerID) override;
    void pay(const std::string& orderOrProduct, int offerID) override;
    void sendHttp() override;

    void addNotice(Amount delay, const std::string& text, int key, const std::string& name) override;
    void removeNotices(int key, const std::string& name) override;
    void initNeedPush() override;
    void setPushToken(const std::string& token) override { pushToken_ = token; }
    std::string pushToken() const override { return pushToken_; }

    void onEvent(const std::string& name, const std::string& value) override;
    void showFAQs(const std::vector<std::string>& playerDetails) override;
    void share(const std::string& text) override;
    void showRating() override;
    Subscription showAlert(const native::Alert& alert, std::function<void()> onPressed) override;
    void openURL(const std::string& url) override;
    std::string FilterEmoji(const std::string& text) const override;

private:
    struct Order {
        std::string script;
        std::string text;
        int offerID = 0;
    };

    Timers& timers() const override;
    void record(std::string call);
    /// From the game's settings, or else from the store of this stand-in's own.
    std::string remembered(const std::string& key, const std::string& fallback = "") const;
    void remember(const std::string& key, const std::string& value);
    void logIn(const std::string& defaultAccount, bool asGuest);
    void buy(int offerID, std::function<void(const std::string& receipt)> bought);
    std::string newReceipt();

    template <class Event>
    void answer(Event event) {
        after(0, [this, event] { dispatch(event); });
    }

    Runtime& runtime_;
    Http& http_;
    Options options_;
    bool guest_ = false;
    /// A phone's account service keeps who logged in on it apart from the game, and so outlives damaged
    /// settings.
    Settings ownStore_;
    std::deque<std::string> calls_;
    std::string pushToken_;
    /// By receipt.
    std::map<std::string, Order> unconfirmed_;
    /// Who logged in last, whose store account pays.
    std::string account_;
};

}  // namespace lantern
