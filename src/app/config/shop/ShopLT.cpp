/*
 * Loads the list of shops, then the separate table of goods that each shop names, and answers
 * queries by shop and good. A query for a good passes through goodOrLog(), which checks the shop
 * before the good, and columnOf() then picks the column or gives no value for a null row. The gold
 * ladder and the exchange amounts are independent indexes with their own log lines.
 */
#include "app/config/shop/ShopLT.h"

#include "base/Log.h"

namespace lantern {

ShopLT::ShopLT(const Tables& tables)
    : ShopManager_(indexBy(tables.rows<ShopManagerRow>("L_ShopManager"), &ShopManagerRow::index)),
      BuffShopItemList_(groupBy(tables.rows<ShopRow>("L_BuffObjectShop"), &ShopRow::DetailTab)),
      GoldReward_(indexBy(tables.rows<GoldRewardRow>("L_GetGoldReward"), &GoldRewardRow::lv)),
      ReplaceCond_(indexBy(tables.rows<ReplaceCondRow>("L_ReplaceCond"), &ReplaceCondRow::Index,
                           &ReplaceCondRow::Count)) {
    // Needs ShopManager_ filled, since each of its rows names the table to read. The same rows are
    // kept twice: by id for find(), and in table order for goods().
    for (const auto& [managerID, shop] : ShopManager_) {
        const auto& rows = tables.rows<ShopRow>(shop->csvname);
        ShopList_[managerID] = indexBy(rows, &ShopRow::Index);
        for (const ShopRow& row : rows)
            catalogues_[managerID].push_back(&row);
    }
}

// Searches shop by shop and stops at the first that holds the id, so an id carried by two shops
// would yield only one of them.
std::optional<int> ShopLT::shopOf(int goodID) const {
    for (const auto& [managerID, goods] : ShopList_)
        if (goods.contains(goodID)) return managerID;
    return std::nullopt;
}

std::optional<Amounts> ShopLT::GetCond(int managerID, int goodID) const {
    return columnOf(goodOrLog(managerID, goodID), &ShopRow::Cond);
}

std::optional<Amounts> ShopLT::GetOldCond(int managerID, int goodID) const {
    return columnOf(goodOrLog(managerID, goodID), &ShopRow::oldCond);
}

std::optional<Yields> ShopLT::GetResult(int managerID, int goodID) const {
    return columnOf(goodOrLog(managerID, goodID), &ShopRow::Result);
}

std::optional<Yields> ShopLT::GetFirstResult(int managerID, int goodID) const {
    // No value can mean an unknown good or a good without a first result; only the former is
    // logged.
    return columnOf(goodOrLog(managerID, goodID), &ShopRow::firstResult);
}

std::optional<PurchaseLimit> ShopLT::GetLimitCount(int managerID, int goodID) const {
    return columnOf(goodOrLog(managerID, goodID), &ShopRow::LimitCount);
}

std::optional<int> ShopLT::GetShopState(int managerID, int goodID) const {
    return columnOf(goodOrLog(managerID, goodID), &ShopRow::ShopState);
}

std::optional<int> ShopLT::GetFirst(int managerID, int goodID) const {
    return columnOf(goodOrLog(managerID, goodID), &ShopRow::first);
}

std::vector<int> ShopLT::GetShopIDList(int managerID) const {
    // This check is there for the log line: goods() gives an empty list for an unknown shop
    // without a word.
    if (!shopOrLog(managerID)) return {};
    return columnsOf(goods(managerID), &ShopRow::Index);
}

std::optional<std::string> ShopLT::GetCsvName(int managerID) const {
    return columnOf(shopOrLog(managerID), &ShopManagerRow::csvname);
}

std::optional<int> ShopLT::GetBuffID(int managerID) const {
    return columnOf(shopOrLog(managerID), &ShopManagerRow::buffID);
}

std::optional<std::string> ShopLT::GetRemark(int managerID) const {
    return columnOf(shopOrLog(managerID), &ShopManagerRow::remark);
}

const std::vector<const ShopRow*>& ShopLT::GetBuffShopItemList(int propertyID) const {
    return findGroup(BuffShopItemList_, propertyID);
}

std::int64_t ShopLT::GetEXP(int level) const {
    // A level outside the ladder gives 0 but is still logged by levelOrLog().
    return columnOf(levelOrLog(level), &GoldRewardRow::exp).value_or(0);
}

std::optional<Yields> ShopLT::GetGoldReward(int level) const {
    return columnOf(levelOrLog(level), &GoldRewardRow::reward);
}

int ShopLT::GetGoeGoldMaxLv() const {
    // The index is ordered by level, so the last key is the highest: rewards for levels 1 to 10
    // give 11. An empty ladder gives 1.
    return GoldReward_.empty() ? 1 : GoldReward_.rbegin()->first + 1;
}

// The amount must match a row exactly; nothing is scaled or rounded. With rows for 10 and 100 of
// an object, asking for 50 gives no value.
std::optional<std::int64_t> ShopLT::GetGoldCount(int objectID, std::int64_t amount) const {
    const ReplaceCondRow* row = findRow(ReplaceCond_, objectID, amount);
    // Tells an object that has no rows at all from one that merely lacks this amount, so the log
    // names the right cause.
    if (!ReplaceCond_.contains(objectID))
        logInfo("兑换物品goodid={}不存在!", objectID);
    else if (!row)
        logInfo("兑换物品数量num={}不对!", amount);
    return columnOf(row, &ReplaceCondRow::Replace);
}

const ShopManagerRow* ShopLT::shopOrLog(int managerID) const {
    const ShopManagerRow* shop = findRow(ShopManager_, managerID);
    if (!shop) logInfo("商店managerid={}不存在!", managerID);
    return shop;
}

const ShopRow* ShopLT::goodOrLog(int managerID, int goodID) const {
    // Returning here keeps an unknown shop to one log line; otherwise the good would be reported
    // missing as well.
    if (!shopOrLog(managerID)) return nullptr;
    const ShopRow* good = find(managerID, goodID);
    if (!good) logInfo("商店购买项goodid={}不存在!", goodID);
    return good;
}

const GoldRewardRow* ShopLT::levelOrLog(int level) const {
    const GoldRewardRow* row = findRow(GoldReward_, level);
    if (!row) logInfo("等级lv={}不对!", level);
    return row;
}

}  // namespace lantern
