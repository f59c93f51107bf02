/*
 * Covers the player's own data and the records kept about others. PlayerTest feeds scripted
 * messages to the managers, while PlayerPlayTest and PlayerNameTest play against the sandbox,
 * where settle or pass lets requests and answers go through before the result is read. The sandbox
 * tests cover renaming, avatars, power, the daily bonus and the names given to new accounts.
 */
#include <set>

#include "app/config/TextRules.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "protocol/globalcmd/GameInit.h"
#include "protocol/globalcmd/Notity.h"
#include "sandbox/Database.h"
#include "sandbox/player/HomeNames.h"
#include "sandbox/player/Power.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using enum DailyLoginCate;
using testing::ElementsAre;
using testing::SizeIs;

constexpr double Day = 86400;

PlayerMgr& me() {
    return sharedMgr<PlayerMgr>();
}

OtherMgr& others() {
    return sharedMgr<OtherMgr>();
}

using PlayerTest = ScriptedTest;

TEST_F(PlayerTest, APropertyIsAnnouncedWithoutItsInstance) {
    std::vector<int> instances;
    for (const int cateID : {objectCateID::FOOD, objectCateID::GEM})
        keep(me().addCateIDEventListener(
            cateID, [&](const GoodsEvent& event) { instances.push_back(event.PrivateID); }));
    me().dispatchIDEvent({objectCateID::FOOD, 4});
    me().dispatchIDEvent({75010, 3});
    // FOOD was sent with instance 4 but is heard with 0, while the event for 75010, which reaches
    // a listener registered under a category, keeps its 3. Exactly two entries also show that
    // neither event was heard twice.
    EXPECT_THAT(instances, ElementsAre(0, 3));
}

TEST_F(PlayerTest, ANewStartForgetsSwitchesButNotTheExile) {
    me();
    receiveText(STC_GET_PUSHDATA_BACK,
                "pushDataList {pushType: 1 state: true} pushDataList {pushType: 2 state: true}");
    // Turns one switch off and leaves the other on. The second one being off after the refresh can
    // then only be the refresh's doing.
    receiveText(STC_SET_PUSHDATA_BACK, "pushDataList {pushType: 1 state: false}");
    receive(STC_SEND_CITYCHANGE);
    EXPECT_FALSE(me().GetPushState(PushType::PushBuildFinish));
    EXPECT_TRUE(me().GetPushState(PushType::PushTechnologyFinish));

    gModuleMgr().RefreshAllMgr();
    EXPECT_FALSE(me().GetPushState(PushType::PushTechnologyFinish));
    EXPECT_TRUE(me().GetExileState());
}

TEST_F(PlayerTest, MissingRecordsAreAskedForAndPushesReplaceThem) {
    EXPECT_EQ(others().GetPlayerData(7), nullptr);
    EXPECT_FALSE(others().getCityPoint(7));
    // Renaming an unknown player must not create a record, which the null result on the next line
    // shows.
    others().updatePlayerName("Rowan", 7);
    EXPECT_EQ(others().GetPlayerDataEx(7), nullptr);
    // Four calls about an unknown player lead to only two requests.
    EXPECT_THAT(sent(CTS_GET_PLAYER_BYID), SizeIs(2));

    receiveText(STC_NOTITY_PLAYERDATA, "listData {playerID: 7 aid: 3}");
    receiveText(STC_NOTITY_PLAYERDATA, "listData {playerID: 7 power: 90}");
    receiveText(STC_NOTITY_CITYDATA,
                "listData {playerID: 7 cityID {ObjectID: 30000 PrivateID: 1} point {x: 5}}");
    receiveText(STC_NOTITY_CITYDATA, "listData {playerID: 7 cityID {ObjectID: 30000 PrivateID: 2}}");
    // The second push had no alliance, and the aid from the first is gone: a push replaces the
    // whole record and does not merge into it.
    EXPECT_FALSE(others().GetPlayerData(7)->has_aid());
    // Cities are kept one by one, unlike the player record. The second city came without a point,
    // yet the point of the first is still found, and both belong to player 7.
    EXPECT_EQ(others().getCityPoint(7)->point.x(), 5);
    EXPECT_NE(others().GetCityData(7, {30000, 2}), nullptr);
}

