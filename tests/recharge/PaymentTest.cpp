/*
 * Follows purchases from the offer on the client to the gold on the sandbox server. Each test
 * enters the game on a platform, buys through the normal payment flow or by calling the web pages
 * and the game command directly, and compares the gold with what the player had on entry. Store
 * receipts link the roads together: a receipt names an order and an offer, and whichever road
 * settles it first uses it up for the others.
 */
#include <tuple>

#include "app/command/recharge/RechargeCmd.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/recharge/RechargeMgr.h"
#include "app/util/rules/i18n.h"
#include "platform/Device.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using enum DevicePlatform;
using Fields = std::vector<std::pair<std::string, std::string>>;

/// The phone answers in the next one.
constexpr double Frame = 1;
constexpr int SmallestPack = 123005;
constexpr int WebPack = 123122;
// Offered on the desktop, but on neither phone.
constexpr int ChannelOnlyPack = 123125;
// Offered on the desktop and on Android, but not on iOS.
constexpr int BillingPack = 123127;

class PaymentTest : public SandboxTest {
protected:
    // Call this before anything else in a test. The gold is noted and the tips are cleared only
    // after the list has arrived, so that credited() and the tips cover just what the test does
    // next. A second call sets a new baseline, and credited() starts from 0 again.
    void enterOn(DevicePlatform platform) {
        enterGame(sandbox::Start::Established, platform);
        sharedMgr<ServerMgr>().SetCurrentServerID(sandbox::KingdomID);
        global().DN = webHost;
        pass(Frame);
        recharge().ReqRechargeList();
        settle();
        goldAtEntry_ = gold();
        screen.tips.clear();
    }

    static RechargeMgr& recharge() { return sharedMgr<RechargeMgr>(); }
    static Amount gold() { return sharedMgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD); }
    Amount credited() const { return gold() - goldAtEntry_; }

    /// The desktop asks first, and the player agrees.
    void pay(const RechargeOffer& offer) {
        // Old questions are dropped first, so the front one can only belong to this purchase. If
        // no question is asked, the callback is skipped. The first settle finishes the requests
        // already under way, the frame brings the phone's own answer, and the second settle
        // finishes what that answer sets off.
        screen.questions.clear();
        recharge().Recharge(offer);
        if (!screen.questions.empty()) screen.questions.front().lBtnCallback();
        settle();
        pass(Frame);
        settle();
    }

    /// With fields, a posted form.
    HttpAnswer fetch(const std::string& url, const Fields& fields = {}) {
        HttpAnswer answer;
        // The subscription must live until settle has run, because the callback writes into the
        // local answer. If nothing comes back, a default answer is returned.
        const Subscription request =
            device().http.start({.url = url, .post = !fields.empty(), .fields = fields},
                                [&](const HttpAnswer& got) { answer = got; });
        settle();
        return answer;
    }

    /// A receipt of the stand-in store.
    std::string buy(const std::string& account, int offerID) {
        // This only issues a receipt. No gold moves until the receipt is posted or the game
        // command claims it.
        return fetch(fmt::format("http://{}/webapi/store.php", webHost),
                     {{"account", account}, {"offer", std::to_string(offerID)}})
            .body;
    }

    /// As Android's store billing hands a receipt on.
    HttpAnswer post(int playerID, const std::string& offer, const std::string& receipt) {
        // The player who is to be credited is the last field of the order, which lets a test name
        // someone other than the buyer.
        const std::string order = fmt::format("pack,4,99,1,{}", playerID);
        return fetch(fmt::format("http://{}/webapi/GetGameMoneyDispatchfromGooglePlay.php", webHost),
                     {{"order", order}, {"offer", offer}, {"receipt", receipt}});
    }

private:
    Amount goldAtEntry_ = 0;
};

TEST_F(PaymentTest, EveryRoadCreditsItsOfferAndTellsThePlayer) {
    const std::tuple<DevicePlatform, int, const char*, Amount> roads[] = {
        {Desktop, ChannelOnlyPack, "¥29.94", 1200},
        {Android, SmallestPack, "$4.99", 1200},
        {Android, BillingPack, "$9.99", 2400},
        {IOS, SmallestPack, "$4.99", 1200},
    };
    // Progress carries over from one pass to the next, although credited() restarts each time.
    // That is why the level and the experience are checked after the loop: 158 paid less 108 for
    // two levels leaves 50.
    for (const auto& [platform, offerID, price, amount] : roads) {
        SCOPED_TRACE(fmt::format("platform {}, offer {}", static_cast<int>(platform), offerID));
        enterOn(platform);
        EXPECT_EQ(recharge().GetRechargeInfo(ChannelOnlyPack).has_value(), platform == Desktop);
        EXPECT_EQ(recharge().GetRechargeInfo(BillingPack).has_value(), platform != IOS);

        const RechargeOffer offer = recharge().GetRechargeInfo(offerID).value();
        EXPECT_EQ(offer.priceStr, price);
        pay(offer);
        EXPECT_EQ(credited(), amount);
        ASSERT_EQ(screen.tips.size(), 1);
        EXPECT_EQ(screen.tips[0].content, i18n("recharge_success"));
    }
    // Paid: 30 + 30 + 68 + 30, of which the first two levels took 30 and 78.
    EXPECT_EQ(recharge().GetRechargeLv(), 3);
    EXPECT_EQ(recharge().GetRechargeExp(), 50);
}

