#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/config/Amounts.h"
#include "app/config/Tables.h"
#include "app/constant/StateDefine.h"
#include "app/constant/WholeDefine.h"

namespace lantern {

/// One kind of troop or trap. Every figure is that of a single unit.
struct TroopRow {
    int TroopsID = 0;
    Amounts Cond;  ///< The research levels that unlock it; none for the kinds that every city starts with.
    TroopType Cate = TroopType::Infantry;
    Amounts RecruitCond;
    Amounts CureCond;
    int RecruitTime = 0;
    int AtkRank = 0;
    int DefRank = 0;
    int HPRank = 0;
    int SpeedRank = 0;
    int Upkeep = 0;  ///< Food an hour.
    int Power = 0;
    int Load = 0;
    int HP = 0;
    int Attack = 0;
    int RangeAttack = 0;
    int SiegeAttack = 0;
    int Defence = 0;
    double AttackInterval = 0;
    int BattleSpeed = 0;
    int Range = 0;
    Rates Inhibit;     ///< Troop type → factor on the damage dealt to it.
    Rates Resistance;  ///< Troop type → divisor of the damage taken from it.
    Amounts InstantCraft;

    LANTERN_COLUMNS(TroopsID, Cond, Cate, RecruitCond, CureCond, RecruitTime, AtkRank, DefRank, HPRank,
                    SpeedRank, Upkeep, Power, Load, HP, Attack, RangeAttack, SiegeAttack, Defence,
                    AttackInterval, BattleSpeed, Range, Inhibit, Resistance, InstantCraft)
};

/// What training or healing a number of troops takes, before any addition.
struct TroopCond {
    Amounts RecruitCond;
    Amounts CureCond;
    std::int64_t RecruitTime = 0;

    /// Seconds, not rounded.
    double cureTime() const;
};

/// The kinds of troop and trap. A getter logs an id without a row and gives no value.
class TroopLT {
public:
    explicit TroopLT(const Tables& tables);

    const KeyIndex<TroopRow>& Troops() const { return troops_; }
    /// In table order.
    const std::vector<int>& TroopIDList() const { return ids_; }
    /// Null for an unknown kind.
    const TroopRow* find(int troopID) const;

    std::optional<Amounts> GetUnlockCond(int id) const { return columnOf(find(id), &TroopRow::Cond); }
    std::optional<TroopType> GetTroopCate(int id) const { return columnOf(find(id), &TroopRow::Cate); }
    std::optional<Amounts> GetRecruitCond(int id) const { return columnOf(find(id), &TroopRow::RecruitCond); }
    std::optional<Amounts> GetCureCond(int id) const { return columnOf(find(id), &TroopRow::CureCond); }
    std::optional<int> GetRecruitTime(int id) const { return columnOf(find(id), &TroopRow::RecruitTime); }
    std::optional<int> GetAtkRank(int id) const { return columnOf(find(id), &TroopRow::AtkRank); }
    std::optional<int> GetDefRank(int id) const { return columnOf(find(id), &TroopRow::DefRank); }
    std::optional<int> GetHPRank(int id) const { return columnOf(find(id), &TroopRow::HPRank); }
    std::optional<int> GetSpeedRank(int id) const { return columnOf(find(id), &TroopRow::SpeedRank); }
    std::optional<int> GetUpKeep(int id) const { return columnOf(find(id), &TroopRow::Upkeep); }
    std::optional<int> GetPower(int id) const { return columnOf(find(id), &TroopRow::Power); }
    std::optional<int> GetLoad(int id) const { return columnOf(find(id), &TroopRow::Load); }
    std::optional<int> GetHP(int id) const { return columnOf(find(id), &TroopRow::HP); }
    std::optional<int> GetAttack(int id) const { return columnOf(find(id), &TroopRow::Attack); }
    std::optional<int> GetRangeAttack(int id) const { return columnOf(find(id), &TroopRow::RangeAttack); }
    std::optional<int> GetSiegeAttack(int id) const { return columnOf(find(id), &TroopRow::SiegeAttack); }
    std::optional<int> GetDefence(int id) const { return columnOf(find(id), &TroopRow::Defence); }
    std::optional<double> GetAttackInterval(int id) const {
        return columnOf(find(id), &TroopRow::AttackInterval);
    }
    std::optional<int> GetBattleSpeed(int id) const { return columnOf(find(id), &TroopRow::BattleSpeed); }
    std::optional<int> GetRange(int id) const { return columnOf(find(id), &TroopRow::Range); }
    std::optional<Rates> GetInhibit(int id) const { return columnOf(find(id), &TroopRow::Inhibit); }
    std::optional<Rates> GetResistance(int id) const { return columnOf(find(id), &TroopRow::Resistance); }

    /// The sum over `troops`, kind → count. Unknown kinds add nothing, here and in `total`.
    TroopCond condOf(const Amounts& troops) const;
    /// One figure summed over `troops`: `total(army, &TroopRow::Load)`.
    std::int64_t total(const Amounts& troops, int TroopRow::*figure) const;

private:
    KeyIndex<TroopRow> troops_;
    std::vector<int> ids_;
};

/// Wounded troops eat nothing, at home or away.
constexpr bool isWounded(TroopState state) {
    return state == TroopState::Troop_Injured || state == TroopState::Troop_Cure;
}

bool isTrap(int kind);
/// The addition that shortens the making of a kind.
int speedAdditionOf(int kind);
/// The food that troops eat in an hour once `reduction`, a fraction, is taken off.
std::int64_t reducedUpkeep(std::int64_t upkeep, double reduction);

}  // namespace lantern
