#include "app/views/guide/GuidePointer.h"

#include "app/models/guide/GuideMgr.h"
#include "engine/Sprite.h"

namespace lantern {
namespace {

constexpr Vec2 fingertip{0.18, 0.17};
constexpr Vec2 bounce{0, 15};
constexpr double bounceTime = 0.3;

}  // namespace

GuidePointer::GuidePointer(std::optional<guideID> guide) {
    auto& finger = add<Sprite>("guide_finger.png");
    finger.setName("img_finger");
    finger.setAnchorPoint(fingertip);
    finger.runAction(forever(sequence(moveBy(bounceTime, bounce), moveBy(bounceTime, -bounce))));
    if (!guide) return;

    listen(sharedMgr<GuideMgr>(), [this, guide = *guide](const GuideFinishEvent& event) {
        if (sharedMgr<GuideMgr>().CanStartGuide(guide)) setVisible(true);
        if (event.guide == guide) removeSelf();
    });
}

}  // namespace lantern
