/*
 * Builds the cell of one reward at its start point and at once sends it through a single chain of
 * actions, which ends with its removal and the effects of landing. The object's id decides how the
 * cell looks, where it flies and what happens when it lands. The node needs no call after its
 * construction.
 */
#include "app/views/main/BottomPopCompleteLayer.h"

#include "app/config/ItemLibClassify.h"
#include "app/constant/Sound.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/Stage.h"
#include "app/controllers/general/NavigationEvents.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/view/effects.h"
#include "app/util/view/fitting.h"
#include "app/util/view/sounds.h"
#include "app/views/main/MainLayer.h"
#include "app/views/main/ResourceBarLayer.h"
#include "engine/Engine.h"
#include "engine/FrameAnimation.h"

namespace lantern {
namespace {

constexpr int sparkleFrames = 6;
constexpr double sparkleScale = 2;
constexpr Vec2 rise{0, 20};
constexpr double swellScale = 1.3;
constexpr double endScale = 0.2;
/// From the top right corner: where a reward goes that has no counter.
constexpr Vec2 fallbackInset{40, 80};

/// The counter is asked for each time, since the header is replaced when the view changes.
Node* counterOf(int objectID) {
    const auto mainLayer = stage().mainLayer.lock();
    return mainLayer ? mainLayer->counterOf(objectID) : nullptr;
}

// Gives the centre of the object's counter on the screen. Without a main layer, or with one that
// has no counter for this id, it is the point 40 in and 80 down from the top right corner.
Vec2 targetOf(int objectID) {
    if (const Node* counter = counterOf(objectID)) return counter->toScreen(counter->size().center());
    return screenSize().at(anchor::topRight) - fallbackInset;
}

// Gold only sends its event and plays its own sound, and returns before the pulse. For other ids
// the bag sound is left out if the resource bar counts them, while the pulse needs only a counter
// that exists now.
void arrive(int objectID) {
    if (objectID == objectCateID::GOLD) {
        gViewEvent().dispatch(ViewEventEnum::event_huodejinbi_tiaodong{});
        return playSoundDeffect(Sound::GetGold);
    }
    if (!ResourceBarLayer::counts(objectID)) playSoundDeffect(Sound::PutIntoBag);
    if (Node* counter = counterOf(objectID))
        pulse(*counter, BottomPopCompleteLayer::landingScale, BottomPopCompleteLayer::scale_time);
}

}  // namespace

BottomPopCompleteLayer::BottomPopCompleteLayer(const PopInfo::Reward& reward, Vec2 start)
    : LayoutView("task_complete_cell.json") {
    const int id = reward.objectid;
    const bool bare = id == objectCateID::GOLD || ResourceBarLayer::counts(id);
    setName("reward");
    align(anchor::center, start);
    label("label_number").setText("X" + convertNumberWithUnit(static_cast<double>(reward.count)));
    image("image_icon").setImage(objectIcon(id, {.isBig = bare}));
    image("image_bg").setImage(ItemLibClassify::getQualityFrame(id));
    image("image_bg").setVisible(!bare);
    image("image_box").setVisible(!bare);

    addSparkle();
    playSoundDeffect(Sound::ShowGood);
    fly(id);
}

void BottomPopCompleteLayer::addSparkle() {
    const auto frames = numberedFrames("wuping_", sparkleFrames);
    Sprite& sparkle = addCentered(*this, make<Sprite>(frames.front()));
    // Below the siblings of order 0, so the sparkle shines from behind the icon.
    sparkle.setZOrder(-1);
    sparkle.setScale(sparkleScale);
    sparkle.runAction(forever(animate({frames, 1.0 / sparkleFrames})));
}

void BottomPopCompleteLayer::fly(int objectID) {
    setScale(0);
    // From scale 0 to landing it takes 0.15 + 0.1 + 0.1 + 0.25 = 0.6 seconds. The target is worked
    // out here, when the chain is built, so a counter that moves later is not followed. The last
    // call comes after the node's removal and therefore captures the id, not the node.
    runAction(sequence(together(scaleTo(moveTime_show, 1), moveBy(moveTime_show, rise)),
                       scaleTo(scale_hide, swellScale), scaleTo(scale_hide, 1),
                       together(moveTo(moveTime_hide, targetOf(objectID)), scaleTo(moveTime_hide, endScale)),
                       removeNode(), call([objectID] { arrive(objectID); })));
}

}  // namespace lantern
