#pragma once

#include <optional>

#include "framework/ui/UIScrollViewExForMap.h"

namespace lantern {

/// The window onto the city's ground: one finger pans it, two zoom it, and it glides to whatever the game
/// wants the player to see. It notes where it stands when it leaves the scene or the game goes to the
/// background.
class CityCamera : public UIScrollViewExForMap {
public:
    /// It starts a little zoomed out, on the castle.
    CityCamera(Size viewSize, NodePtr ground);

    /// Goes at once to where the last run left it, if there was one.
    void setLocation();
    /// Glides to a point of the ground without zooming.
    void mapMoveTo(Vec2 groundPoint);
    /// Zooms in on a point of the ground until the last screen closes.
    void focusOnPoint(Vec2 groundPoint);

    // The tutorial's two views: of the fields and of the town.
    void moveToOutside();
    void moveToInside();

private:
    /// The ground's scale, and the place of its origin in the view.
    struct Pose {
        double scale = 1;
        Vec2 position;
    };
    enum class Zoom { In, Out };

    void onExit() override;

    void addPinchLayer();
    void pinch(const TouchPoint& first, const TouchPoint& second);
    void setMapScaleAndPosition(Zoom zoom);
    void focusOnBack();
    void recordLocation() const;

    Pose pose() const;
    Pose restingPose() const;
    Pose aimedAt(Vec2 groundPoint, double scale) const;
    Pose keptInside(Pose pose) const;
    static bool drumOnTheLeft();
    void jumpTo(const Pose& pose);
    void glideTo(const Pose& pose, double seconds);

    std::optional<Pose> beforeFocus_;
    /// Where the glide that is under way ends.
    std::optional<Pose> destination_;
};

}  // namespace lantern
