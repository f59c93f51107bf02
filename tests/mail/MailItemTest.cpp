/*
 * Builds mails from protobuf text records and checks the titles, contents, attachments, places and
 * troop sums read from them. A record alone holds player IDs, so names and cities come from the
 * player data that the tests feed in as server messages. Building a mail resolves those IDs
 * against what is known at that moment, which is why the order of feeding and building matters.
 * Matches are mostly on fragments, so the wording around them may change.
 */
#include "app/models/mail/MailItem.h"

#include "app/config/general/DescriptionLT.h"
#include "app/models/mail/Casualties.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "protocol/globalcmd/GameInit.h"
#include "protocol/globalcmd/Notity.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

class MailItemTest : public ScriptedTest {
protected:
    // The player's own ID is 1000009, which the table below uses to tell "war on you" from a war
    // on somebody else.
    MailItemTest() {
        sharedMgr<OtherMgr>();
        sharedMgr<PlayerMgr>().SetPayerid(1000009);
    }

    // Parses the record and resolves it at once. Players who become known afterwards take effect
    // when setExtProperty is called again.
    static MailItem built(const std::string& text) {
        MailItem mail(fromText<tutorial::Mail>(text));
        mail.setExtProperty();
        return mail;
    }

    /// Ann is in an alliance and her city is known; Bob has neither.
    void meetPlayers() {
        receiveText(STC_NOTITY_PLAYERDATA, R"(
            listData {playerID: 1000001 playerName: "Ann" InAlliance: true allianceName: "Oaks" allianceTay: "OAK"}
            listData {playerID: 1000002 playerName: "Bob"})");
        receiveText(STC_NOTITY_CITYDATA,
                    "listData {playerID: 1000001 cityID {ObjectID: 30000} point {kingdom: 1 x: 4 y: 5}}");
    }
};

TEST_F(MailItemTest, EveryKindOfMailIsWordedWithNoGapEvenFromABareRecord) {
    for (int type = 1; type <= 31; ++type) {
        for (int opType = 1; opType <= 10; ++opType) {
            // An opType is given for every type, though it means something just to some, so the 31
            // types times 10 operations make 310 mails. None names a player or a place.
            const MailItem mail = built(fmt::format(
                R"(messageType: {} title: "t" content: "c" allianceMessage {{opType: {}}})", type, opType));
            for (const std::string& text : {mail.tabTitle(), mail.tabSubTitle(), mail.content()}) {
                EXPECT_NE(text, "") << type;
                // A "nil" in a text would betray a missing value that was formatted as it stood.
                EXPECT_THAT(text, Not(HasSubstr("nil"))) << type;
            }
            EXPECT_NE(mail.tabTitle(), "Unknown") << type;
        }
    }
    // 32 is one past the last type covered above, and here "Unknown" replaces even the content
    // that the record carries.
    EXPECT_EQ(built(R"(messageType: 32 content: "c")").content(), "Unknown");
}

