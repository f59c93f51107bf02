/*
 * Answers questions about VIP levels, rights and login rewards from indexes built once in the
 * constructor. A getter looks up its row, logs the key if there is none, and then hands out one
 * column, or no value. GetVIPCount goes through GetVIPCountList, so an unknown right is logged
 * there and not a second time.
 */
#include "app/config/vip/VIPLT.h"

#include <tuple>

#include "base/Log.h"

namespace lantern {

void VIPDataRow::readColumns(RowReader& reader) {
    // Spreads the array into eleven separate arguments, so that one read fills right and then Lv0
    // to Lv10, in the order of columnNames.
    std::apply([&](auto&... count) { reader.read(right, count...); }, counts);
}

VIPLT::VIPLT(const Tables& tables)
    : VIPLevel_(indexBy(tables.rows<VIPLevelRow>("L_VIPLevel"), &VIPLevelRow::Lv)),
      VIPData_(indexBy(tables.rows<VIPDataRow>("L_VIPData"), &VIPDataRow::right)),
      DailyLoginReward_(indexBy(tables.rows<DailyLoginRow>("L_DailyLoginReward"), &DailyLoginRow::ID,
                                &DailyLoginRow::Day)) {}

std::optional<std::int64_t> VIPLT::GetEXP(int level) const {
    return columnOf(levelOrLog(level), &VIPLevelRow::Exp);
}

std::optional<Amounts> VIPLT::GetReward(int level) const {
    return columnOf(levelOrLog(level), &VIPLevelRow::Reward);
}

std::optional<Rates> VIPLT::GetBenefits(int level) const {
    return columnOf(levelOrLog(level), &VIPLevelRow::Benefits);
}

std::optional<VIPDataRow::Counts> VIPLT::GetVIPCountList(Vip_cate right) const {
    const VIPDataRow* row = findRow(VIPData_, right);
    if (!row) logInfo("特权种类Vip_cate={}不存在!", static_cast<int>(right));
    return columnOf(row, &VIPDataRow::counts);
}

std::optional<int> VIPLT::GetVIPCount(Vip_cate right, int level) const {
    const auto counts = GetVIPCountList(right);
    if (!counts) return std::nullopt;
    // The array holds levels 0 to VipMaxLv, both included; -1 or 11 would index outside it.
    if (level >= 0 && level <= VipMaxLv) return (*counts)[level];
    logInfo("VIP等级viplevel={}不存在!", level);
    return std::nullopt;
}

std::optional<Amounts> VIPLT::GetVIPReward(int day, DailyLoginCate series) const {
    const DailyLoginRow* row = findRow(DailyLoginReward_, series, day);
    if (!row) logInfo("连续登陆天数day={}不存在 类型={}!", day, static_cast<int>(series));
    return columnOf(row, &DailyLoginRow::Reward);
}

int VIPLT::GetVIPLoginMaxDay(DailyLoginCate series) const {
    const auto days = DailyLoginReward_.find(series);
    // Counts the days listed for the series, which is the last day only while they run from 1
    // without a gap.
    if (days != DailyLoginReward_.end()) return static_cast<int>(days->second.size());
    logInfo("连续登陆天数类型={}不存在!", static_cast<int>(series));
    return 0;
}

const VIPLevelRow* VIPLT::levelOrLog(int level) const {
    const VIPLevelRow* row = findRow(VIPLevel_, level);
    if (!row) logInfo("等级lv={}不存在!", level);
    return row;
}

}  // namespace lantern