TEST_F(PlayerTest, AMissingRecordIsAskedForAgainOnlyAfterAnAnswerOrFifteenSeconds) {
    for (int read = 0; read < 5; ++read)
        others().GetPlayerData(7);
    // Reading five times while the answer is pending sends a single request.
    EXPECT_THAT(sent(CTS_GET_PLAYER_BYID), SizeIs(1));
    pass(15);
    others().GetPlayerData(7);
    EXPECT_THAT(sent(CTS_GET_PLAYER_BYID), SizeIs(2));
    // An answer frees the next request at once, even one that reports an error; no time passes
    // before the third request.
    receiveText(STC_GET_PLAYER_BYID_BACK, "playerID: 7 err: 1");
    others().GetPlayerData(7);
    EXPECT_THAT(sent(CTS_GET_PLAYER_BYID), SizeIs(3));
}

TEST_F(PlayerTest, OnlyAndroidStripsEmojiFromNames) {
    for (const auto& [platform, shown] :
         {std::pair{DevicePlatform::Desktop, "苔😀a"}, std::pair{DevicePlatform::Android, "苔a"}}) {
        startGame(net, Language::English, platform);
        // Each startGame begins afresh, so the manager is brought up again before the name
        // arrives.
        me();
        receiveText(STC_PLAYER_PROPERTY_BACK, "name: '苔😀a'");
        EXPECT_EQ(me().GetName(), shown);
    }
}

class PlayerPlayTest : public SandboxTest {
protected:
    PlayerPlayTest() { enterGame(); }

    void rename(const std::string& name) {
        me().ChangeName(name);
        settle();
    }

    // The clock moves first, so the server sees the request on the later day. With 0 seconds this
    // only asks for the login data of today.
    void comeBackAfter(double seconds) {
        clock.advance(seconds);
        me().RequestDailyLoginData();
        settle();
    }

    void claimBonus() {
        me().RequestGetDailyLoginReward(DailyLogin_Bonus);
        settle();
    }
};

TEST_F(PlayerPlayTest, ARenameTakesTheCardAndLastsAndEveryRefusalSaysWhy) {
    rename(" Aldermoor");
    // The longest name allowed has 24 characters, so 25 is just one too many.
    rename(std::string(25, 'a'));
    ASSERT_THAT(screen.tips, SizeIs(2));
    EXPECT_EQ(screen.tips[0].errcode, Err_Name_Invalid);
    EXPECT_EQ(screen.tips[1].errcode, Err_Name_Invalid);
    // Works only because the two refusals above did not use up the card. The next rename fails
    // with the item error, since this one did.
    rename("Aldermoor");
    EXPECT_EQ(others().GetPlayerData()->playername(), "Aldermoor");

    rename("Rowan");
    ASSERT_THAT(screen.tips, SizeIs(3));
    EXPECT_EQ(screen.tips[2].errcode, Err_ChangeName_Item);
    // Entering again loads the player from the server, which shows that the name was stored and
    // not just changed on the client.
    enterGame();
    EXPECT_EQ(me().GetName(), "Aldermoor");
}

/// Sent as they stand, as a client of its own would send them: names that break their bytes, hide letters,
/// read as none, or pass for another player's with a space that no one sees.
TEST_F(PlayerPlayTest, ANameThatHidesOrBreaksItsLettersIsRefusedAndTheCardIsKept) {
    using namespace std::string_literals;
    const std::string before = me().GetName();
    // The s suffix builds strings of known length. Without it the name with \0 in the middle would
    // end there and reach the server as a harmless "Ro".
    const std::string hostile[] = {
        "Rowan\x1b[2J"s,
        "Ro\0wan"s,
        "Ro\xE2\x80\xAEnaw"s,
        "Ro\xE2\x80\x8Bwan"s,
        "Ro\xE2\x81\xA6wan"s,
        "Ro\xEF\xBB\xBFwan"s,
        "Ro\xC0\xAFwan"s,
        "Ro\xED\xA0\x80wan"s,
        "Ro\xFFwan"s,
        "Rowan\xE9"s,
        "\u3164"s,
        "\uFFA0"s,
        "\u2800"s,
        "Ro\u00ADwan"s,
        "Ro\u034Fwan"s,
        "Rowan\U000E0041\U000E007F"s,
        "Ro\u206Awan"s,
        "Ro\uFFF9wan"s,
        "\u00A0\u00A0"s,
        "Edmund Ashford\u3000"s,
    };
    for (const std::string& name : hostile)
        rename(name);
    // One tip for each name, so none was accepted or dropped silently.
    ASSERT_THAT(screen.tips, SizeIs(std::size(hostile)));
    for (const Tip& tip : screen.tips)
        EXPECT_EQ(tip.errcode, Err_Name_Invalid);
    EXPECT_EQ(me().GetName(), before);

    // The card is still there after all the refusals, and an ordinary space between two words is
    // allowed.
    rename("Edmund Ashford");
    EXPECT_EQ(others().GetPlayerData()->playername(), "Edmund Ashford");
}

