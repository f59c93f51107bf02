/*
 * Keeps the tiles on screen, their name labels and the march lines in step with WorldMapMgr's
 * blocks. Pushed blocks only fill drawQueue_ and refreshQueue_, which updateDrawCity works off a
 * few at a time once the map rests. A tile has its entry in drawn_ from the moment it is queued
 * but an object only after drawCity, and objects taken away wait in spares_ for takeObject.
 * Marches are kept by queueID in marches_ and drawn at once. A tap goes from interactPosition
 * through the highlight to blockClickCallBack, which opens the window.
 */
#include "app/views/world/MapCitiesLayer.h"
#include "app/views/world/mapRelation.h"

#include <fmt/core.h>

#include "app/constant/Build_Cate.h"
#include "app/constant/Sound.h"
#include "app/constant/StateDefine.h"
#include "app/constant/WholeDefine.h"
#include "app/controllers/Stage.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideEvents.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/march/MarchEvents.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/world/WorldEvents.h"
#include "app/models/world/WorldMapMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/scene.h"
#include "app/util/view/sounds.h"
#include "app/views/main/MainLayer.h"
#include "app/views/world/CampsLayer.h"
#include "app/views/world/CitiesLayer.h"
#include "app/views/world/ClearingInfoLayer.h"
#include "app/views/world/MapArmyAnimationLayer.h"
#include "app/views/world/MapLayer.h"
#include "app/views/world/MarchLine.h"
#include "app/views/world/NewMonsterInfoLayer.h"
#include "app/views/world/OtherCityInfoLayer.h"
#include "app/views/world/OwnCityInfoLayer.h"
#include "app/views/world/ResBlockInfoLayer.h"
#include "app/views/world/WorldPositionView.h"
#include "base/Runtime.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "protocol/proto/NotityDataPB.pb.h"

