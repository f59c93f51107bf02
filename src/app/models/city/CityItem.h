#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/config/buildingdata/CityFigures.h"
#include "app/models/city/BuildingItem.h"
#include "app/models/city/Prison.h"
#include "base/Subscription.h"

namespace lantern {

/// The highest building of a type. Without one above level 0, `lv` and the `PrivateID` are 0.
struct BuildingLevel {
    int lv = 0;
    IdPair id;
};

/// The client's copy of one city. Between the server's updates it advances the resources by itself, once a
/// second; every push of the amounts replaces that estimate. All its timers end with it.
class CityItem {
public:
    template <class Record>
    using List = google::protobuf::RepeatedPtrField<Record>;

    explicit CityItem(IdPair id) : id_(id) {}
    CityItem(const CityItem&) = delete;
    CityItem& operator=(const CityItem&) = delete;

    IdPair id() const { return id_; }
    /// Its level, state and world point.
    const tutorial::MapBlockPB& mapBlock() const { return mapBlock_; }
    BlockState GetCityBlockState() const { return static_cast<BlockState>(mapBlock_.blockstate()); }
    void SetMapBlock(const tutorial::MapBlockPB& mapBlock) { mapBlock_ = mapBlock; }
    void SetPos(const tutorial::PointPB& point) { *mapBlock_.mutable_posinfo() = point; }

    // Buildings. Of several that are equally high, the oldest is named.

    const std::map<IdPair, BuildingItem>& BuildingList() const { return BuildingList_; }
    /// Null, and logged, when the city does not hold it.
    const BuildingItem* GetBuilding(IdPair id) const;
    BuildingLevel GetBuildingLevel(int buildID) const;
    bool IsBuildingExist(int buildID) const { return GetBuildingLevel(buildID).lv > 0; }
    /// The highest one that stands and is below `lv`.
    std::optional<IdPair> GetBuildingLessThanLv(int buildID, int lv) const;
    Amount GetBuildingResource(IdPair building, int resourceID) const;

    CityFigures figures() const;
    /// Summed over the buildings of the type.
    Amount GetMarchSize(int buildID) const { return figures().marchSize(buildID); }
    /// The buildings' share of an addition.
    double GetPercentage(int propertyID) const { return figures().benefit(propertyID); }

    void SetBuildingList(const List<tutorial::BuildingDataPB>& buildings);
    void UpdateBuildinds(const List<tutorial::BuildingDataPB>& changes);
    void UpdateBuildQueue(const tutorial::TimeInfoPB& timeInfo);

    // Resources.

    /// With its fraction; absent, and logged, when the city has no entry for it.
    std::optional<double> GetResourceCount(int resourceID) const;
    /// What raises the output of a producing type, the aediles included.
    double productionAddition(int buildID) const;
    void SetResourceList(const List<tutorial::SingleDataPB>& amounts);

    // Troops, as received; the barracks keep the counts.

    const List<tutorial::TroopDataPB>& troopData() const { return troopData_; }
    const List<tutorial::ArmyInfoPB>& GetArmyList() const { return armyList_; }
    /// Takes the record's `troopData` and `armyList`.
    void SetTroops(const tutorial::CityDataPB& city);

    // Hero posts.

    const std::map<City_Position, std::vector<IdPair>>& positionList() const { return positionList_; }
    std::map<City_Position, std::vector<IdPair>>& positionList() { return positionList_; }
    std::vector<IdPair> GetHeroListByPosition(City_Position post) const;
    std::vector<IdPair> GetHeroList() const;
    std::optional<IdPair> GetFirstHeroID() const;
    /// A post that is not listed keeps its heroes.
    void SetPositionList(const List<tutorial::PositionPB>& posts);

    // The prison.

    const Prison& GetPrisonData() const { return prisonData_; }
    Amount GetExecutionBuffTime() const { return prisonData_.timeInfo->remaining(); }
    /// What the altar adds while that time runs.
    Rates executeBuff() const;
    void SetPrisonData(const tutorial::PrisonDataPB& received);

    // Requests. One about a building that the city does not hold sends nothing.

    void CreateBuilding(int buildID, int plotTag, ProductionMode mode) const;
    void UpgradeBuilding(IdPair id, ProductionMode mode) const;
    void DemolishBuilding(IdPair id, ProductionMode mode) const;
    void SpeedUpUpgradeByVip(IdPair id) const;
    void ChangeCityName(IdPair city, const std::string& name) const;
    void ReqReleaseHero(IdPair city, int index) const;
    /// The next prison data opens the window that tells of the bonus, unless the execution is refused.
    void ReqExecuteHero(IdPair city, int index);
    void forgetExecution() { isKillHero_ = false; }

private:
    BuildingItem& SaveBuilding(IdPair id);
    void applyChange(const tutorial::BuildingDataPB& change);
    BuildingLevel highestBelow(int buildID, int limit) const;

    double netOutputPerSecond(int resourceID) const;
    void advanceResources();

    TimeInfo startPrisonCountdown(const tutorial::TimeInfoPB& received);

    IdPair id_;
    tutorial::MapBlockPB mapBlock_;
    std::map<IdPair, BuildingItem> BuildingList_;
    List<tutorial::TroopDataPB> troopData_;
    List<tutorial::ArmyInfoPB> armyList_;
    std::map<City_Position, std::vector<IdPair>> positionList_;

    std::map<int, double> resourceList_;
    Amount currtimestamp_ = 0;
    Subscription resourceHandle_;

    Prison prisonData_;
    std::list<TimerItem> prisonCountdowns_;
    bool isKillHero_ = false;
};

}  // namespace lantern
