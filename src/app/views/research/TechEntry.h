#pragma once

#include <optional>

#include "app/config/Amounts.h"
#include "protocol/IdPair.h"

namespace lantern {

/// A research or a hero's skill, as a tree shows it.
struct TechEntry {
    int ObjectID = 0;
    int PrivateID = 0;
    int lv = 0;
    int MaxLv = 0;
    bool UnLock = false;
    /// What unlocks it, by level. Besides other entries of its tree, this may name a building or the hero's
    /// level.
    Amounts UnlockCond{};
    /// Whose skill it is.
    std::optional<IdPair> hero{};

    /// An id that is not known gives a locked entry without levels.
    static TechEntry ofResearch(int researchID);
    static TechEntry ofSkill(IdPair hero, int skillID);

    bool isAtTop() const { return lv >= MaxLv; }
    /// From 0 to 100.
    double percent() const { return MaxLv > 0 ? 100.0 * lv / MaxLv : 0; }
};

}  // namespace lantern
