#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "app/models/Manager.h"
#include "app/models/queue/QueueOwner.h"
#include "app/models/world/BlockData.h"
#include "app/models/world/WorldEvents.h"

namespace tutorial {
class CreateCityPB;
class MapDataPB;
class MoveCityPB;
class PlayerPointPB;
}  // namespace tutorial

namespace lantern {

/// Mirrors the tiles of the world map that the server has sent, and with them every march. It asks for more
/// as the view moves, and carries the map's actions that are no marches. No tile is dropped during a game;
/// one that lies off the map, or a march that comes from or goes to such a point, is never taken.
class WorldMapMgr : public Manager, public QueueOwner {
public:
    WorldMapMgr();
    /// The tutorial's tile stays.
    void Refresh() override;
    /// Asks for the tiles around the city and for the player's points; the start-up notice follows both.
    void Init();

    /// The point as tiles are stored under it: one without a kingdom lies in the player's.
    static WorldPoint GetPosKey(WorldPoint point);
    static std::optional<WorldPoint> GetCurrentCityPoint();
    /// Null for a tile that has not arrived. Asks for the players on it who are not known yet.
    std::shared_ptr<const BlockData> GetPointData(WorldPoint point) const;
    /// The same, asking for nobody.
    std::shared_ptr<const BlockData> findPointData(WorldPoint point) const;

    /// The view's centre. Tiles are asked for once it is over half a screen from where they last were.
    void SetCenterPoint(WorldPoint point);
    void RemoveCenterPoint();
    /// The tiles that are held within two screens of the centre.
    std::vector<WorldPoint> GetCenterPointMapData() const;

    /// The player's marches from and to a city.
    BlockData::Marches GetCityBattleQueue(IdPair cityID) const;
    /// Every army that the player has out, the newest first.
    std::vector<ArmyListEntry> GetArmyList() const;
    /// The countdowns that the held tiles run. They belong to the kingdom rather than to any screen: they
    /// begin and end with the marches and monsters on the tiles, while screens come and go.
    std::size_t tileCountdowns() const;

    void ReqMapData(WorldPoint point);
    void ReqPlayerPoint();
    // The reply to either move stops the busy blocker.
    void ReqMoveCity(IdPair cityID, WorldPoint point);
    void ReqRandomMoveCity(IdPair cityID);
    bool CheckCanInvestigate() const;
    void ReqInvestigate(WorldPoint point);
    void ReqCancelAllDecBattle(int declareID);

    /// The tile that the server has made for the tutorial's first gathering.
    std::optional<WorldPoint> getCreateResourcePoint() const { return createResourcePoint_; }

    std::vector<QueueJob> queueJobs(QueueType queueType) const override;
    /// A march is sped up through ArmyMgr, and its new time comes with its tiles.
    void UpdateTimeQueue(const tutorial::TimeInfoPB&) override {}

private:
    enum class FirstReply { MapData, PlayerPoints };

    void onMapData(const tutorial::MapDataPB& reply);
    void onBlocks(const tutorial::MapDataPB& message);
    void onPlayerPoints(const tutorial::PlayerPointPB& reply);
    void onCityMoved(const tutorial::MoveCityPB& reply);
    void onTutorialTile(const tutorial::CreateCityPB& reply);

    /// Returns the block that the tile had, if any.
    std::shared_ptr<const BlockData> replace(const std::shared_ptr<BlockData>& block);
    const BlockData* findBlock(WorldPoint point) const;
    void InitCompleteNotice(FirstReply reply);

    std::map<WorldPoint, std::shared_ptr<BlockData>> mapdata_;
    std::optional<WorldPoint> curCenterPoint_;
    std::optional<WorldPoint> reqCenterPoint_;
    /// Where the player has had something: as the server listed it, and as tiles have shown it since.
    std::set<WorldPoint> pointList_;
    std::set<FirstReply> awaited_;
    std::optional<WorldPoint> createResourcePoint_;
};

}  // namespace lantern
