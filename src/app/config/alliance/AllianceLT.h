#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/config/Tables.h"
#include "app/config/shop/ShopRow.h"
#include "app/constant/WholeDefine.h"

namespace lantern {

struct AllianceGiftRow {
    int lv = 0;
    std::int64_t exp = 0;
    int giftCount = 0;

    LANTERN_COLUMNS(lv, exp, giftCount)
};

/// A chest that members receive when an ally buys at least `Gold` gold, and what it holds.
struct AllianceGiftChestRow {
    int ChestID = 0;
    std::int64_t Gold = 0;
    Yields Contents;

    LANTERN_COLUMNS(ChestID, Gold, Contents)
};

/// How long a member's request for resources stays open, in seconds.
struct ResourceHelpTimeRow {
    int time = 0;

    LANTERN_COLUMNS(time)
};

/// The gift levels of an alliance, its two shops, and how long a request for resources is open. A good of the
/// fund shop yields a good of the loyalty shop, which it puts in stock. The `Get` functions log what they
/// miss.
class AllianceLT {
public:
    using GoodsByTab = std::map<AllianceDetailTabs, std::vector<int>>;

    explicit AllianceLT(const Tables& tables);

    std::optional<std::int64_t> GetEXP(int giftLevel) const;
    /// 0 for a level that does not exist.
    int GetGiftCount(int giftLevel) const;
    int GetMaxGiftLevel() const;

    /// The dearest chest that a purchase of this much gold sends; null below the least.
    const AllianceGiftChestRow* GetGiftChest(std::int64_t gold) const;
    /// Null for an object that is no gift chest.
    const AllianceGiftChestRow* GetGiftChestByID(int chestID) const;

    const GoodsByTab& AllianceShopIDList() const { return AllianceShopIDList_; }
    const GoodsByTab& AllianceFundShopIDList() const { return AllianceFundShopIDList_; }
    /// Of a good of either shop.
    std::optional<Amounts> GetShopCond(int goodID) const;
    std::optional<Yields> GetShopResult(int goodID) const;

    /// Seconds; the table's one row.
    std::optional<int> GetResourceHelpTime() const {
        return columnOf(resourceHelpTime_, &ResourceHelpTimeRow::time);
    }

private:
    void addGoods(const std::vector<ShopRow>& rows, GoodsByTab& tabs);
    const AllianceGiftRow* levelOrLog(int giftLevel) const;
    const ShopRow* goodOrLog(int goodID) const;

    KeyIndex<AllianceGiftRow> AllianceGiftData_;
    KeyIndex<AllianceGiftChestRow> giftChests_;
    GoodsByTab AllianceShopIDList_;
    GoodsByTab AllianceFundShopIDList_;
    KeyIndex<ShopRow> goods_;
    const ResourceHelpTimeRow* resourceHelpTime_;
};

}  // namespace lantern
