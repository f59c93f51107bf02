#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/component/IDEvent.h"
#include "app/models/Manager.h"
#include "app/models/city/CityEvents.h"
#include "app/models/city/CityItem.h"
#include "app/models/item/ItemCenter.h"
#include "app/models/item/ItemMgr.h"
#include "app/models/queue/QueueOwner.h"

namespace tutorial {
class NamePB;
}

namespace lantern {

/// The player's cities, and the way to the current one. It passes requests on unchecked (screens ask
/// BuildingLogic first), and nothing changes until the server's push arrives.
class CityMgr : public Manager,
                public IDEvent<CityDataEvent>,
                public StoreOwner,
                public QueueOwner,
                public ResourceStock {
public:
    CityMgr();
    /// The current city's id stays, although the city is not held until it arrives again.
    void Refresh() override { citys_.clear(); }

    /// Null while the city is not held. Good until the next game start.
    CityItem* GetCurrentCityItem() { return GetCityItemByCityID(currentID_); }
    const CityItem* GetCurrentCityItem() const;
    CityItem* GetCityItemByCityID(IdPair id);
    CityItem& AddCityItemByCityID(IdPair id) { return citys_.try_emplace(id, id).first->second; }
    IdPair GetCurrentCityID() const { return currentID_; }
    void SetCurrentCityID(IdPair id) { currentID_ = id; }
    void SetCityPos(IdPair id, const tutorial::PointPB& point);

    // Short ways to the current city, which answer with 0 or nobody while there is none.
    int buildingLevel(int buildID) const;
    std::vector<IdPair> heroesAt(City_Position post) const;

    void CreateBuilding(int buildID, int plotTag, ProductionMode mode) const;
    void UpgradeBuilding(IdPair building, ProductionMode mode) const;
    void DemolishBuilding(IdPair building, ProductionMode mode) const;
    /// The reply stops the busy blocker.
    void SpeedUpUpgradeByVip(IdPair building) const;
    /// Collects a gold mine's gold. The reply stops the busy blocker.
    void sendGetBuildingResource(IdPair building) const;
    void ChangeCityName(IdPair city, const std::string& name) const;
    /// A city left out is the current one.
    void ReleaseHero(int index, std::optional<IdPair> city = std::nullopt) const;
    void ExecuteHero(int index, std::optional<IdPair> city = std::nullopt);

    void AddData(const tutorial::StoreItemPB& entry) override;
    void UpdateData(const tutorial::StoreItemPB& entry) override;
    std::vector<QueueJob> queueJobs(QueueType queueType) const override;
    void UpdateTimeQueue(const tutorial::TimeInfoPB& timeInfo) override;
    std::optional<double> resourceCount(int resourceID) const override;
    bool checkResourceCapacity(int objectID) const override;

private:
    void signUp();

    void CreateBuildingRsp(const tutorial::BuildingDataPB& reply);
    void UpgradeBuildingRsp(const tutorial::BuildingDataPB& reply);
    void DemolishBuildingRsp(const tutorial::BuildingDataPB& reply);
    void SpeedUpByVipRsp(const tutorial::BuildingDataPB& reply);
    void GetBuildingResourceRsp(const tutorial::BuildingDataPB& reply);
    void ChangeCityNameRsp(const tutorial::NamePB& reply);
    void ReleaseHeroRsp(const tutorial::PrisonRequestPB& reply);
    void ExecuteHeroRsp(const tutorial::PrisonRequestPB& reply);

    void UpdateBuildingDateRsp(const tutorial::CityDataPB& push);
    void UpdateCityResourceRsp(const tutorial::CityDataListPB& push);
    void UpdateCityStateRsp(const tutorial::CityDataPB& push);
    void UpdatePrisonDataRsp(const tutorial::CityDataPB& push);

    std::map<IdPair, CityItem> citys_;
    IdPair currentID_;
};

}  // namespace lantern
