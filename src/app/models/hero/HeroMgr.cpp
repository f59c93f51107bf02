/*
 * Carries hero traffic between the server, the stored heroes and the screens. The calls for the
 * player's own heroes check that the hero is held and pass to HeroCmd, while their replies mostly
 * end the wait and show an error or a popup. Stored records change through AddData() and
 * UpdateData(), and a post through SetHeroPositionRsp(). Other players' heroes and posts sit in
 * two separate maps that their own replies fill. Refresh() empties all of it.
 */
#include "app/models/hero/HeroMgr.h"

#include <algorithm>

#include "app/command/hero/HeroCmd.h"
#include "app/config/shop/ShopLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/hero/HeroLogic.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/util/rules/i18n.h"
#include "protocol/globalcmd/City.h"
#include "protocol/globalcmd/Hero.h"
#include "protocol/proto/StoreHouse.pb.h"

namespace lantern {
namespace {

// The type stays at its default, so every event built here is a CHANGE.
HeroEvent changeOf(IdPair hero) {
    return {.ObjectID = hero.ObjectID, .PrivateID = hero.PrivateID};
}

/// Absent where the code's own text serves.
std::optional<std::string> postRefusalText(int code, const HeroItem* hero) {
    // A full post needs no hero to explain it, so it is settled before the null check. The
    // not-idle code is then split by state: dead and captured have their own texts, and any other
    // state gets the general one.
    if (code == Err_City_Position_Max) return i18n("tip_error_city_position_max");
    if (code != Err_HeroIsNotIdle || !hero) return std::nullopt;
    if (hero->state() == HeroState::Dead) return i18n("tip_error_hero_dead");
    if (hero->state() == HeroState::BeCaptured) return i18n("tip_error_hero_captured");
    return i18n("tip_error_hero_not_idle");
}

/// The item that was owned, or the first that the shop entry yields; absent for an entry of no shop.
std::optional<int> itemSpent(const tutorial::AddExpPB& reply) {
    // A shop id of 0 or less means that an owned item was spent. A positive one is resolved in two
    // steps, from entry to shop and from both to the goods, and a miss at either step gives no
    // item.
    if (reply.shopid() <= 0) return reply.propid().objectid();
    const ShopLT& shops = lookup<ShopLT>();
    const std::optional<int> shop = shops.shopOf(reply.shopid());
    const std::optional<Yields> goods = shop ? shops.GetResult(*shop, reply.shopid()) : std::nullopt;
    if (!goods || goods->empty()) return std::nullopt;
    return goods->front().key;
}

}  // namespace

HeroMgr::HeroMgr() {
    HeroCmd::registerallpbfiles();
    sharedMgr<ItemCenter>().addOwner(objectCateID::HERO, *this);
    // The source captures this manager, which must therefore stay in place for as long as BuffMgr
    // can call it. It reads the heroes at the time of the call, not as they were at registration.
    sharedMgr<BuffMgr>().addAdditionSource([this](int propertyID, const std::vector<IdPair>& heroes) {
        return GetPercentage(propertyID, heroes);
    });

    onReply(STC_UPGRADE_SKILL_BACK, &HeroMgr::UpgradeSkillRsp);
    onReply(STC_RESET_SKILL_POINT_BACK, &HeroMgr::ResetSkillPointRsp);
    onReply(STC_BUYUSE_RESET_SKILL_POINT_BACK, &HeroMgr::BuyUseResetSkillPointRsp);
    onReply(STC_ADD_EXP_OBJECT_BACK, &HeroMgr::AddHeroEXPRsp);
    onReply(STC_SET_CITY_POSITION_BACK, &HeroMgr::SetHeroPositionRsp);
    onReply(STC_REVIVE_HERO_BACK, &HeroMgr::ReviveHeroRsp);
    onReply(STC_OTHER_HEOR_DATA_BACK, &HeroMgr::ReqOtherHeroRsp);
    onReply(STC_OTHER_HEORLIST_DATA_BACK, &HeroMgr::ReqOtherHeroListDataRsp);
}

// Clearing the maps destroys the records that handed-out pointers lead to, so a screen must not
// keep one across this call. No event is sent.
void HeroMgr::Refresh() {
    herolist_.clear();
    otherHeroList_.clear();
    otherHeroPostList_.clear();
}

const HeroItem* HeroMgr::GetHeroItemByID(IdPair hero) const {
    const auto found = herolist_.find(hero);
    return found == herolist_.end() ? nullptr : &found->second;
}

// Naming a hero that is not held gives an empty list, not an error.
HeroMgr::Heroes HeroMgr::GetSelfHeroItemList(std::optional<IdPair> only) const {
    Heroes heroes;
    for (const auto& [id, hero] : herolist_) {
        if (!only || id == *only) heroes.push_back(&hero);
    }
    return heroes;
}

HeroMgr::Heroes HeroMgr::GetHeroListByState(HeroState state) const {
    Heroes heroes = GetSelfHeroItemList();
    std::erase_if(heroes, [state](const HeroItem* hero) { return hero->state() != state; });
    return heroes;
}

int HeroMgr::GetMaxHeroLV() const {
    int highest = 0;
    for (const auto& [id, hero] : herolist_)
        highest = std::max(highest, hero.lv());
    return highest;
}

// An id that is listed twice counts twice. If two heroes add 5 and 3 and a third id is not held,
// the sum is 8.
double HeroMgr::GetPercentage(int propertyID, const std::vector<IdPair>& heroes) const {
    double sum = 0;
    for (const IdPair id : heroes) {
        if (const HeroItem* hero = GetHeroItemByID(id)) sum += hero->GetAllPercentage(propertyID);
    }
    return sum;
}

const tutorial::HeroDetailPB* HeroMgr::GetOtherPlayerHeroByID(int playerID, IdPair hero) const {
    const std::optional<OtherHeroes> found = GetOtherPlayerHeroList(playerID, hero);
    return found && !found->empty() ? found->front() : nullptr;
}

// The two kinds of miss stay apart: an unknown player gives an absent list, a known player without
// the named hero an empty one. GetOtherPlayerHeroByID() turns both into null.
std::optional<HeroMgr::OtherHeroes> HeroMgr::GetOtherPlayerHeroList(int playerID,
                                                                    std::optional<IdPair> only) const {
    const auto player = otherHeroList_.find(playerID);
    if (player == otherHeroList_.end()) return std::nullopt;
    OtherHeroes heroes;
    for (const auto& [id, hero] : player->second) {
        if (!only || id == *only) heroes.push_back(&hero);
    }
    return heroes;
}

// Civilian is also the answer while no reply has brought a post.
City_Position HeroMgr::GetOtherPlayerHeroPost(int playerID, IdPair hero) const {
    const auto post = otherHeroPostList_.find({playerID, hero});
    return post == otherHeroPostList_.end() ? City_Position::Civilian : post->second;
}

void HeroMgr::UpgradeSkill(IdPair hero, int skillID) {
    const HeroItem* own = GetHeroItemByID(hero);
    // The hero must be found first, because the rule check takes it by reference.
    if (own && HeroLogic::IsCanUpgradeHeroSkill(*own, skillID).ok) HeroCmd::sendUpgradeSkill(hero, skillID);
}

void HeroMgr::ResetSkillPoint(IdPair hero) {
    if (herolist_.contains(hero)) HeroCmd::sendResetSkillPoint(hero);
}

void HeroMgr::BuyUseResetSkillPoint(IdPair hero, int shopID) {
    if (herolist_.contains(hero)) HeroCmd::sendBuyUseResetSkillPoint(hero, shopID);
}

void HeroMgr::UsePropAddHeroEXP(IdPair hero, std::optional<IdPair> item, std::optional<int> shopID,
                                Amount count) {
    if (herolist_.contains(hero)) HeroCmd::sendAddHeroEXP(hero, item, shopID, count);
}

void HeroMgr::SetHeroPosition(IdPair hero, City_Position post) {
    if (herolist_.contains(hero)) HeroCmd::sendSetHeroPosition(hero, post);
}

void HeroMgr::ReqReviveHero(IdPair hero) {
    if (!herolist_.contains(hero)) return;
    HeroCmd::sendReviveHero(hero);
    // This is counted when the request goes out, so a revival that the server then refuses is
    // counted too.
    sharedMgr<DataAnalysisMgr>().ReliveHero();
}

void HeroMgr::ReqOtherHeroInfo(int playerID, IdPair hero) {
    HeroCmd::sendReqOtherHeroData(playerID, hero);
}

void HeroMgr::ReqOtherHeroList(int playerID) {
    HeroCmd::sendReqOtherHeroListData(playerID);
}

void HeroMgr::AddData(const tutorial::StoreItemPB& entry) {
    const IdPair id = idPair(entry.objectid());
    // An id that is already held is overwritten in its place in the map, so pointers to it stay
    // valid. Unlike UpdateData(), this sends no event.
    herolist_.insert_or_assign(id, HeroItem(id, entry.herodata()));
}

void HeroMgr::UpdateData(const tutorial::StoreItemPB& entry) {
    const auto held = herolist_.find(idPair(entry.objectid()));
    // An update never creates a hero; it is dropped unless AddData() has brought the hero before.
    if (held == herolist_.end()) return;
    held->second.update(entry.herodata());
    const HeroEvent event = changeOf(held->first);
    // The record is already updated here, so a listener that looks the hero up reads the new
    // values. Listeners for this one hero are told before those of the whole manager.
    dispatchObjectIDEvent(event);
    dispatch(event);
}

void HeroMgr::UpgradeSkillRsp(const tutorial::HeroData& reply) {
    presenter().stopWaiting();
    if (reply.err() != Err_None) return ErrHandle::Handle(reply.err());

    const HeroItem* hero = GetHeroItemByID(idPair(reply.object()));
    // The first skill entry is read next, so an empty list has to stop here.
    if (!hero || reply.skilllist().skilldata().empty()) return;
    // The reply supplies just the skill id. The level shown is that of the held hero, as AddData()
    // or UpdateData() last wrote it.
    if (const HeroSkill* skill = hero->GetHeroSkill(reply.skilllist().skilldata(0).key()))
        presenter().setPopInfo({.type = InfoType::SkillUp, .itemID = skill->ObjectID_, .num = skill->lv_});
}

// A success only ends the wait; the other fields of the reply are not read.
void HeroMgr::ResetSkillPointRsp(const tutorial::HeroData& reply) {
    presenter().stopWaiting();
    if (reply.err() != Err_None) ErrHandle::Handle(reply.err());
}

void HeroMgr::BuyUseResetSkillPointRsp(const tutorial::HeroData& reply) {
    presenter().stopWaiting();
    if (reply.err() != Err_None) ErrHandle::Handle(reply.err());
}

void HeroMgr::AddHeroEXPRsp(const tutorial::AddExpPB& reply) {
    presenter().stopWaiting();
    if (reply.err() != Err_None) return ErrHandle::Handle(reply.err(), i18n("tip_errdefine_1703"));

    if (const std::optional<int> item = itemSpent(reply)) {
        // Here itemID carries the hero and num the item that was spent, whereas in the skill popup
        // they carry the skill and its level. A reply whose item cannot be found shows no popup.
        presenter().setPopInfo({.type = InfoType::HeroExp,
                                .itemID = reply.heroid().objectid(),
                                .num = *item,
                                .count = reply.count()});
    }
}

void HeroMgr::SetHeroPositionRsp(const tutorial::HeroPostPB& reply) {
    // Looked up before the error check because the refusal text depends on the hero's state. It
    // may be null there, and postRefusalText() allows for that.
    const HeroItem* hero = GetHeroItemByID(idPair(reply.heroid()));
    if (reply.err() != Err_None) return ErrHandle::Handle(reply.err(), postRefusalText(reply.err(), hero));
    if (!hero) return;
    // No city is named, so the move happens in the current one. It must come before the events,
    // whose listeners may ask for the post.
    hero->SetPosition(static_cast<City_Position>(reply.position()));
    // The hero's screens follow the manager's own event, as after any other change of the hero.
    const HeroEvent event = changeOf(hero->id());
    dispatchObjectIDEvent(event);
    dispatch(event);
}

void HeroMgr::ReviveHeroRsp(const tutorial::ReviveHeroPB& reply) {
    presenter().stopWaiting();
    if (reply.err() != Err_None) return ErrHandle::Handle(reply.err());
    // This reports the success alone; the hero's state is not touched here.
    gViewEvent().dispatch(ViewEventEnum::event_relive_hero_success{});
}

void HeroMgr::ReqOtherHeroRsp(const tutorial::HeroDetailPB& reply) {
    presenter().stopWaiting();
    keepOtherHero(reply.playerid(), reply);
    // Both hero and post are stored before the event, which names just the player and leaves the
    // listener to look up the rest.
    otherHeroPostList_[{reply.playerid(), idPair(reply.heroid())}] = static_cast<City_Position>(reply.post());
    dispatch(OtherHeroesEvent{reply.playerid()});
}

void HeroMgr::ReqOtherHeroListDataRsp(const tutorial::HeroDetailListPB& reply) {
    presenter().stopWaiting();
    for (const tutorial::HeroDetailPB& hero : reply.herolist())
        keepOtherHero(reply.playerid(), hero);
    // Posts arrive in a list of their own, so a post can be known for a hero without details, and
    // the reverse. Heroes that the reply leaves out keep their earlier entries.
    for (const tutorial::HeroPostPB& post : reply.heropostlist())
        otherHeroPostList_[{reply.playerid(), idPair(post.heroid())}] =
            static_cast<City_Position>(post.position());
    dispatch(OtherHeroesEvent{reply.playerid()});
}

void HeroMgr::keepOtherHero(int playerID, const tutorial::HeroDetailPB& hero) {
    // The first hero kept creates the player's entry, and from then on GetOtherPlayerHeroList()
    // returns a list. Newer details replace older ones under the same id.
    otherHeroList_[playerID][idPair(hero.heroid())] = hero;
    for (const tutorial::EquipPB& card : hero.equipdata())
        sharedMgr<EquipCardMgr>().AddOtherEquipData(card);
}

}  // namespace lantern
