#pragma once

#include <list>
#include <memory>
#include <vector>

#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/march/MarchRecord.h"

namespace tutorial {
class BlockDataPB;
class GatherDataPB;
class NotityCityPB;
class NotityPlayerPB;
}  // namespace tutorial

namespace lantern {

/// What a resource tile still holds.
struct TileResource {
    int key = 0;
    Amount value = 0;
};

/// An army at work on a resource tile.
struct GatherData {
    ArmyInfo armyInfo;
    /// Gathered so far; it grows with the countdown.
    double resource = 0;
    Amount maxGather = 0;
    /// An hour.
    double gatherSpeed = 0;
    WorldPoint resourcePoint;
    TimeInfo timeInfo;
};

/// One of the player's armies as the army list shows it: marching, rallying, gathering or in a camp.
/// A camp has no time record.
struct ArmyListEntry : MarchRecord {
    Amount peopleCount = 0;
    /// These two of a gathering only.
    std::shared_ptr<const GatherData> gatherData;
    TileResource lastResource;
};

/// One tile as the server last described it, with its countdowns running. A newer record makes a new object;
/// whoever still holds the old one sees its times stand still.
class BlockData {
public:
    using Marches = std::vector<MarchRecord>;

    /// Drops the marches that come from or go to a point off the map.
    explicit BlockData(const tutorial::BlockDataPB& record);
    /// Within the world map's bounds, in any kingdom.
    static bool isOnMap(WorldPoint point);
    /// False for a resource tile, a monster or a non-player city of a kind that the game does not hold: it
    /// would draw pictures and layouts that the game does not have.
    static bool isKnownKind(const tutorial::BlockDataPB& record);

    MapBlockCate GetBlockCate() const { return cate_; }
    int GetBlockID() const { return blockID_; }
    WorldPoint GetPoint() const { return point_; }
    bool isEmpty() const { return cate_ == MapBlockCate::Block_Ldle; }

    /// The strength that a monster has left, from 0 to 1.
    double GetProgress() const { return progress_; }
    const std::vector<int>& GetMonsterReward() const { return reward_; }
    /// Until a roaming monster leaves.
    Amount GetMonsterTime() const { return timeInfo_->remaining(); }
    const TimeInfo& timeInfo() const { return timeInfo_; }
    TileResource GetLastResource() const { return lastResource_; }
    /// Null unless somebody gathers here.
    std::shared_ptr<const GatherData> gatherData() const { return gatherData_; }

    // Who holds the tile. A record that has not arrived is null; OtherMgr announces it when it does.

    int playerID() const { return playerID_; }
    IdPair cityID() const { return cityID_; }
    /// The army of a camp.
    const ArmyInfo& GetArmyData() const { return armyInfo_; }
    const tutorial::NotityPlayerPB* GetBlongPlayer() const;
    const tutorial::NotityCityPB* GetCityData() const;
    /// 0 without an owner, or without the owner's record.
    int GetAllianceID() const;
    /// Whether it is a city that is known to be under a peace shield.
    bool CheckProtection() const;
    /// Asks for the record of every player on this tile, or marching to or from it, who is not known yet.
    void GetBlockDataOtherData() const;

    const Marches& GetOutArmyList() const { return battleList_; }
    const Marches& GetArriveArmyList() const { return atkList_; }
    /// The rallies declared from this tile, and against it.
    const Marches& declareList() const { return declareList_; }
    const Marches& beDeclareList() const { return beDeclareList_; }
    /// The player's own marches, the leaving ones first; with `declare`, then the rallies still gathering.
    Marches GetBattleQueue(bool declare = false) const;

    /// The player's marches and rallies on this tile, which is that of the player's city.
    std::vector<ArmyListEntry> getArmyList() const;
    /// The player's army that gathers or camps here.
    std::optional<ArmyListEntry> standingArmy() const;
    DataAnalysisMgr::MarchTarget asMarchTarget() const;

    void StopAllTimer() { timers_.clear(); }
    std::size_t runningCountdowns() const;

private:
    void startGathering(const tutorial::GatherDataPB& received);
    void startCountdowns();
    MarchRecord withArmyTime(MarchRecord declaration) const;

    MapBlockCate cate_;
    int blockID_;
    WorldPoint point_;
    int playerID_;
    IdPair cityID_;
    ArmyInfo armyInfo_;
    double progress_;
    TileResource lastResource_;
    std::vector<int> reward_;
    TimeInfo timeInfo_;
    std::shared_ptr<GatherData> gatherData_;
    Marches atkList_;
    Marches battleList_;
    Marches declareList_;
    Marches beDeclareList_;
    std::list<TimerItem> timers_;
};

}  // namespace lantern
