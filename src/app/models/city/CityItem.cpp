/*
 * Holds one city's buildings, resources, posts and prison, and estimates resources between two
 * messages from the server. Whole records and single changes both end in SaveBuilding and
 * SetTimeInfo, so jobs are announced the same way on either path. A received set of amounts starts
 * a tick each second that adds net output, worked out afresh from building levels, bonuses and
 * troop upkeep. Player orders only send requests; the held data changes when an answer is applied.
 */
#include "app/models/city/CityItem.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "app/command/city/citybuildingcmd.h"
#include "app/constant/macros.h"
#include "app/logic/ErrHandle.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityEvents.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "base/Log.h"
#include "base/Runtime.h"

namespace lantern {
namespace {

/// While the troops eat more than the farms grow, the estimate of food runs this far ahead of the server, so
/// that the player is never shown food that is already eaten.
constexpr double FoodLeadSeconds = 5;

void showExecutionBonus() {
    std::string content = i18n("prison_kill_get_buff_tip");
    // The first bonus starts on a new line below the heading; from then on the translated
    // separator stands between entries.
    std::string separator = "\n";
    for (const auto& [propertyID, rate] : sharedMgr<BuffMgr>().GetExecuteBuffList()) {
        const std::string name = objectName(propertyID);
        content += fmt::format("{}{}+{}", separator, name, convertPercent(rate));
        separator = i18n("prison_kill_get_buff_separator");
    }
    ErrHandle::PopupTip({.title = i18n("prison_kill_get_buff_title"), .content = content});
}

}  // namespace

// The pointer leads into the list and dies when that building is saved anew or removed, so callers
// should ask again rather than keep it.
const BuildingItem* CityItem::GetBuilding(IdPair id) const {
    const auto found = BuildingList_.find(id);
    if (found != BuildingList_.end()) return &found->second;
    logInfo("找不到建筑对象 ObjectID={} and PrivateID={}.", id.ObjectID, id.PrivateID);
    return nullptr;
}

// The limit itself is excluded: levels 0, 3 and 5 with limit 5 give 3. A building at level 0,
// still in its first construction, never wins, and without a winner the result is level 0 with an
// id that carries just the object id.
BuildingLevel CityItem::highestBelow(int buildID, int limit) const {
    BuildingLevel best{0, {buildID}};
    for (const auto& [id, building] : BuildingList_)
        if (id.ObjectID == buildID && building.lv() > best.lv && building.lv() < limit)
            best = {building.lv(), id};
    return best;
}

BuildingLevel CityItem::GetBuildingLevel(int buildID) const {
    return highestBelow(buildID, std::numeric_limits<int>::max());
}

std::optional<IdPair> CityItem::GetBuildingLessThanLv(int buildID, int lv) const {
    const BuildingLevel best = highestBelow(buildID, lv);
    // Level 0 means that nothing was found, so the placeholder id is not handed out.
    return best.lv > 0 ? std::optional(best.id) : std::nullopt;
}

Amount CityItem::GetBuildingResource(IdPair building, int resourceID) const {
    const BuildingItem* held = GetBuilding(building);
    return held ? held->GetResource(resourceID) : 0;
}

CityFigures CityItem::figures() const {
    CityFigures figures(lookup<BuildLT>());
    for (const auto& [id, building] : BuildingList_)
        figures.add(id.ObjectID, building.lv());
    return figures;
}

BuildingItem& CityItem::SaveBuilding(IdPair id) {
    // try_emplace leaves an existing entry untouched, so without this erase the old state would
    // survive under the new record. References to the old building end here.
    BuildingList_.erase(id);
    return BuildingList_.try_emplace(id, id).first->second;
}

void CityItem::SetBuildingList(const List<tutorial::BuildingDataPB>& buildings) {
    BuildingList_.clear();
    for (const auto& record : buildings) {
        BuildingItem& building = SaveBuilding(idPair(record.buildingid()));
        building.SetMapBlock(record.mapblock());
        building.SetResource(record.resource());
        // A newly made item has no time left, so a building with a running job is announced as
        // ADD.
        building.SetTimeInfo(record.timeinfo());
    }
}

void CityItem::UpdateBuildinds(const List<tutorial::BuildingDataPB>& changes) {
    for (const auto& change : changes)
        applyChange(change);
}

void CityItem::applyChange(const tutorial::BuildingDataPB& change) {
    using Change = tutorial::BuildingDataPB;
    const IdPair id = idPair(change.buildingid());
    if (change.operation() == Change::ADD) SaveBuilding(id);

    // Looked up after SaveBuilding, so that an added building is found too. A CHANGE for a
    // building that is not held falls through without effect.
    const auto held = BuildingList_.find(id);
    if (held == BuildingList_.end()) {
        if (change.operation() == Change::REMOVE)
            logInfo("建筑对象 ObjectID={}, PrivateID={} 不存在，无法删除！", id.ObjectID, id.PrivateID);
        return;
    }

    BuildingItem& building = held->second;
    if (change.operation() != Change::REMOVE) building.SetMapBlock(change.mapblock());
    if (change.operation() == Change::CHANGE) building.SetResource(change.resource());
    // Also for a building that is about to go, so that the end of its job is announced.
    building.SetTimeInfo(change.timeinfo());
    // The last step, because the reference above is dead afterwards.
    if (change.operation() == Change::REMOVE) BuildingList_.erase(id);
}

void CityItem::UpdateBuildQueue(const tutorial::TimeInfoPB& timeInfo) {
    if (timeInfo.timeid() == 0) return;  // It would match every idle building.
    for (auto& [id, building] : BuildingList_)
        if (building.timeInfo()->timeid() == timeInfo.timeid()) building.SetTimeInfo(timeInfo);
}

// An empty result means that the city holds no such entry, which callers can tell apart from an
// amount of 0.
std::optional<double> CityItem::GetResourceCount(int resourceID) const {
    const auto found = resourceList_.find(resourceID);
    if (found != resourceList_.end()) return found->second;
    logInfo("找不到城池资源{}.", resourceID);
    return std::nullopt;
}

double CityItem::productionAddition(int buildID) const {
    const std::optional<int> additionID = BuildToAddition(buildID);
    if (!additionID) return 0;
    // Of all the heroes, those in the Aediles post alone are passed on, so others add nothing to
    // production.
    return sharedMgr<BuffMgr>().GetAdditionPercentage(*additionID,
                                                      GetHeroListByPosition(City_Position::Aediles));
}

// Can be negative, for food alone through upkeep: farms giving 7200 an hour against an upkeep of
// 10800 leave -3600, or -1 a second.
double CityItem::netOutputPerSecond(int resourceID) const {
    const int buildID = ResourceToBuild(resourceID);
    double hourly = static_cast<double>(figures().hourlyOutput(buildID, productionAddition(buildID)));
    if (resourceID == objectCateID::FOOD)
        hourly -= static_cast<double>(sharedMgr<BarracksMgr>().GetTroopUpKeep());
    return hourly / macros::ONE_HOUR_SEC;
}

void CityItem::SetResourceList(const List<tutorial::SingleDataPB>& amounts) {
    for (const auto& entry : amounts) {
        // Amounts overwrite the estimate, and resources that are not named keep theirs.
        resourceList_[entry.key()] = static_cast<double>(entry.value());
        sharedMgr<PlayerMgr>().dispatchIDEvent({entry.key()});
    }
    // Elapsed time counts from here, so the first tick does not add output that the received
    // amounts already include.
    currtimestamp_ = runtime().clock.seconds();
    // The callback captures this, so it must not run once the city object is gone.
    resourceHandle_ = runtime().timers.every(1, [this] { advanceResources(); });

    const auto food = resourceList_.find(objectCateID::FOOD);
    if (food == resourceList_.end()) return;
    // Only a loss is taken ahead. At -2 a second, 100 food becomes 90 and 6 becomes 0, not -4;
    // with a surplus the amount stays as received.
    const double shortfall = std::min(0.0, netOutputPerSecond(objectCateID::FOOD));
    food->second = std::max(0.0, food->second + shortfall * FoodLeadSeconds);
}

void CityItem::advanceResources() {
    const Amount now = runtime().clock.seconds();
    // A clock that has been set back gives 0 instead of a negative step, and the old timestamp
    // then stays until the clock passes it.
    const auto elapsed = static_cast<double>(std::max<Amount>(0, now - currtimestamp_));
    // Timers that catch up after a long frame call again within the same second, which changes nothing.
    if (elapsed == 0) return;
    currtimestamp_ = now;

    const CityFigures city = figures();
    for (auto& [resourceID, amount] : resourceList_) {
        const double change = netOutputPerSecond(resourceID) * elapsed;
        // A step that begins below the capacity is taken whole, even past it.
        const bool hasRoom = amount < static_cast<double>(city.capacity(ResourceToBuild(resourceID)));
        // At 99 of 100 with +2 a second, a step of 3 seconds gives 105, and further gains then
        // stop. A loss is applied even above the capacity, and nothing falls below 0.
        if (hasRoom || change < 0) amount = std::max(0.0, amount + change);
        sharedMgr<PlayerMgr>().dispatchIDEvent({resourceID});
    }
}

void CityItem::SetTroops(const tutorial::CityDataPB& city) {
    troopData_ = city.troopdata();
    armyList_ = city.armylist();
}

std::vector<IdPair> CityItem::GetHeroListByPosition(City_Position post) const {
    const auto found = positionList_.find(post);
    return found == positionList_.end() ? std::vector<IdPair>{} : found->second;
}

std::vector<IdPair> CityItem::GetHeroList() const {
    std::vector<IdPair> all;
    for (const auto& [post, heroes] : positionList_)
        all.insert(all.end(), heroes.begin(), heroes.end());
    return all;
}

// Gives the first hero of the first post that has any, in the order of the position list.
std::optional<IdPair> CityItem::GetFirstHeroID() const {
    const std::vector<IdPair> heroes = GetHeroList();
    return heroes.empty() ? std::nullopt : std::optional(heroes.front());
}

void CityItem::SetPositionList(const List<tutorial::PositionPB>& posts) {
    for (const auto& post : posts) {
        std::vector<IdPair>& heroes = positionList_[static_cast<City_Position>(post.position())];
        // Posts that are not named keep their heroes, so a post is emptied by a record that lists
        // none.
        heroes.clear();
        for (const auto& hero : post.heroid())
            heroes.push_back(idPair(hero));
    }
}

Rates CityItem::executeBuff() const {
    // The bonus lasts as long as its countdown. Once that is over the rates are empty, as they are
    // for an altar level without an entry in the table.
    if (GetExecutionBuffTime() <= 0) return {};
    const int altarLevel = GetBuildingLevel(Build_Cate::Build_Altar).lv;
    return lookup<BuildLT>().GetExecuteBuff(Build_Cate::Build_Altar, altarLevel).value_or(Rates{});
}

TimeInfo CityItem::startPrisonCountdown(const tutorial::TimeInfoPB& received) {
    TimeInfo live = makeTimeInfo(received);
    // The timer is kept in a member because a local one would end with this call. It is started on
    // the same info that the caller stores.
    prisonCountdowns_.emplace_back().start(live);
    return live;
}

void CityItem::SetPrisonData(const tutorial::PrisonDataPB& received) {
    // Drops the timers of the previous records before new ones start. Three prisoners need seven:
    // one for the bonus and two for each prisoner.
    prisonCountdowns_.clear();
    prisonData_ = {.timeInfo = startPrisonCountdown(received.timeinfo()), .prisonData = {}};
    for (const auto& record : received.prisondata())
        prisonData_.prisonData.push_back({.index = record.index(),
                                          .playerID = record.playerid(),
                                          .heroID = idPair(record.heroid()),
                                          .heroLv = record.herolv(),
                                          .executedTime = startPrisonCountdown(record.executedtime()),
                                          .releaseTime = startPrisonCountdown(record.releasetime())});

    // A loop of its own, so that listeners find the complete prison and not a half-filled list.
    for (const Prisoner& prisoner : prisonData_.prisonData)
        gViewEvent().dispatch(ViewEventEnum::event_prion_refresh_time{prisoner});
    // The exchange clears the flag as it reads it, so one execution shows the tip once. It comes
    // after the new data is stored, since the bonus shown depends on its countdown.
    if (std::exchange(isKillHero_, false)) showExecutionBonus();
    gViewEvent().dispatch(ViewEventEnum::enven_refresh_execute_time{});
}

void CityItem::CreateBuilding(int buildID, int plotTag, ProductionMode mode) const {
    // The building does not exist yet, so a temporary item with just the object id sends the order
    // and is discarded.
    BuildingItem({buildID}).Create(plotTag, mode);
}

void CityItem::UpgradeBuilding(IdPair id, ProductionMode mode) const {
    // For an id that is not held nothing is sent; GetBuilding only logs it. The same goes for the
    // two orders below.
    if (const BuildingItem* building = GetBuilding(id)) building->Upgrade(mode);
}

void CityItem::DemolishBuilding(IdPair id, ProductionMode mode) const {
    if (const BuildingItem* building = GetBuilding(id)) building->Demolish(mode);
}

void CityItem::SpeedUpUpgradeByVip(IdPair id) const {
    if (const BuildingItem* building = GetBuilding(id)) building->SpeedUpByVip();
}

void CityItem::ChangeCityName(IdPair city, const std::string& name) const {
    citybuildingcmd::sendChangeCityName(city, name);
}

void CityItem::ReqReleaseHero(IdPair city, int index) const {
    citybuildingcmd::sendReleaseHero(city, index);
}

void CityItem::ReqExecuteHero(IdPair city, int index) {
    citybuildingcmd::sendExecuteHero(city, index);
    // Remembered until the next prison data arrives, where SetPrisonData uses it to show the
    // bonus.
    isKillHero_ = true;
}

}  // namespace lantern
