/*
 * Numbers the building types in two runs, 20000 to 20015 inside the wall and from 21000 outside
 * it, and answers simple questions about a type at compile time or at run time. The questions take
 * a plain int and do not check that it names a building.
 */
#pragma once

/// The object ids of the building types.
namespace lantern::Build_Cate {

// Lies outside both runs, so it cannot be mistaken for a building type.
inline constexpr int Build_Err = 0;

// Inside the wall.
inline constexpr int Build_Castle = 20000;
inline constexpr int Build_Wall = 20001;
inline constexpr int Build_Barrack = 20002;
inline constexpr int Build_Hospital = 20003;
inline constexpr int Build_Embassy = 20004;
inline constexpr int Build_Prison = 20005;
inline constexpr int Build_Villa = 20006;
inline constexpr int Build_Smithy = 20007;
inline constexpr int Build_Storehouse = 20008;
inline constexpr int Build_Institute = 20009;
inline constexpr int Build_Watchtower = 20010;
inline constexpr int Build_HeroCemetery = 20011;
inline constexpr int Build_HeroExpAltar = 20012;
inline constexpr int Build_Altar = 20013;
inline constexpr int Build_WarHalls = 20014;
inline constexpr int Build_Market = 20015;

// Outside the wall.
inline constexpr int Build_Farm = 21000;
inline constexpr int Build_Loggingfield = 21001;
inline constexpr int Build_Quarry = 21002;
inline constexpr int Build_Ore = 21003;
inline constexpr int Build_Gold = 21004;
inline constexpr int Build_GoblinShop = 21005;

// Rests on the numbering alone: 20015 is inside and 21000 is not. A new type inside the wall needs
// an id below Build_Farm, and Build_Farm has to stay the lowest id outside.
constexpr bool isInnerCity(int buildID) {
    return buildID < Build_Farm;
}

// Names the exceptions, so a new type counts as upgradable until it is added here.
constexpr bool isUpgradable(int buildID) {
    return buildID != Build_HeroCemetery && buildID != Build_GoblinShop;
}

/// Whether a type may never be demolished.
constexpr bool isPermanent(int buildID) {
    // Lists the permanent types, so a new type can be demolished unless it gets a case. The
    // cemetery and the goblin shop are also the two that isUpgradable refuses.
    switch (buildID) {
        case Build_Castle:
        case Build_Wall:
        case Build_Prison:
        case Build_Storehouse:
        case Build_Watchtower:
        case Build_HeroCemetery:
        case Build_Gold:
        case Build_GoblinShop: return true;
        default: return false;
    }
}

}  // namespace lantern::Build_Cate
