/*
 * Draws a marching squad as child sprites of one node and turns it from walking to attacking.
 * setUp lays the ground pieces, the soldiers and the touch area; playAttack swaps the soldiers for
 * attack frames, shifts the ground pieces with them and dispatches the attack status, which
 * onCleanup later follows with an idle one. The owner's name is separate: it appears once OtherMgr
 * has the player's data, and showName may be called before that.
 */
#include "app/views/world/MapArmyAnimationLayer.h"

#include <cmath>

#include "app/constant/Sound.h"
#include "app/constant/macros.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/world/WorldScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/player/OtherMgr.h"
#include "app/util/view/input.h"
#include "app/util/view/sounds.h"
#include "app/views/world/WorldMapViewEvents.h"
#include "app/views/world/mapRelation.h"
#include "base/Runtime.h"
#include "engine/Engine.h"
#include "engine/FrameAnimation.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace lantern {
namespace {

using namespace ViewEventEnum;

constexpr Size squadSize{100, 100};
constexpr double squadScale = 0.8;
constexpr int soldierCount = 4;
constexpr int framesPerSet = 11;
constexpr double frameSeconds = 0.1;
constexpr Vec2 circlePlace{50, 70};
constexpr double circleScale = 1.5;
constexpr Vec2 attackStep{30, -30};
constexpr Vec2 ownerPlace{0, 80};
constexpr double ownerFontSize = 26;

// With i from 1 to 4 this gives two staggered rows: (25, 5), (40, 35), (55, 5) and (70, 35).
// shadowPlace keeps x and adds 35 to y.
Vec2 soldierPlace(int i) {
    return {10.0 + 15 * i, i % 2 == 1 ? 5.0 : 35.0};
}

Vec2 shadowPlace(int i) {
    return {10.0 + 15 * i, i % 2 == 1 ? 40.0 : 70.0};
}

/// Each soldier starts on a frame of its own, so that they do not step in time.
Action marching(const std::string& frames) {
    const int first = static_cast<int>(runtime().random.between(1, framesPerSet));
    // A start of 4 takes frames 4 to 11 here and 1 to 3 below, so the loop still has 11 frames and
    // lasts 1.1 seconds.
    std::vector<SpriteFrame> pictures = numberedFrames(frames + "_", framesPerSet - first + 1, first);
    for (SpriteFrame& frame : numberedFrames(frames + "_", first - 1))
        pictures.push_back(std::move(frame));
    return forever(animate({std::move(pictures), frameSeconds}));
}

}  // namespace

MapArmyAnimationLayer::MapArmyAnimationLayer(Vec2 target, Vec2 start, MarchRecord march)
    : target_(target), start_(start), march_(std::move(march)) {}

MapArmyAnimationLayer::Facing MapArmyAnimationLayer::facing(const std::string& kind, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const double distance = way.length();
    // Two ends on one spot have no direction, and the division below would be by zero.
    if (distance == 0) return {kind + "_fi", false};
    // This is the cosine of the angle to the x axis: below 0.4 in size the way counts as vertical,
    // above 0.8 as sideways, otherwise as diagonal. From (0, 0) to (30, 40) it is 0.6 with y
    // rising, so soldier becomes soldier_bi, mirrored.
    const double c = way.x / distance;
    std::string suffix;
    if (std::abs(c) < 0.4)
        suffix = way.y > 0 ? "_b" : "_f";
    else if (std::abs(c) > 0.8)
        suffix = "_lr";
    else
        suffix = way.y > 0 ? "_bi" : "_fi";
    return {kind + suffix, c >= 0};
}

void MapArmyAnimationLayer::setUp() {
    setName(isOwn(march_.armyInfo.playerID) ? "my_squad" : "squad");
    setSize(squadSize);
    setAnchorPoint({0.5, 0.5});
    setScale(squadScale);

    auto& circle = add<Sprite>("army_circle.png");
    circle.setPosition(circlePlace);
    circle.setScale(circleScale);
    grounds_.push_back(&circle);
    for (int i = 1; i <= soldierCount; ++i) {
        auto& shadow = add<Sprite>("shadow.png");
        shadow.setPosition(shadowPlace(i));
        grounds_.push_back(&shadow);
    }
    addSoldiers("soldier", {});
    showOwner();

    auto& touch = add<Node>();
    touch.setSize(squadSize);
    addWidgetTouchEventListener(touch, [this] { openScreen(DispatchRoute{march_}); });

    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.type == OperateType::CHANGE && event.PlayerID == march_.armyInfo.playerID) showOwner();
    });
}

void MapArmyAnimationLayer::onCleanup() {
    if (!attacking_) return;
    gViewEvent().dispatch(
        event_change_monster_status{march_.target, march_.out, event_change_monster_status::Status::idle});
}

// The old soldiers are removed first, so the offset counts from soldierPlace and not from where
// they last stood.
void MapArmyAnimationLayer::addSoldiers(const std::string& kind, Vec2 offset) {
    for (Sprite* soldier : soldiers_)
        soldier->removeSelf();
    soldiers_.clear();
    const Facing look = facing(kind, start_, target_);
    for (int i = 1; i <= soldierCount; ++i) {
        auto& soldier = addChild(make<Sprite>(), 1);
        soldier.setAnchorPoint({0.5, 0});
        soldier.setPosition(soldierPlace(i) + offset);
        soldier.setFlipX(look.mirrored);
        soldier.runAction(marching(look.frames));
        soldiers_.push_back(&soldier);
    }
}

void MapArmyAnimationLayer::playAttack() {
    playSoundDeffect(Sound::BATTLE);
    addSoldiers("soldier_attack", attackStep);
    // The ground pieces move from where they stand, so a second call would shift them again while
    // the soldiers kept to one step. Call this once for a squad.
    for (Node* ground : grounds_)
        ground->setPosition(ground->position() + attackStep);
    attacking_ = true;
    gViewEvent().dispatch(
        event_change_monster_status{march_.target, march_.out, event_change_monster_status::Status::attack});
}

void MapArmyAnimationLayer::showName(bool shown) {
    // The wish is remembered because the label may not exist yet; showOwner applies it when it
    // makes one.
    nameShown_ = shown;
    if (owner_) owner_->setVisible(shown);
}

void MapArmyAnimationLayer::showOwner() {
    const auto* owner = sharedMgr<OtherMgr>().GetPlayerDataEx(march_.armyInfo.playerID);
    if (!owner) return;
    // The label is made once; later player events change only its text and colour.
    if (!owner_) {
        owner_ = &addChild(make<Label>("", ownerFontSize), 2);
        owner_->setAnchorPoint({0, 0.5});
        owner_->setOutline(Color(0, 0, 0), 2);
        owner_->setPosition(ownerPlace);
        owner_->setVisible(nameShown_);
    }
    owner_->setText(owner->playername());
    owner_->setColor(isOwn(march_.armyInfo.playerID) ? Color(macros::COLOR_LIGHT_BLUE)
                                                     : Color(macros::COLOR_LIGHT_RED));
}

}  // namespace lantern
