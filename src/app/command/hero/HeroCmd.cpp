/*
 * Builds the requests about heroes and sends each with its own command code. The three skill
 * requests start from a HeroData that holds just the hero's id pair and add what they need; the
 * others use message types of their own. Nothing is kept between calls, and nothing is returned to
 * the caller.
 */
#include "app/command/hero/HeroCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/City.h"
#include "protocol/globalcmd/Hero.h"

namespace lantern::HeroCmd {
namespace {

// The full hero record serves here as a carrier for the id; its other fields stay unset until a
// caller adds them.
tutorial::HeroData recordOf(IdPair hero) {
    tutorial::HeroData record;
    *record.mutable_object() = toMessage(hero);
    return record;
}

}  // namespace

void registerallpbfiles() {
    registerpbformodule("Hero");
}

void sendUpgradeSkill(IdPair hero, int skillID) {
    tutorial::HeroData request = recordOf(hero);
    request.mutable_skilllist()->add_skilldata()->set_key(skillID);
    send(CTS_UPGRADE_SKILL, request);
}

void sendResetSkillPoint(IdPair hero) {
    send(CTS_RESET_SKILL_POINT, recordOf(hero));
}

void sendBuyUseResetSkillPoint(IdPair hero, int shopID) {
    tutorial::HeroData request = recordOf(hero);
    request.set_shopid(shopID);
    send(CTS_BUYUSE_RESET_SKILL_POINT, request);
}

// The item and the shop entry are written independently of each other, so the caller decides which
// of them the request carries. The count is sent in either case.
void sendAddHeroEXP(IdPair hero, std::optional<IdPair> item, std::optional<int> shopID, Amount count) {
    tutorial::AddExpPB request;
    *request.mutable_heroid() = toMessage(hero);
    if (item) *request.mutable_propid() = toMessage(*item);
    // A shop entry also sets the buy flag; with an item alone, both buy and shopid stay unset.
    if (shopID) {
        request.set_buy(true);
        request.set_shopid(*shopID);
    }
    request.set_count(count);
    send(CTS_ADD_EXP_OBJECT, request);
}

void sendReviveHero(IdPair hero) {
    tutorial::ReviveHeroPB request;
    *request.mutable_heroid() = toMessage(hero);
    send(CTS_REVIVE_HERO, request);
}

void sendSetHeroPosition(IdPair hero, City_Position post) {
    tutorial::HeroPostPB request;
    *request.mutable_heroid() = toMessage(hero);
    request.set_position(static_cast<int>(post));
    send(CTS_SET_CITY_POSITION, request);
}

// Names one hero together with a player, while the list request below names just the player.
void sendReqOtherHeroData(int playerID, IdPair hero) {
    tutorial::HeroDetailPB request;
    request.set_playerid(playerID);
    *request.mutable_heroid() = toMessage(hero);
    send(CTS_OTHER_HEOR_DATA, request);
}

void sendReqOtherHeroListData(int playerID) {
    tutorial::HeroDetailListPB request;
    request.set_playerid(playerID);
    send(CTS_OTHER_HEORLIST_DATA, request);
}

}  // namespace lantern::HeroCmd
