/*
 * Feeds scripted server replies and direct ItemMgr calls into the item store, then checks the
 * counts, groupings, notices and outgoing requests that result. The fixture holds references to
 * the shared managers, so a message given to receive() shows up in whichever of them a test asks.
 * City resources come from a fake stock rather than from the messages. Counts are therefore
 * checked through several managers, which may answer differently for one id.
 */
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/models/item/BagMgr.h"
#include "app/models/item/ItemCenter.h"
#include "app/models/item/ItemMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using namespace objectCateID;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int FoodPack = 90001;
constexpr int Teleport = 102004;

struct FakeStock : ResourceStock {
    // The fraction is deliberate: GetCountByOID must pass 10.5 through, while GetGoodsCount must
    // give the whole number 11. Other ids get nullopt, which is how SILVER comes to count as 0.
    std::optional<double> resourceCount(int id) const override {
        return id == FOOD ? std::optional(10.5) : std::nullopt;
    }
    bool checkResourceCapacity(int id) const override { return id == FOOD && isFull; }

    bool isFull = false;
};

// Keeps the ids in the order of the calls, with additions and updates apart, so a test can tell
// which of the two a message caused.
struct FakeOwner : StoreOwner {
    void AddData(const tutorial::StoreItemPB& entry) override {
        added.push_back(entry.objectid().objectid());
    }
    void UpdateData(const tutorial::StoreItemPB& entry) override {
        updated.push_back(entry.objectid().objectid());
    }

    std::vector<int> added;
    std::vector<int> updated;
};

std::vector<int> idsOf(const BagMgr::Rows& rows) {
    std::vector<int> ids;
    for (const BagRow& row : rows)
        ids.push_back(row.GoodID.ObjectID);
    return ids;
}

class StoreTest : public ScriptedTest {
protected:
    // The body runs after the members below are initialised, so items is bound and stock exists by
    // now. Tests change stock.isFull later and expect the managers to notice.
    StoreTest() { items.setResourceStock(stock); }

    // Builds a reply for one store, keeping the order of the pairs. Counts may be zero or
    // negative, and an empty list still names its store.
    static tutorial::StoreHouseMsg entries(const std::vector<std::pair<int, Amount>>& counts, int store = 0) {
        tutorial::StoreHouseMsg message;
        message.set_cate(store);
        for (const auto& [id, count] : counts) {
            tutorial::StoreItemPB& entry = *message.add_item();
            entry.mutable_objectid()->set_objectid(id);
            entry.set_count(count);
        }
        return message;
    }

    FakeStock stock;
    ItemCenter& center = sharedMgr<ItemCenter>();
    ItemMgr& items = sharedMgr<ItemMgr>();
    BagMgr& bag = sharedMgr<BagMgr>();
    PlayerMgr& player = sharedMgr<PlayerMgr>();
};

TEST_F(StoreTest, InstancesAreSummedAndVanishAtZero) {
    items.AddItem({100200, 1}, 3);
    items.AddItem({100200, 2}, 4);
    items.AddItem({100201, 0}, 9);
    EXPECT_EQ(items.GetItem(100200), 7);
    EXPECT_EQ(items.GetItem({100200, 2}), 4);
    EXPECT_EQ(items.GetItem({100200, 3}), std::nullopt);

    // 3 - 3 leaves nothing of instance 1, so its entry must go rather than stay at 0. Taking 1
    // from the unowned 100000 must not create an entry either.
    items.SubItem({100200, 1}, 3);
    items.AddItem({100000, 0}, -1);
    EXPECT_THAT(items.GetItemsByCateID(ITEM),
                ElementsAre(FieldsAre(IdPair{100200, 2}, 4), FieldsAre(IdPair{100201, 0}, 9)));

    items.Refresh();
    EXPECT_EQ(items.GetItem(100200), std::nullopt);
}

