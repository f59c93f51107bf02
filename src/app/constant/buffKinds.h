#pragma once

#include <array>
#include <string_view>

#include "app/constant/PropertyAdditionID.h"

namespace lantern {

/// A kind of buff that the player can bring about, known by the property that it adds to.
struct BuffKind {
    int propertyID = 0;
    std::string_view icon{};
    /// The items of a kind that the buff shop does not sell; 0 stands for no item.
    std::array<int, 2> boosts{};

    constexpr bool isSoldInBuffShop() const { return boosts.front() == 0; }
};

/// In the order in which they are shown.
inline constexpr std::array<BuffKind, 16> buffKinds{{
    {PropertyAdditionID::WarFrenzy, "boost_rid_peacemaker.png"},
    {PropertyAdditionID::ExConstructQue, "boost_add_building_list.png", {42013}},
    {PropertyAdditionID::WarFreeBuff, "boost_peacemaker.png"},
    {PropertyAdditionID::TroopAttackBuff, "boost_troops_attack.png"},
    {PropertyAdditionID::TroopDefenseBuff, "boost_troops_defense.png"},
    {PropertyAdditionID::MarchAmountAdd, "boost_march_scale.png"},
    {PropertyAdditionID::ReduceUpKeep, "boost_loss_reduce.png"},
    {PropertyAdditionID::HeroExpAdd, "boost_hero_exp.png"},
    {PropertyAdditionID::StopInvestigateBuff, "boost_anti_reconnaissance.png"},
    {PropertyAdditionID::ShowMoreTroop, "boost_scarecrow.png"},
    {PropertyAdditionID::Gathering, "boost_collect_speed.png"},
    {PropertyAdditionID::FoodProduction, "boost_food_produce_speed_up.png", {42007, 45002}},
    {PropertyAdditionID::WoodProduction, "boost_wood_produce_speed_up.png", {42009, 45004}},
    {PropertyAdditionID::StoneProduction, "boost_stone_produce_speed_up.png", {42008, 45003}},
    {PropertyAdditionID::OreProduction, "boost_ore_produce_speed_up.png", {42010, 45005}},
    {PropertyAdditionID::SliverProduction, "boost_silver_produce_speed_up.png", {42011, 45006}},
}};

}  // namespace lantern
