/*
 * Feeds mail reports to the client as protobuf text, opens them through the mailbox as a player
 * would, and checks which texts and pictures the report shows. The base fixture gives player 7 a
 * city and has helpers that set the watchtower's level and open a mail; a derived fixture adds the
 * level of the scouting research. The level has to be received before the mail is opened, as the
 * tests expect the report's detail to follow from it. Tests that go through several levels return
 * to the main screen after each round.
 */
#include <fmt/core.h>

#include "app/constant/Build_Cate.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/models/city/CityMgr.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/util/rules/i18n.h"
#include "engine/Label.h"
#include "framework/ui/UIListView.h"
#include "protocol/globalcmd/City.h"
#include "protocol/globalcmd/Mail.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

/// Reports as the mailbox opens them, for a player whose one city has a watchtower of the test's level.
class MailReportScreenTest : public ScreenTest {
protected:
    // The city's PrivateID is the same 7 that is set as the player's id, and haveWatchtower and
    // the Warning mail name the same pair 30000 and 7. Change them together, or the building and
    // the warning will belong to a city that the player does not have.
    MailReportScreenTest() {
        sharedMgr<PlayerMgr>().SetPayerid(7);
        sharedMgr<MailMgr>();
        sharedMgr<CityMgr>();
        receiveText(
            STC_USE_OR_ADD_OBJECT_BACK,
            "item { objectid { ObjectID: 30000 PrivateID: 7 } itemCate: 2601 Count: 1 cityData { cityID { "
            "ObjectID: 30000 PrivateID: 7 } } }");
    }

    // Braces are doubled because fmt::format takes single ones for placeholders. The building's
    // PrivateID stays 1, so a second call speaks of the same tower with another level, which lets
    // a test raise it in a loop.
    void haveWatchtower(int level) {
        receiveText(
            STC_UPDATE_BUILDING_DATA,
            fmt::format("cityID {{ ObjectID: 30000 PrivateID: 7 }} BuildingList {{ buildingID {{ ObjectID: "
                        "{} PrivateID: 1 }} mapBlock {{ lv: {} }} }}",
                        Build_Cate::Build_Watchtower, level));
    }

    // Takes the fields of one mail without the braces around them. The row tapped is mail_1, so
    // the text must hold mailID: 1.
    void open(const std::string& mail) {
        receiveText(STC_NOTICE_NEW_MAIL, "mail {" + mail + "}");
        openScreen(MailRoute{});
        play(1);
        tap("mail_1/btn_click");
        play(1);
    }
};

/// 9,999 infantry and 10,000 cavalry, led by a hero of level 12, with a bonus to attack.
constexpr const char* Warning =
    "mailID: 1 mailType: 2 messageType: 5 earlyWarn { cityID { ObjectID: 30000 "
    "PrivateID: 7 } heroData { heroID { ObjectID: 10001 PrivateID: 1 } heroProperty { lv: 12 } } armyData { "
    "armyData { troop { key: 80000 value: 9999 } troop { key: 80002 value: 10000 } } buffData { "
    "addPropertyID: "
    "401 value: 0.1 } } }";

TEST_F(MailReportScreenTest, AWarningTellsAsMuchAsTheWatchtowerSees) {
    struct Band {
        int level;
        bool who;
        bool kinds;
        bool counts;
        bool hero;
    };
    // At 9 the medium size is expected because kinds is set; at 16 it is expected through the
    // second condition below, 16 being at least 13 with counts false; at 17 counts is true, so the
    // medium size must give way to the figure 10000.
    for (const Band band : {Band{4, false, false, false, false}, Band{8, true, false, false, false},
                            Band{9, true, true, false, false}, Band{16, true, false, false, false},
                            Band{17, true, false, true, true}}) {
        haveWatchtower(band.level);
        open(Warning);
        EXPECT_EQ(shows("@mail_earlywarn_notice"), !band.who) << band.level;
        EXPECT_EQ(shows("@mail_army_medium"), band.kinds || (band.level >= 13 && !band.counts)) << band.level;
        EXPECT_EQ(shows("\"10000\""), band.counts) << band.level;
        EXPECT_EQ(shows("\"12\""), band.hero) << band.level;
        // The next round delivers mail 1 again and opens a new mailbox, so the screens of this
        // round have to go first.
        popToMain();
        play(1);
    }
}