TEST_F(StoreTest, ResourcesAreTheCitys) {
    // Neither 50 nor 1000 may show up below: for resources the stock's answer counts, not the
    // message's.
    receive(STC_USE_OR_ADD_OBJECT_BACK, entries({{SILVER, 50}, {FOOD, 1000}}));
    EXPECT_EQ(bag.GetCountByOID(FOOD), 10.5);
    EXPECT_EQ(player.GetGoodsCount(FOOD), 11);
    EXPECT_EQ(player.GetGoodsCount(SILVER), 0);
}

TEST_F(StoreTest, ReadyComesOnceAndARepeatedReplyReplacesItsStore) {
    const auto& ready = record<ITEMCENTER_DATAREADY_EVENT>(center);
    center.ReqInitGameData();
    EXPECT_THAT(sent(CTS_REQUEST_ITEM_STORE_HOUSE), SizeIs(9));
    // Nine replies come for nine requests, but store 0 answers twice and store 4 not at all.
    // Counting replies instead of distinct stores would report ready too early.
    for (const int store : {8, 7, 6, 5, 3, 2, 1, 0, 0})
        receive(STC_REQUEST_ITEM_STORE_HOUSE_BACK, entries({}, store));
    EXPECT_THAT(ready, IsEmpty());

    receive(STC_REQUEST_ITEM_STORE_HOUSE_BACK, entries({{Teleport, 2}, {FoodPack, 1}}, 4));
    // The repeat leaves out FoodPack, so its count must fall to 0, and Teleport must stay at 2
    // instead of adding up to 4. Ready must not be announced again.
    receive(STC_REQUEST_ITEM_STORE_HOUSE_BACK, entries({{Teleport, 2}}, 4));
    EXPECT_THAT(ready, SizeIs(1));
    EXPECT_EQ(player.GetGoodsCount(Teleport), 2);
    EXPECT_EQ(player.GetGoodsCount(FoodPack), 0);
}

TEST_F(StoreTest, ARefusedStoreIsShownAndLeadsBackToLogin) {
    center.ReqInitGameData();
    // The refusal is an ordinary reply for store 3 that carries an err instead of items.
    receiveText(STC_REQUEST_ITEM_STORE_HOUSE_BACK, "cate: 3 err: 11");
    EXPECT_FALSE(center.isDataReady());
    EXPECT_THAT(screen.scenes, ElementsAre(SceneName::LoginScene));
    ASSERT_THAT(screen.tips, SizeIs(1));
    EXPECT_EQ(screen.tips[0].errcode, Err_NOT_FOUND_STOREHOUSE);
}

TEST_F(StoreTest, AnUpdateBringsBackWhatHadRunOut) {
    receive(STC_USE_OR_ADD_OBJECT_BACK, entries({{GOLD, 5}}));
    receive(STC_USE_UPDATE_OBJECT_BACK, entries({{GOLD, -5}}));
    // The count must be exactly 30, with nothing of the earlier 5 or -5 carried into it.
    receive(STC_USE_UPDATE_OBJECT_BACK, entries({{GOLD, 30}}));
    EXPECT_EQ(player.GetGoodsCount(GOLD), 30);
}

TEST_F(StoreTest, AFigurePastTheRangeStaysHuge) {
    // Two of these make 2^63, one more than a signed 64-bit integer can hold. A sum that wrapped
    // would be negative and fail the comparisons below. GOLD and Teleport are both tried.
    constexpr Amount Huge = Amount{1} << 62;
    receive(STC_USE_OR_ADD_OBJECT_BACK, entries({{GOLD, Huge}, {Teleport, Huge}}));
    receive(STC_USE_OR_ADD_OBJECT_BACK, entries({{GOLD, Huge}, {Teleport, Huge}}));
    EXPECT_GT(player.GetGoodsCount(GOLD), Huge);
    EXPECT_GT(player.GetGoodsCount(Teleport), Huge);
}

