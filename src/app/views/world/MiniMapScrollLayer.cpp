/*
 * Shows alliance cities as markers on a sideways scrolling picture. setUp asks for the member
 * list; its arrival starts a timer that places a few members per tick. Members without a city
 * record go into waiting_, and later record events place them through placeWaiting. Both routes
 * end in addMarker, which refuses a second marker for the same player.
 */
#include "app/views/world/MiniMapScrollLayer.h"

#include <fmt/core.h>

#include "app/controllers/general/UINavigationController.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/main/MainEvents.h"
#include "app/views/world/MiniMapCityInfoLayer.h"
#include "app/views/world/WorldHeaderLayer.h"
#include "app/views/world/mapRelation.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "framework/ui/UIPushButton.h"
#include "framework/ui/UIScrollView.h"

namespace lantern {
namespace {

constexpr Size pictureSize{1024, 512};
constexpr double pictureScale = 1.1;
constexpr double tilesAcross = 351;
constexpr double fillTick = 0.05;
// At one tick per 0.05 seconds this places up to 60 members a second.
constexpr std::size_t placedPerTick = 3;
constexpr double markerScale = 0.5;
constexpr double topBar = 100;

}  // namespace

MiniMapScrollLayer::MiniMapScrollLayer(std::weak_ptr<WorldHeaderLayer> header)
    : LayoutView("minimap.json"), header_(std::move(header)) {}

// Turns the tile grid by 45 degrees, so the map lies as a diamond. Tile (0, 0) lands at the top
// middle, (512, 512), tile (351, 351) at the bottom middle, (512, 0), and tile (351, 0) at the
// left corner, (0, 256).
Vec2 MiniMapScrollLayer::pointOfTile(WorldPoint tile) {
    const double u = tilesAcross / 2 - (tile.x - tile.y) / 2.0;
    const double v = tilesAcross - (tile.x + tile.y) / 2.0;
    return {u * pictureSize.width / tilesAcross, v * pictureSize.height / tilesAcross};
}

void MiniMapScrollLayer::setUp() {
    setName("MiniMapScrollLayer");
    // closeWindow shows the icon again, so closing has to go through it.
    if (const auto header = header_.lock()) header->SetMiniMapiconVisible(false);
    Node& room = widget("panel_map");
    const Size view{room.size().width, room.size().height - topBar};
    auto& scroll = room.add<UIScrollView>(Rect(view), UIScrollView::DIRECTION_HORIZONTAL);
    scroll.setName("minimap");
    scroll.setBounceable(false);
    scroll.setMaxMoveSpeed(50);
    const Size inner{pictureSize.width * pictureScale, view.height};
    scroll.setInnerContainerSize(inner);
    // Markers become children of this node, so they scroll and scale with the picture and
    // pointOfTile can ignore both.
    auto& picture = scroll.getScrollNode().add<Node>();
    picture.setSize(pictureSize);
    picture.setScale(pictureScale);
    picture.add<Sprite>("minimap.png").setPosition(pictureSize.center());
    picture.setPosition({0, (view.height - pictureSize.height * pictureScale) / 2});
    picture_ = &picture;
    // Half the surplus width, as a negative offset, opens the map at its middle.
    scroll.scrollTo({(view.width - inner.width) / 2, 0});

    onClick(button("btn_back"), [this] { closeWindow(); });
    addBackEventView(*this, [this] { closeWindow(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_main_view_change&) { closeWindow(); });
    listen(sharedMgr<AllianceExtMgr>(), [this](const MemberCityListEvent&) { startFilling(); });
    // A member's records may come in either order: its marker waits for both.
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent&) { placeWaiting(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_other_city_data_receive&) { placeWaiting(); });
    // Asked for last, once the listeners that handle the answer are in place.
    sharedMgr<AllianceExtMgr>().AllianceSupportList();
}

void MiniMapScrollLayer::startFilling() {
    // A list that arrives during filling replaces the timer, so two never run at once. placed_ is
    // kept, and filling goes on where it stood.
    if (filling_) stopAction(*filling_);
    filling_ = schedule(fillTick, [this] { placeSome(); });
}

void MiniMapScrollLayer::placeSome() {
    const auto& members = sharedMgr<AllianceExtMgr>().GetAllMemberCityList();
    if (!AllianceLogic::CheckCurrPlayerInAlliance() || members.empty()) {
        placeOwnCity();
        // Clearing filling_ along with the stop keeps startFilling from stopping an action that
        // has already ended.
        stopAction(*std::exchange(filling_, std::nullopt));
        return;
    }
    // placed_ carries over between ticks: seven members take three ticks, of 3, 3 and 1.
    for (std::size_t count = 0; count < placedPerTick && placed_ < members.size(); ++count, ++placed_) {
        const auto& member = members[placed_];
        auto& others = sharedMgr<OtherMgr>();
        if (const auto* city = others.GetCityData(member.playerid(), idPair(member.city()))) {
            addMarker(member.playerid(), idPair(member.city()), worldPoint(city->point()));
        } else {
            // The member is entered before its player record is asked for, so an event raised
            // during that call would already find it.
            waiting_.insert(member.playerid());
            others.GetPlayerData(member.playerid());
        }
    }
    if (placed_ >= members.size()) stopAction(*std::exchange(filling_, std::nullopt));
}

void MiniMapScrollLayer::placeWaiting() {
    if (waiting_.empty()) return;
    // Walks the member list and not waiting_, because addMarker erases from waiting_, which would
    // break a loop over it. The list also supplies the city ID.
    for (const auto& member : sharedMgr<AllianceExtMgr>().GetAllMemberCityList()) {
        if (!waiting_.contains(member.playerid())) continue;
        if (const auto* city = sharedMgr<OtherMgr>().GetCityData(member.playerid(), idPair(member.city())))
            addMarker(member.playerid(), idPair(member.city()), worldPoint(city->point()));
    }
}

void MiniMapScrollLayer::placeOwnCity() {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    // The name marks the city as placed, so a repeated call adds nothing.
    if (!city || picture_->find("marker_own")) return;
    auto& own = picture_->add<Sprite>("icon_player.png");
    own.setName("marker_own");
    own.setAnchorPoint({0.5, 0});
    own.setScale(markerScale);
    own.setPosition(pointOfTile(worldPoint(city->mapBlock().posinfo())));
}

void MiniMapScrollLayer::addMarker(int playerID, IdPair cityID, WorldPoint point) {
    const bool own = isOwn(playerID);
    // Erased before the checks below, so a member with a negative point or an existing marker does
    // not wait on.
    waiting_.erase(playerID);
    if (point.x < 0 || point.y < 0) return;
    const std::string name = fmt::format("member_{}", playerID);
    if (picture_->find(name)) return;
    auto& marker = picture_->addChild(
        make<UIPushButton>(UIPushButton::Images{own ? "icon_player.png" : "button_collect.png"}),
        point.x + point.y);
    marker.setName(name);
    // The bottom middle of the icon stands on the tile.
    marker.setAnchorPoint({0.5, 0});
    marker.setScale(markerScale);
    marker.setPosition(pointOfTile(point));
    onClick(marker, [playerID, cityID, point] { openWindow<MiniMapCityInfoLayer>(playerID, cityID, point); });
}

void MiniMapScrollLayer::closeWindow() {
    if (const auto header = header_.lock()) header->SetMiniMapiconVisible(true);
    removeSelf();
}

}  // namespace lantern