TEST_F(MailReportScreenTest, AGatheringReportListsItsHaulAndItsDeleteRowClosesIt) {
    open("mailID: 1 mailType: 2 messageType: 19 gatherData { resource { key: 357 value: 1500 } }");
    EXPECT_TRUE(shows("@mail_title_get"));
    EXPECT_TRUE(shows("\"1500\""));
    tap("btn_delete");
    EXPECT_THAT(sent(CTS_MAIL_DEL_MAIL), testing::SizeIs(1));
    // No answer to the deletion is fed in, so the report has to close on the request itself.
    EXPECT_FALSE(shows("@mail_title_get"));
}

TEST_F(MailReportScreenTest, InArabicAPlaceStaysWholeOnOneLineOfAWrappedText) {
    // The restart comes before the calls to i18n, so that the texts measured below are the Arabic
    // ones.
    startGame(net, Language::Arabic);
    const std::string sender = i18n("text_player_all_name_pos", {{"alltag", "GAA"},
                                                                 {"name", "Edith Ashworth"},
                                                                 {"allname", "GoldWatch"},
                                                                 {"K", 1},
                                                                 {"X", 93},
                                                                 {"Y", 94}});
    // Four widths move the line breaks to different words, so that a break inside the place would
    // show at one of them even if another happened to miss it.
    for (const double width : {560.0, 500.0, 440.0, 380.0}) {
        auto& text = currentScene().add<Label>(i18n("text_email_help_content", {{"name", sender}}), 20);
        text.setBox({width, 0});
        // Text on a single line would pass the comparison below without proving anything.
        ASSERT_GT(text.lineCount(), 1) << width;
        const std::size_t from = text.text().find("(K:");
        // The 3 is the length of "94)", which puts the second caret behind the closing bracket, so
        // the bracket too must stay on the line.
        const std::size_t to = text.text().find("94)") + 3;
        ASSERT_NE(from, std::string::npos);
        // Two carets at the same height stand on the same line.
        EXPECT_EQ(text.caretRect(from).y, text.caretRect(to).y) << "at " << width << ": " << text.text();
        text.removeSelf();
    }
}

}  // namespace
}  // namespace lantern

namespace lantern {
namespace {

/// The reader defended and lost 1,500 food to a lord with a hero, who came with two armies against one.
constexpr const char* LostDefence =
    "mailID: 1 mailType: 2 messageType: 11 battleResult { win: false armyCate: 1 "
    "atkInfo { id: 1000042 name: 'Grimbold' cityName: 'Ashford' pos { kingdom: 1 x: 20 y: 30 } power: 52000 "
    "heroID { ObjectID: 10002 PrivateID: 1 } } "
    "defInfo { id: 7 name: 'Me' cityName: 'Briarbrook' pos { kingdom: 1 x: 22 y: 31 } power: 41000 } "
    "resourceList { key: 357 value: 1500 } resourceList { key: 358 value: 0 } "
    "atkArmyList { name: 'Grimbold' troops { key: 80000 value: 900 } death { key: 80000 value: 100 } } "
    "atkArmyList { name: 'Grimbold II' troops { key: 80002 value: 300 } } "
    "defArmyList { name: 'Me' wounded { key: 80001 value: 400 } death { key: 80001 value: 200 } } }";

TEST_F(MailReportScreenTest, ALostDefenceShowsWhatWasTakenInRedAndBothSidesArmies) {
    open(LostDefence);
    shot("battle");
    EXPECT_TRUE(shows("img_fail"));
    EXPECT_FALSE(shows("img_win"));
    EXPECT_TRUE(shows("\"-1500\""));
    // The second resource in the mail has the value 0, and a resource of which nothing was taken
    // gets no row.
    EXPECT_FALSE(shows("\"Wood\""));
    // The sides go by the reader, not by attack and defence: the defender has id 7, the player's
    // own, and so stands under "my".
    EXPECT_EQ(textOf("lab_name_other"), "Grimbold");
    EXPECT_EQ(textOf("lab_name_my"), "Me");

    // The attacker's second army is looked for at the end of the list, so the list is scrolled and
    // given time to settle before the check.
    navigation().topViewController()->find<UIListView>("list_rows")->jumpToBottom();
    play(0.5);
    EXPECT_TRUE(shows("\"Grimbold II\""));

    tap("btn_look");
    EXPECT_TRUE(shows("@mail_look"));
    shot("battle_army");
}

}  // namespace
}  // namespace lantern