namespace lantern {
namespace {

using enum MapBlockCate;
using namespace ViewEventEnum;

constexpr double drawTick = 0.016;
constexpr int budget = 3;
constexpr int crowdedBudget = 2;
constexpr std::size_t crowded = 6;
// Five ticks of 0.016 seconds make a wait of about 0.08 seconds after the map stops.
constexpr int settleTickCount = 5;
constexpr double trimTick = 2.5;
constexpr std::size_t keptSpares = 1;
// Objects are ordered by x + y on top of this, so tile (120, 85) gets 215, far below the lines,
// labels and highlight.
constexpr int objectOrderBase = 10;
constexpr int lineOrder = 1000000;
constexpr int labelOrder = 10000000;
constexpr int highlightOrder = 100000000;
constexpr double labelFontSize = 26;
constexpr double labelScale = 0.8;
constexpr double labelDrop = 40;
constexpr double highlightFade = 0.3;
constexpr int throneBarracksLayout = 30154;
constexpr int roamingMonsterLayout = 30900;
/// A march's end is worked out from the whole seconds that a push gives, so one that has not changed may seem
/// to have moved by up to this much.
constexpr double endTolerance = 2;

WorldMapMgr& worldMap() {
    return sharedMgr<WorldMapMgr>();
}

/// A protected block, and a kind that this build does not know, have no object.
bool isKindDrawn(MapBlockCate cate) {
    switch (cate) {
        case Block_Resources:
        case Block_Monster:
        case Block_City:
        case Block_NPCCity:
        case Block_BeStationed:
        case Block_Throne:
        case Block_ThroneBarracks: return true;
        default: return false;
    }
}

TilePos tileOf(WorldPoint point) {
    return {point.x, point.y};
}

/// The moment on the clock at which the march arrives, as its record tells now.
double endOf(const MarchRecord& march) {
    return runtime().clock.now() + static_cast<double>(march.timeInfo->remaining());
}

std::optional<WorldPoint> homePoint() {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    if (!city) return std::nullopt;
    return WorldMapMgr::GetPosKey(worldPoint(city->mapBlock().posinfo()));
}

}  // namespace

void MapCitiesLayer::setUp() {
    setName("MapCitiesLayer");
    listen(gViewEvent(), [this](const event_worldmap_data& data) { mapdataCallBack(data.pointList); });
    listen(gViewEvent(), [this](const event_march_stop& stop) { removeArmy(stop.queueID); });
    listen(gViewEvent(), [this](const event_callback_army& recall) { removeArmy(recall.queueID); });
    listen(gViewEvent(),
           [this](const event_march_speedup& faster) { redrawArmy(faster.queueID, faster.armyData); });
    listen(gViewEvent(), [this](const event_investigate_success& scouted) {
        if (const auto drawn = drawn_.find(WorldMapMgr::GetPosKey(scouted.point));
            drawn != drawn_.end() && drawn->second.object)
            drawn->second.object->playZhencha();
    });
    schedule(drawTick, [this] { updateDrawCity(); });
    schedule(trimTick, [this] { updateCatch(); });
}

void MapCitiesLayer::onCleanup() {
    worldMap().RemoveCenterPoint();
}

void MapCitiesLayer::updateCenterPos(TilePos tile) {
    worldMap().SetCenterPoint({0, tile.x, tile.y});
}

// Empty for an unknown march, and also for one whose line has ended, since its entry stays without
// a line.
std::optional<Vec2> MapCitiesLayer::getArmyOnMapPosition(int queueID) const {
    const auto found = marches_.find(queueID);
    if (found == marches_.end() || !found->second.line) return std::nullopt;
    return found->second.line->squad().position();
}

bool MapCitiesLayer::isInWindow(WorldPoint point) const {
    return view_.isTilePosInScreen(tileOf(point));
}

void MapCitiesLayer::mapdataCallBack(const std::vector<WorldPoint>& points) {
    for (const WorldPoint point : points) {
        const WorldPoint key = WorldMapMgr::GetPosKey(point);
        const std::shared_ptr<const BlockData> block = worldMap().GetPointData(key);
        if (!block) continue;
        const auto drawn = drawn_.find(key);
        // A tile with an object is only refreshed; one without is queued to be built. Both queues
        // are keyed by tile, so a later push replaces the block of an earlier one.
        if (!block->isEmpty() && isInWindow(key)) {
            if (drawn != drawn_.end() && drawn->second.object) {
                refreshQueue_[key] = block;
            } else {
                drawn_[key].block = block;
                drawQueue_[key] = block;
            }
        } else if (drawn != drawn_.end()) {
            // An empty block, or one off the screen, gives its object back. The tile leaves
            // drawQueue_ too, while a leftover in refreshQueue_ does no harm, because
            // updateDrawCity skips tiles without an entry.
            removeCity(drawn->second);
            drawn_.erase(drawn);
            drawQueue_.erase(key);
        }
        // Marches are read even from a block that is empty or off the screen. Only arriving ones
        // take the block's player as their target.
        updateArmyData(block->GetOutArmyList(), std::nullopt);
        updateArmyData(block->GetArriveArmyList(), block->playerID());
    }
}

void MapCitiesLayer::queueHeldBlocks(const std::vector<TilePos>& tiles) {
    for (const TilePos tile : tiles) {
        const WorldPoint key = WorldMapMgr::GetPosKey({0, tile.x, tile.y});
        if (drawn_.contains(key)) continue;
        const auto block = worldMap().findPointData(key);
        if (!block || block->isEmpty()) continue;
        drawn_[key].block = block;
        drawQueue_[key] = block;
    }
}

void MapCitiesLayer::updateArmyData(const std::vector<MarchRecord>& marches,
                                    std::optional<int> targetPlayer) {
    for (const MarchRecord& march : marches) {
        const auto [entry, unseen] = marches_.try_emplace(march.queueID, Marching{march, targetPlayer});
        if (unseen) {
            drawArmy(entry->second);
            continue;
        }
        Marching& known = entry->second;
        if (targetPlayer) known.targetPlayer = targetPlayer;
        // A finished march keeps its entry without a line, so a record that comes once more does
        // not draw it again.
        if (!known.line) continue;
        // A march whose route or time has changed, such as another player's that was sped up, goes on at its
        // new pace; one that only came again goes on undisturbed.
        if (hasNewCourse(known, march)) {
            redrawArmy(march.queueID, march);
            continue;
        }
        if (targetPlayer) known.line->setTargetPlayerID(*targetPlayer);
    }
}

// Say a march is drawn at clock 100 with 60 seconds left, so endsAt is 160. A push at 110 with 49
// left gives 159, within the tolerance, and the line goes on; one with 20 left gives 130 and has
// it redrawn.
bool MapCitiesLayer::hasNewCourse(const Marching& known, const MarchRecord& march) {
    const bool sameRoute = march.out == known.march.out && march.target == known.march.target;
    return !sameRoute || march.timeInfo->interval() != known.march.timeInfo->interval() ||
           std::abs(endOf(march) - known.endsAt) > endTolerance;
}

void MapCitiesLayer::drawArmy(Marching& entry) {
    const MarchRecord& march = entry.march;
    const auto target = worldMap().findPointData(WorldMapMgr::GetPosKey(march.target));
    // A battle march is drawn as an attack only against a held, non-empty target that is not a
    // resource tile; if the target's block is not held, it is not.
    const bool attacks = march.cate == BattleQueue_Cate::BattleQueue_Battle && target && !target->isEmpty() &&
                         target->GetBlockCate() != Block_Resources;
    const MarchLine::Ends ends{mapGeometry::mapPosFromTilePos(tileOf(march.out)),
                               mapGeometry::mapPosFromTilePos(tileOf(march.target))};
    entry.endsAt = endOf(march);
    auto& line = addChild(make<MarchLine>(march, ends, attacks, entry.targetPlayer), lineOrder);
    // The closure looks the march up by queueID because removeArmy may have erased the entry by
    // then. Only the line is cleared, so the march stays known.
    line.onEnded([this, queueID = march.queueID] {
        if (const auto found = marches_.find(queueID); found != marches_.end()) found->second.line = nullptr;
    });
    entry.line = &line;
}

// Erasing the entry makes the march unseen again, so a later record with this queueID draws a new
// line. A march whose line has already ended keeps its entry.
void MapCitiesLayer::removeArmy(int queueID) {
    const auto found = marches_.find(queueID);
    if (found == marches_.end() || !found->second.line) return;
    found->second.line->removeSelf();
    marches_.erase(found);
}

void MapCitiesLayer::redrawArmy(int queueID, const MarchRecord& march) {
    const auto found = marches_.find(queueID);
    if (found == marches_.end() || !found->second.line) return;
    found->second.line->removeSelf();
    // The new record must be in the entry before drawArmy, which takes the route from it and works
    // out endsAt.
    found->second.march = march;
    drawArmy(found->second);
}

// Each tick refreshes a few objects and then builds a few, so that a large push is spread over
// many ticks. Nothing is drawn while the map moves or settles.
void MapCitiesLayer::updateDrawCity() {
    if (moving_) {
        settleTicks_ = settleTickCount;
        return;
    }
    if (settleTicks_ > 0) {
        --settleTicks_;
        return;
    }
    // With seven or more tiles waiting to be built, the limit for each of the two loops drops from
    // 3 to 2.
    const int allowed = drawQueue_.size() > crowded ? crowdedBudget : budget;

    int refreshed = 0;
    while (!refreshQueue_.empty() && refreshed < allowed) {
        const auto [key, block] = *refreshQueue_.begin();
        refreshQueue_.erase(refreshQueue_.begin());
        const auto drawn = drawn_.find(key);
        // The tile may have been removed or scrolled away since it was queued; such entries are
        // dropped without using up the limit.
        if (drawn == drawn_.end() || !drawn->second.object || !isInWindow(key)) continue;
        drawn->second.block = block;
        const auto layout = getJsonName(*block);
        // An object keeps its layout: a tile that now shows another takes a fresh object.
        if (!layout || layout->name != drawn->second.object->layoutName()) {
            // The entry in drawn_ stays with its object cleared, which drawCity needs in order to
            // build the replacement, at the earliest in the loop below.
            removeCity(drawn->second);
            drawQueue_[key] = block;
        } else {
            drawn->second.object->refreshLayer(block);
        }
        ++refreshed;
    }

    int built = 0;
    for (auto queued = drawQueue_.begin(); queued != drawQueue_.end() && built < allowed;) {
        if (!isInWindow(queued->first)) {
            queued = drawQueue_.erase(queued);
        } else if (drawCity(queued->first, queued->second)) {
            queued = drawQueue_.erase(queued);
            ++built;
        } else {
            // No layout could be chosen yet, so the tile stays queued for the next tick and does
            // not count.
            ++queued;
        }
    }

    // True only when the state has flipped: the queue has filled while drawing_ was false, or
    // emptied while it was true. The busy sign thus changes once at each end of a batch, and
    // off-screen objects are swept when it is done.
    if (drawQueue_.empty() == drawing_) {
        drawing_ = !drawQueue_.empty();
        if (!drawing_) removeCitiesNotOnScreen();
        const MainLayer* main = stage().mainLayer.lock().get();
        if (main && main->layerPos()) main->layerPos()->setBusy(drawing_);
    }
}

std::optional<MapCitiesLayer::ObjectLayout> MapCitiesLayer::getJsonName(const BlockData& block) const {
    switch (block.GetBlockCate()) {
        case Block_City: {
            const auto* city = block.GetCityData();
            if (!city) return std::nullopt;
            const auto model = cityModel(city->citylv());
            if (!model) return std::nullopt;
            return ObjectLayout{*model + ".json"};
        }
        case Block_BeStationed: return ObjectLayout{"30100.json"};
        case Block_Throne: return ObjectLayout{"30150.json"};
        case Block_ThroneBarracks: return ObjectLayout{fmt::format("{}.json", throneBarracksLayout)};
        case Block_Resources:
        case Block_Monster:
        case Block_NPCCity:
            return ObjectLayout{lookup<DescriptionLT>().GetJson(block.GetBlockID()), block.GetBlockID()};
        default: return std::nullopt;
    }
}

// True means that the tile may leave the queue: it was built, has an object already, lost its
// entry or is of a kind that is not drawn. False keeps it queued until a layout can be chosen.
bool MapCitiesLayer::drawCity(WorldPoint key, const std::shared_ptr<const BlockData>& block) {
    const auto drawn = drawn_.find(key);
    if (drawn == drawn_.end() || drawn->second.object) return true;
    if (!isKindDrawn(block->GetBlockCate())) return true;
    const auto layout = getJsonName(*block);
    if (!layout) return false;

    const TilePos tile = tileOf(block->GetPoint());
    const Vec2 place = mapGeometry::mapPosFromTilePos(tile);
    CitiesLayer& object = takeObject(layout->name, layout->objectID);
    object.setPosition(place);
    object.setZOrder(tile.x + tile.y + objectOrderBase);
    // A reused object must get its new block before shownName is read for the label.
    object.refreshLayer(block);

    auto& label = addChild(make<Label>(object.shownName(), labelFontSize), labelOrder);
    label.setAnchorPoint({0.5, 0.5});
    label.setScale(labelScale);
    label.setOutline(Color(0, 0, 0), 2);
    label.setPosition(place - Vec2(0, labelDrop));
    object.setNameLabel(&label);
    drawn->second.object = &object;
    drawn->second.label = &label;

    // Building the tile that the tutorial waits for starts its gathering step. The guide gets a
    // weak reference, since the object may be taken away meanwhile.
    if (const auto tutorial = worldMap().getCreateResourcePoint();
        tutorial && tutorial->x == tile.x && tutorial->y == tile.y) {
        openScreen(
            GuideTargetRoute{guideID::op_Gather, 6, weak<Node>(object), [this] { openResourceGuide(); }});
        sharedMgr<GuideMgr>().dispatch(GuideFinishEvent{guideID::op_Gather});
    }
    return true;
}

// Spares are kept by layout name, and the one waiting longest is used first. The objectID matters
// only when a new object has to be made.
CitiesLayer& MapCitiesLayer::takeObject(const std::string& layout, std::optional<int> objectID) {
    auto& pool = spares_[layout];
    if (pool.empty()) {
        const std::optional<int> madeAs =
            objectID && (*objectID == 30901 || *objectID == 30902) ? roamingMonsterLayout : objectID;
        auto& made = addChild(make<CitiesLayer>(layout, madeAs));
        made.setVisible(false);
        pool.push_back(&made);
    }
    CitiesLayer* object = pool.front();
    pool.erase(pool.begin());
    object->setVisible(true);
    return *object;
}

// The object is hidden, emptied and pooled for reuse, whereas the label is removed and made anew
// by drawCity. The entry is left to the caller, which either erases it or queues the tile again.
void MapCitiesLayer::removeCity(Drawn& drawn) {
    if (drawn.object) {
        drawn.object->removeDestroyed();
        drawn.object->setVisible(false);
        drawn.object->refreshLayer(nullptr);
        spares_[drawn.object->layoutName()].push_back(drawn.object);
    }
    if (drawn.label) drawn.label->removeSelf();
    drawn.object = nullptr;
    drawn.label = nullptr;
}

void MapCitiesLayer::removeCitiesNotOnScreen() {
    for (auto entry = drawn_.begin(); entry != drawn_.end();) {
        if (isInWindow(entry->first)) {
            ++entry;
            continue;
        }
        removeCity(entry->second);
        entry = drawn_.erase(entry);
    }
}

void MapCitiesLayer::updateCatch() {
    if (moving_ || drawing_) return;
    // A count of zero lets this pass go by, so trimming waits for the next idle one. The front
    // spare of each layout stays, the one takeObject would use next.
    if (trimCount_++ == 0) return;
    for (auto& [layout, pool] : spares_) {
        while (pool.size() > keptSpares) {
            pool.back()->removeSelf();
            pool.pop_back();
        }
    }
}

// A tile with its own object wins. Otherwise the tap goes to the object whose box covers the
// point, since a picture can reach over neighbouring tiles, and to the frontmost if several do.
TilePos MapCitiesLayer::tileAt(Vec2 mapPoint) const {
    const TilePos under = mapGeometry::tilePosFromLocation(mapPoint);
    const auto held = [this](TilePos tile) {
        const auto drawn = drawn_.find(WorldMapMgr::GetPosKey({0, tile.x, tile.y}));
        return drawn != drawn_.end() && drawn->second.object;
    };
    if (held(under)) return under;
    const CitiesLayer* front = nullptr;
    for (const auto& [key, drawn] : drawn_)
        if (drawn.object && drawn.object->boundingBox().containsPoint(mapPoint) &&
            (!front || drawn.object->zOrder() > front->zOrder()))
            front = drawn.object;
    return front ? tileOf(front->block()->GetPoint()) : under;
}

// The block is kept as it is at the tap and used about 0.6 seconds later, when the highlight has
// faded in and out. A new tap meanwhile removes the old highlight with its pending action, so only
// the latest tile opens.
void MapCitiesLayer::interactPosition(TilePos tile) {
    if (moving_ || !tile.isOnMap()) return;
    const WorldPoint point{sharedMgr<PlayerMgr>().GetKingdom(), tile.x, tile.y};
    tappedTile_ = point;
    tappedBlock_ = worldMap().GetPointData(point);
    if (highlight_) std::exchange(highlight_, nullptr)->removeSelf();
    highlight_ = &addChild(make<Sprite>("block_light.png"), highlightOrder);
    highlight_->setName("block_light");
    highlight_->setPosition(mapGeometry::mapPosFromTilePos(tile));
    highlight_->setOpacity(0);
    highlight_->runAction(sequence(fadeIn(highlightFade), fadeOut(highlightFade), call([this] {
                                       std::exchange(highlight_, nullptr)->removeSelf();
                                       blockClickCallBack();
                                   })));
}

void MapCitiesLayer::blockClickCallBack() {
    if (!tappedTile_) return;
    const WorldPoint point = *tappedTile_;
    const MapBlockCate cate = tappedBlock_ ? tappedBlock_->GetBlockCate() : Block_Ldle;
    const auto home = homePoint();
    const auto citySound = [](const BlockData* block) {
        const auto* city = block ? block->GetCityData() : nullptr;
        const bool burning = city && static_cast<BlockState>(city->citystate()) == BlockState::Fired;
        if (burning)
            playSoundDeffect(Sound::BURNING);
        else
            playSoundDeffect(Build_Cate::Build_Embassy);
    };

    // Home is tested before the kind and by coordinates alone, so it opens the own-city window
    // even when its block is not held.
    if (home && home->x == point.x && home->y == point.y) {
        citySound(tappedBlock_.get());
        openWindow<OwnCityInfoLayer>(tappedBlock_, point);
        return;
    }
    switch (cate) {
        case Block_Ldle:
            if (tappedBlock_) openWindow<ClearingInfoLayer>(point);
            return;
        case Block_Resources: openWindow<ResBlockInfoLayer>(tappedBlock_); return;
        case Block_Monster: openWindow<NewMonsterInfoLayer>(tappedBlock_); return;
        case Block_City:
            citySound(tappedBlock_.get());
            openWindow<OtherCityInfoLayer>(tappedBlock_);
            return;
        case Block_BeStationed: openWindow<CampsLayer>(tappedBlock_); return;
        case Block_ProtectBlock:
        case Block_Throne:
        case Block_ThroneBarracks:
            return presenter().popupTip(
                {.title = i18n("tip_default_title"), .content = i18n("tip_error_produce_block")});
        default: return;
    }
}

// The guide may call this some time after drawCity, so the point and its block are read anew, and
// nothing opens unless the tile is still a resource.
void MapCitiesLayer::openResourceGuide() {
    const auto point = worldMap().getCreateResourcePoint();
    if (!point) return;
    const auto block = worldMap().GetPointData(*point);
    if (block && block->GetBlockCate() == Block_Resources) openWindow<ResBlockInfoLayer>(block);
}

}  // namespace lantern
