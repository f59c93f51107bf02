/*
 * Feeds server messages into the held cities and answers other managers from the current one.
 * AddData makes a city current and fills it through UpdateData; later pushes replace single parts
 * of it. Requests go out through the current city, and their replies mainly tell the player of
 * refusals, while the changed buildings, amounts and prisoners arrive as separate pushes. The
 * current id and the map of cities are separate, so the id can name a city that is not held, and
 * lookups must allow for null.
 */
#include "app/models/city/CityMgr.h"

#include "app/command/city/citybuildingcmd.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/SpecialItem.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/city/BuildingLogic.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "protocol/globalcmd/City.h"
#include "protocol/proto/StoreHouse.pb.h"

namespace lantern {
namespace {

void showIfRefused(int err) {
    if (err != Err_None) ErrHandle::Handle(err);
}

// Takes success too: Err_None falls through to showIfRefused, which stays silent.
void showIfJobRefused(int err) {
    if (err == Err_Building_Queue_Is_Full)
        ErrHandle::Handle(err, i18n("tip_error_buildqueue_is_full"));
    else
        showIfRefused(err);
}

// Gains are not merged: two entries of 100 and 50 for the same key give two rewards in one window.
// An empty list opens none.
void showGains(const CityItem::List<tutorial::SingleDataPB>& gains) {
    if (gains.empty()) return;
    PopInfo notice{.type = InfoType::GetItem};
    for (const auto& gain : gains)
        notice.rewards.push_back({gain.key(), gain.value()});
    presenter().setPopInfo(notice);
}

}  // namespace

// The first eight messages answer the player's requests; the last four are pushes that change the
// held data.
CityMgr::CityMgr() {
    onReply(STC_CREATE_BUILDING_BACK, &CityMgr::CreateBuildingRsp);
    onReply(STC_UPGRADE_BUILDING_BACK, &CityMgr::UpgradeBuildingRsp);
    onReply(STC_DEMOLISH_BUILDING_BACK, &CityMgr::DemolishBuildingRsp);
    onReply(STC_BUING_SPEED_UP_BY_VIP_BACK, &CityMgr::SpeedUpByVipRsp);
    onReply(STC_COLLECT_GOLD_BACK, &CityMgr::GetBuildingResourceRsp);
    onReply(STC_CHANGE_CITY_NAME_BACK, &CityMgr::ChangeCityNameRsp);
    onReply(STC_RELEASE_HERO_BACK, &CityMgr::ReleaseHeroRsp);
    onReply(STC_EXECUTED_HERO_BACK, &CityMgr::ExecuteHeroRsp);
    onReply(STC_UPDATE_BUILDING_DATA, &CityMgr::UpdateBuildingDateRsp);
    onReply(STC_UPDATE_CITY_RESOURCE_DATA, &CityMgr::UpdateCityResourceRsp);
    onReply(STC_UPDATE_CITY_STATE, &CityMgr::UpdateCityStateRsp);
    onReply(STC_UPDATE_PRISON_DATA, &CityMgr::UpdatePrisonDataRsp);
    citybuildingcmd::registerallpbfiles();
    signUp();
}

// The other managers keep a way back to this object, through the reference or the captured
// pointer, so it must outlive their use of it.
void CityMgr::signUp() {
    sharedMgr<ItemCenter>().addOwner(objectCateID::CITY, *this);
    sharedMgr<ItemMgr>().setResourceStock(*this);
    sharedMgr<TimeQueueMgr>().addOwner(QueueType::BuildingProQue, *this);
    // The ids are ignored, since the buildings' share does not depend on them. The city is looked
    // up on each call, so a change of the current city needs no new sign-up.
    sharedMgr<BuffMgr>().addAdditionSource([this](int addID, const std::vector<IdPair>&) {
        const CityItem* city = GetCurrentCityItem();
        return city ? city->GetPercentage(addID) : 0;
    });
    sharedMgr<BuffMgr>().setExecuteBuffSource([this] {
        const CityItem* city = GetCurrentCityItem();
        return city ? city->executeBuff() : Rates{};
    });
}

// Null after Refresh, when the id still stands but the map is empty.
const CityItem* CityMgr::GetCurrentCityItem() const {
    const auto found = citys_.find(currentID_);
    return found == citys_.end() ? nullptr : &found->second;
}

// Adding another city leaves the returned pointer good, because map nodes do not move; clearing
// the map ends it.
CityItem* CityMgr::GetCityItemByCityID(IdPair id) {
    const auto found = citys_.find(id);
    return found == citys_.end() ? nullptr : &found->second;
}

// A city that is not held is ignored here, not added.
void CityMgr::SetCityPos(IdPair id, const tutorial::PointPB& point) {
    if (CityItem* city = GetCityItemByCityID(id)) city->SetPos(point);
}

// The 0 has two meanings that a caller cannot tell apart: no city is held, or no such building
// stands above level 0.
int CityMgr::buildingLevel(int buildID) const {
    const CityItem* city = GetCurrentCityItem();
    return city ? city->GetBuildingLevel(buildID).lv : 0;
}

std::vector<IdPair> CityMgr::heroesAt(City_Position post) const {
    const CityItem* city = GetCurrentCityItem();
    return city ? city->GetHeroListByPosition(post) : std::vector<IdPair>{};
}

// Without a current city the request is dropped with no word to the player; the other requests
// that go through the city do the same.
void CityMgr::CreateBuilding(int buildID, int plotTag, ProductionMode mode) const {
    if (const CityItem* city = GetCurrentCityItem()) city->CreateBuilding(buildID, plotTag, mode);
}

void CityMgr::UpgradeBuilding(IdPair building, ProductionMode mode) const {
    if (const CityItem* city = GetCurrentCityItem()) city->UpgradeBuilding(building, mode);
}

void CityMgr::DemolishBuilding(IdPair building, ProductionMode mode) const {
    if (const CityItem* city = GetCurrentCityItem()) city->DemolishBuilding(building, mode);
}

void CityMgr::SpeedUpUpgradeByVip(IdPair building) const {
    if (const CityItem* city = GetCurrentCityItem()) city->SpeedUpUpgradeByVip(building);
}

// Goes straight to the command, so unlike its neighbours it is sent even while no city is held.
void CityMgr::sendGetBuildingResource(IdPair building) const {
    citybuildingcmd::sendGetBuildingResource(building);
}

// The current city only sends the request; the id passed in names the city to be renamed.
void CityMgr::ChangeCityName(IdPair city, const std::string& name) const {
    if (const CityItem* current = GetCurrentCityItem()) current->ChangeCityName(city, name);
}

void CityMgr::ReleaseHero(int index, std::optional<IdPair> city) const {
    if (const CityItem* current = GetCurrentCityItem())
        current->ReqReleaseHero(city.value_or(currentID_), index);
}

// The mark for the coming bonus window is set on the current city even when the id names another
// one. ExecuteHeroRsp clears it on the current city as well, so the two belong together.
void CityMgr::ExecuteHero(int index, std::optional<IdPair> city) {
    CityItem* current = GetCurrentCityItem();
    if (!current) return;
    current->ReqExecuteHero(city.value_or(currentID_), index);
    sharedMgr<DataAnalysisMgr>().KillPrisoner();
}

// The order matters: UpdateData ignores a city that is not in the map, and passes troops to the
// barracks only for the current id. The event comes last, so its listeners find the city filled. A
// city already held is kept and refilled.
void CityMgr::AddData(const tutorial::StoreItemPB& entry) {
    SetCurrentCityID(AddCityItemByCityID(idPair(entry.objectid())).id());
    UpdateData(entry);
    dispatch(CITYMGR_INITDATA_SUCCESS_EVENT{});
}

void CityMgr::UpdateData(const tutorial::StoreItemPB& entry) {
    const IdPair id = idPair(entry.objectid());
    CityItem* city = GetCityItemByCityID(id);
    if (!city) return;

    const tutorial::CityDataPB& data = entry.citydata();
    city->SetMapBlock(data.mapblock());
    city->SetTroops(data);
    city->SetPrisonData(data.prisondata());
    city->SetBuildingList(data.buildinglist());
    city->SetResourceList(data.cityresource().resourcelist());
    // Troops of any other city stay in its own item, so they cannot replace the current city's
    // counts in the barracks.
    if (id == currentID_) sharedMgr<BarracksMgr>().UpdateData(data.troopdata());
    city->SetPositionList(data.cityposition().positionlist());
    // Sent after the last setter, so that a listener reads no half-updated city.
    dispatchObjectIDEvent({id.ObjectID, id.PrivateID});
}

// The type is not looked at, because signUp registers this owner for the building queue alone.
// Jobs come in the order of the building ids, not of their end times.
std::vector<QueueJob> CityMgr::queueJobs(QueueType) const {
    std::vector<QueueJob> jobs;
    const CityItem* city = GetCurrentCityItem();
    if (!city) return jobs;
    for (const auto& [id, building] : city->BuildingList()) {
        if (!building.isBusy()) continue;
        jobs.push_back({.timeInfo = building.timeInfo(),
                        .ObjectID = id.ObjectID,
                        .PrivateID = id.PrivateID,
                        .level = building.lv(),
                        .isDemolishing = building.blockState() == BlockState::Demolishing});
    }
    return jobs;
}

// The time record goes to whichever city is current.
void CityMgr::UpdateTimeQueue(const tutorial::TimeInfoPB& timeInfo) {
    if (CityItem* city = GetCurrentCityItem()) city->UpdateBuildQueue(timeInfo);
}

// Absent both without a current city and when the city has no entry, which differs from an amount
// of 0.
std::optional<double> CityMgr::resourceCount(int resourceID) const {
    const CityItem* city = GetCurrentCityItem();
    return city ? city->GetResourceCount(resourceID) : std::nullopt;
}

bool CityMgr::checkResourceCapacity(int objectID) const {
    return BuildingLogic::CheckResourceCapacity(objectID);
}

// Two refusals get texts of their own, one of them with the building's name. Everything else,
// success included, goes on to showIfJobRefused; the new building itself comes with
// UpdateBuildingDateRsp.
void CityMgr::CreateBuildingRsp(const tutorial::BuildingDataPB& reply) {
    if (reply.err() == Err_Building_OnlyOne) {
        const std::string name = objectName(reply.buildingid().objectid());
        ErrHandle::Handle(reply.err(), i18n("tip_error_building_is_onlyone", {{"buildName", name}}));
    } else if (reply.err() == Err_Resource) {
        ErrHandle::Handle(reply.err(), i18n("tip_error_build_resource_lack"));
    } else {
        showIfJobRefused(reply.err());
    }
}

// Differs from creation in its text for lacking resources, and has no case for a building allowed
// only once.
void CityMgr::UpgradeBuildingRsp(const tutorial::BuildingDataPB& reply) {
    if (reply.err() == Err_Resource)
        ErrHandle::Handle(reply.err(), i18n("tip_error_upgrade_resource_lack"));
    else
        showIfJobRefused(reply.err());
}

void CityMgr::DemolishBuildingRsp(const tutorial::BuildingDataPB& reply) {
    showIfJobRefused(reply.err());
}

void CityMgr::SpeedUpByVipRsp(const tutorial::BuildingDataPB&) {
    // No tip: the usual refusal is for a job that ended by itself while the request was on its way.
    presenter().stopWaiting();
}

// The blocker must go after a refusal too, or the screen would stay blocked.
void CityMgr::GetBuildingResourceRsp(const tutorial::BuildingDataPB& reply) {
    showIfRefused(reply.err());
    presenter().stopWaiting();
}

// A refusal returns before anything is changed. Otherwise the stored name is updated before the
// event, so a listener that looks it up gets the new one.
void CityMgr::ChangeCityNameRsp(const tutorial::NamePB& reply) {
    if (reply.err() != Err_None) {
        ErrHandle::Handle(reply.err());
        return;
    }
    const int playerID = sharedMgr<PlayerMgr>().GetPlayerid();
    sharedMgr<OtherMgr>().updateCityName(playerID, idPair(reply.objectid()), reply.namestr());
    dispatch(CityNameEvent{.newName = reply.namestr()});
    presenter().setPopInfo(
        {.type = InfoType::ChangeName, .itemID = SpecialItem::CITY_CHANGE_NAME, .name = reply.namestr()});
}

void CityMgr::ReleaseHeroRsp(const tutorial::PrisonRequestPB& reply) {
    showIfRefused(reply.err());
}

// Success needs nothing here, as the prison push follows. After a refusal the mark must be
// cleared, or the next unrelated prison data would open the bonus window.
void CityMgr::ExecuteHeroRsp(const tutorial::PrisonRequestPB& reply) {
    if (reply.err() == Err_None) return;
    if (CityItem* city = GetCurrentCityItem()) city->forgetExecution();
    ErrHandle::Handle(reply.err());
}

// Adds the city if it is not held, unlike the other pushes. All changes are applied before the
// first event: with three changes, the listener of the first event already sees the third.
void CityMgr::UpdateBuildingDateRsp(const tutorial::CityDataPB& push) {
    AddCityItemByCityID(idPair(push.cityid())).UpdateBuildinds(push.buildinglist());
    for (const auto& change : push.buildinglist()) {
        const IdPair id = idPair(change.buildingid());
        dispatch(BuildingEvent{static_cast<OperateType>(change.operation()), id.ObjectID, id.PrivateID});
    }
}

// Data for cities that are not held is skipped, but the gains of the whole push are still shown,
// in one window and after the amounts are set.
void CityMgr::UpdateCityResourceRsp(const tutorial::CityDataListPB& push) {
    for (const auto& data : push.citydatalist())
        if (CityItem* city = GetCityItemByCityID(idPair(data.cityid())))
            city->SetResourceList(data.cityresource().resourcelist());
    showGains(push.addresourcelist());
}

// The event goes out even when the city is not held, so a listener must be ready not to find it.
void CityMgr::UpdateCityStateRsp(const tutorial::CityDataPB& push) {
    const IdPair id = idPair(push.cityid());
    if (CityItem* city = GetCityItemByCityID(id)) city->SetMapBlock(push.mapblock());
    dispatchObjectIDEvent({id.ObjectID, id.PrivateID});
}

// The push's city id is not read; the data goes to the current city. It is stored before the
// event, so screens redraw from the new prisoners.
void CityMgr::UpdatePrisonDataRsp(const tutorial::CityDataPB& push) {
    CityItem* city = GetCurrentCityItem();
    if (!city) return;
    city->SetPrisonData(push.prisondata());
    gViewEvent().dispatch(ViewEventEnum::event_refresh_prison_data{});
}

}  // namespace lantern