TEST_F(PaymentTest, LimitsHoldUntilTheNextEventAndTheFirstPayOfferIsSoldOnce) {
    enterOn(Desktop);
    // A copy is kept because the offer disappears from the manager once sold. Paying with the copy
    // again must be refused with Err_ITEM_NULL.
    const RechargeOffer firstPay = recharge().GetFirstRecharge().value();
    pay(firstPay);
    pay(firstPay);
    EXPECT_FALSE(recharge().GetFirstRecharge());
    EXPECT_EQ(screen.tips.back().errcode, Err_ITEM_NULL);

    const RechargeOffer timed = recharge().GetRechargeList().front();
    for (int attempt = 0; attempt < 4; ++attempt)
        pay(timed);
    EXPECT_EQ(screen.tips.back().errcode, Err_OVER_BUY_COUNT);
    EXPECT_TRUE(recharge().GetRechargeList().front().isSoldOut());
    // The sum is one first-pay purchase and three timed ones. The fourth attempt at the timed
    // offer hits the limit and adds nothing.
    EXPECT_EQ(credited(), 4 * 1200);

    // Moves the clock to the end of the event, and the following pass lets the client notice it.
    // The new front offer has another ID and a fresh count.
    clock.advance(static_cast<double>(recharge().GetActivityTime()));
    pass(1);
    EXPECT_FALSE(recharge().GetRechargeInfo(timed.data.id()));
    EXPECT_FALSE(recharge().GetRechargeList().front().isSoldOut());
}

TEST_F(PaymentTest, AnEventsOffersEndOnTheirOwnDays) {
    enterOn(Desktop);
    std::vector<RechargeOffer> timed;
    for (const RechargeOffer& offer : recharge().GetRechargeList())
        if (!offer.data.fixed()) timed.push_back(offer);
    ASSERT_EQ(timed.size(), 2u);
    const Amount sooner = recharge().GetOfferTime(timed[0].data.id());
    const Amount later = recharge().GetOfferTime(timed[1].data.id());
    EXPECT_GT(sooner, 0);
    EXPECT_EQ(later - sooner, 2 * 24 * 3600);
    // The activity time is that of the offer that ends first.
    EXPECT_EQ(recharge().GetActivityTime(), sooner);

    clock.advance(static_cast<double>(sooner));
    pass(1);
    EXPECT_FALSE(recharge().GetRechargeInfo(timed[0].data.id()));
    EXPECT_TRUE(recharge().GetRechargeInfo(timed[1].data.id()));
    // The extra 1 is the second spent in pass(1) after the clock was moved.
    EXPECT_EQ(recharge().GetOfferTime(timed[1].data.id()), later - sooner - 1);
}

TEST_F(PaymentTest, OnlyAReceiptThatTheStoreIssuedForThePlayerAndTheOfferPaysAndOnlyOnce) {
    lords = 1;
    enterOn(Android);
    const int lord = server->world().playerIDs().back();
    ASSERT_TRUE(sandbox::isLord(lord));
    const std::string receipt = buy("tester", SmallestPack);
    std::string altered = receipt;
    // The last character is swapped for one that is certain to differ: '0' becomes '1', and
    // anything else becomes '0'.
    altered.back() = altered.back() == '0' ? '1' : '0';
    // Each case breaks one link between the receipt, the offer and the player. The last one is a
    // genuine receipt bought by another account.
    const std::tuple<const char*, int, int, std::string> refused[] = {
        {"made up", global().playerid, SmallestPack, "1-123005-first"},
        {"altered", global().playerid, SmallestPack, altered},
        {"for another offer", global().playerid, BillingPack, receipt},
        {"for another player", lord, SmallestPack, receipt},
        {"another player's", global().playerid, SmallestPack,
         buy(server->world().accountName(lord), SmallestPack)},
    };
    for (const auto& [what, playerID, offerID, text] : refused) {
        EXPECT_EQ(post(playerID, std::to_string(offerID), text).status, 403) << what;
        EXPECT_EQ(credited(), 0) << what;
    }

    // The refusals above must not have used up the receipt, so it still pays here.
    EXPECT_TRUE(post(global().playerid, std::to_string(SmallestPack), receipt).ok());
    EXPECT_EQ(credited(), 1200);
    enterOn(Android);
    // A repeated post is answered as a success, yet it adds no gold to the new baseline.
    EXPECT_TRUE(post(global().playerid, std::to_string(SmallestPack), receipt).ok());
    EXPECT_EQ(credited(), 0);
}

