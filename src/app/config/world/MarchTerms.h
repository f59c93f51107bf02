#pragma once

#include <algorithm>

#include "app/config/Amounts.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/WholeDefine.h"
#include "base/Numbers.h"

// The times and prices of the world map, which client and sandbox must agree on.

namespace lantern {

/// The addition that speeds up a kind of march.
constexpr int marchSpeedAdditionOf(BattleQueue_Cate cate) {
    return cate == BattleQueue_Cate::BattleQueue_Business ? PropertyAdditionID::TradeMarchSpeed
                                                          : PropertyAdditionID::MarchSpeed;
}

/// Not rounded, and a second at least.
constexpr double marchSeconds(int tiles, double speedAddition) {
    return std::max(1.0, static_cast<double>(tiles) * WholeDefine::Base_Move_Time / (1 + speedAddition));
}

constexpr Amount scoutingSilver(int tiles) {
    return Amount{tiles} * WholeDefine::InvestigeteSilver;
}

/// What a move of the city uses up.
constexpr int teleportItem(bool toRandomPlace) {
    return toRandomPlace ? SpecialItem::RANDOM_PORTIAL : SpecialItem::SENIOR_PORTIAL;
}

inline Amount soldiersIn(const Amounts& troops) {
    Amount soldiers = 0;
    for (const auto& [kind, count] : troops)
        soldiers += count;
    return soldiers;
}

}  // namespace lantern
