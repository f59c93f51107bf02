/*
 * Checks how EquipCardMgr turns server messages into cards, notices, events and queue jobs, and
 * its calls into requests. Each test starts with one sword that has two empty gem slots, delivers
 * replies as protobuf text, and then looks at the recorded events, the fake screen or the sent
 * messages. Crafting jobs go on to TimeQueueMgr, which counts them down.
 */
#include "app/models/equipment/EquipCardMgr.h"

#include "app/constant/ErrDefine.h"
#include "app/models/ViewEvents.h"
#include "app/models/city/CityMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "protocol/globalcmd/EquipCard.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "protocol/globalcmd/TimeUpdate.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;
using ViewEventEnum::event_merge_equipment_success;

constexpr IdPair Sword{1000000, 4};
// The same card as Sword in message text; the two must be changed together.
const std::string SwordID = "objectid {ObjectID: 1000000 PrivateID: 4}";

class EquipCardMgrTest : public ScriptedTest {
protected:
    EquipCardMgrTest() {
        sharedMgr<CityMgr>().SetCurrentCityID({30000, 1});
        receiveText(STC_USE_OR_ADD_OBJECT_BACK, "item {" + SwordID + " Count: 1 " + gems(0, 0) + "}");
        // Drops whatever the sword's arrival announced, so that tests see only their own notices.
        screen.notices.clear();
    }

    // Writes both slots each time; a gem ID of 0 means an empty slot.
    static std::string gems(int first, int second) {
        return fmt::format("equipData {{gemSlot {{index: 1 gemID: {}}} gemSlot {{index: 2 gemID: {}}}}}",
                           first, second);
    }

    void setGems(int first, int second) {
        receiveText(STC_USE_UPDATE_OBJECT_BACK, "item {" + SwordID + gems(first, second) + "}");
    }

    // Being a member, it is initialised before the constructor's body, so the manager exists when
    // the first message arrives.
    EquipCardMgr& cards = sharedMgr<EquipCardMgr>();
};

