/*
 * Pans a large tile map by moving one container under a scroll view and keeps sprites only for the
 * tiles round the screen. A jump draws the whole window at once; after that a per-frame check
 * compares the screen's top right corner with the one last drawn, fills the strips that came into
 * view and releases what left. Both ways share the corner tile, which has to be current before
 * anything asks whether a tile is in the window. Scroll events keep the view inside the border,
 * refresh the position label and home arrow, and pass taps and movement on to the objects layer.
 */
#include "app/views/world/MapLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/controllers/Stage.h"
#include "app/controllers/world/WorldScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/scene.h"
#include "app/views/main/MainLayer.h"
#include "app/views/world/MapCitiesLayer.h"
#include "app/views/world/WorldIntroducedWindow.h"
#include "base/Runtime.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/PictureCache.h"
#include "engine/Sprite.h"
#include "framework/ui/UIScrollViewExForMap.h"

namespace lantern {
namespace {

using namespace mapGeometry;

constexpr double startDelay = 0.2;
constexpr double maxDragStep = 50;
/// Moves of this much or less since the last redraw draw nothing.
constexpr double redrawThreshold = 10;
constexpr std::size_t mostSpares = 50;
constexpr Vec2 pieceAnchor{0.5, 0.25};
constexpr double tapDistance = 10;
constexpr double tapInterval = 0.1;
/// A tile width reads as 4 km on the home arrow.
constexpr double unitsPerKilometre = 50;

enum Layers { groundOrder = 1, overlayOrder = 2 };

// Puts x in the high 32 bits and y in the low ones. The unsigned cast matters for tiles off the
// map: a negative y would otherwise spread its sign over x. removeTiledNotOnScreen takes the key
// apart again, so both must change together.
std::int64_t keyOf(TilePos tile) {
    return (std::int64_t{tile.x} << 32) ^ static_cast<std::uint32_t>(tile.y);
}

std::optional<TilePos> homeTile() {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    if (!city) return std::nullopt;
    return TilePos{city->mapBlock().posinfo().x(), city->mapBlock().posinfo().y()};
}

// Null when the stage has no main layer. The lock ends with this call, so the pointer keeps
// nothing alive and should not be stored.
MainLayer* mainLayer() {
    return stage().mainLayer.lock().get();
}

/// The border ring's sides share two pictures; each corner has its own.
std::string borderPicture(int code) {
    const int shared = code == 2 ? 1 : code == 6 ? 3 : code;
    return fmt::format("WorldMapCityWall_{}.png", wallIndexBase + shared);
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

}  // namespace

MapLayer::MapLayer(std::optional<WorldPoint> firstTile)
    : map_(WorldMapFile::load(runtime().files.find("map/world_map").value_or("map/world_map"))),
      firstTile_(firstTile),
      window_(Window::forScreen(screenSize())) {}

void MapLayer::setUp() {
    setName("MapLayer");
    setSize(screenSize());
    scroll_ = &add<UIScrollViewExForMap>(Rect(screenSize()));
    scroll_->setName("world");
    scroll_->setTwiningEnabled(true);
    scroll_->setBounceable(false);
    scroll_->setMaxMoveSpeed(maxDragStep);

    const NodePtr container = make<Node>();
    container->setSize({totalWidth, totalHeight + 3 * tileHeight});
    ground_ = &container->addChild(make<Node>(), groundOrder);
    overlay_ = &container->addChild(make<Node>(), overlayOrder);
    objects_ = &container->addChild(make<MapCitiesLayer>(*this), overlayOrder);
    for (Node* layer : {ground_, overlay_, static_cast<Node*>(objects_)})
        layer->setSize({totalWidth, totalHeight});
    scroll_->addScrollNode(container);
    // Reads the scroll node, so it has to follow addScrollNode.
    labelReference_ = containerPosition();

    // Runs from the first frame but does nothing until a jump has set the corner tile.
    scheduleUpdate([this](double) { updateDrawFullScreen(); });
    performWithDelay(startDelay, [this] { updateDelay(); });
    addGuide();
}

/// The first visit after the gathering guide explains the world map.
void MapLayer::addGuide() {
    auto& guide = sharedMgr<GuideMgr>();
    if (!guide.GuideIsFinish(guideID::op_Gather) || guide.GuideIsFinish(guideID::op_Expedition)) return;
    addWidgetToCurWindow(make<WorldIntroducedWindow>(i18n("worldintroduced_title")), DrawOrder::window);
    guide.FinishGuideStep(guideID::op_Expedition);
}

void MapLayer::onCleanup() {
    // These hold bare pointers to sprites that belong to the layers, so clearing them only forgets
    // the sprites.
    spares_.clear();
    groundTiles_.clear();
    overlayTiles_.clear();
}

void MapLayer::updateDelay() {
    scroll_->onScroll([this](const ScrollEvent& event) { tiledMapUpdate(&event); });
    listening_ = true;
    if (firstTile_)
        jumpTo(*firstTile_);
    else
        jumpToHome();
    tiledMapUpdate(nullptr);
}

Vec2 MapLayer::containerPosition() const {
    return scroll_->getScrollNode().position();
}

void MapLayer::placeContainer(Vec2 position) {
    scroll_->getScrollNode().setPosition(position);
}

Vec2 MapLayer::mapPointAt(Vec2 screenPoint) const {
    return screenPoint - containerPosition();
}

TilePos MapLayer::centreTile() const {
    return tilePosFromLocation(mapPointAt(screenSize().center()));
}

void MapLayer::jumpToHome() {
    if (const auto home = homeTile()) jumpToTilePos(*home);
}

void MapLayer::jumpToTilePos(TilePos tile) {
    const Size screen = screenSize();
    const Vec2 target = mapPosFromTilePos(tile);
    // The tile lands a quarter of the screen plus (200, 300) from the bottom left. On a 640 by 960
    // screen that is (360, 540), 40 right of the middle and 60 above it, unless the border then
    // shifts the view.
    placeContainer(
        {-(target.x - screen.width / 4) + tileWidth, -(target.y - screen.height / 4) + 3 * tileHeight});
    // Comes before the arrow's refresh, which tests the home tile against the new corner tile.
    drawFullScreen();
    objects_->updateCenterPos(tile);
    reportReference_ = containerPosition();
    if (MainLayer* main = mainLayer()) main->setPosLabel(tile.x, tile.y);
    refreshHomeArrow(tile);
    objects_->setMoved(false);
}

void MapLayer::gotoArmyPos(int queueID) {
    const std::optional<Vec2> squad = objects_->getArmyOnMapPosition(queueID);
    // A march without a drawn line leaves the view where it is.
    if (!squad) return;
    const Size screen = screenSize();
    placeContainer(
        {-(squad->x - screen.width / 4) + tileWidth, -(squad->y - screen.height / 4) + 3 * tileHeight});
    drawFullScreen();
    objects_->updateCenterPos(tilePosFromLocation(*squad));
    reportReference_ = containerPosition();
}

bool MapLayer::isTilePosInScreen(TilePos tile) const {
    return !cornerTile_ || window_.holds(*cornerTile_, tile);
}

void MapLayer::drawFullScreen() {
    const Vec2 corner = mapPointAt({screenSize().width, screenSize().height});
    const TilePos cornerTile = tilePosFromLocationWithOutFilter(corner);
    // Tiles that are already drawn are skipped, and those outside the new window stay until a
    // later redraw in updateDrawFullScreen releases them.
    drawCells(cornerTile, -2, window_.maxI, -2, window_.maxJ);
    dragReference_ = containerPosition();
    // Keeps the corner as drawn, before the border correction below. If that correction moves the
    // container, the per-frame check can measure the shift from here and draw the missing strip.
    cornerPoint_ = corner;
    cornerTile_ = cornerTile;
    scrollFromBorder();
}

void MapLayer::updateDrawFullScreen() {
    if (!cornerTile_) return;
    const Vec2 position = containerPosition();
    const Vec2 rounded{std::ceil(position.x), std::ceil(position.y)};
    // Steps within the same whole point cost nothing further.
    if (lastFramePosition_ == rounded) return;
    lastFramePosition_ = rounded;

    const Vec2 corner = mapPointAt({screenSize().width, screenSize().height});
    // Positive when the view has moved left, where i grows, and oy is positive when it has moved
    // down, where j grows. The new cells then lie at the high end of the range, otherwise at the
    // low end from -2. With maxI = 7, a move of 450 to the left gives nx = 3 and draws columns 4
    // to 7.
    const double ox = cornerPoint_.x - corner.x;
    const double oy = cornerPoint_.y - corner.y;
    const TilePos cornerTile = tilePosFromLocationWithOutFilter(corner);
    const int nx = std::abs(static_cast<int>(std::ceil(ox / tileWidth)));
    const int ny = std::abs(static_cast<int>(std::ceil(oy / (tileHeight / 2))));
    if (std::abs(ox) > redrawThreshold) {
        if (ox > 0)
            drawCells(cornerTile, window_.maxI - nx, window_.maxI, -2, window_.maxJ);
        else
            drawCells(cornerTile, -2, nx, -2, window_.maxJ);
    }
    if (std::abs(oy) > redrawThreshold) {
        if (oy > 0)
            drawCells(cornerTile, -2, window_.maxI, window_.maxJ - ny, window_.maxJ);
        else
            drawCells(cornerTile, -2, window_.maxI, -2, ny);
    }
    if (std::abs(ox) > redrawThreshold || std::abs(oy) > redrawThreshold) {
        // The corner moves on only after a redraw, so slow drifts add up until they pass the
        // threshold. It must be set before the removals, which test tiles against it.
        cornerPoint_ = corner;
        cornerTile_ = cornerTile;
        removeTiledNotOnScreen(groundTiles_);
        removeTiledNotOnScreen(overlayTiles_);
    }
    objects_->updateCenterPos(centreTile());
}

void MapLayer::drawCells(TilePos corner, int firstI, int lastI, int firstJ, int lastJ) {
    // Collects only this pass's tiles; a diagonal move makes two passes, and each hands over its
    // own.
    entered_.clear();
    for (int i = firstI; i <= lastI; ++i)
        for (int j = firstJ; j <= lastJ; ++j)
            drawCell(Window::cell(corner, i, j));
    objects_->queueHeldBlocks(entered_);
}

void MapLayer::drawCell(TilePos tile) {
    const std::int64_t key = keyOf(tile);
    const bool hasGround = groundTiles_.contains(key);
    const bool hasOverlay = overlayTiles_.contains(key);
    if (hasGround && hasOverlay) return;
    // A ground record marks a tile as already in the window, so this test has to come before
    // drawPiece creates that record.
    if (!hasGround && tile.isOnMap()) entered_.push_back(tile);
    if (!hasGround) {
        const int border = borderCode(tile);
        // The ring takes its border piece, the map its own ground, and everything beyond the ring
        // piece 1: (-1, 5) gives 100003 and (-5, 5) gives 1.
        const int index = border != 0      ? wallIndexBase + border
                          : tile.isOnMap() ? map_.ground(tile.x, tile.y)
                                           : 1;
        drawPiece(groundTiles_, tile, index, 0);
    }
    if (tile.isOnMap() && !hasOverlay) drawPiece(overlayTiles_, tile, map_.decoration(tile.x, tile.y), 1);
}

/// Plain ground and the border lie in the ground layer, every other piece in the overlay, where tiles
/// further down the screen stand in front; of one tile, its decoration stands in front of its ground.
void MapLayer::drawPiece(DrawnTiles& drawn, TilePos tile, int index, int layerOrder) {
    // The record is made even if no sprite follows. Without it, a tile with no piece or a missing
    // picture would be tried again on each pass over it.
    DrawnTile& record = drawn[keyOf(tile)];
    if (index < 1) return;
    const bool isBorder = index > wallIndexBase;
    const std::string picture =
        isBorder ? borderPicture(index - wallIndexBase) : std::string(map_.picture(index));
    if (picture.empty() || !engine().pictures().hasPicture(picture)) return;

    // The layer depends on the piece, not on the record map: ground that is not plain is kept in
    // groundTiles_ but shown in the overlay.
    Node& layer = index == WorldMapFile::plainGround || isBorder ? *ground_ : *overlay_;
    Sprite* sprite = takeSprite(picture, layer);
    sprite->setAnchorPoint(pieceAnchor);
    sprite->setPosition(mapPosFromTilePos(tile));
    // Doubling leaves a place between tiles for the decoration: tile (3, 4) has its ground at 14
    // and its decoration at 15, and (4, 4) starts at 16.
    sprite->setZOrder(2 * (tile.x + tile.y) + layerOrder);
    sprite->setTag(tile.x * tilesAcross + tile.y);
    // Sprites from the pool were hidden by release.
    sprite->setVisible(true);
    record.sprite = sprite;
}

Sprite* MapLayer::takeSprite(const std::string& picture, Node& layer) {
    // A spare stays in the layer it was made for, and the layer given counts only for a new
    // sprite. A picture used in both layers could therefore turn up in the wrong one.
    auto& pool = spares_[picture];
    if (pool.empty()) return &layer.add<Sprite>(picture);
    Sprite* sprite = pool.back();
    pool.pop_back();
    return sprite;
}

void MapLayer::release(Sprite& sprite) {
    // The sprite's image must be the name that takeSprite looks up, or the spare would never be
    // found again.
    auto& pool = spares_[sprite.image()];
    if (pool.size() > mostSpares) return sprite.removeSelf();
    sprite.setVisible(false);
    pool.push_back(&sprite);
}

void MapLayer::removeTiledNotOnScreen(DrawnTiles& drawn) {
    // Erasing the record, with or without a sprite, lets drawCell treat the tile as new when it
    // comes back.
    std::erase_if(drawn, [this](const auto& entry) {
        const TilePos tile{static_cast<int>(entry.first >> 32), static_cast<int>(entry.first & 0xffffffff)};
        if (isTilePosInScreen(tile)) return false;
        if (entry.second.sprite) release(*entry.second.sprite);
        return true;
    });
}

void MapLayer::scrollFromBorder() {
    const Size screen = screenSize();
    const Vec2 centre = keptInside(mapPointAt(screen.center()));
    placeContainer({screen.width / 2 - centre.x, screen.height / 2 - centre.y});
}

void MapLayer::tiledMapUpdate(const ScrollEvent* event) {
    // Comes first so that the handlers below measure from the corrected position.
    scrollFromBorder();
    if (!event) return;
    switch (event->type) {
        case ScrollEvent::Type::Moved: return dragged();
        case ScrollEvent::Type::ScrollMoveEnd: return objects_->setMoved(false);
        case ScrollEvent::Type::Began: return pressed(event->point);
        case ScrollEvent::Type::Clicked:
        case ScrollEvent::Type::Ended: return released(event->point);
        default: return;
    }
}

void MapLayer::dragged() {
    const Vec2 position = containerPosition();
    const Size screen = screenSize();
    const auto farFrom = [&position](Vec2 reference, double across, double upOrDown) {
        return std::abs(position.x - reference.x) > across || std::abs(position.y - reference.y) > upOrDown;
    };
    MainLayer* main = mainLayer();
    // Each reference has its own pace: the label follows after a tile's width or height, the
    // report to the objects layer after half a screen. Between these, lastCentre_ keeps the older
    // tile, which the arrow then uses too.
    if (farFrom(labelReference_, tileWidth, tileHeight)) {
        lastCentre_ = centreTile();
        if (main) main->setPosLabel(lastCentre_.x, lastCentre_.y);
        labelReference_ = position;
    }
    if (farFrom(dragReference_, tileWidth, tileHeight / 2)) {
        lastCentre_ = centreTile();
        if (main) main->setPosLabel(lastCentre_.x, lastCentre_.y);
    }
    if (farFrom(reportReference_, screen.width / 2, screen.height / 2)) {
        lastCentre_ = centreTile();
        objects_->updateCenterPos(lastCentre_);
        reportReference_ = position;
    }
    refreshHomeArrow(lastCentre_);
    dragReference_ = position;
    objects_->setMoved(true);
}

void MapLayer::refreshHomeArrow(TilePos centre) {
    MainLayer* main = mainLayer();
    const auto home = homeTile();
    // refreshButtonPosition uses the main layer and its button unchecked and relies on this test.
    if (!main || !main->backButton() || !home) return;
    LayoutView& arrow = *main->backButton();
    if (isTilePosInScreen(*home)) return arrow.setVisible(false);
    arrow.setVisible(true);
    // With a centre off the map, as before the first label update, the arrow keeps its last place.
    if (centre.isOnMap()) refreshButtonPosition(mapPosFromTilePos(centre), mapPosFromTilePos(*home));
}

void MapLayer::refreshButtonPosition(Vec2 centre, Vec2 home) {
    LayoutView& arrow = *mainLayer()->backButton();
    const Size screen = screenSize();
    const double dx = centre.x - home.x;
    const double dy = centre.y - home.y;
    const double cx = screen.width / 2;
    const double cy = screen.height / 2;
    const double bottom = 200;
    const double top = screen.height - 160;
    const double right = screen.width;
    const double k = dx != 0 ? dy / dx : 0;
    const double slope = degrees(std::atan(k));
    // The line from the middle of the screen towards home is y = k * x + crossing. On a 640 by 960
    // screen with home 2000 to the left and 1000 below, k is 0.5 and crossing 320, so the arrow
    // goes to (0, 320) before the limits below, and reads 44km.
    const double crossing = cy - k * cx;

    double rotation = 0;
    Vec2 place;
    // Handled apart because a vertical line has no slope. Rotation 0 means home lies to the right,
    // 90 below, 180 to the left and -90 above.
    if (dx == 0) {
        rotation = dy > 0 ? 90 : -90;
        place = {cx, dy > 0 ? bottom : top};
    } else if (dy == 0) {
        rotation = dx > 0 ? 180 : 0;
        place = {dx > 0 ? 0 : right, cy};
    } else if (dy > 0) {
        // The arctangent cannot tell left from right, so a home on the left adds the half turn.
        // Steep lines end at the bottom limit, flatter ones at the side.
        rotation = dx > 0 ? 180 - slope : -slope;
        if (std::abs(k) > 1.15)
            place = {(bottom - crossing) / k, bottom};
        else
            place = {dx > 0 ? 0 : right, dx > 0 ? crossing : right * k + crossing};
        place.y = std::max(place.y, bottom);
    } else {
        rotation = dx > 0 ? 180 - slope : -slope;
        if (std::abs(k) < 0.725)
            place = {dx > 0 ? 0 : right, std::min(dx > 0 ? crossing : right * k + crossing, top)};
        else
            place = {(top - crossing) / k, top};
    }

    const Size box = arrow.size();
    // The place is the arrow's centre, so 0.4 of its width lets a tenth hang over the screen's
    // edge.
    place.x = std::clamp(place.x, 0.4 * box.width, screen.width - 0.4 * box.width);
    if (place.y <= 250 + box.height / 2)
        place.y = 250 + box.height / 2;
    else if (place.y >= top - box.height / 2)
        place.y = top - 0.4 * box.height;
    arrow.align(anchor::center, place);
    arrow.setRotation(rotation);

    Label& distance = arrow.label("lab_distance");
    const int kilometres = static_cast<int>(std::floor(std::hypot(dx, dy) / unitsPerKilometre));
    distance.setText(fmt::format("{}km", kilometres));
    // An arrow pointing left is turned about halfway round; the extra half turn keeps its text and
    // crown upright.
    const bool upsideDown = dx > screen.width / 2;
    distance.setRotation(upsideDown ? 180 : 0);
    arrow.widget("img_crown").setRotation(upsideDown ? 180 : 0);
}

void MapLayer::pressed(Vec2 point) {
    pressPoint_ = point;
}

void MapLayer::released(Vec2 point) {
    const double now = runtime().clock.now();
    // Clicked and Ended both lead here, so a second one within 0.1 s is dropped. It does not
    // restart the interval, since the time is stored only after this test.
    if (lastRelease_ && now - *lastRelease_ < tapInterval) return;
    lastRelease_ = now;
    // A finger that ends 10 or more from where it pressed has dragged the map, not tapped a tile.
    if ((point - pressPoint_).length() >= tapDistance) return;
    objects_->interactPosition(objects_->tileAt(mapPointAt(point)));
}

}  // namespace lantern
