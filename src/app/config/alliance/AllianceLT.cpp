/*
 * Indexes the alliance tables once, in the constructor, and answers later questions from those
 * indexes. They point into rows that `Tables` owns, so it must outlive this object. Both shops
 * share one index of goods by id, while each keeps its own lists of ids by tab.
 */
#include "app/config/alliance/AllianceLT.h"

#include "base/Log.h"

namespace lantern {
namespace {

const ResourceHelpTimeRow* firstRow(const std::vector<ResourceHelpTimeRow>& rows) {
    return rows.empty() ? nullptr : &rows.front();
}

}  // namespace

AllianceLT::AllianceLT(const Tables& tables)
    : AllianceGiftData_(indexBy(tables.rows<AllianceGiftRow>("L_AllianceGiftData"), &AllianceGiftRow::lv)),
      giftChests_(
          indexBy(tables.rows<AllianceGiftChestRow>("L_AllianceGiftChest"), &AllianceGiftChestRow::ChestID)),
      resourceHelpTime_(firstRow(tables.rows<ResourceHelpTimeRow>("L_ResourceHelpTime"))) {
    // An id found in both tables keeps its first row, as `emplace` never overwrites, so the order
    // of these two calls decides which.
    addGoods(tables.rows<ShopRow>("L_AllianceShop"), AllianceShopIDList_);
    addGoods(tables.rows<ShopRow>("L_AllianceFundShop"), AllianceFundShopIDList_);
}

std::optional<std::int64_t> AllianceLT::GetEXP(int giftLevel) const {
    return columnOf(levelOrLog(giftLevel), &AllianceGiftRow::exp);
}

int AllianceLT::GetGiftCount(int giftLevel) const {
    return columnOf(levelOrLog(giftLevel), &AllianceGiftRow::giftCount).value_or(0);
}

// Chests are ordered by id, not by price, so all are looked at. With chests at 100 and 500 gold,
// 600 picks the second, 100 the first and 99 none. Of two equally dear chests the one met first
// stays.
const AllianceGiftChestRow* AllianceLT::GetGiftChest(std::int64_t gold) const {
    const AllianceGiftChestRow* chosen = nullptr;
    for (const auto& [id, chest] : giftChests_)
        if (gold >= chest->Gold && (!chosen || chest->Gold > chosen->Gold)) chosen = chest;
    return chosen;
}

const AllianceGiftChestRow* AllianceLT::GetGiftChestByID(int chestID) const {
    const auto found = giftChests_.find(chestID);
    return found == giftChests_.end() ? nullptr : found->second;
}

// The index is ordered by level, so its last key is the highest.
int AllianceLT::GetMaxGiftLevel() const {
    return AllianceGiftData_.empty() ? 0 : AllianceGiftData_.rbegin()->first;
}

std::optional<Amounts> AllianceLT::GetShopCond(int goodID) const {
    return columnOf(goodOrLog(goodID), &ShopRow::Cond);
}

std::optional<Yields> AllianceLT::GetShopResult(int goodID) const {
    return columnOf(goodOrLog(goodID), &ShopRow::Result);
}

void AllianceLT::addGoods(const std::vector<ShopRow>& rows, GoodsByTab& tabs) {
    for (const ShopRow& row : rows) {
        tabs[static_cast<AllianceDetailTabs>(row.DetailTab)].push_back(row.Index);
        goods_.emplace(row.Index, &row);
    }
}

const AllianceGiftRow* AllianceLT::levelOrLog(int giftLevel) const {
    const AllianceGiftRow* row = findRow(AllianceGiftData_, giftLevel);
    if (!row) logInfo("联盟礼包等级lv={}不存在!", giftLevel);
    return row;
}

const ShopRow* AllianceLT::goodOrLog(int goodID) const {
    const ShopRow* good = findRow(goods_, goodID);
    if (!good) logInfo("没有改购买项shopID={}", goodID);
    return good;
}

}  // namespace lantern
