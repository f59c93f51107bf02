/*
 * Turns one server record into a tile object, starts its countdowns, and answers questions about
 * its owner, its marches and the player's own armies on it. The constructor copies the record's
 * fields first, then sets up a gathering, then starts the timers for the marches and the tile. The
 * gathering is shared between the tile, its timer and the army list entries, so all of them see
 * the same growing haul. Player and city records are not kept here but looked up in OtherMgr at
 * each call, so an answer can change once a record arrives.
 */
#include "app/models/world/BlockData.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "app/config/general/DescriptionLT.h"
#include "app/config/world/WorldMapLT.h"
#include "app/models/march/ArmyMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "base/Runtime.h"
#include "protocol/proto/WorldMapPB.pb.h"

namespace lantern {
namespace {

using enum BattleQueue_Cate;
using enum MapBlockCate;

BlockData::Marches readMarches(const google::protobuf::RepeatedPtrField<tutorial::MarchRecordPB>& received) {
    BlockData::Marches marches;
    for (const tutorial::MarchRecordPB& record : received) {
        MarchRecord march = readMarch(record);
        // Both ends must be on the map; one bad end drops the whole march.
        if (BlockData::isOnMap(march.out) && BlockData::isOnMap(march.target))
            marches.push_back(std::move(march));
    }
    return marches;
}

bool isOwn(const ArmyInfo& army) {
    return army.playerID == sharedMgr<PlayerMgr>().GetPlayerid();
}

/// A rally is listed by its declaration, a gathering or a camp by its tile.
bool isListedAsMarch(BattleQueue_Cate cate) {
    return cate == BattleQueue_Battle || cate == BattleQueue_BackCity || cate == BattleQueue_Help ||
           cate == BattleQueue_AllianceHelp || cate == BattleQueue_Business;
}

// The troop count is read from ArmyMgr when the entry is built, and the entry does not follow
// later changes.
ArmyListEntry entryOf(const MarchRecord& march) {
    return {march, sharedMgr<ArmyMgr>().GetArmyTroopCount(march.armyInfo.armyID)};
}

/// No table lists the non-player cities: one is of a known kind when the game has the layout that its
/// description names.
bool hasMapLayout(int blockID) {
    const DescriptionLT& descriptions = lookup<DescriptionLT>();
    // An id without an icon is turned down here, before its description is used to build a path.
    if (!descriptions.hasIcon(blockID)) return false;
    return runtime().files.find(Path("ui") / descriptions.GetJson(blockID)).has_value();
}

}  // namespace

BlockData::BlockData(const tutorial::BlockDataPB& record)
    : cate_(MapBlockCate{record.cate()}),
      blockID_(record.blockid()),
      point_(worldPoint(record.point())),
      playerID_(record.playerid()),
      cityID_(idPair(record.cityid())),
      armyInfo_(readArmyInfo(record.armyinfo())),
      progress_(record.progress()),
      lastResource_{record.lastresource().key(), record.lastresource().value()},
      timeInfo_(makeTimeInfo(record.timeinfo())),
      atkList_(readMarches(record.atklist())),
      battleList_(readMarches(record.battlelist())),
      declareList_(readMarches(record.declarelist())),
      beDeclareList_(readMarches(record.bedeclarelist())) {
    for (const tutorial::SingleDataPB& reward : record.reward())
        reward_.push_back(reward.key());
    // A gathering army without a player id means that nobody gathers, and `gatherData_` stays
    // null. Other code tests that pointer rather than the tile's category.
    if (cate_ == Block_Resources && record.gatherdata().armyinfo().playerid() > 0)
        startGathering(record.gatherdata());
    startCountdowns();
}

bool BlockData::isOnMap(WorldPoint point) {
    using namespace WholeDefine;
    // The bounds themselves count as on the map.
    return point.x >= MapMinX && point.x <= MapMaxX && point.y >= MapMinY && point.y <= MapMaxY;
}

bool BlockData::isKnownKind(const tutorial::BlockDataPB& record) {
    const WorldMapLT& tables = lookup<WorldMapLT>();
    switch (MapBlockCate{record.cate()}) {
        case MapBlockCate::Block_Resources: return tables.ResourceGather().contains(record.blockid());
        case MapBlockCate::Block_Monster: return tables.Monster().contains(record.blockid());
        case MapBlockCate::Block_NPCCity: return hasMapLayout(record.blockid());
        // Other categories have no table to check against and pass.
        default: return true;
    }
}

void BlockData::startGathering(const tutorial::GatherDataPB& received) {
    gatherData_ =
        std::make_shared<GatherData>(GatherData{.armyInfo = readArmyInfo(received.armyinfo()),
                                                .resource = static_cast<double>(received.resource()),
                                                .maxGather = received.maxgather(),
                                                .gatherSpeed = received.gatherspeed(),
                                                .resourcePoint = worldPoint(received.resourcepoint()),
                                                .timeInfo = makeTimeInfo(received.timeinfo())});
    const auto seconds = static_cast<double>(received.timeinfo().interval());
    // The haul grows evenly from what is already gathered. A maximum of 3600 over an interval of
    // 1800 seconds gives 2 per second; an interval of 0 gives a rate of 0 instead of a division by
    // zero.
    const TimerItem::Field haul{
        .value = gatherData_->resource,
        .ratePerSecond = seconds > 0 ? static_cast<double>(received.maxgather()) / seconds : 0,
        .write = [gathering = gatherData_](double amount) { gathering->resource = amount; }};
    // `timers_` is a list, so adding a timer never moves the ones already started.
    timers_.emplace_back().start(gatherData_->timeInfo, {haul});
}

void BlockData::startCountdowns() {
    const auto countDown = [this](const TimeInfo& timeInfo) {
        // A time that has already run out gets no timer.
        if (timeInfo->remaining() > 0) timers_.emplace_back().start(timeInfo);
    };
    for (const Marches* marches : {&atkList_, &battleList_, &declareList_})
        for (const MarchRecord& march : *marches)
            countDown(march.timeInfo);
    countDown(timeInfo_);
}

std::size_t BlockData::runningCountdowns() const {
    // Timers that have finished stay in the list until StopAllTimer, so its size would count too
    // many.
    return static_cast<std::size_t>(std::ranges::count_if(timers_, &TimerItem::isRunning));
}

const tutorial::NotityPlayerPB* BlockData::GetBlongPlayer() const {
    return playerID_ > 0 ? sharedMgr<OtherMgr>().GetPlayerData(playerID_) : nullptr;
}

const tutorial::NotityCityPB* BlockData::GetCityData() const {
    return cityID_.ObjectID > 0 ? sharedMgr<OtherMgr>().GetCityData(playerID_, cityID_) : nullptr;
}

int BlockData::GetAllianceID() const {
    const auto* owner = GetBlongPlayer();
    // 0 also covers an owner whose record has not arrived, so it does not prove that the owner has
    // no alliance.
    return owner ? owner->aid() : 0;
}

bool BlockData::CheckProtection() const {
    if (cate_ != Block_City || playerID_ <= 0) return false;
    const auto* city = GetCityData();
    // While the city's record is missing the answer is false, so false can also mean not known
    // yet.
    return city && city->warfree() > 0;
}

void BlockData::GetBlockDataOtherData() const {
    // The set keeps a player with several marches from being looked up more than once.
    std::set<int> players{playerID_};
    if (gatherData_) players.insert(gatherData_->armyInfo.playerID);
    for (const Marches* marches : {&atkList_, &battleList_, &declareList_, &beDeclareList_})
        for (const MarchRecord& march : *marches)
            players.insert(march.armyInfo.playerID);

    // Called for the request that a missing record sets off; the result is not needed. Id 0 stands
    // for no player and is skipped.
    for (const int playerID : players)
        if (playerID > 0) sharedMgr<OtherMgr>().GetPlayerData(playerID);
}

BlockData::Marches BlockData::GetBattleQueue(bool declare) const {
    Marches own;
    // The order of the two lists here is the order of the result.
    for (const Marches* marches : {&battleList_, &atkList_})
        for (const MarchRecord& march : *marches)
            if (isOwn(march.armyInfo)) own.push_back(march);
    if (!declare) return own;

    // A rally whose time has run out is left out, though its declaration may still be in the list.
    for (const MarchRecord& rally : declareList_)
        if (isOwn(rally.armyInfo) && rally.timeInfo->remaining() > 0) own.push_back(rally);
    return own;
}

std::vector<ArmyListEntry> BlockData::getArmyList() const {
    std::vector<ArmyListEntry> entries;
    // Called without `declare`, since the loop below adds the rallies; asking for them here too
    // would bring them in from two places.
    for (const MarchRecord& march : GetBattleQueue())
        if (isListedAsMarch(march.cate)) entries.push_back(entryOf(march));
    // Unlike GetBattleQueue, this keeps a rally whose gathering time is over, because its army may
    // now be on the way.
    for (const MarchRecord& rally : declareList_)
        if (isOwn(rally.armyInfo)) entries.push_back(entryOf(withArmyTime(rally)));
    return entries;
}

// Works on a copy, so the declaration held by the tile keeps its own time.
MarchRecord BlockData::withArmyTime(MarchRecord declaration) const {
    if (!declaration.beginBattle) return declaration;

    // The declaration id links the two: a begun rally with id 7 takes the time of the
    // `BattleQueue_AllianceBattle` march that also has id 7. Without such a march it keeps the
    // time it had.
    const auto army = std::ranges::find_if(battleList_, [&](const MarchRecord& march) {
        return march.cate == BattleQueue_AllianceBattle && march.declareID == declaration.declareID;
    });
    if (army != battleList_.end()) declaration.timeInfo = army->timeInfo;
    return declaration;
}

std::optional<ArmyListEntry> BlockData::standingArmy() const {
    // A camp's target is the tile itself, and its time is left unset.
    if (cate_ == Block_BeStationed && isOwn(armyInfo_))
        return entryOf({.armyInfo = armyInfo_, .cate = BattleQueue_BeStationed, .target = point_});
    // Somebody else's gathering gives no entry, just like an empty tile.
    if (!gatherData_ || !isOwn(gatherData_->armyInfo)) return std::nullopt;

    ArmyListEntry entry = entryOf({.armyInfo = gatherData_->armyInfo,
                                   .cate = BattleQueue_GatherResource,
                                   .target = gatherData_->resourcePoint,
                                   .timeInfo = gatherData_->timeInfo});
    // Shares the object that the timer writes to, so the entry's haul keeps growing while the
    // countdown runs.
    entry.gatherData = gatherData_;
    entry.lastResource = lastResource_;
    return entry;
}

DataAnalysisMgr::MarchTarget BlockData::asMarchTarget() const {
    // The level is looked up for monsters only, as `blockID_` means something else on other tiles.
    return {.cate = cate_,
            .ownerID = playerID_,
            .monsterLevel = cate_ == Block_Monster ? lookup<WorldMapLT>().GetMLV(blockID_) : std::nullopt,
            .resourceID = lastResource_.key};
}

}  // namespace lantern
