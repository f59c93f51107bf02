/*
 * Keeps the newest block of each tile that the server sends and answers questions about tiles,
 * marches and armies from that store. Records reach onBlocks, which has replace swap the tile's
 * block and then tells the manager's own listeners, the march queue if the tile is home, and once
 * per batch the views. The request methods change no tile themselves; new tiles come later through
 * the handlers that the constructor registers. Refresh empties the store and starts the wait for
 * the two first replies anew, so it belongs before Init.
 */
#include "app/models/world/WorldMapMgr.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "app/command/world/WorldMapCmd.h"
#include "app/config/world/MarchTerms.h"
#include "app/constant/ErrDefine.h"
#include "app/logic/ErrHandle.h"
#include "app/models/ViewEvents.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/util/rules/i18n.h"
#include "base/Log.h"
#include "protocol/globalcmd/City.h"
#include "protocol/globalcmd/WorldMap.h"

namespace lantern {
namespace {

using WholeDefine::ScreenX;
using WholeDefine::ScreenY;

// Each axis is tested alone, so the area is a rectangle, edges included. Kingdoms are not compared
// here.
bool isWithinScreens(double screens, WorldPoint centre, WorldPoint point) {
    return std::abs(centre.x - point.x) <= screens * ScreenX &&
           std::abs(centre.y - point.y) <= screens * ScreenY;
}

std::optional<WorldPoint> pointOfCity(IdPair cityID) {
    const CityItem* city = sharedMgr<CityMgr>().GetCityItemByCityID(cityID);
    if (!city) return std::nullopt;
    return worldPoint(city->mapBlock().posinfo());
}

// Marches are matched by queueID, so one that merely has a new time is not announced. With 7 and 8
// before and 8 and 9 after, only 7 is.
void announceEnded(const BlockData::Marches& before, const BlockData::Marches& after) {
    for (const MarchRecord& march : before)
        if (std::ranges::find(after, march.queueID, &MarchRecord::queueID) == after.end())
            gViewEvent().dispatch(ViewEventEnum::event_march_stop{march.armyInfo.armyID, march.queueID});
}

void onScoutsSent(const tutorial::InvestigatePB& reply) {
    if (reply.err() != Err_None) return ErrHandle::Handle(reply.err());
    ErrHandle::PopupTip({.title = i18n("detect_success_title"), .content = i18n("detect_success_content")});
    gViewEvent().dispatch(ViewEventEnum::event_investigate_success{worldPoint(reply.point())});
}

/// The rally leaves the map with the next record of its tile.
void onRallyCancelled(const tutorial::QuestBattlePB& reply) {
    if (reply.err() != Err_None) ErrHandle::Handle(reply.err());
}

}  // namespace

WorldMapMgr::WorldMapMgr() {
    // Fills awaited_ before a reply can come; without it the start-up notice would never be sent.
    WorldMapMgr::Refresh();
    // Only the answer to a request goes through onMapData and counts for the start-up notice.
    // Updates that the server pushes go straight to onBlocks.
    onReply(STC_REQUEST_MAPDATA_BACK, &WorldMapMgr::onMapData);
    onReply(STC_UPDATE_MAPDATA, &WorldMapMgr::onBlocks);
    onReply(STC_REQUEST_PLAYER_POINT_BACK, &WorldMapMgr::onPlayerPoints);
    onReply(STC_MOVE_CITY_BACK, &WorldMapMgr::onCityMoved);
    onReply(STC_CREATE_NEWBIE_RESOURCE_BACK, &WorldMapMgr::onTutorialTile);
    onReply(STC_INVESTIGATE_POINT_BACK, &onScoutsSent);
    onReply(STC_CANCEL_ALLIANCE_DECLARE_BATTLE_BACK, &onRallyCancelled);
    WorldMapCmd::registerallpbfiles();
    sharedMgr<TimeQueueMgr>().addOwner(QueueType::MarchQue, *this);
}

// The timers are stopped by hand because clearing the map need not destroy the blocks: whoever got
// one from GetPointData may still hold it.
void WorldMapMgr::Refresh() {
    for (const auto& [point, block] : mapdata_)
        block->StopAllTimer();
    mapdata_.clear();
    RemoveCenterPoint();
    pointList_.clear();
    awaited_ = {FirstReply::MapData, FirstReply::PlayerPoints};
}

// Without a known home city no tiles are asked for here, and the start-up notice keeps waiting for
// map data.
void WorldMapMgr::Init() {
    if (const auto home = GetCurrentCityPoint()) ReqMapData(*home);
    ReqPlayerPoint();
}

// Kingdom 0 means "the player's own": for a player in kingdom 3, point 5, 9 of kingdom 0 is looked
// up in kingdom 3.
WorldPoint WorldMapMgr::GetPosKey(WorldPoint point) {
    if (point.kingdom == 0) point.kingdom = sharedMgr<PlayerMgr>().GetKingdom();
    return point;
}

std::optional<WorldPoint> WorldMapMgr::GetCurrentCityPoint() {
    return pointOfCity(sharedMgr<CityMgr>().GetCurrentCityID());
}

// The caller shares ownership, so the block outlives its replacement, but it then shows the tile
// as it was.
std::shared_ptr<const BlockData> WorldMapMgr::GetPointData(WorldPoint point) const {
    std::shared_ptr<const BlockData> block = findPointData(point);
    if (block) block->GetBlockDataOtherData();
    return block;
}

std::shared_ptr<const BlockData> WorldMapMgr::findPointData(WorldPoint point) const {
    const auto found = mapdata_.find(GetPosKey(point));
    return found == mapdata_.end() ? nullptr : found->second;
}

// Takes the point as given, without GetPosKey. The pointer is sure to last only until the tile is
// replaced or Refresh runs, so it must not be kept.
const BlockData* WorldMapMgr::findBlock(WorldPoint point) const {
    const auto found = mapdata_.find(point);
    return found == mapdata_.end() ? nullptr : found->second.get();
}

void WorldMapMgr::SetCenterPoint(WorldPoint point) {
    curCenterPoint_ = point;
    // Compared with the last requested centre, not the last view, so that small steps add up: two
    // moves of 0.3 screens the same way make 0.6, and the second one asks.
    if (reqCenterPoint_ && isWithinScreens(0.5, *reqCenterPoint_, point)) return;
    reqCenterPoint_ = point;
    ReqMapData(point);
}

// Forgetting the requested centre as well makes the next SetCenterPoint ask for tiles wherever it
// lies.
void WorldMapMgr::RemoveCenterPoint() {
    curCenterPoint_.reset();
    reqCenterPoint_.reset();
}

std::vector<WorldPoint> WorldMapMgr::GetCenterPointMapData() const {
    if (!curCenterPoint_) return {};

    const int kingdom = sharedMgr<PlayerMgr>().GetKingdom();
    std::vector<WorldPoint> points;
    for (const auto& [point, block] : mapdata_)
        if (point.kingdom == kingdom && isWithinScreens(2, *curCenterPoint_, point)) points.push_back(point);
    return points;
}

std::size_t WorldMapMgr::tileCountdowns() const {
    std::size_t count = 0;
    for (const auto& [point, block] : mapdata_)
        count += block->runningCountdowns();
    return count;
}

// Empty both for an unknown city and for one whose tile has not arrived.
BlockData::Marches WorldMapMgr::GetCityBattleQueue(IdPair cityID) const {
    const auto point = pointOfCity(cityID);
    const BlockData* block = point ? findBlock(*point) : nullptr;
    return block ? block->GetBattleQueue() : BlockData::Marches{};
}

std::vector<ArmyListEntry> WorldMapMgr::GetArmyList() const {
    std::vector<ArmyListEntry> armies;
    if (const auto home = GetCurrentCityPoint())
        if (const BlockData* block = findBlock(*home)) armies = block->getArmyList();

    // A listed point may have lost its army since, as points are not taken out when a tile
    // changes; hence the test of what stands there now.
    for (const WorldPoint point : pointList_)
        if (const BlockData* block = findBlock(point))
            if (const auto army = block->standingArmy()) armies.push_back(*army);

    // A higher armyID counts as newer. Entries with equal IDs keep their order, those of the home
    // tile first.
    std::ranges::stable_sort(armies, std::greater{},
                             [](const ArmyListEntry& entry) { return entry.armyInfo.armyID; });
    return armies;
}

// The type can be ignored, since the constructor registers this owner for MarchQue alone. The jobs
// are built afresh from the current city's tile, so no second list has to be kept in step.
std::vector<QueueJob> WorldMapMgr::queueJobs(QueueType /*queueType*/) const {
    std::vector<QueueJob> jobs;
    for (const MarchRecord& march : GetCityBattleQueue(sharedMgr<CityMgr>().GetCurrentCityID()))
        jobs.push_back({.timeInfo = march.timeInfo,
                        .target = toPointPB(march.target),
                        .armyID = march.armyInfo.armyID,
                        .cate = march.cate});
    return jobs;
}

void WorldMapMgr::ReqMapData(WorldPoint point) {
    WorldMapCmd::sendReqMapData(point);
}

void WorldMapMgr::ReqPlayerPoint() {
    WorldMapCmd::sendReqPlayerPoint();
}

void WorldMapMgr::ReqMoveCity(IdPair cityID, WorldPoint point) {
    WorldMapCmd::sendMoveCity(cityID, point);
}

// No target is sent; onCityMoved learns the place from the reply.
void WorldMapMgr::ReqRandomMoveCity(IdPair cityID) {
    WorldMapCmd::sendMoveCity(cityID, std::nullopt);
}

bool WorldMapMgr::CheckCanInvestigate() const {
    return sharedMgr<ResearchInstituteMgr>().GetTechnologyLevel(WholeDefine::InvestigateTec) > 0;
}

void WorldMapMgr::ReqInvestigate(WorldPoint point) {
    WorldMapCmd::sendInvestigate(point, sharedMgr<CityMgr>().GetCurrentCityID());
    sharedMgr<DataAnalysisMgr>().Investigate();
}

void WorldMapMgr::ReqCancelAllDecBattle(int declareID) {
    WorldMapCmd::sendCancelAllDecBattle(declareID);
}

// The tiles are stored first, so that listeners to the start-up notice already find them.
void WorldMapMgr::onMapData(const tutorial::MapDataPB& reply) {
    onBlocks(reply);
    InitCompleteNotice(FirstReply::MapData);
}

void WorldMapMgr::onBlocks(const tutorial::MapDataPB& message) {
    const std::optional<WorldPoint> home = GetCurrentCityPoint();
    ViewEventEnum::event_worldmap_data changes;
    for (const tutorial::BlockDataPB& record : message.blockdata()) {
        // Both tests come before the block is built, so a refused record leaves the stored tile
        // and its timers as they were.
        if (!BlockData::isOnMap(worldPoint(record.point()))) continue;
        if (!BlockData::isKnownKind(record)) continue;
        const auto block = std::make_shared<BlockData>(record);
        const WorldPoint point = block->GetPoint();
        // Stored before any event below goes out, because listeners may look the tile up at once.
        const auto old = replace(block);

        dispatch(BlockEvent{.point = point});
        // Without a home city the optional is empty and equals no point, so the queue is left
        // alone.
        if (point == home)
            sharedMgr<TimeQueueMgr>().dispatchQueueEvent(OperateType::CHANGE, QueueType::MarchQue);
        // The old block counts too, so that views can clear a tile that has just become empty. One
        // that was empty and stays so is left out.
        if (!block->isEmpty() || (old && !old->isEmpty())) changes.pointList.push_back(point);
    }
    gViewEvent().dispatch(changes);
}

std::shared_ptr<const BlockData> WorldMapMgr::replace(const std::shared_ptr<BlockData>& block) {
    // For a new tile the map first makes a null entry, so old is null and the steps for a former
    // block are skipped.
    const auto old = std::exchange(mapdata_[block->GetPoint()], block);
    // The server lists the player's points only at the start of a game.
    if (block->standingArmy()) pointList_.insert(block->GetPoint());
    if (old) {
        old->StopAllTimer();
        // The new block is already in place when these events go out. The two lists are compared
        // separately, so a march that leaves one is announced even if the other now has it.
        announceEnded(old->GetOutArmyList(), block->GetOutArmyList());
        announceEnded(old->GetArriveArmyList(), block->GetArriveArmyList());
    }
    return old;
}

void WorldMapMgr::onPlayerPoints(const tutorial::PlayerPointPB& reply) {
    for (const tutorial::PointPB& point : reply.pointlist())
        pointList_.insert(worldPoint(point));
    InitCompleteNotice(FirstReply::PlayerPoints);
}

// Erasing gives 0 for a reply that was already ticked off, so later map data cannot repeat the
// notice. It comes once after each Refresh, whichever reply is last.
void WorldMapMgr::InitCompleteNotice(FirstReply reply) {
    if (awaited_.erase(reply) > 0 && awaited_.empty())
        gViewEvent().dispatch(ViewEventEnum::event_initnotice{"WorldMapMgr"});
}

void WorldMapMgr::onCityMoved(const tutorial::MoveCityPB& reply) {
    // Comes before the error check, so that a refused move frees the screen too.
    presenter().stopWaiting();
    if (reply.err() != Err_None) return ErrHandle::Handle(reply.err());

    const IdPair cityID = idPair(reply.cityid());
    const WorldPoint target = worldPoint(reply.target());
    // The city's position is set before the event, so that listeners asking for the current city's
    // point get the new one.
    sharedMgr<CityMgr>().SetCityPos(cityID, reply.target());
    gViewEvent().dispatch(ViewEventEnum::event_move_city{cityID, target, worldPoint(reply.out())});
    ReqMapData(target);
    presenter().setPopInfo({.type = InfoType::CityMove,
                            .itemID = teleportItem(reply.randmove()),
                            .place = {target.kingdom, target.x, target.y}});
}

void WorldMapMgr::onTutorialTile(const tutorial::CreateCityPB& reply) {
    if (reply.err() != Err_None)
        return logWarning("The tutorial's resource tile was refused: {}", reply.err());
    // Reached only on success; a refusal leaves an earlier point standing.
    createResourcePoint_ = worldPoint(reply.point());
}

}  // namespace lantern
