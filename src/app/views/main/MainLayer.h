#pragma once

#include <optional>

#include "app/controllers/general/MapNavigator.h"
#include "engine/Node.h"
#include "protocol/WorldPoint.h"

namespace lantern {

class LayoutView;
class MainBottomLayer;
class MainCityLayer;
class ResourceBarLayer;
class WorldPositionView;
class WorldView;

/// The root of the main scene: the city or the world map, the bars and buttons around it, and the stack of
/// full screens, which covers all of these but the bottom bar.
///
/// The widgets of other features come through the screen registry, and any of them may be absent.
class MainLayer : public Node, public MapNavigator {
public:
    MainBottomLayer& layerBottom() const { return *layerBottom_; }
    MainCityLayer& layerMainCity() const { return *layerMainCity_; }
    /// Null while the city is shown.
    WorldView* layerWorldMap() const { return layerWorldMap_; }
    /// Points at the player's city while that is off the world map's screen. Null while the city is shown.
    LayoutView* backButton() const { return backButton_; }
    /// Null before the world map has been shown.
    WorldPositionView* layerPos() const { return layerPos_; }
    /// These are null for the first moments of the scene.
    ResourceBarLayer* resourceBar() const { return resourceBar_; }
    Node* empireCell() const { return empireCell_; }

    /// Where a reward flies to; null when that counter is not there.
    Node* counterOf(int objectID) const;

    /// These swap the views at once; the bottom bar's switch calls them behind its curtain. Without a world
    /// map to show, the first changes nothing and gives false.
    bool enterWorldMap(std::optional<WorldPoint> tilePos = {});
    void enterMainCity();

    void gotoWorldMapPos(Vec2 tilePos) override;
    void gotoWorldMapPos(std::optional<WorldPoint> tilePos);
    void gotoArmyPos(int queueID) override;
    void setPosLabel(int x, int y);

    /// The world map's full view, and the way back from it.
    void hideToolbar();
    void showToolbar();

    /// A screen that shows the city beside a panel of its own hides what stands over the city (the jobs, the
    /// medallions at its side, the quest strip), so that its panel cuts none of them, and shows them again
    /// as it goes.
    void hideWhatStandsOverTheCity();
    void showWhatStandsOverTheCity();

private:
    void setUp() override;
    void delayLoad();
    void addNavigationController();
    void addLimitChallenge();

    void setHeader(const NodePtr& header);
    void addBackButton();
    void removeWorldMap();
    void slideBars(double bottomY);
    void setCityButtonsVisible(bool visible);
    void setLimitChallengeButtonVisible(bool shown);
    /// Adds the widget, if there is one. Without a position it stays where it has put itself.
    Node* place(const NodePtr& widget, int order, std::optional<Vec2> position = {});

    MainBottomLayer* layerBottom_ = nullptr;
    MainCityLayer* layerMainCity_ = nullptr;
    ResourceBarLayer* resourceBar_ = nullptr;
    Node* layerHeader_ = nullptr;
    /// Holds the widgets over the city or the world map, in the screen's own places.
    Node* overMap_ = nullptr;
    WorldView* layerWorldMap_ = nullptr;
    WorldPositionView* layerPos_ = nullptr;
    LayoutView* backButton_ = nullptr;
    Node* empireCell_ = nullptr;
    Node* onlineButton_ = nullptr;
    Node* limitChallengeButton_ = nullptr;
    Node* limitChallengeChatTip_ = nullptr;
};

}  // namespace lantern
