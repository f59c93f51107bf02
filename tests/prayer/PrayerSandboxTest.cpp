/*
 * Plays prayers and blessing gifts against the sandbox server, so that a request goes from the
 * client's manager to the server and its answer comes back. Requests are settled before the
 * client's state is read. Where a test needs a situation that the client can't ask for, it edits
 * the server's records or calls the server's gift functions through withPlayers. Time is moved on
 * by whole lifetimes to reach the moments at which a prayer ripens or a gift runs out.
 */
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/prayer/PrayMgr.h"
#include "sandbox/prayer/Blessings.h"
#include "sandbox/prayer/MoonBay.pb.h"
#include "sandbox/queue/Jobs.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using PrayerSandboxTest = SandboxTest;

TEST_F(PrayerSandboxTest, TheRecordOffersTwoKindsAndFollowsASavedPrayer) {
    enterGame();
    PrayMgr& prayers = sharedMgr<PrayMgr>();
    // The client's copies change with the replies, so both lists are asked for again after each
    // change made directly on the server.
    const auto ask = [&] {
        prayers.getPrayList();
        prayers.sendBlessingGiftsList();
        settle();
    };
    ask();
    EXPECT_EQ(prayers.getPrayDataList().data_size(), 2);
    // The record is there even when no prayer runs, so its presence alone doesn't mean that there
    // is a prayer.
    EXPECT_TRUE(prayers.getPrayDataList().has_praylist());
    EXPECT_EQ(prayers.prayer(), nullptr);

    // The saved prayer holds nothing but the id of its timer. The 60 seconds read back below
    // therefore come from the job with that id, not from the prayer.
    server->withPlayers([](sandbox::Player& owner) {
        const sandbox::Job job = sandbox::jobs::start(owner, QueueType::MoonBayProQue, 60);
        owner.state<sandbox::MoonBay>().add_prayers()->mutable_timeinfo()->set_timeid(job.timeID);
        sandbox::blessings::share(owner, objectCateID::GOLD, 1'000);
    });
    ask();
    EXPECT_EQ(prayers.getPrayTimeInfo()->remaining(), 60);
    EXPECT_FALSE(prayers.prayer()->canreceive());
    EXPECT_EQ(prayers.getShareList().at(0).uniqueid(), 1);

    pass(60);
    ask();
    EXPECT_TRUE(prayers.prayer()->canreceive());
}

// Gives the code of the newest tip, Err_None if there was no tip, or -1 for a tip without a code.
// It also empties the tips, so the next call reports just what happened since this one.
int lastRefusal(RecordingPresenter& screen) {
    const int code = screen.tips.empty() ? Err_None : screen.tips.back().errcode.value_or(-1);
    screen.tips.clear();
    return code;
}

TEST_F(PrayerSandboxTest, AnIdleHeroPraysOneAtATimeForItsCostAndIsFreedByTheClaim) {
    enterGame();
    PrayMgr& prayers = sharedMgr<PrayMgr>();
    // A reference to the manager's own item, so state and level can be read again below as replies
    // change them. The level is copied because the claim raises it.
    const HeroItem& hero = *sharedMgr<HeroMgr>().GetSelfHeroItemList().front();
    const Amount level = hero.lv();
    prayers.getPrayList();
    settle();
    const int kind = prayers.getPrayDataList().data(0).activityid();
    setOwned(objectCateID::SILVER, 2'500);

    // 99 is not a kind on offer, so nothing starts; the real kind is read from the server's list
    // above.
    prayers.RequestPray(hero.id(), 99);
    settle();
    EXPECT_EQ(prayers.prayer(), nullptr);
    prayers.RequestPray(hero.id(), kind);
    settle();
    ASSERT_NE(prayers.prayer(), nullptr);
    EXPECT_EQ(hero.state(), HeroState::Praying);
    EXPECT_LT(sharedMgr<PlayerMgr>().GetGoodsCount(objectCateID::SILVER), 2'500);

    // Both requests must fail: a second prayer while one runs, and a claim before the time is up.
    // The hero list needs at least two entries here, or `other` would be the praying hero and
    // could not be idle.
    const HeroItem& other = *sharedMgr<HeroMgr>().GetSelfHeroItemList().back();
    prayers.RequestPray(other.id(), kind);
    prayers.getPrayReward(idPair(prayers.prayer()->prayid()));
    settle();
    EXPECT_EQ(other.state(), HeroState::Idle);
    EXPECT_FALSE(prayers.prayer()->canreceive());

    // The wait is taken from the prayer itself, and no new list is requested: canreceive turns
    // true once the time has run out.
    pass(static_cast<double>(prayers.getPrayTimeInfo()->remaining()));
    ASSERT_TRUE(prayers.prayer()->canreceive());
    prayers.getPrayReward(idPair(prayers.prayer()->prayid()));
    settle();
    EXPECT_EQ(prayers.prayer(), nullptr);
    EXPECT_EQ(hero.state(), HeroState::Idle);
    EXPECT_GT(hero.lv(), level);
}

TEST_F(PrayerSandboxTest, AGiftGivesEachPlayerOneShareUntilItIsDrained) {
    enterGame();
    PrayMgr& prayers = sharedMgr<PrayMgr>();
    std::vector<GiftSharesEvent> answers;
    listen(prayers, [&](const GiftSharesEvent& event) { answers.push_back(event); });
    server->withPlayers(
        [](sandbox::Player& owner) { sandbox::blessings::share(owner, objectCateID::GOLD, 1'000); });
    settle();
    prayers.sendBlessingGiftsList();
    settle();
    ASSERT_EQ(prayers.getShareList().size(), 1u);
    const std::int64_t gift = prayers.getShareList().front().uniqueid();

    // The size of a share isn't fixed by the test, so the expected gain is read from the answer
    // and added to the gold held before.
    const Amount gold = sharedMgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD);
    prayers.sendGetShareReward(gift);
    settle();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].data.size(), 1u);
    EXPECT_EQ(answers[0].data[0].playerid(), global().playerid);
    EXPECT_EQ(sharedMgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD),
              gold + answers[0].data[0].reward().value());
    prayers.sendGetShareReward(gift);
    settle();
    EXPECT_EQ(lastRefusal(screen), Err_Aready_Done);

    // The owner already holds one share, so this many takers are one more than the gift can still
    // serve, and it is surely drained. The owner's own second claim now gets the empty answer
    // instead of Err_Aready_Done, so being drained outranks having claimed before, and the answer
    // still lists the shares.
    server->withPlayers([](sandbox::Player& owner) {
        for (int other = 0; other < sandbox::blessings::SharesOfAGift; ++other) {
            sandbox::Player taker(owner.world(), owner.world().addAccount("taker" + std::to_string(other)));
            sandbox::blessings::claim(taker,
                                      owner.world().shared<sandbox::BlessingGifts>().gifts(0).uniqueid());
        }
        const tutorial::BlessingGiftsPB drained = sandbox::blessings::claim(
            owner, owner.world().shared<sandbox::BlessingGifts>().gifts(0).uniqueid());
        EXPECT_EQ(drained.err(), ERR_BLESSING_GIFTS_REWARD_EMPTY);
        EXPECT_EQ(drained.rewardlist_size(), sandbox::blessings::SharesOfAGift);
    });
}

TEST_F(PrayerSandboxTest, AGiftGoesOnceItsTimeIsOverAndOnlyTheNewestAreKept) {
    enterGame();
    PrayMgr& prayers = sharedMgr<PrayMgr>();
    const int sharer = server->addAccount("Aldric", sandbox::Start::New).value();
    const auto share = [&](int gifts) {
        server->withPlayers([&](sandbox::Player& owner) {
            sandbox::Player giver(owner.world(), sharer);
            for (int gift = 0; gift < gifts; ++gift)
                sandbox::blessings::share(giver, objectCateID::GOLD, 1'000);
        });
        settle();
    };
    // Reads the ids from the server's store, newest first. The gifts and the stock must stay
    // equally long, which is checked on each call.
    const auto kept = [&] {
        std::vector<std::int64_t> ids;
        server->withPlayers([&](sandbox::Player& owner) {
            const auto& shared = owner.world().shared<sandbox::BlessingGifts>();
            EXPECT_EQ(shared.gifts_size(), shared.stock_size());
            for (const tutorial::BlessingGiftsPB& gift : shared.gifts())
                ids.push_back(gift.uniqueid());
        });
        return ids;
    };
    const auto gold = [] { return sharedMgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD); };

    // This gift gets id 1. At exactly GiftLifetime it already counts as over: it is missing from
    // the list, and a claim by its id brings no gold.
    share(1);
    pass(sandbox::blessings::GiftLifetime);
    prayers.sendBlessingGiftsList();
    settle();
    EXPECT_TRUE(prayers.getShareList().empty());
    const Amount before = gold();
    prayers.sendGetShareReward(1);
    settle();
    EXPECT_EQ(lastRefusal(screen), ERR_BLESSING_GIFTS_REWARD_EMPTY);
    EXPECT_EQ(gold(), before);

    // Many gifts later, the newest are kept, and each of them can still be claimed.
    share(sandbox::blessings::MostGiftsKept + 10);
    // Ids go on from the first gift, so these run from 2 to MostGiftsKept + 11. The newest
    // MostGiftsKept of them stay, which puts the oldest one kept at 12 and makes 11 the first that
    // is gone.
    const std::vector<std::int64_t> newest = kept();
    ASSERT_EQ(newest.size(), static_cast<std::size_t>(sandbox::blessings::MostGiftsKept));
    EXPECT_EQ(newest.front(), sandbox::blessings::MostGiftsKept + 11);
    prayers.sendBlessingGiftsList();
    settle();
    ASSERT_FALSE(prayers.getShareList().empty());
    EXPECT_EQ(prayers.getShareList().front().uniqueid(), newest.front());
    // Tries both sides of the cut: the oldest gift kept still pays, and the one just before it is
    // answered as empty.
    prayers.sendGetShareReward(newest.back());
    settle();
    EXPECT_EQ(lastRefusal(screen), Err_None);
    EXPECT_GT(gold(), before);
    prayers.sendGetShareReward(newest.back() - 1);
    settle();
    EXPECT_EQ(lastRefusal(screen), ERR_BLESSING_GIFTS_REWARD_EMPTY);

    // A drained gift stays for its time, so that a late claim still hears who took its shares; then it goes
    // with the rest.
    server->withPlayers([&](sandbox::Player& owner) {
        for (int other = 0; other < sandbox::blessings::SharesOfAGift; ++other) {
            sandbox::Player taker(owner.world(), owner.world().addAccount("taker" + std::to_string(other)));
            sandbox::blessings::claim(taker, newest.front());
        }
    });
    EXPECT_EQ(kept(), newest);
    // Once the lifetime has passed and another gift is shared, that gift is the only one left. Its
    // id follows the highest one given before, so clearing the store doesn't restart the
    // numbering.
    pass(sandbox::blessings::GiftLifetime);
    share(1);
    EXPECT_EQ(kept(), std::vector<std::int64_t>{newest.front() + 1});
    prayers.sendBlessingGiftsList();
    settle();
    ASSERT_EQ(prayers.getShareList().size(), 1u);
    EXPECT_EQ(prayers.getShareList().front().uniqueid(), newest.front() + 1);
}

}  // namespace
}  // namespace lantern
