#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/march/MarchRecord.h"
#include "app/views/world/MapGeometry.h"
#include "engine/Node.h"

namespace lantern {

class BlockData;
class CitiesLayer;
class Label;
class MapLayer;
class MarchLine;
class Sprite;

/// What stands on the world map and what marches over it, drawn from the tiles that the map model reports.
/// Objects are built a few at a time while the map rests, and pooled by layout; they go when their tile
/// leaves the drawing window. Each march gets one line with its squad.
///
/// A tap opens the window of the tapped tile, 0.6 s later, after its highlight; of taps in a row only the
/// last opens one.
class MapCitiesLayer : public Node {
public:
    explicit MapCitiesLayer(MapLayer& view) : view_(view) {}

    /// Hands the view's centre to the map model.
    void updateCenterPos(TilePos tile);
    void setMoved(bool moving) { moving_ = moving; }
    bool getMoved() const { return moving_; }
    /// Where the march's squad stands now, while its line is drawn.
    std::optional<Vec2> getArmyOnMapPosition(int queueID) const;
    /// Draws the held blocks of the drawing window that have no object yet, as the window moves onto them.
    void queueHeldBlocks(const std::vector<TilePos>& tiles);

    /// The tile under a point of the map; a point on the picture of what stands on a tile without one of its
    /// own takes that tile, the one in front first.
    TilePos tileAt(Vec2 mapPoint) const;
    void interactPosition(TilePos tile);

private:
    struct Drawn {
        std::shared_ptr<const BlockData> block;
        CitiesLayer* object = nullptr;
        Label* label = nullptr;
    };
    struct ObjectLayout {
        std::string name;
        std::optional<int> objectID{};
    };
    struct Marching {
        MarchRecord march;
        std::optional<int> targetPlayer;
        MarchLine* line = nullptr;
        /// On the clock, as the record drawn gave it.
        double endsAt = 0;
    };

    void setUp() override;
    void onCleanup() override;

    void mapdataCallBack(const std::vector<WorldPoint>& points);
    void updateArmyData(const std::vector<MarchRecord>& marches, std::optional<int> targetPlayer);
    static bool hasNewCourse(const Marching& known, const MarchRecord& march);
    void drawArmy(Marching& entry);
    void removeArmy(int queueID);
    void redrawArmy(int queueID, const MarchRecord& march);

    void updateDrawCity();
    bool drawCity(WorldPoint key, const std::shared_ptr<const BlockData>& block);
    std::optional<ObjectLayout> getJsonName(const BlockData& block) const;
    CitiesLayer& takeObject(const std::string& layout, std::optional<int> objectID);
    void removeCity(Drawn& drawn);
    void removeCitiesNotOnScreen();
    void updateCatch();
    bool isInWindow(WorldPoint point) const;

    void blockClickCallBack();
    void openResourceGuide();

    MapLayer& view_;
    std::map<WorldPoint, Drawn> drawn_;
    std::map<WorldPoint, std::shared_ptr<const BlockData>> drawQueue_;
    std::map<WorldPoint, std::shared_ptr<const BlockData>> refreshQueue_;
    std::map<std::string, std::vector<CitiesLayer*>, std::less<>> spares_;
    std::map<int, Marching> marches_;
    bool moving_ = false;
    bool drawing_ = false;
    int settleTicks_ = 0;
    int trimCount_ = 0;

    Sprite* highlight_ = nullptr;
    std::optional<WorldPoint> tappedTile_;
    std::shared_ptr<const BlockData> tappedBlock_;
};

}  // namespace lantern
