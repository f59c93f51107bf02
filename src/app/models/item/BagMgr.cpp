/*
 * Builds the bag's views afresh on each call, from the counts in ItemMgr and from the supplier of
 * equipment rows, and stores no rows of its own. GetCateInfo() serves the ordinary categories and
 * GetEquipListInfo() the equipment; the shop views regroup the former by tab. UseGood() goes the
 * other way and passes a use on to ItemCenter.
 */
#include "app/models/item/BagMgr.h"

#include <algorithm>

#include "app/config/ItemLibClassify.h"
#include "app/config/equipment/EquipGemLT.h"
#include "app/config/item/ObjectLT.h"
#include "app/constant/bagCates.h"
#include "app/models/Presenter.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/item/ItemCenter.h"
#include "app/models/item/ItemMgr.h"

namespace lantern {
namespace {

using namespace objectCateID;

// The order of the categories is the order of the rows within a tab. War_S has none, yet it is
// listed so that its tab still appears in the results.
std::map<DetailTabs, std::vector<int>> catesByTab() {
    return {
        {DetailTabs::Special_S, {ITEM, BUFF_ITEM}},
        {DetailTabs::ResChest_S,
         {GOLD_PACKAGE, FOOD_PACKAGE, WOOD_PACKAGE, STONE_PACKAGE, ORE_PACKAGE, SLIVER_PACKAGE,
          CASINO_TOKEN_PACKAGE}},
        {DetailTabs::SpeedUp_S, {SEEP_UP_ITEM, EXPEDITION_ITEM}},
        {DetailTabs::War_S, {}},
        {DetailTabs::Treasure_S, {ANOTHER_PACKAGE, ALLIANCE_GIFT_PACKAGE}},
    };
}

void sortByQuality(BagMgr::Rows& materials) {
    // The sort reads the colour from the rows, so it has to be filled in first. Equal colours keep
    // the order in which ItemMgr gave them.
    for (BagRow& row : materials)
        row.Color = ItemLibClassify::GetPropertyColor(row.GoodID.ObjectID);
    std::ranges::stable_sort(materials, std::greater{}, &BagRow::Color);
}

void sortByGemLevel(BagMgr::Rows& gems) {
    for (BagRow& row : gems)
        row.LV = lookup<EquipGemLT>().GetGemLV(row.GoodID.ObjectID);
    // Gems for which the table has no level are left out: levels 2, none and 5 become 5, 2.
    std::erase_if(gems, [](const BagRow& row) { return !row.LV; });
    std::ranges::stable_sort(gems, std::greater{}, &BagRow::LV);
}

}  // namespace

std::map<int, BagMgr::Rows> BagMgr::GetBagInfo() const {
    std::map<int, Rows> bag;
    // The dereference holds only while every id in bagCates passes isBagCate().
    for (const int cateID : bagCates)
        bag[cateID] = *GetCateBagInfo(cateID);
    return bag;
}

// Absent means that this is no bag category; a category without goods gives an empty list.
std::optional<BagMgr::Rows> BagMgr::GetCateBagInfo(int cateID) const {
    if (!isBagCate(cateID)) return std::nullopt;
    return cateID == EQUIPMENT ? GetEquipListInfo() : GetCateInfo(cateID);
}

BagMgr::Rows BagMgr::GetCateInfo(int cateID) const {
    Rows rows;
    for (const ItemHolder& held : sharedMgr<ItemMgr>().GetItemsByCateID(cateID))
        rows.push_back({.GoodID = held.objectid, .Count = held.count});
    if (cateID == MATERIAL) sortByQuality(rows);
    if (cateID == GEM) sortByGemLevel(rows);
    return rows;
}

BagMgr::Rows BagMgr::GetEquipListInfo() const {
    // Until a supplier has been set, the bag simply shows no equipment.
    Rows pieces = equipment_ ? equipment_() : Rows{};
    std::ranges::stable_sort(pieces, std::greater{}, &BagRow::LV);
    return pieces;
}

std::map<DetailTabs, BagMgr::Rows> BagMgr::GetSortShopBagInfo() const {
    std::map<DetailTabs, Rows> tabs;
    for (const auto& [tab, cateIDs] : catesByTab()) {
        // Indexing the tab before the loop creates it even if no row follows. GetCateInfo() does
        // not test the count, so rows without stock are dropped here.
        Rows& rows = tabs[tab];
        for (const int cateID : cateIDs)
            for (const BagRow& row : GetCateInfo(cateID))
                if (row.Count > 0) rows.push_back(row);
    }
    return tabs;
}

std::map<DetailTabs, std::map<int, BagRow>> BagMgr::GetShopBagInfo() const {
    std::map<DetailTabs, std::map<int, BagRow>> tabs;
    for (const auto& [tab, rows] : GetSortShopBagInfo()) {
        // Each object id keeps one row, and a later row replaces an earlier one without adding the
        // counts.
        std::map<int, BagRow>& byObject = tabs[tab];
        for (const BagRow& row : rows)
            byObject[row.GoodID.ObjectID] = row;
    }
    return tabs;
}

double BagMgr::GetCountByOID(int objectID) const {
    if (ItemLibClassify::GetCateIDOID(objectID) != EQUIPMENT)
        return sharedMgr<ItemMgr>().GetItem(objectID).value_or(0);
    const auto kindOf = [](const BagRow& piece) { return piece.GoodID.ObjectID; };
    // Each piece of equipment is a row of its own, so rows are counted: three rows with this id
    // give 3.
    return static_cast<double>(std::ranges::count(GetEquipListInfo(), objectID, kindOf));
}

bool BagMgr::yieldsOnlyWhatIsFull(int objectID) {
    const std::optional<Yields> results = lookup<ObjectLT>().GetResult(objectID);
    const ResourceStock* stock = sharedMgr<ItemMgr>().resourceStock();
    // A use is held back only for a single yield whose resource is full. Two yields, no table
    // entry or no stock to ask all give false, and the use goes ahead.
    return results && results->size() == 1 && stock && stock->checkResourceCapacity(results->front().key);
}

void BagMgr::UseGood(int objectID, int num) {
    // No request goes out in this case, so no reply would end the wait.
    if (yieldsOnlyWhatIsFull(objectID)) return presenter().stopWaiting();
    sharedMgr<ItemCenter>().UseItem(objectID, num);
    sharedMgr<DataAnalysisMgr>().UseItem(objectID, num);
}

void BagMgr::dispatchIDEvent(IdPair id) {
    // The type is CHANGE whatever happened to the item, so a listener has to read the new state
    // itself.
    dispatch(BagEvent{OperateType::CHANGE, id.ObjectID, id.PrivateID});
}

}  // namespace lantern
