#pragma once

#include "framework/ui/LayoutView.h"

namespace lantern {

/// The tools over the world map: the armies, favourites and the mini map in the band; full view, home and
/// go-to below it. Full view hides the bars until it is tapped again. Gold flies to its "img_gold".
class WorldHeaderLayer : public LayoutView {
public:
    WorldHeaderLayer();

    /// The mini map hides the tools that would act on the map under it.
    void SetMiniMapiconVisible(bool shown);
    Vec2 GetMiniMapiconPosition();
    /// Back from full view, if it is on.
    void checkWorldHide();

private:
    void setUp() override;
    void toggleFullView();
    void goHome();
    void openMiniMap();

    bool fullView_ = false;
};

}  // namespace lantern
