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
    GoodsByTab AllianceShopIDList_;
    GoodsByTab AllianceFundShopIDList_;
    KeyIndex<ShopRow> goods_;
    const ResourceHelpTimeRow* resourceHelpTime_;
};

}  // namespace lantern
