/*
 * Pairs the gate and each piece of the wall with its picture, so that a tap on any of them runs
 * the same handler and a highlight covers them all.
 */
#include "app/views/city/CityWallLayer.h"

#include <fmt/core.h>

#include "app/util/view/input.h"
#include "app/views/city/BuildingModel.h"
#include "app/views/city/placeholders.h"

namespace lantern {
namespace {

/// The pieces of a group share one picture.
constexpr int groupCount = 5;

}  // namespace

void CityWallLayer::buildingHighLight() {
    for (const Piece& piece : pieces_)
        addHighLightSprite(*piece.node, piece.picture);
}

void CityWallLayer::equipModel() {
    pieces_ = {{&model().widget("building0"), "20001_gate.png"}};
    // With a model ID of 20001, group 3 takes the nodes numbered under "building3" and the picture
    // "20001_3.png".
    for (int group = 1; group <= groupCount; ++group)
        for (Node* node : numberedNodes(model(), fmt::format("building{}", group)))
            pieces_.push_back({node, fmt::format("{}_{}.png", model().modelID(), group)});

    for (const Piece& piece : pieces_) {
        addWidgetTouchEventListener(*piece.node, onTap_);
        piece.node->setSwallowsTouches(false);
    }
}

}  // namespace lantern