TEST_F(StoreTest, NoticesReachOwnersListenersAndTheRewardRun) {
    constexpr int Hero = 10000, Sword = 1000017, Troop = 80000;
    FakeOwner owner;
    for (const int cateID : {HERO, EQUIPMENT, ARMY})
        center.addOwner(cateID, owner);
    // Both recorders start before the first message, so their sizes cover all that follows.
    const auto& changes = record<BagEvent>(bag);
    const auto& finishes = record<ViewEventEnum::event_craft_equip_finish>(gViewEvent());

    receive(STC_USE_OR_ADD_OBJECT_BACK,
            entries({{GOLD, 500}, {FOOD, 1000}, {Hero, 1}, {Sword, 1}, {Teleport, -1}}));
    // GOLD, FOOD and Teleport belong to none of the three registered categories, so the owner
    // hears of Hero and Sword alone.
    EXPECT_THAT(owner.added, ElementsAre(Hero, Sword));
    EXPECT_THAT(changes, SizeIs(4));
    ASSERT_THAT(screen.notices, SizeIs(1));
    // Of the five entries, the reward notice lists just GOLD and Sword.
    EXPECT_THAT(screen.notices[0].rewards, ElementsAre(FieldsAre(GOLD, 500), FieldsAre(Sword, 1)));

    // A count of 0 still reaches the hero's owner as an update. Troop 5 neither reaches the owner
    // nor leaves an entry in the item store, and the message adds no second reward notice.
    receive(STC_USE_UPDATE_OBJECT_BACK, entries({{Hero, 0}, {Troop, 5}, {VIP_EXP, 1}}));
    EXPECT_THAT(owner.updated, ElementsAre(Hero));
    EXPECT_EQ(items.GetItem(Troop), std::nullopt);
    EXPECT_THAT(finishes, SizeIs(1));
    EXPECT_THAT(screen.notices, SizeIs(1));
}

TEST_F(StoreTest, TheBagSortsAndGroups) {
    receive(STC_USE_OR_ADD_OBJECT_BACK, entries({{70000, 1},
                                                 {72500, 1},
                                                 {72000, 1},
                                                 {75000, 1},
                                                 {76000, 1},
                                                 {75499, 1},
                                                 {FoodPack, 2},
                                                 {95000, 1}}));
    // Equipment rows come from this callback, not from the messages above.
    bag.setEquipmentSource([] {
        return BagMgr::Rows{{.GoodID = {1000017, 1}, .LV = 5},
                            {.GoodID = {1000036, 2}, .LV = 30},
                            {.GoodID = {1000017, 3}, .LV = 5}};
    });

    // The ids arrived as 70000, 72500, 72000, so this order is the bag's own. 75499 must appear
    // neither here nor among the gems.
    EXPECT_THAT(idsOf(bag.GetCateInfo(MATERIAL)), ElementsAre(72500, 72000, 70000));
    EXPECT_THAT(idsOf(bag.GetCateInfo(GEM)), ElementsAre(76000, 75000));
    EXPECT_THAT(idsOf(bag.GetBagInfo().at(EQUIPMENT)), ElementsAre(1000036, 1000017, 1000017));
    EXPECT_THAT(idsOf(bag.GetSortShopBagInfo().at(DetailTabs::ResChest_S)), ElementsAre(95000, FoodPack));
    // at() throws for an absent key, so a tab without goods must still be present with an empty
    // list.
    EXPECT_THAT(bag.GetShopBagInfo().at(DetailTabs::War_S), IsEmpty());
    // Instances 1 and 3 share this id and are counted together.
    EXPECT_EQ(bag.GetCountByOID(1000017), 2);
    EXPECT_FALSE(bag.GetCateBagInfo(HERO));
}

TEST_F(StoreTest, APackIsNotWastedOnAFullStorage) {
    stock.isFull = true;
    // Set by hand so that the refused use has a waiting state to clear.
    screen.waiting = true;
    bag.UseGood(FoodPack);
    EXPECT_THAT(sent(CTS_REQUEST_USE_OBJECT), IsEmpty());
    EXPECT_FALSE(screen.waiting);

    stock.isFull = false;
    bag.UseGood(FoodPack, 3);
    EXPECT_EQ(sent(CTS_REQUEST_USE_OBJECT).at(0).count(), 3);
}

}  // namespace
}  // namespace lantern
