#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/config/Tables.h"
#include "app/config/general/GeneralLogic.h"
#include "app/config/shop/ShopRow.h"

namespace lantern {

struct ShopManagerRow {
    int index = 0;
    std::string csvname;
    int buffID = 0;
    std::string remark;

    LANTERN_COLUMNS(index, csvname, buffID, remark)
};

/// One level of the ladder that buying gold climbs.
struct GoldRewardRow {
    int lv = 0;
    std::int64_t exp = 0;
    Yields reward;

    LANTERN_COLUMNS(lv, exp, reward)
};

/// The catalogues of all shops, by the shop's category in `objectCateID` (its manager id) and the id of the
/// good. Each shop sees only its own goods. The `Get` functions log what they miss.
class ShopLT {
public:
    explicit ShopLT(const Tables& tables);

    /// The goods of a shop in table order; none for a shop without a catalogue.
    const std::vector<const ShopRow*>& goods(int managerID) const {
        return findGroup(catalogues_, managerID);
    }
    const ShopRow* find(int managerID, int goodID) const { return findRow(ShopList_, managerID, goodID); }
    /// The shop that a good belongs to.
    std::optional<int> shopOf(int goodID) const;

    std::optional<Amounts> GetCond(int managerID, int goodID) const;
    std::optional<Amounts> GetOldCond(int managerID, int goodID) const;
    std::optional<Yields> GetResult(int managerID, int goodID) const;
    std::optional<Yields> GetFirstResult(int managerID, int goodID) const;
    std::optional<PurchaseLimit> GetLimitCount(int managerID, int goodID) const;
    std::optional<int> GetShopState(int managerID, int goodID) const;
    std::optional<int> GetFirst(int managerID, int goodID) const;

    std::vector<int> GetShopIDList(int managerID) const;
    std::optional<std::string> GetCsvName(int managerID) const;
    std::optional<int> GetBuffID(int managerID) const;
    std::optional<std::string> GetRemark(int managerID) const;
    /// The goods of the buff shop that add to a property, in table order.
    const std::vector<const ShopRow*>& GetBuffShopItemList(int propertyID) const;

    /// The experience that a level of the gold ladder takes; 0 beyond the ladder.
    std::int64_t GetEXP(int level) const;
    std::optional<Yields> GetGoldReward(int level) const;
    /// The level that follows the last one with a reward.
    int GetGoeGoldMaxLv() const;

    /// The gold that stands in for just this amount of an object.
    std::optional<std::int64_t> GetGoldCount(int objectID, std::int64_t amount) const;

private:
    const ShopManagerRow* shopOrLog(int managerID) const;
    const ShopRow* goodOrLog(int managerID, int goodID) const;
    const GoldRewardRow* levelOrLog(int level) const;

    KeyIndex<ShopManagerRow> ShopManager_;
    GroupIndex<ShopRow> catalogues_;
    NestedIndex<ShopRow> ShopList_;
    GroupIndex<ShopRow> BuffShopItemList_;
    KeyIndex<GoldRewardRow> GoldReward_;
    NestedIndex<ReplaceCondRow, int, std::int64_t> ReplaceCond_;
};

}  // namespace lantern