TEST_F(PaymentTest, AReceiptOrAnOfferSpelledAnotherWayPaysNothingAndTheReceiptStillPaysOnce) {
    enterOn(Desktop);
    constexpr int Offer = 123001;
    const std::string receipt = buy("tester", Offer);
    // A receipt reads order-offer-signature, and the signature is cut out with its leading dash.
    // With "A-123001-S" the parts are "A" and "-S", so a respelled offer can be put between them
    // while the rest stays as issued.
    const std::string order = receipt.substr(0, receipt.find('-'));
    const std::string signature = receipt.substr(receipt.rfind('-'));
    const std::string offer = std::to_string(Offer);
    for (const std::string& spelled : {"0" + offer, "00" + offer, " " + offer, offer + " ", "\t" + offer,
                                       "\n" + offer, offer + "\r", "+" + offer}) {
        SCOPED_TRACE(testing::PrintToString(spelled));
        // The odd spelling is tried inside the receipt, then in the offer field, and last as a
        // zero in front of the order number. Reading these as plain numbers would make many of
        // them equal to the real ones.
        EXPECT_FALSE(post(global().playerid, offer, order + "-" + spelled + signature).ok());
        EXPECT_FALSE(post(global().playerid, spelled, receipt).ok());
        EXPECT_FALSE(post(global().playerid, offer, "0" + receipt).ok());
    }
    EXPECT_EQ(credited(), 0);

    // The desktop's own request pays with the receipt that nothing has settled, once.
    const RechargeOffer bought = recharge().GetRechargeInfo(Offer).value();
    // No purchase is made here: the command finds the receipt from buy() still open. The second
    // round finds nothing left, so the total stays at 24000.
    for (int time = 0; time < 2; ++time) {
        RechargeCmd::sendRecharge(bought.data.id());
        settle();
    }
    EXPECT_EQ(credited(), 24000);
    EXPECT_EQ(post(global().playerid, offer, receipt).body, "This payment has already been settled.");
    EXPECT_EQ(credited(), 24000);
}

TEST_F(PaymentTest, TheDirectRequestPaysOnlyForWhatTheStoreSold) {
    enterOn(Desktop);
    const RechargeOffer offer = recharge().GetRechargeInfo(123001).value();
    // Without a purchase there is no receipt to claim, so the command is refused with a tip and no
    // gold.
    RechargeCmd::sendRecharge(offer.data.id());
    settle();
    EXPECT_EQ(credited(), 0);
    ASSERT_EQ(screen.tips.size(), 1);
    EXPECT_EQ(screen.tips[0].errcode, Err_COND_NOT_ENOUGH);

    pay(offer);
    EXPECT_EQ(credited(), 24000);
    // The payment has already settled its receipt, so asking again adds nothing.
    RechargeCmd::sendRecharge(offer.data.id());
    settle();
    EXPECT_EQ(credited(), 24000);
}

TEST_F(PaymentTest, ThePaymentPagePaysOnceForEachFormOfASignedLink) {
    enterOn(IOS);
    pay(recharge().GetRechargeInfo(WebPack).value());
    // The link runs from "http" to the end of the last call made to the phone.
    const std::string call = device().native.calls().back();
    const std::string link = call.substr(call.find("http"));
    // Every fetch of the page gives a form with a receipt of its own, read from the text between
    // the quotes of its value.
    const auto openForm = [&]() -> Fields {
        const std::string page = fetch(link).body;
        const std::string field = R"(name="receipt" value=")";
        const std::size_t begin = page.find(field) + field.size();
        return {{"receipt", page.substr(begin, page.find('"', begin) - begin)}};
    };

    const Fields form = openForm();
    std::string forged = link;
    // Only the offer ID changes, and its length stays the same, so the signature no longer fits
    // the link.
    forged.replace(forged.find("123122"), 6, "123124");
    EXPECT_EQ(fetch(forged, form).status, 403);
    EXPECT_EQ(credited(), 0);

    // Sending one form twice counts once, for 2400. A newly opened form is a second purchase and
    // brings the total to 4800.
    fetch(link, form);
    fetch(link, form);
    EXPECT_EQ(credited(), 2400);
    fetch(link, openForm());
    EXPECT_EQ(credited(), 4800);
}

}  // namespace
}  // namespace lantern