namespace lantern {
namespace {

/// A city with 500 silver, 12,000 infantry of its owner, a trap, a hero of level 9, and one ally's cavalry.
constexpr const char* ScoutedCity =
    "mailID: 1 mailType: 2 messageType: 4 investigate { invPlayerID: 1000042 invData: true "
    "blockData { blockCate: 103 } resource { key: 341 value: 500 } "
    "armyData { playerID: 1000042 troop { key: 80000 value: 12000 } troop { key: 86000 value: 30 } } "
    "armyData { playerID: 1000043 troop { key: 80002 value: 800 } } "
    "heroData { heroID { ObjectID: 10001 PrivateID: 1 } heroProperty { lv: 9 } } }";

class ScoutReportTest : public MailReportScreenTest {
protected:
    // PrivateID 8 is the same in each call, so a later level speaks of the same research and does
    // not add a second one.
    void research(int level) {
        sharedMgr<ResearchInstituteMgr>();
        receiveText(
            STC_USE_OR_ADD_OBJECT_BACK,
            fmt::format("item {{ objectid {{ ObjectID: {} PrivateID: 8 }} technologyData {{ lv: {} state: 1 "
                        "}} }}",
                        WholeDefine::InvestigateTec, level));
    }
};

TEST_F(ScoutReportTest, TheScoutsTellMoreAsTheResearchRises) {
    struct Level {
        int level;
        bool silver;
        bool troops;
        bool sizes;
        bool exact;
        bool heroLevel;
    };
    // Detail only grows here: 2 adds the silver and the troops, 5 the rough size, 9 the exact
    // 12000 and the hero's level. Unlike in the warning, the medium size is still expected beside
    // the exact figure at 9.
    for (const Level seen :
         {Level{1, false, false, false, false, false}, Level{2, true, true, false, false, false},
          Level{5, true, true, true, false, false}, Level{9, true, true, true, true, true}}) {
        research(seen.level);
        open(ScoutedCity);
        EXPECT_EQ(shows("\"500\""), seen.silver) << seen.level;
        EXPECT_EQ(shows("@mail_defarmy"), seen.troops) << seen.level;
        EXPECT_EQ(shows("@mail_army_medium"), seen.sizes) << seen.level;
        EXPECT_EQ(shows("\"12000\""), seen.exact) << seen.level;
        EXPECT_EQ(shows("\"9\""), seen.heroLevel) << seen.level;
        // The trap is outside the bands: its heading is expected even at level 1, where the five
        // other checks expect nothing.
        EXPECT_TRUE(shows("@mail_traparmy")) << seen.level;
        if (seen.level == 9) {
            navigation().topViewController()->find<UIListView>("list_rows")->jumpToBottom();
            play(0.5);
            // Two armies are in the mail, but one has the playerID given as invPlayerID, which
            // leaves one ally.
            EXPECT_TRUE(shows("\"1 ally\""));
            shot("scout");
        }
        popToMain();
        play(1);
    }
}

// The scouted player has no army of his own in this mail. A count made by taking one off the
// number of armies would give 0 here, where 1 is right.
TEST_F(ScoutReportTest, AlliesAreCountedWithoutTheScoutedPlayersOwnArmy) {
    research(8);
    open(
        "mailID: 1 mailType: 2 messageType: 4 investigate { invPlayerID: 1000042 invData: true "
        "blockData { blockCate: 103 } armyData { playerID: 1000043 troop { key: 80002 value: 800 } } }");
    EXPECT_TRUE(shows("\"1 ally\""));
}

}  // namespace
}  // namespace lantern