TEST_F(PlayerPlayTest, AvatarAndPowerArriveAsDifferences) {
    const Amount powerBefore = me().GetGoodsCount(objectCateID::POWER);
    // Raises the power on the server by 40, so the client can only learn of it from an update.
    sandbox::power::addSource(server->world(), [](sandbox::Player&) { return 40; });
    for (const int avatar : {9, 4, 24})
        me().SetIcon(avatar);
    pass(2);
    // The last request was for 24, but the icon stays at 4 and there is a single tip: a refused
    // avatar leaves the chosen one in place.
    EXPECT_EQ(me().GetIcon(), 4);
    EXPECT_THAT(screen.tips, SizeIs(1));
    EXPECT_EQ(me().GetGoodsCount(objectCateID::POWER), powerBefore + 40);
    // Both places that hold the player's power must follow, the goods count and the player record.
    EXPECT_EQ(others().GetPlayerData()->power(), powerBefore + 40);
}

TEST_F(PlayerPlayTest, TheBonusPaysOnceADayAndStartsOverAfterAWeekOrAGap) {
    const Amount goldBefore = me().GetGoodsCount(objectCateID::GOLD);
    comeBackAfter(0);
    claimBonus();
    // The second claim on the same day pays nothing: the gold rises by 50, not by 100.
    claimBonus();
    EXPECT_EQ(me().GetGoodsCount(objectCateID::GOLD), goldBefore + 50);
    EXPECT_FALSE(me().CheckCanCheckIn(DailyLogin_Bonus));

    // Claims on days 2 to 8 follow the first, eight in a row. The bonus runs for seven days, so
    // the eighth claim counts as day 1 again, while the run of logins goes on to 8.
    for (int day = 2; day <= 8; ++day) {
        comeBackAfter(Day);
        claimBonus();
    }
    EXPECT_EQ(me().GetDailyLoginData(DailyLogin_Bonus).days(), 1);
    EXPECT_EQ(me().GetSerialLoginDays(), 8);

    // Two days at once skip one day, which breaks the run. The bonus stands at 0 because nothing
    // has been claimed since, and the login itself counts as 1.
    comeBackAfter(2 * Day);
    EXPECT_EQ(me().GetDailyLoginData(DailyLogin_Bonus).days(), 0);
    EXPECT_EQ(me().GetSerialLoginDays(), 1);
}

TEST(HomeNames, EachLanguageCallsItsFirstAccountsApartWithinTheRenameRulesAndNotInEnglish) {
    constexpr int Accounts = 16;
    constexpr std::size_t LongestName = 24;
    for (const LanguageInfo& info : languages) {
        std::set<std::string> called;
        for (int id = sandbox::Database::FirstPlayerID; id < sandbox::Database::FirstPlayerID + Accounts;
             ++id) {
            const std::string name = sandbox::names::home(info.language, id);
            EXPECT_LE(calcCharCount(name), LongestName) << name;
            // English is exempt, as it would be compared with itself. Elsewhere the name for the
            // same ID must differ from the English one.
            EXPECT_TRUE(info.language == Language::English ||
                        name != sandbox::names::home(Language::English, id))
                << name;
            called.insert(name);
        }
        // The set drops duplicates, so 16 entries mean that the 16 names differ.
        EXPECT_EQ(called.size(), std::size_t{Accounts}) << info.code;
    }
}

using PlayerNameTest = SandboxTest;

TEST_F(PlayerNameTest, ANewAccountIsNamedInTheKingdomsLanguageAndKeepsItsNameInAnother) {
    enterGame(sandbox::Start::New, DevicePlatform::Desktop, Language::Thai);
    EXPECT_EQ(me().GetName(), "ห้วยตะไคร่");
    // Enters once more with another language. The account already has its name, and the language
    // of the client must not change it.
    enterGame(sandbox::Start::New, DevicePlatform::Desktop, Language::English);
    EXPECT_EQ(me().GetName(), "ห้วยตะไคร่");
}

}  // namespace
}  // namespace lantern
