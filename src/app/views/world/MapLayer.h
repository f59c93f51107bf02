#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/config/world/WorldMapFile.h"
#include "app/views/world/MapGeometry.h"
#include "app/views/world/WorldView.h"

namespace lantern {

class MapCitiesLayer;
class Sprite;
class UIScrollViewExForMap;
struct ScrollEvent;

/// The world map that every player of the server shares: the ground of the map file under the objects layer,
/// panned by a finger. Only the drawing window round the screen is drawn; the pieces of tiles that leave it
/// wait in spare pools, one per picture, for the tiles that come into it.
///
/// The screen's middle stays inside the map's diamond. A jump puts its tile up and to the right of the
/// middle.
class MapLayer : public WorldView {
public:
    explicit MapLayer(std::optional<WorldPoint> firstTile = {});

    void jumpTo(WorldPoint tile) override { jumpToTilePos({tile.x, tile.y}); }
    void jumpToHome() override;
    void gotoArmyPos(int queueID) override;
    void jumpToTilePos(TilePos tile);

    /// Before the first full draw every tile counts as in the window.
    bool isTilePosInScreen(TilePos tile) const;
    MapCitiesLayer& objects() const { return *objects_; }

private:
    /// The piece drawn at one tile of one layer; a tile with nothing to show has no sprite.
    struct DrawnTile {
        Sprite* sprite = nullptr;
    };
    using DrawnTiles = std::unordered_map<std::int64_t, DrawnTile>;

    void setUp() override;
    void onCleanup() override;

    void updateDelay();
    void addGuide();
    Vec2 containerPosition() const;
    void placeContainer(Vec2 position);
    Vec2 mapPointAt(Vec2 screenPoint) const;
    TilePos centreTile() const;

    // Drawing the ground.
    void drawFullScreen();
    void updateDrawFullScreen();
    void drawCells(TilePos corner, int firstI, int lastI, int firstJ, int lastJ);
    void drawCell(TilePos tile);
    void drawPiece(DrawnTiles& drawn, TilePos tile, int index, int layerOrder);
    Sprite* takeSprite(const std::string& picture, Node& layer);
    void release(Sprite& sprite);
    void removeTiledNotOnScreen(DrawnTiles& drawn);
    void scrollFromBorder();

    // Following the finger.
    void tiledMapUpdate(const ScrollEvent* event);
    void dragged();
    void refreshHomeArrow(TilePos centre);
    void refreshButtonPosition(Vec2 centre, Vec2 home);
    void pressed(Vec2 point);
    void released(Vec2 point);

    WorldMapFile map_;
    std::optional<WorldPoint> firstTile_;
    mapGeometry::Window window_;
    UIScrollViewExForMap* scroll_ = nullptr;
    Node* ground_ = nullptr;
    Node* overlay_ = nullptr;
    MapCitiesLayer* objects_ = nullptr;

    DrawnTiles groundTiles_;
    DrawnTiles overlayTiles_;
    /// The tiles of the map that the last drawing brought into the window.
    std::vector<TilePos> entered_;
    std::map<std::string, std::vector<Sprite*>, std::less<>> spares_;
    std::optional<TilePos> cornerTile_;
    Vec2 cornerPoint_;
    std::optional<Vec2> lastFramePosition_;

    /// The container's places at which the label was last set, the last drag step, and the last centre
    /// report.
    Vec2 labelReference_;
    Vec2 dragReference_;
    Vec2 reportReference_;
    TilePos lastCentre_;
    bool listening_ = false;
    Vec2 pressPoint_;
    std::optional<double> lastRelease_;
};

}  // namespace lantern
