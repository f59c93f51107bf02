#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/config/Amounts.h"
#include "app/config/Tables.h"
#include "app/constant/WholeDefine.h"

namespace lantern {

inline constexpr int VipMaxLv = 10;

struct VIPLevelRow {
    int Lv = 0;
    std::int64_t Exp = 0;  ///< To gather within this level to reach the next.
    std::optional<Amounts> Reward;
    std::optional<Rates> Benefits;

    LANTERN_COLUMNS(Lv, Exp, Reward, Benefits)
};

/// What one right amounts to at each VIP level.
struct VIPDataRow {
    using Counts = std::array<int, VipMaxLv + 1>;

    Vip_cate right{};
    Counts counts{};

    static constexpr std::string_view columnNames =
        "Vip_cate, Lv0, Lv1, Lv2, Lv3, Lv4, Lv5, Lv6, Lv7, Lv8, Lv9, Lv10";
    void readColumns(RowReader& reader);
};

struct DailyLoginRow {
    DailyLoginCate ID{};
    int Day = 0;
    Amounts Reward;

    LANTERN_COLUMNS(ID, Day, Reward)
};

/// The VIP levels with their bonuses and rights, and the rewards for days of login. The `Get` functions log
/// what they miss.
class VIPLT {
public:
    explicit VIPLT(const Tables& tables);

    std::optional<std::int64_t> GetEXP(int level) const;
    std::optional<Amounts> GetReward(int level) const;
    std::optional<Rates> GetBenefits(int level) const;

    const KeyIndex<VIPDataRow, Vip_cate>& VIPData() const { return VIPData_; }
    std::optional<VIPDataRow::Counts> GetVIPCountList(Vip_cate right) const;
    std::optional<int> GetVIPCount(Vip_cate right, int level) const;

    std::optional<Amounts> GetVIPReward(int day, DailyLoginCate series) const;
    /// 0 for a series that does not exist.
    int GetVIPLoginMaxDay(DailyLoginCate series) const;

private:
    const VIPLevelRow* levelOrLog(int level) const;

    KeyIndex<VIPLevelRow> VIPLevel_;
    KeyIndex<VIPDataRow, Vip_cate> VIPData_;
    NestedIndex<DailyLoginRow, DailyLoginCate> DailyLoginReward_;
};

}  // namespace lantern
