#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "app/config/Amounts.h"
#include "app/config/Tables.h"

namespace lantern {

/// One kind of resource tile.
struct ResourceGatherRow {
    int BlockID = 0;
    int Lv = 0;
    int BaseGatherSpeed = 0;  ///< An hour.
    Amounts TotalResource;    ///< What a fresh tile holds.
    Yields Reward;
    int count = 0;  ///< About how many the map has.

    LANTERN_COLUMNS(BlockID, Lv, BaseGatherSpeed, TotalResource, Reward, count)
};

/// One kind of monster.
struct MonsterRow {
    int BlockID = 0;
    int Lv = 0;
    Amounts Troop;
    Yields Reward;
    int count = 0;                     ///< About how many the map has.
    std::optional<std::int64_t> Time;  ///< The seconds that a roaming monster stays in one place.
    int RefreshTime = 0;               ///< The seconds until a slain one is replaced.

    LANTERN_COLUMNS(BlockID, Lv, Troop, Reward, count, Time, RefreshTime)
};

/// The frames of a monster's two states: the first, and how many. 0 frames for a state that it lacks.
struct MonsterAnimationRow {
    int MonsterID = 0;
    int IdleBegin = 0;
    int IdleNumber = 0;
    int AttackBegin = 0;
    int AttackNumber = 0;

    LANTERN_COLUMNS(MonsterID, IdleBegin, IdleNumber, AttackBegin, AttackNumber)
};

/// The throne or one of its barracks.
struct ThroneRow {
    int BlockID = 0;
    std::vector<int> Pos;
    int AddExploitInterval = 0;
    int Exploit = 0;
    Amounts NPCTroop;

    LANTERN_COLUMNS(BlockID, Pos, AddExploitInterval, Exploit, NPCTroop)
};

/// What is fixed about the world map. A getter logs a block id without a row and gives no value.
class WorldMapLT {
public:
    explicit WorldMapLT(const Tables& tables);

    const KeyIndex<ResourceGatherRow>& ResourceGather() const { return resourceGather_; }
    std::optional<int> GetLV(int blockID) const;
    std::optional<int> GetBaseGatherSpeed(int blockID) const;
    std::optional<Amounts> GetTotalResource(int blockID) const;
    std::optional<Yields> GetReward(int blockID) const;
    std::optional<int> Getcount(int blockID) const;

    const KeyIndex<MonsterRow>& Monster() const { return monster_; }
    std::optional<int> GetMLV(int blockID) const;
    std::optional<Amounts> GetTroop(int blockID) const;
    std::optional<int> GetMCount(int blockID) const;
    /// Null for a monster that does not move.
    const MonsterAnimationRow* findAnimation(int monsterID) const { return findRow(animations_, monsterID); }

    /// False on the protected ground around the throne.
    bool isPosCanBuild(int x, int y) const { return !protectBlock_.contains({x, y}); }
    /// Null unless the throne or one of its barracks stands there.
    const ThroneRow* throneAt(int x, int y) const { return findRow(thrones_, {x, y}); }

private:
    using Position = std::pair<int, int>;

    KeyIndex<ResourceGatherRow> resourceGather_;
    KeyIndex<MonsterRow> monster_;
    KeyIndex<MonsterAnimationRow> animations_;
    KeyIndex<ThroneRow, Position> thrones_;
    std::set<Position> protectBlock_;
};

}  // namespace lantern