TEST_F(EquipCardMgrTest, GemsAddToACardAndAreAnnouncedWhenASlotFillsOrEmpties) {
    // Held by reference, since events are added to the list after this line.
    const auto& changes = record<EquipEvent>(cards);
    setGems(75000, 75007);
    EXPECT_THAT(
        cards.ownCard(Sword)->GetProperty(),
        ElementsAre(Pair(404, DoubleEq(0.0255)), Pair(414, DoubleEq(0.02)), Pair(420, DoubleEq(0.011))));
    // Slot 1 goes from one gem to another and slot 2 is emptied. Only the emptying is announced,
    // under the ID of the gem that was there.
    setGems(75013, 0);

    std::vector<std::pair<InfoType, int>> notices;
    for (const PopInfo& notice : screen.notices)
        notices.emplace_back(notice.type, notice.itemID);
    EXPECT_THAT(notices, ElementsAre(Pair(InfoType::EquipGem, 75000), Pair(InfoType::EquipGem, 75007),
                                     Pair(InfoType::DownGem, 75007)));
    // One event for each update, though the first update fills two slots.
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(EquipCardMgrTest, ALostCardLeavesTheBagAndTakesNoMoreRequests) {
    EXPECT_EQ(sharedMgr<BagMgr>().GetCountByOID(Sword.ObjectID), 1);
    // A count of -1 takes the card away.
    receiveText(STC_USE_OR_ADD_OBJECT_BACK, "item {" + SwordID + " Count: -1}");
    // A late update for the lost card must not bring it back to the bag.
    setGems(75000, 0);
    cards.WearEquip({10000, 1}, Sword, 4);
    cards.DisintegrateEquip(Sword);
    EXPECT_EQ(sharedMgr<BagMgr>().GetCountByOID(Sword.ObjectID), 0);
    EXPECT_TRUE(net.sent.empty());
}

TEST_F(EquipCardMgrTest, RequestsCarryOnlyTheFieldsOfTheirUse) {
    cards.InlayGem(Sword, 75000, 2);
    cards.UnloadEquip({10000, 1}, Sword, 4);
    cards.UnloadGem(Sword, 75000, 2, GemDown_Cate::Down_Normal);
    cards.UnloadGem(Sword, 75000, 2, GemDown_Cate::Down_Primary, 120024);
    cards.MergeEquip(1000005, false, {70001, 70001});

    // For gems roleCardID holds the sword and equipID the gem; when a hero takes off equipment,
    // the hero is in roleCardID and the sword in equipID.
    const std::string gemInSword =
        "roleCardID { ObjectID: 1000000 PrivateID: 4 } equipID { ObjectID: 75000 PrivateID: 0 } index: 2";
    // Taking off equipment and removing gems share this command, so the three replies to look at
    // follow the order of the calls.
    const auto removals = sent(CTS_REQUEST_DOWN_EQUIP_CARD);
    EXPECT_EQ(sent(CTS_REQUEST_EQUIP_CARD).at(0).ShortDebugString(), gemInSword);
    EXPECT_EQ(
        removals.at(0).ShortDebugString(),
        "roleCardID { ObjectID: 10000 PrivateID: 1 } equipID { ObjectID: 1000000 PrivateID: 4 } index: 4");
    // ShortDebugString prints only the fields that are set, so an exact match also proves that no
    // purchase fields were sent.
    EXPECT_EQ(removals.at(1).ShortDebugString(), gemInSword + " gemDownType: 1");
    EXPECT_EQ(removals.at(2).ShortDebugString(), gemInSword + " gemDownType: 2 buy: true shopID: 120024");
    // Equal materials stay separate items of value 1 instead of being summed.
    EXPECT_EQ(sent(CTS_MERGE_EQUIP).at(0).ShortDebugString(),
              "reelID: 1000005 isInstant: false item { key: 70001 value: 1 } item { key: 70001 value: 1 }");
}

TEST_F(EquipCardMgrTest, OnlyWhatIsDoneAtOnceIsAnnouncedByItsReply) {
    const auto& crafted = record<event_merge_equipment_success>(gViewEvent());
    const auto& combined = record<ViewEventEnum::event_combine_gem_success>(gViewEvent());
    // The plus turns the enum value into a plain integer for fmt.
    const std::string refused = fmt::format("err: {}", +Err_Gem_NULL);

    screen.waiting = true;
    receiveText(STC_REQUEST_EQUIP_CARD_BACK, refused);
    // This refusal leaves the waiting state alone, while the reply to combining gems ends it even
    // when refused.
    EXPECT_TRUE(screen.waiting);
    receiveText(STC_MERGE_GEM_BACK, refused);
    EXPECT_FALSE(screen.waiting);
    receiveText(STC_MERGE_GEM_BACK, "");
    // Without isInstant the reply only accepts the job, so nothing is announced yet.
    receiveText(STC_MERGE_EQUIP_BACK, "reelID: 1000003");
    receiveText(STC_MERGE_EQUIP_BACK, "reelID: 1000004 isInstant: true " + refused);
    receiveText(STC_MERGE_EQUIP_BACK, "reelID: 1000005 isInstant: true");

    // One tip for each of the three refusals.
    EXPECT_EQ(screen.tips.size(), 3u);
    EXPECT_EQ(combined.size(), 1u);
    EXPECT_THAT(crafted, ElementsAre(FieldsAre(1000005)));
}

TEST_F(EquipCardMgrTest, AJobCountsDownIsSpedUpAndEndsOnlyWithAListThatLacksIt) {
    const auto& queue = record<QueueEvent>(sharedMgr<TimeQueueMgr>());
    const auto& crafted = record<event_merge_equipment_success>(gViewEvent());
    const auto& ready = record<ViewEventEnum::event_initnotice>(gViewEvent());
    const auto jobs = [] { return sharedMgr<TimeQueueMgr>().jobsOf(QueueType::EquipMergeProQue); };
    // A job in another city, which must not show up among those of the current one.
    const std::string elsewhere = "mergeList {timeID: 8 city {ObjectID: 30000 PrivateID: 2}}";

    receiveText(STC_MERGE_EQUIP_LIST_BACK, elsewhere + R"(
        mergeList {timeID: 7 reelID: 1000005 item {key: 70001 value: 2} item {key: 70008 value: 1}
                   city {ObjectID: 30000 PrivateID: 1} timeInfo {timeID: 7 queueCate: 5 remaining: 100}})");
    pass(10);
    ASSERT_EQ(jobs().size(), 1u);
    // A value of 2 is spread into two entries.
    EXPECT_THAT(jobs()[0].materialList, ElementsAre(70001, 70001, 70008));
    EXPECT_EQ(jobs()[0].timeInfo->remaining(), 90);

    receiveText(STC_TIME_SPEED_UP_BACK, "timeInfo {timeID: 7 queueCate: 5 remaining: 30}");
    // The 40 seconds are more than the 30 left, so the time stops at 0 instead of going negative.
    pass(40);
    EXPECT_EQ(jobs().at(0).timeInfo->remaining(), 0);
    // Running out of time doesn't finish a job; only the next list without it does.
    EXPECT_TRUE(crafted.empty());

    receiveText(STC_MERGE_EQUIP_LIST_BACK, elsewhere);
    EXPECT_TRUE(jobs().empty());
    EXPECT_THAT(crafted, ElementsAre(FieldsAre(1000005)));
    using enum OperateType;
    const auto event = [](OperateType type, int id) {
        return FieldsAre(type, QueueType::EquipMergeProQue, id);
    };
    // Each list adds its jobs anew, so job 8 appears twice without a removal between. The one
    // CHANGE comes from the speed-up; the countdown itself sends none.
    EXPECT_THAT(queue,
                ElementsAre(event(ADD, 8), event(ADD, 7), event(CHANGE, 7), event(REMOVE, 7), event(ADD, 8)));
    // One notice for each list received.
    EXPECT_THAT(ready, ElementsAre(FieldsAre("EquipCardMgr"), FieldsAre("EquipCardMgr")));
}

}  // namespace
}  // namespace lantern
