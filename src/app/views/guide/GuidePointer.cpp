#include "app/views/guide/GuidePointer.h"

#include <algorithm>

#include "app/models/guide/GuideMgr.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace lantern {
namespace {

constexpr Vec2 fingertip{0.18, 0.17};
constexpr Vec2 bounce{0, 15};
constexpr double bounceTime = 0.3;
/// Between the control's right end and the fingertip, as a share of its width and at most this many points.
constexpr double endShare = 0.15;
constexpr double mostFromEnd = 20;
/// A fingertip nearer than this to the screen's right edge would leave the hand beyond it.
constexpr double handWidth = 90;

}  // namespace

GuidePointer::GuidePointer(std::optional<guideID> guide) : finger_(add<Sprite>("guide_finger.png")) {
    finger_.setName("img_finger");
    finger_.setAnchorPoint(fingertip);
    finger_.runAction(forever(sequence(moveBy(bounceTime, bounce), moveBy(bounceTime, -bounce))));
    if (!guide) return;

    listen(sharedMgr<GuideMgr>(), [this, guide = *guide](const GuideFinishEvent& event) {
        if (sharedMgr<GuideMgr>().CanStartGuide(guide)) setVisible(true);
        if (event.guide == guide) removeSelf();
    });
}

Vec2 GuidePointer::spotOn(Size control) {
    return {control.width - std::min(control.width * endShare, mostFromEnd), control.height / 2};
}

void GuidePointer::onEnter() {
    Node::onEnter();
    faceInward();
}

void GuidePointer::faceInward() {
    const bool nearRightEdge = toScreen({}).x > screenSize().width - handWidth;
    finger_.setFlipX(nearRightEdge);
    finger_.setAnchorPoint(nearRightEdge ? Vec2(1 - fingertip.x, fingertip.y) : fingertip);
}

}  // namespace lantern
