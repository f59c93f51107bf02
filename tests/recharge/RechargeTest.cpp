/*
 * Feeds scripted server replies to the recharge manager and checks what it makes of them: which
 * offers are listed and in what order, what they cost, when they end and what the player is told.
 * No server runs behind these tests, so a purchase goes only as far as the question or the request
 * it sends. The manager has to exist before a reply or a store price arrives, which is why tests
 * fetch it first even when they ignore the result.
 */
#include "app/models/recharge/RechargeMgr.h"
#include "app/util/rules/i18n.h"
#include "platform/Device.h"
#include "protocol/globalcmd/MoreMoney.h"
#include "protocol/globalcmd/Shop.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class RechargeTest : public ScriptedTest {
protected:
    static RechargeMgr& recharge() { return sharedMgr<RechargeMgr>(); }

    // Passing an empty text for the last part leaves out rechargeCount, which turns the entry into
    // a first-pay offer.
    static std::string standing(int id, double price, const std::string& more = "rechargeCount: 1") {
        return fmt::format("rechargeData {{ id: {} fixed: true originalAmount: {} {} }}", id, price, more);
    }

    static std::string timed(int id, double price, int remaining) {
        return fmt::format(
            "rechargeData {{ id: {} originalAmount: {} rechargeCount: 1 timeInfo {{ remaining: {} }} }}", id,
            price, remaining);
    }

    /// The ids that the list then holds.
    std::vector<int> list(const std::string& text) {
        // Fetched before the reply is delivered, so that the manager is there to receive it.
        const RechargeMgr& offers = recharge();
        receiveText(STC_RECHARGE_LIST_BACK, text);
        std::vector<int> ids;
        for (const RechargeOffer& offer : offers.GetRechargeList())
            ids.push_back(offer.data.id());
        return ids;
    }
};

TEST_F(RechargeTest, TimedOffersLeadAndEachEndsAtItsOwnMoment) {
    // Timed offers come first, by time left: 4 has 20 seconds, 3 and 2 have 50, and 5 has 60. In
    // the tie, 3 at 4.99 stands before 2 at 30. The standing offers 6 and 1 follow.
    EXPECT_THAT(list(standing(1, 1) + timed(2, 30, 50) + timed(3, 4.99, 50) + timed(4, 99, 20) +
                     timed(5, 1, 60) + standing(6, 50, "rechargeCount: 1 limitData { maxCount: 3 }")),
                ElementsAre(4, 3, 2, 5, 6, 1));
    // The desktop price is six times the original amount: 4.99 gives 29.94, and 30 gives 180
    // without decimals.
    EXPECT_EQ(recharge().GetRechargeInfo(3)->priceStr, "¥29.94");
    EXPECT_EQ(recharge().GetRechargeInfo(2)->priceStr, "¥180");
    // An offer sent without a limit gets 9999.
    EXPECT_EQ(recharge().GetRechargeInfo(1)->data.limitdata().maxcount(), 9999);
    EXPECT_EQ(recharge().GetOfferTime(4), 20);
    EXPECT_EQ(recharge().GetOfferTime(5), 60);
    EXPECT_EQ(recharge().GetOfferTime(1), 0);

    // The first to end leaves the list, and the list is asked again.
    pass(19);
    EXPECT_EQ(recharge().GetActivityTime(), 1);
    pass(1);
    EXPECT_EQ(sent(CTS_RECHARGE_LIST).size(), 1);
    EXPECT_EQ(recharge().GetRechargeInfo(4), std::nullopt);
    // Twenty seconds have passed, so the next end is 50 - 20 = 30 away, and offer 5 has 60 - 20 =
    // 40 left.
    EXPECT_EQ(recharge().GetActivityTime(), 30);
    EXPECT_EQ(recharge().GetOfferTime(5), 40);

    // An offer that the server lists as ended is not shown.
    EXPECT_THAT(list(timed(1, 1, 10) + timed(2, 1, 0)), ElementsAre(1));
    list(standing(1, 1));
    pass(60);
    EXPECT_EQ(recharge().GetActivityTime(), 0);
    // Still the one request from before: with only a standing offer there is no end to wait for.
    EXPECT_EQ(sent(CTS_RECHARGE_LIST).size(), 1);
}

TEST_F(RechargeTest, TheFirstPayOfferIsHandedOutOnlyWhileFlagged) {
    EXPECT_THAT(list("first: true lv: 2 exp: 8 " + standing(7, 1, "")), IsEmpty());
    EXPECT_EQ(recharge().GetFirstRecharge().value().data.id(), 7);
    // The experience still missing at level 2 is 78 - 8 = 70.
    EXPECT_EQ(recharge().GetUpgradeLastExp(), 70);

    list("lv: 11 exp: 8 " + standing(7, 1, ""));
    // Without the flag GetFirstRecharge gives nothing, while firstRecharge still returns the offer
    // that was sent.
    EXPECT_FALSE(recharge().GetFirstRecharge());
    EXPECT_TRUE(recharge().firstRecharge());
    // Level 11 has no further requirement, so the result is 0 - 8 and goes below zero.
    EXPECT_EQ(recharge().GetUpgradeLastExp(), -8);
}

