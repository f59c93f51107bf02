#include "app/models/prayer/PrayMgr.h"
#include "sandbox/prayer/MoonBay.pb.h"
#include "sandbox/queue/Jobs.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using PrayerSandboxTest = SandboxTest;

TEST_F(PrayerSandboxTest, TheRecordOffersTwoKindsAndFollowsASavedPrayer) {
    enterGame();
    PrayMgr& prayers = sharedMgr<PrayMgr>();
    const auto ask = [&] {
        prayers.getPrayList();
        prayers.sendBlessingGiftsList();
        settle();
    };
    ask();
    EXPECT_EQ(prayers.getPrayDataList().data_size(), 2);
    EXPECT_TRUE(prayers.getPrayDataList().has_praylist());
    EXPECT_EQ(prayers.prayer(), nullptr);

    server->withPlayers([](sandbox::Player& owner) {
        const sandbox::Job job = sandbox::jobs::start(owner, QueueType::MoonBayProQue, 60);
        owner.state<sandbox::MoonBay>().add_prayers()->mutable_timeinfo()->set_timeid(job.timeID);
        owner.world().shared<sandbox::BlessingGifts>().add_gifts()->set_uniqueid(3);
    });
    ask();
    EXPECT_EQ(prayers.getPrayTimeInfo()->remaining(), 60);
    EXPECT_FALSE(prayers.prayer()->canreceive());
    EXPECT_EQ(prayers.getShareList().at(0).uniqueid(), 3);

    pass(60);
    ask();
    EXPECT_TRUE(prayers.prayer()->canreceive());
}

}  // namespace
}  // namespace lantern
