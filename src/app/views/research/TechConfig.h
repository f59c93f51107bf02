/*
 * Holds the constant descriptions from which the tree screens are built. TechContentView takes one
 * TechTree, loads its layout and makes a cell for each id from firstID on, so ids, count and
 * layout have to match. The research trees are also gathered in TechConfig, where
 * TechnologyCellLayer finds them by position; the hero trees stay outside it and leave their icon
 * empty.
 */
#pragma once

#include <array>
#include <string_view>

#include "app/constant/objectCateID.h"

namespace lantern {

/// One tree of researches or hero skills. Its ids follow one another, and its layout says where each stands.
struct TechTree {
    int cate = 0;
    std::string_view icon{};
    /// Text keys.
    std::string_view title{};
    std::string_view labTip{};
    // The layout needs a label lab_tip and the panels panel_tech_1 up to panel_tech_{techNum},
    // which TechContentView looks up by name.
    std::string_view json{};
    // The entry at index i has the id firstID + i and stands in panel i + 1. With 50000 and 19,
    // the ids run from 50000 to 50018 and the panels from 1 to 19.
    int firstID = 0;
    int techNum = 0;
};

namespace TechTrees {

inline constexpr TechTree combat{.cate = objectCateID::ARMY_TECH,
                                 .icon = "icon_troops_tech.png",
                                 .title = "tech_combat",
                                 .labTip = "tech_combat_tip",
                                 .json = "bing_zhong_ke_ji.json",
                                 .firstID = 50000,
                                 .techNum = 19};
inline constexpr TechTree wallTraps{.cate = objectCateID::FORTIFICATION_TECH,
                                    .icon = "icon_city_defense.png",
                                    .title = "tech_walltraps",
                                    .labTip = "tech_walltraps_tip",
                                    .json = "cheng_fang_ke_ji.json",
                                    .firstID = 51000,
                                    .techNum = 14};
inline constexpr TechTree economics{.cate = objectCateID::ECONOMY_TECH,
                                    .icon = "icon_eco_tech.png",
                                    .title = "tech_economics",
                                    .labTip = "tech_economics_tip",
                                    .json = "jin_ji_ke_ji.json",
                                    .firstID = 52000,
                                    .techNum = 9};

// The three hero trees share one category, so cate cannot tell them apart; their ids do. This one
// covers 53040 to 53050.
inline constexpr TechTree commander{.cate = objectCateID::HERO_TECH,
                                    .title = "tech_commander",
                                    .labTip = "tech_commander_tip",
                                    .json = "tech_jiang_jun.json",
                                    .firstID = 53040,
                                    .techNum = 11};
// Covers 53001 to 53015. The next hero tree begins at 53020, so techNum can grow to 19 before the
// ids overlap.
inline constexpr TechTree aediles{.cate = objectCateID::HERO_TECH,
                                  .title = "tech_aediles",
                                  .labTip = "tech_aediles_tip",
                                  .json = "tech_cheng_xiang.json",
                                  .firstID = 53001,
                                  .techNum = 15};
// Covers 53020 to 53031, with room for 20 entries before the ids of commander begin at 53040.
inline constexpr TechTree vindicator{.cate = objectCateID::HERO_TECH,
                                     .title = "tech_vindicator",
                                     .labTip = "tech_vindicator_tip",
                                     .json = "tech_shou_wei.json",
                                     .firstID = 53020,
                                     .techNum = 12};

}  // namespace TechTrees

/// The academy's categories, in the order it lists them.
inline constexpr std::array TechConfig{TechTrees::combat, TechTrees::wallTraps, TechTrees::economics};

}  // namespace lantern
