/*
 * Feeds the client malformed but parseable replies while its screens are in use and checks that
 * the models keep only what is really there and that the labels stay tidy. The fixture enters an
 * established game and lets the opening traffic finish, so that a later reply is not overwritten
 * by a regular one. Each case then pushes a message written as protobuf text and looks at the
 * model, the screen or both.
 */
#include <google/protobuf/text_format.h>

#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/prayer/PrayerScreens.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/Svrconn.h"
#include "app/models/prayer/PrayMgr.h"
#include "protocol/globalcmd/BlessingGifts.h"
#include "protocol/globalcmd/City.h"
#include "protocol/globalcmd/Hero.h"
#include "sandbox/Sandbox.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

/// Answers that no sound server would give: waits of no length and below zero, ids that name nothing, and a
/// count of gifts that the list does not hold. The screens show what they can and the player goes on.
class OddRepliesScreenTest : public SandboxScreenTest {
protected:
    OddRepliesScreenTest() {
        enterGame(sandbox::Start::Established);
        // The answers to the start's own requests come first.
        play(2);
    }

    template <ProtoBody Body>
    void push(const Command<Body>& command, const std::string& text) {
        // The text form names its fields, so a misspelt field fails the parse and is reported with
        // the text. The assertion leaves only this helper, not the test that called it.
        Body body;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &body)) << text;
        // As the answer to a request.
        gModuleMgr().svrconn().awaitReply(command.code);
        server->send(command.code, body.SerializeAsString());
        play(0.5);
    }
};

TEST_F(OddRepliesScreenTest, APrisonerWithoutWaitsAndOfNoKnownHeroOrOwnerIsShownEmptyAndFull) {
    push(STC_UPDATE_PRISON_DATA, R"(prisonData {
        timeInfo { remaining: -30 interval: 0 }
        prisonData { index: 1 playerID: 987654 heroID { ObjectID: 123 PrivateID: 1 } heroLv: 0
                     executedTime { remaining: -5 interval: 0 } releaseTime { remaining: -10 interval: 0 } }
    })");
    // The prison is opened after the reply has arrived, so the screen is built from the odd values
    // and does not merely update to them.
    openBuildingLayerByObjID(Build_Cate::Build_Prison);
    play(1.5);
    ASSERT_EQ(sharedMgr<CityMgr>().GetCurrentCityItem()->GetPrisonData().prisonData.size(), 1u);
    EXPECT_LE(sharedMgr<CityMgr>().GetCurrentCityItem()->GetExecutionBuffTime(), 0);
    EXPECT_THAT(untidyLabels(), testing::IsEmpty());

    tap("btn_detail");
    play(1);
    EXPECT_TRUE(shows("btn_kill"));
    // Hero 123 has no figure to draw, yet the prisoner's screen still opens with its buttons and
    // can be left again.
    EXPECT_FALSE(shows("hero_figure/hero_figure"));
    EXPECT_THAT(untidyLabels(), testing::IsEmpty());
    tap("btn_return");
    play(0.5);
    EXPECT_TRUE(shows("btn_detail"));
}

TEST_F(OddRepliesScreenTest, APrayerOfAnUnknownHeroPastItsEndShowsANilCountdown) {
    openScreen(PrayRoute{});
    play(1);
    push(STC_GET_MOONBAY_PRAY_DATALIST_BACK, R"(
        data { activityID: 1 cond { key: 999999 value: 0 } }
        prayList { pray { prayID { ObjectID: 5 PrivateID: 5 } heroID { ObjectID: 123 PrivateID: 9 }
                          timeInfo { timeID: 77 remaining: -40 interval: 0 queueCate: 11 }
                          reward { key: 350 value: -3 } canReceive: false } })");
    // The prayer ended 40 seconds ago. The countdown stops at zero, and the further two seconds
    // show that its ticking does not carry it below.
    EXPECT_EQ(textOf("lab_time"), "00:00:00");
    play(2);
    EXPECT_EQ(textOf("lab_time"), "00:00:00");
    EXPECT_THAT(untidyLabels(), testing::IsEmpty());
}

TEST_F(OddRepliesScreenTest, AGiftListThatCountsMoreThanItHoldsStoresWhatItHolds) {
    // Neither the count nor the list is enough alone: a size of 30 with two gifts stores two, a
    // size of 1 with no gifts stores none, and a size of -4 with one gift stores none. Each reply
    // also replaces the list before it.
    push(STC_REQUEST_BLESSING_GIFTS_LIST_BACK, R"(size: 30
        giftsList { playerid: 2000001 uniqueID: 901 } giftsList { playerid: 2000002 uniqueID: 902 })");
    ASSERT_EQ(sharedMgr<PrayMgr>().getShareList().size(), 2u);
    push(STC_REQUEST_BLESSING_GIFTS_LIST_BACK, "size: 1");
    EXPECT_TRUE(sharedMgr<PrayMgr>().getShareList().empty());
    push(STC_REQUEST_BLESSING_GIFTS_LIST_BACK, "size: -4 giftsList { playerid: 2000001 uniqueID: 903 }");
    EXPECT_TRUE(sharedMgr<PrayMgr>().getShareList().empty());
}

}  // namespace
}  // namespace lantern
