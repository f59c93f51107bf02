#pragma once

#include <optional>

#include "app/models/player/PlayerMgr.h"
#include "framework/ui/LayoutView.h"
#include "protocol/WorldPoint.h"

namespace lantern {

class IdleReminder;
class MainLayer;

/// The bar along the bottom edge: the switch between city and world map, five screen buttons with their
/// badges, and the chat strip. It stays above every full screen.
class MainBottomLayer : public LayoutView {
public:
    /// Where the bar stands when it is out of sight.
    static constexpr double hiddenY = -186;

    explicit MainBottomLayer(MainLayer& mainLayer);

    /// The view that is shown, or that a switch under way will show.
    MainCityViewType viewType() const { return viewType_; }
    /// Where items fly to.
    Node& getBagImg() { return button("btn_items"); }

    /// Changes to the other view behind the cloud curtain, one switch at a time. The world map opens at the
    /// tile.
    void btnHomeCallback(std::optional<WorldPoint> tilePos = {});
    /// Shows the world map at the point from either view. The music plays on.
    void tiaozhuangEnable(std::optional<WorldPoint> point);
    /// The same with no curtain, at the player's city.
    void showWorldAtOnce();

private:
    void bindButtons();
    void offerSwitchToGuide();
    void markSelected(const Node& chosen);

    void switchToCity();
    void switchToWorld(std::optional<WorldPoint> tilePos);
    void loadWorld(std::optional<WorldPoint> tilePos);
    void loadMainResourceFinish();
    void loadMapResourceFinish();
    void setViewType(MainCityViewType type);

    MainLayer& mainLayer_;
    IdleReminder& reminder_;
    MainCityViewType viewType_ = MainCityViewType::kViewCity;
    /// False while a switch is under way.
    bool loadResourceFinish_ = true;
    std::optional<WorldPoint> gotoTilePos_;
};

}  // namespace lantern