TEST_F(RechargeTest, APhoneWithASmallCastleListsOnlyItsOwnStore) {
    const std::string offers = standing(123001, 1) + standing(123122, 2) + standing(123125, 3) +
                               standing(123127, 4) + standing(123123, 5, "");
    EXPECT_THAT(list(offers), ElementsAre(123001, 123122, 123125, 123127));
    EXPECT_EQ(recharge().GetRechargeInfo(123127)->data.id(), 123127);
    EXPECT_FALSE(recharge().GetRechargeInfo(123123)) << "the first-pay offer is not in the list";
    for (const DevicePlatform phone : {DevicePlatform::Android, DevicePlatform::IOS}) {
        // Starts the game anew on the phone, so the manager has to be fetched again afterwards, as
        // list() does.
        startGame(net, Language::English, phone);
        EXPECT_THAT(list(offers), ElementsAre(123001));
        EXPECT_EQ(recharge().firstRecharge().value().data.id(), 123123);
        EXPECT_EQ(recharge().GetRechargeInfo(123001)->data.id(), 123001);
        EXPECT_FALSE(recharge().GetRechargeInfo(123122)) << "another store's offer is not listed";
    }
}

TEST_F(RechargeTest, AChannelSellsUnderItsOwnIdsAtTheStoresLatestPrice) {
    startGame(net, Language::English, DevicePlatform::IOS);
    recharge();
    device().channelUrl = ChannelUrl("baidu_android", runtime().deployment);
    // Two prices arrive for the same product and the later one wins. It is kept as text, so the
    // comma survives, and the currency is put behind it.
    device().native.dispatch(native::PriceArrived{"003", "19.99", "$"});
    device().native.dispatch(native::PriceArrived{"003", "18,50", "€"});
    list(standing(1, 19.99, R"(rechargeCount: 1 productID: "vum.arab.usd19.99")"));
    // The channel's own ID replaces the product ID that the server sent.
    EXPECT_EQ(recharge().GetRechargeInfo(1)->data.productid(), "003");
    EXPECT_EQ(recharge().GetRechargeInfo(1)->priceStr, "18,50€");
}

TEST_F(RechargeTest, TheDesktopPaysOnlyOnceThePlayerAgreesToTheSandboxsQuestion) {
    list(standing(1, 4.99, "rechargeCount: 1 toAmount: 1200"));
    recharge().Recharge(*recharge().GetRechargeInfo(1));
    ASSERT_EQ(screen.questions.size(), 1);
    EXPECT_EQ(screen.questions[0].content,
              i18n("recharge_sandbox_ask", {{"gold", "1,200"}, {"price", "¥29.94"}}));
    EXPECT_THAT(sent(CTS_MOREMONEY_RECHARGE), IsEmpty());

    EXPECT_FALSE(screen.questions[0].rBtnCallback) << "cancelling has nothing to do";
    screen.questions[0].lBtnCallback();
    EXPECT_THAT(sent(CTS_MOREMONEY_RECHARGE), IsEmpty()) << "the store is asked first";
}

TEST_F(RechargeTest, OnlyTheResultOneIsASuccess) {
    using namespace std::string_literals;
    // The first byte is the result, and only 1 counts as success. The s suffix keeps the zero
    // bytes, since a plain literal would end at the first one.
    const std::pair<std::string, const char*> cases[] = {
        {"\x01\x00\x01\xE0\x79\x00\x00\x04\xB0"s, "recharge_success"},
        {"\x00\x0C"s, "tip_error_recharge_fail"},
        {"\x02"s, "tip_error_recharge_fail"},
    };
    recharge();
    for (const auto& [bytes, text] : cases) {
        screen.tips.clear();
        CommandMessage message = makeMessage(Command<NoBody>{STC_MOREMONEY_RECHARGE_BACK.code});
        message.WriteBinary(bytes);
        receive(message);
        EXPECT_EQ(screen.tips.at(0).content, i18n(text));
    }
}

TEST_F(RechargeTest, AShortOrEmptyRechargeReplyIsDroppedAndTheNextOneStillCounts) {
    using namespace std::string_literals;
    recharge();
    // A result of 0 or 1 needs more bytes after it. These replies stop too early, so no tip may
    // appear.
    for (const std::string& bytes : {""s, "\x00"s, "\x01\x00\x01"s}) {
        CommandMessage message = makeMessage(Command<NoBody>{STC_MOREMONEY_RECHARGE_BACK.code});
        message.WriteBinary(bytes);
        receive(message);
    }
    EXPECT_THAT(screen.tips, IsEmpty());

    CommandMessage refusal = makeMessage(Command<NoBody>{STC_MOREMONEY_RECHARGE_BACK.code});
    refusal.WriteBinary("\x00\x0C"s);
    receive(refusal);
    ASSERT_EQ(screen.tips.size(), 1);
    EXPECT_EQ(screen.tips[0].content, i18n("tip_error_recharge_fail"));
}

}  // namespace
}  // namespace lantern