TEST_F(MailItemTest, TextsNameTheRightPlayersAndPlaces) {
    meetPlayers();
    // Looked up instead of written out, so the rows follow the table of descriptions. ID 20000
    // stands where a player's could, as the defender in two rows, and is then named from that
    // table.
    const std::string keep = lookup<DescriptionLT>().GetName(20000);
    const struct {
        std::string record, subtitle, content;
    } cases[] = {
        {R"(messageType: 1 sender: 1000002 content: "Hello")", "(No subject)", "Hello"},
        {"messageType: 4 investigate {invPlayerID: 1000001 invData: true point {kingdom: 1 x: 2 y: 3}}",
         "Report on (K: 1 X: 2 Y: 3)", "(K: 1 X: 2 Y: 3), held by Ann of Oaks."},
        {"messageType: 4 investigate {invPlayerID: 1000001}", "Report", "protected against scouting"},
        {R"(messageType: 18 sendTime: "noon" investigate {playerID: 1000001 city {ObjectID: 30000}})",
         "scouted", "At noon you were scouted by Ann of Oaks (K: 1 X: 4 Y: 5)"},
        {"messageType: 18 investigate {playerID: 1000002}", "scouted", "by ??? (K: ??? X: ???"},
        {"messageType: 5 earlyWarn {armyData {playerID: 1000001 outPoint {x: 6} targetPoint {x: 7}}}", "X: 7",
         "[OAK] Ann of Oaks (K: 0 X: 6 Y: 0)"},
        {"messageType: 26 earlyWarn {armyData {playerID: 1000002}}", "Help",
         "Bob (K: 0 X: 0 Y: 0) has sent troops"},
        {R"(messageType: 11 battleResult {isNPC: true atkInfo {name: "Bob"} defInfo {id: 20000}})",
         "Bob attacked " + keep, ""},
        {"messageType: 12 allianceMessage {opType: 2 playerID: 1000001 playerIDT: 1000002}",
         "Ann has stepped down", "Ann has handed the leadership of the alliance to Bob."},
        {"messageType: 15 heroRelease {playerID: 1000001 bePlayerID: 1000002}", "escaped",
         "of Bob, has escaped from the prison of Ann."},
        {"messageType: 21 allianceDec {atkPlayerID: 1000002 defPlayerID: 1000009}", "Bob has", "war on you."},
        {"messageType: 21 allianceDec {atkPlayerID: 1000002 defPlayerID: 1000001}", "a war", "on [OAK] Ann"},
        {"messageType: 21 allianceDec {atkPlayerID: 1000002 defPlayerID: 20000}", "a war",
         "on " + keep + "."},
    };
    // The record is printed with a failure, as it is what tells the rows apart.
    for (const auto& [record, subtitle, content] : cases) {
        const MailItem mail = built(record);
        EXPECT_THAT(mail.tabSubTitle(), HasSubstr(subtitle)) << record;
        EXPECT_THAT(mail.content(), HasSubstr(content)) << record;
    }
    // Both players were received before the first build, so no row had to ask the server for one,
    // not even for Bob, who has no city.
    EXPECT_TRUE(sent(CTS_GET_PLAYER_BYID).empty());
}

TEST_F(MailItemTest, APlayerWhoIsNotCachedIsAskedForAndNamedByALaterBuild) {
    MailItem mail = built("messageType: 27 heroRelease {playerID: 1000001}");
    // Nothing is known of Ann yet: the mail has no place, and building it has sent one request for
    // her.
    EXPECT_FALSE(mail.point());
    EXPECT_EQ(sent(CTS_GET_PLAYER_BYID).at(0).playerid(), 1000001);

    meetPlayers();
    // The same mail is resolved a second time, now with her name and city at hand.
    mail.setExtProperty();
    EXPECT_THAT(mail.content(), HasSubstr("by Ann and is held at (K: 1 X: 4 Y: 5)"));
    EXPECT_EQ(mail.point().value().x(), 4);
}

TEST_F(MailItemTest, AttachmentsComeFromTheRecordOfTheirKind) {
    // Each type keeps its goods in a different part of the record, but item() must give the same
    // single pair, 2 of kind 5, for all four.
    for (const char* record :
         {"messageType: 3 item {key: 5 value: 2}", "messageType: 24 equipment {equipData {key: 5 value: 2}}",
          "messageType: 25 getGoldGift {reward {key: 5 value: 2}}",
          "messageType: 31 version {itemList {key: 5 value: 2}}"})
        EXPECT_THAT(toAmounts(built(record).item()), ElementsAre(Pair(5, 2))) << record;
}

TEST_F(MailItemTest, TroopsAreSummedByKind) {
    // Kind 1 occurs in two armies of the warning and is added up: 10 + 5 = 15.
    const MailItem warning = built(R"(messageType: 5 earlyWarn {armyData {
        armyData {troop {key: 1 value: 10} troop {key: 2 value: 1}} armyData {troop {key: 1 value: 5}}}})");
    EXPECT_THAT(warning.army(), ElementsAre(Pair(1, 15), Pair(2, 1)));

    const ArmyCasualties sums =
        DealWithArmy(fromText<tutorial::BattleArmyPB>("troops {key: 1 value: 7} wounded {key: 1 value: 2} "
                                                      "death {key: 1 value: 1} death {key: 2 value: 4}"));
    // The three numbers are the dead, the wounded and the remaining troops, over all kinds: 1 + 4
    // dead, 2 wounded, 7 remaining.
    EXPECT_EQ(sums.totalArmy, (Casualties{5, 2, 7}));
    // Kind 2 occurs among the dead alone and still gets an entry, with zeros for the rest.
    EXPECT_THAT(sums.totalTroops, ElementsAre(Pair(1, Casualties{1, 2, 7}), Pair(2, Casualties{4, 0, 0})));
}

}  // namespace
}  // namespace lantern
