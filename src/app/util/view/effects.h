#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/SpriteFrame.h"

namespace lantern {

class Sprite;

// These reach every node of a tree.
void runObjAction(Node& root, const Action& action);
void stopObjActions(Node& root);
void setObjOpacity(Node& root, int opacity);

/// Flashes a picture once over the widget's centre.
void addHighLightSprite(Node& widget, std::string_view image);
/// Lights it and leaves it lit.
Sprite& addHighLightSpriteForever(Node& widget, std::string_view image);

/// Lets a counter swell and shrink back, each in `seconds`.
void pulse(Node& counter, double scale, double seconds);
/// Turns the node clockwise until its actions are stopped.
void spin(Node& node, double secondsPerTurn);
/// Spins a picture that looks the same after each `repeatDegrees` of a turn: it turns through that much, in
/// `steps` even steps, and starts again, so that the renderer can keep a turned copy for each step.
void spinRepeating(Node& node, double secondsPerTurn, double repeatDegrees, int steps);
/// Throws a few stars over the widget, once.
void addSparkle(Node& widget);

/// The effects on a layer, for `removeEffect` to take away.
using EffectList = std::vector<std::weak_ptr<Node>>;

/// A loop of the pictures `imgName` + "01.png" and so on.
struct Effect {
    std::string_view imgName;
    int imgNum = 0;
    Vec2 pos{};
    Vec2 scale{1, 1};
};

/// Shows the layer with the effect on it. Each starts at a frame of its own, so that flags do not wave as
/// one.
Sprite& addEffect(Node& effectLayer, const Effect& effect, EffectList* effectTable = nullptr);
/// Removes the listed effects, empties the list and hides the layer.
void removeEffect(Node& effectLayer, EffectList& effectTable);

/// The whole cycle of numbered pictures, from the number `start` round to the one before it.
std::vector<SpriteFrame> randomFrames(std::string_view prefix, int start, int count);
/// `picks` different numbers from 1 to `count`, in random order.
std::vector<int> randomIndex(int count, int picks);
std::vector<int> randomIndex(int count);

/// Rounded down.
int getPosDistance(Vec2 from, Vec2 to);

}  // namespace lantern
