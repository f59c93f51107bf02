#pragma once

#include "engine/Node.h"

namespace lantern {

class Sprite;

/// The curtain of clouds that hides the change between the city and the world map. It ends with its scene.
class CloudLayer : public Node {
public:
    static constexpr double moveTime = 0.3;

    /// Closes the curtain. While an old one is still opening, this draws a new one.
    static void show();
    static void hide();

    CloudLayer();
    /// For a scene that begins where the curtain of the last one has closed.
    void closeAtOnce();

private:
    /// Null when there is none, or only one that is leaving.
    static CloudLayer* current();
    void moveClouds(double distanceFromEdge);

    Sprite& upper_;
    Sprite& lower_;
    bool leaving_ = false;
};

}  // namespace lantern
