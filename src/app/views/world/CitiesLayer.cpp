/*
 * Draws one object of the world map and keeps it in step with the block it was last given. After
 * setUp, refreshLayer is the entry point: it drops the old block's listeners, stores the new block
 * and redraws each aspect, and record events later repeat just the parts they can affect. Layouts
 * differ in their parts, so most steps look a widget up first and skip it when it is absent.
 * Sprites and particles added at run time are kept as plain pointers, which are cleared or
 * replaced when the node goes. Passing no block prepares the object for reuse.
 */
#include "app/views/world/CitiesLayer.h"

#include <fmt/core.h>

#include "app/config/ItemLibClassify.h"
#include "app/config/world/WorldMapLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/macros.h"
#include "app/constant/objectCateID.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/world/BlockData.h"
#include "app/util/rules/descriptions.h"
#include "app/util/view/allianceBadge.h"
#include "app/views/world/MonsterAnimations.h"
#include "app/views/world/mapRelation.h"
#include "engine/FrameAnimation.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

namespace lantern {
namespace {

using enum MapBlockCate;
using namespace ViewEventEnum;

constexpr int effectFrames = 15;
constexpr double frameSeconds = 0.1;
constexpr Vec2 shieldPlace{70, 135};
constexpr double scoutLift = 50;
constexpr double crownFade = 1;
constexpr double crownStay = 2;

struct StatusLook {
    const char* front;
    const char* back;
    const char* strip;
};

// The look for Relation::other sits after the switch, so that any value without a case of its own
// also gets a result.
StatusLook statusLook(Relation relation) {
    switch (relation) {
        case Relation::own: return {"status_own.png", "status_own_back.png", "beijing_tiao_green.plist"};
        case Relation::allied: return {"status_ally.png", "status_ally_back.png", "beijing_tiao_blue.plist"};
        case Relation::other: break;
    }
    return {"status_enemy.png", "status_enemy_back.png", "beijing_tiao_red.plist"};
}

// No id, or an id without a category, counts as no monster: an empty optional is unequal to both
// constants.
bool isMonsterID(std::optional<int> objectID) {
    if (!objectID) return false;
    const std::optional<int> cate = ItemLibClassify::GetCateTypeOID(*objectID);
    return cate == objectCateID::MONSTER_BLOCK || cate == objectCateID::MONSTER_TIME_BLOCK;
}

// One round takes 4 seconds: 1 to fade in, 2 at full strength and 1 to fade out. It starts from a
// hidden node, so callers set the opacity to 0 first.
Action crownCycle() {
    return forever(sequence(fadeIn(crownFade), delay(crownStay), fadeOut(crownFade)));
}

}  // namespace

CitiesLayer::CitiesLayer(std::string layoutName, std::optional<int> objectID)
    : LayoutView(layoutName), layoutName_(std::move(layoutName)), objectID_(objectID) {}

// Hides the parts that depend on a block, since none is set yet. The two event listeners made here
// last across blocks, unlike those in blockListeners_, and so must cope with block_ being null.
void CitiesLayer::setUp() {
    setAnchorPoint({0.5, 0.5});
    for (const char* hidden : {"mycity", "cuihui", "zhuangtai"})
        if (Node* part = findWidget(hidden)) part->setVisible(false);
    if (isMonsterID(objectID_)) {
        MonsterAnimations::load(iconOf(*objectID_), MonsterAnimations::Status::idle);
        listen(gViewEvent(), [this](const event_change_monster_status& change) { onMonsterStatus(change); });
    }
    listen(gViewEvent(), [this](const event_delete_new_protect& dropped) {
        // The event reaches all objects on the map, so each compares the tile with its own.
        if (!dropped.citydata || !block_ || dropped.citydata->GetPoint() != block_->GetPoint()) return;
        if (const auto* city = block_->GetCityData(); city && city->warfree() != 0) removeShield();
    });
}

void CitiesLayer::refreshLayer(std::shared_ptr<const BlockData> block) {
    // Must come first: the old callbacks call methods such as showFlag that use block_ without a
    // null check, and they would also answer for the previous owner.
    blockListeners_.endSubscriptions();
    block_ = std::move(block);
    if (!block_) {
        setName("");
        nameLabel_ = nullptr;
        if (Node* mine = findWidget("mycity")) mine->setVisible(false);
        if (crown_) std::exchange(crown_, nullptr)->removeSelf();
        removeDestroyed();
        return;
    }
    // The kind is fixed by the first block and kept through later ones, even after the object was
    // emptied. An object may therefore be reused only for blocks of the same kind, which also lets
    // the monster sprite be built once.
    if (!kind_) {
        kind_ = block_->GetBlockCate();
        if (kind_ == Block_Monster) makeMonsterSprite();
    }
    // Moves along with each new block, so that onMonsterStatus answers for the tile shown now.
    if (monster_) monsterTile_ = std::pair{block_->GetPoint().x, block_->GetPoint().y};
    setName(isOwn(block_->playerID()) && kind_ == Block_City ? "my_city"
                                                             : fmt::format("block_{}", block_->GetBlockID()));
    showStatus();
    showCityState();
    showLevel();
    showName();
    showFlag();
    listenToBlock();
    showOwnCity();
}

// The label is not owned here. It is filled at once if a block is set; without one, showName
// returns early and the next refresh fills it. Emptying the object forgets the label.
void CitiesLayer::setNameLabel(Label* label) {
    nameLabel_ = label;
    showName();
}

void CitiesLayer::listenToBlock() {
    auto& others = sharedMgr<OtherMgr>();
    // A changed player record can alter the alliance, and with it the badge and the relation
    // colours. Ids of 0 or below mean no owner to follow.
    if (const int playerID = block_->playerID(); playerID > 0) {
        blockListeners_.listen(others, [this, playerID](const OtherPlayerEvent& event) {
            if (event.type != OperateType::CHANGE || event.PlayerID != playerID) return;
            showFlag();
            showStatus();
            showCityState();
        });
    }
    if (const IdPair city = block_->cityID(); city.ObjectID > 0) {
        // This listener is registered for one city's id pair, so the callback needs no filter like
        // the one above.
        blockListeners_.keep(
            others.addObjectIDEventListener(city.ObjectID, city.PrivateID, [this](const OtherCityEvent&) {
                showLevel();
                showName();
                showCityState();
            }));
    }
}

// Puts the animated sprite where the layout's building stands and hides that building. From then
// on monster_ being set is what keeps the building hidden in removeDestroyed.
void CitiesLayer::makeMonsterSprite() {
    Node* building = findWidget("building");
    const std::string icon = iconOf(block_->GetBlockID());
    monster_ = &add<Sprite>(icon + "_00.png");
    if (building) {
        monster_->setPosition(building->position());
        building->setVisible(false);
    }
    MonsterAnimations::play(*monster_, icon, MonsterAnimations::Status::idle);
}

void CitiesLayer::onMonsterStatus(const event_change_monster_status& change) {
    // Before the first block monsterTile_ is empty and equals no tile, so the event is ignored.
    // The id can be dereferenced below because setUp registers this handler only for monster ids.
    if (!monster_ || monsterTile_ != std::pair{change.targetPoint.x, change.targetPoint.y}) return;
    const std::string icon = iconOf(*objectID_);
    const auto status = change.status == event_change_monster_status::Status::attack
                            ? MonsterAnimations::Status::attack
                            : MonsterAnimations::Status::idle;
    MonsterAnimations::load(icon, status);
    // The last argument is true when the army comes from a larger x: from 120 against a monster at
    // 100, for example.
    MonsterAnimations::play(*monster_, icon, status, change.outPoint.x > change.targetPoint.x);
}

// Shows the holder's colours on a resource tile being gathered or on a camp. A gathering player id
// of 0 counts as nobody, and without a holder the panel is hidden.
void CitiesLayer::showStatus() {
    if (!findWidget("img_zhuangtai")) return;
    Node& panel = widget("zhuangtai");
    std::optional<int> holder;
    if (kind_ == Block_Resources) {
        if (const auto gathering = block_->gatherData(); gathering && gathering->armyInfo.playerID != 0)
            holder = gathering->armyInfo.playerID;
    } else if (kind_ == Block_BeStationed) {
        holder = block_->GetArmyData().playerID;
    }
    panel.setVisible(holder.has_value());
    if (!holder) return;
    const StatusLook look = statusLook(relationTo(*holder));
    image("img_zhuangtai").setImage(look.front);
    image("img_zhuangtai_back").setImage(look.back);
    // Each call adds a new strip, so the last one has to go first or they would pile up. Order -1
    // draws it behind the panel's other children.
    if (statusStrip_) statusStrip_->removeSelf();
    statusStrip_ = &panel.addChild(make<ParticleSystem>(look.strip), -1);
    statusStrip_->setPosition(image("img_zhuangtai_back").position());
}

void CitiesLayer::showCityState() {
    const auto* city = block_ ? block_->GetCityData() : nullptr;
    const bool burning = city && static_cast<BlockState>(city->citystate()) == BlockState::Fired;
    if (burning && findWidget("cuihui")) {
        widget("cuihui").setVisible(true);
        if (Node* building = findWidget("building")) building->setVisible(false);
        // City events can arrive many times while the city burns; the flag keeps a second set of
        // fires from being added.
        if (!burning_) {
            for (const char* fire : {"fire_cuihui.plist", "smoke_cuihui.plist", "lizi_cuihui.plist"})
                widget("cuihui").addChild(make<ParticleSystem>(fire)).setName("fire");
        }
        burning_ = true;
    } else {
        removeDestroyed();
    }

    const bool shielded = city && city->warfree() != 0;
    // The sprite is built once and left running while the shield lasts. With 15 frames at 0.1
    // seconds, a round takes 1.5 seconds.
    if (shielded && !shield_ && findWidget("mianzhan1")) {
        shield_ = &add<Sprite>();
        shield_->setName("peace_shield");
        shield_->setPosition(shieldPlace);
        shield_->runAction(forever(animate({numberedFrames("mianzhan", effectFrames), frameSeconds})));
        widget("mianzhan1").setVisible(false);
    } else if (!shielded) {
        removeShield();
    }
}

void CitiesLayer::removeShield() {
    // The pointer is cleared as the node is removed, so a repeated call finds null and does
    // nothing.
    if (shield_) std::exchange(shield_, nullptr)->removeSelf();
}

// Undoes the burning look and may be called when nothing burns. The three effects share the name
// "fire", so the loop removes them one by one until none is found.
void CitiesLayer::removeDestroyed() {
    if (Node* ruins = findWidget("cuihui")) {
        ruins->setVisible(false);
        while (Node* fire = ruins->find("fire"))
            fire->removeSelf();
    }
    burning_ = false;
    if (Node* building = findWidget("building")) building->setVisible(!monster_);
}

void CitiesLayer::showLevel() {
    if (!findWidget("img_mupai")) return;
    const auto& tables = lookup<WorldMapLT>();
    std::optional<int> level;
    if (kind_ == Block_Monster) level = tables.GetMLV(block_->GetBlockID());
    if (kind_ == Block_Resources) level = tables.GetLV(block_->GetBlockID());
    if (kind_ == Block_City)
        if (const auto* city = block_->GetCityData()) level = city->citylv();
    // Pictures are chosen from 1 to 30: an unknown level or 0 uses b_lv1.png, and 35 uses
    // b_lv30.png.
    image("img_mupai").setImage(fmt::format("b_lv{}.png", std::clamp(level.value_or(1), 1, 30)));
}

// Text and colour are stored even without a label, for the getters and for a label set later.
// Camps and resource tiles stay nameless, and so does a city without a record.
void CitiesLayer::showName() {
    if (!block_) return;
    name_.clear();
    if (kind_ == Block_City) {
        if (const auto* city = block_->GetCityData()) name_ = city->cityname();
    } else if (kind_ != Block_BeStationed && kind_ != Block_Resources) {
        name_ = objectName(block_->GetBlockID());
    }
    const bool own = kind_ == Block_City && isOwn(block_->playerID());
    color_ = own ? Color(macros::COLOR_LIGHT_BLUE) : Color(macros::COLOR_LIGHT_RED);
    if (nameLabel_) {
        nameLabel_->setText(name_);
        nameLabel_->setColor(color_);
    }
}

void CitiesLayer::showFlag() {
    const auto* owner = block_->GetBlongPlayer();
    Node* flag = findWidget("img_flag");
    if (!owner || !flag) return;
    // The previous badge goes first, so a player who has left the alliance (aid 0) ends with an
    // empty flag.
    flag->removeAllChildren();
    if (owner->aid() == 0) return;
    const auto badge =
        AllianceLogic::getAllianceBadgeImage(owner->allheraldrybottom(), owner->allheraldrytop());
    if (badge.node) flag->addChild(badge.node);
}

void CitiesLayer::showOwnCity() {
    Node* mine = findWidget("mycity");
    if (!mine) return;
    const bool own = kind_ == Block_City && isOwn(block_->playerID());
    mine->setVisible(own);
    if (!own) return;
    // A refresh builds the sparks anew, so the old ones are removed to keep a single set.
    if (crown_) crown_->removeSelf();
    crown_ = &mine->add<ParticleSystem>("ownerPar.plist");
    crown_->setName("crown_sparks");
    crown_->setScale(1.5, 0.75);
    Node* crownImage = findWidget("img_crown");
    if (crownImage) crown_->setPosition(crownImage->position());
    // The sparks fade with the crown: each refresh starts both cycles again, together.
    for (Node* fading : {crownImage, static_cast<Node*>(crown_)}) {
        if (!fading) continue;
        fading->stopAllActions();
        fading->setOpacity(0);
        fading->runAction(crownCycle());
    }
}

// A call while the scouts are still playing is ignored. The closing action clears scouts_ and
// removes the sprite, after which the effect can be played again.
void CitiesLayer::playZhencha() {
    Node* marker = findWidget("mianzhan1");
    if (!marker || scouts_) return;
    scouts_ = &add<Sprite>();
    scouts_->setPosition(marker->position() + Vec2(0, scoutLift));
    scouts_->runAction(sequence(animate({numberedFrames("zhencha", effectFrames), frameSeconds}),
                                call([this] { std::exchange(scouts_, nullptr)->removeSelf(); })));
}

}  // namespace lantern
