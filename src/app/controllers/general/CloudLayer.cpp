/*
 * Slides two cloud pictures in from the top and bottom edges and out again. show and hide both
 * work on the curtain that current finds, which passes over one already leaving, and then give
 * moveClouds a distance from the edges: 0 for closed, restingDistance for open.
 */
#include "app/controllers/general/CloudLayer.h"

#include "app/util/view/scene.h"
#include "engine/Action.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace lantern {

namespace {

constexpr double restingDistance = 982;

Vec2 aboveTop(double distance) {
    return screenSize().at(anchor::top) + Vec2(0, distance);
}

Vec2 belowBottom(double distance) {
    return screenSize().at(anchor::bottom) - Vec2(0, distance);
}

}  // namespace

CloudLayer::CloudLayer() : upper_(add<Sprite>("cloud.png")), lower_(add<Sprite>("cloud.png")) {
    setName("CloudLayer");
    upper_.align(anchor::top, aboveTop(restingDistance)).setTouchEnabled(true);
    lower_.align(anchor::bottom, belowBottom(restingDistance)).setTouchEnabled(true);
    lower_.setFlipY(true);
}

void CloudLayer::show() {
    CloudLayer* curtain = current();
    if (!curtain) curtain = &addWidgetToCurWindow(make<CloudLayer>(), DrawOrder::curtain);
    curtain->moveClouds(0);
}

void CloudLayer::hide() {
    CloudLayer* curtain = current();
    if (!curtain) return;
    curtain->leaving_ = true;
    curtain->moveClouds(restingDistance);
    // The wait equals the clouds' travel time, so the node goes only when they have finished
    // moving.
    curtain->runAction(sequence(delay(moveTime), removeNode()));
}

void CloudLayer::closeAtOnce() {
    upper_.setPosition(aboveTop(0));
    lower_.setPosition(belowBottom(0));
}

CloudLayer* CloudLayer::current() {
    auto* newest = engine().runningScene() ? findOnScene<CloudLayer>() : nullptr;
    return newest && !newest->leaving_ ? newest : nullptr;
}

void CloudLayer::moveClouds(double distanceFromEdge) {
    // A hide can come while the clouds are still closing; the old move must end first, or two
    // moves would pull at the same sprite.
    upper_.stopAllActions();
    lower_.stopAllActions();
    upper_.runAction(moveTo(moveTime, aboveTop(distanceFromEdge)));
    lower_.runAction(moveTo(moveTime, belowBottom(distanceFromEdge)));
}

}  // namespace lantern
