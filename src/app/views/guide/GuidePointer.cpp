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

double fromTheEnd(Size control) {
    return std::min(control.width * endShare, mostFromEnd);
}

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
    return {control.width - fromTheEnd(control), control.height / 2};
}

void GuidePointer::restBeside(Rect control, Words words) {
    control_ = control;
    words_ = words;
    faceInward();
}

void GuidePointer::onEnter() {
    Node::onEnter();
    faceInward();
}

void GuidePointer::faceInward() {
    const auto nearRightEdge = [this] { return toScreen({}).x > screenSize().width - handWidth; };
    if (!control_) {
        riseToTheLeft(nearRightEdge());
        return;
    }
    const Vec2 nearLeftEnd{control_->x + fromTheEnd(control_->size()), control_->center().y};
    setPosition(control_->origin() + spotOn(control_->size()));
    if (words_ == Words::FromRight) {
        setPosition(nearLeftEnd);
        riseToTheLeft(false);
        return;
    }
    const bool pastTheEdge = nearRightEdge();
    if (pastTheEdge && words_ == Words::Centred) setPosition(nearLeftEnd);
    riseToTheLeft(pastTheEdge);
}

void GuidePointer::riseToTheLeft(bool toTheLeft) {
    finger_.setFlipX(toTheLeft);
    finger_.setAnchorPoint(toTheLeft ? Vec2(1 - fingertip.x, fingertip.y) : fingertip);
}

}  // namespace lantern
