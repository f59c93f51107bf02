#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Numbers.h"

namespace lantern {

enum class InfoType {
    EmpireTask = 1,
    DailyTask,
    AllianceTask,
    GetItem,
    UseItem,
    SkillUp,
    ChangeName,
    CityMove,
    AllianceHelp,
    HeroExp,
    AllianceHelpBK,
    VIP_EXP,
    Monster_warning,
    Favorites,
    Goto,
    LimitedChallenge,
    EquipGem,
    DownGem,
    PrayExp,
};

/// A short notice at the bottom of the screen, or rewards that fly to their counters.
/// Each type fills only the members it needs.
struct PopInfo {
    struct Place {
        int k = 0;
        int x = 0;
        int y = 0;
    };

    struct Reward {
        int objectid = 0;
        Amount count = 0;
    };

    InfoType type;
    /// What the notice is about: an item, skill, hero, gem, avatar, monster, task or queue type.
    int itemID = 0;
    /// A level, points, or the id of an experience item.
    Amount num = 0;
    int viplv_add = 0;
    std::optional<Amount> count;
    /// A new name, a helper's name or a favourite's.
    std::string name;
    Place place;
    std::vector<Reward> rewards;
};

}  // namespace lantern
