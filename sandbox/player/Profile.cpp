/*
 * Builds the public record of a player from their goods, saved profile state and VIP buff, then
 * lets the describers registered on the world add their parts. Sending a player pushes that record
 * first, then the cities that the registered listers add. Both kinds of hook live in one service
 * of the world, so a family has to register before a record is asked for, or its part is missing.
 */
#include "sandbox/player/Profile.h"

#include <vector>

#include "app/config/TextRules.h"
#include "app/config/general/PlayerLT.h"
#include "app/constant/objectCateID.h"
#include "protocol/globalcmd/Notity.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/ProfileState.pb.h"
#include "sandbox/player/Vip.h"

namespace lantern::sandbox::profile {
namespace {

struct Hooks {
    std::vector<std::function<void(Player&, tutorial::NotityPlayerPB&)>> describers;
    std::vector<std::function<void(Player&, tutorial::NotityCityListPB&)>> cityListers;
};

}  // namespace

tutorial::NotityPlayerPB recordOf(Player& player) {
    using namespace objectCateID;
    tutorial::NotityPlayerPB record;
    record.set_playerid(player.id());
    record.set_playername(name(player));
    record.set_icon(static_cast<int>(goods::count(player, ICON)));
    record.set_kingdom(KingdomID);
    record.set_logintime(dateTimeText(player.read<ProfileState>().logintime()));
    record.set_power(goods::count(player, POWER));
    record.set_kills(goods::count(player, KILLS));
    record.set_viplv(static_cast<int>(goods::count(player, VIP_LV)));
    record.set_vipbuff(vip::isActive(player) ? 1 : 0);
    // The hooks come last, so each finds the basic fields set and can override them.
    for (const auto& describe : player.world().service<Hooks>().describers)
        describe(player, record);
    return record;
}

std::string name(Player& player) {
    return player.read<ProfileState>().name();
}

bool isFitName(const Player& player, const std::string& name) {
    // Soundness is tested first, so the count and the filter see only sound text. A name passes
    // the filter when it comes back unchanged.
    return isSoundName(name) && calcCharCount(name) <= LongestName &&
           player.lookup<PlayerLT>().CheckLeachKeyWord(name).text == name;
}

void onDescribe(World& world, std::function<void(Player&, tutorial::NotityPlayerPB&)> describe) {
    world.service<Hooks>().describers.push_back(std::move(describe));
}

void onListCities(World& world, std::function<void(Player&, tutorial::NotityCityListPB&)> list) {
    world.service<Hooks>().cityListers.push_back(std::move(list));
}

void show(Player& viewer, Player& subject) {
    tutorial::NotityPlayerListPB players;
    *players.add_listdata() = recordOf(subject);
    viewer.push(STC_NOTITY_PLAYERDATA, players);

    tutorial::NotityCityListPB cities;
    // Listers get the subject, not the viewer. If none adds a city, the second message is not
    // sent.
    for (const auto& list : subject.world().service<Hooks>().cityListers)
        list(subject, cities);
    if (!cities.listdata().empty()) viewer.push(STC_NOTITY_CITYDATA, cities);
}

}  // namespace lantern::sandbox::profile
