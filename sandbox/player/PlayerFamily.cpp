/*
 * Serves a player's own profile: the first name, login time, renaming, icon, push switches and
 * device data, and the look at another player. Most of it is kept in ProfileState, while the icon
 * is stored among the goods. Handlers that change something check the request first, and several
 * send the request back as the reply with its error field filled in. A new account is named before
 * its player has sent anything.
 */
#include <fmt/core.h>

#include <algorithm>

#include "app/config/general/PlayerLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/globalcmd/GameInit.h"
#include "protocol/globalcmd/Notity.h"
#include "sandbox/Sandbox.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/HomeNames.h"
#include "sandbox/player/Power.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/ProfileState.pb.h"

namespace lantern::sandbox {
namespace {

// Only these kinds are listed for the player, and only these can be switched.
constexpr PushType pushTypes[] = {PushType::PushBuildFinish, PushType::PushTechnologyFinish,
                                  PushType::PushEnemyAttack};

// Goes through all players and compares names exactly, so names that differ in case count as
// different. The asking player is included, which means that a change to one's present name is
// refused as taken.
bool isTaken(World& world, const std::string& name) {
    return std::ranges::any_of(world.playerIDs(),
                               [&](int id) { return world.read<ProfileState>(id).name() == name; });
}

/// Such as "Briarbrook", with the player's number after it if somebody is called that already.
std::string firstName(Player& player, Language language) {
    // If player 1 is called "Briarbrook", the English name of player 65 comes out the same and
    // becomes "Briarbrook65".
    const std::string name = names::home(language, player.id());
    return isTaken(player.world(), name) ? fmt::format("{}{}", name, player.id()) : name;
}

// The login time is set here too, so a new account has one before its first greeting.
void furnish(Player& player, Language language) {
    player.state<ProfileState>().set_name(firstName(player, language));
    player.state<ProfileState>().set_logintime(player.now());
}

// The login time is stored before the profile is shown.
tutorial::PlayInfoPB greet(Player& player, const NoBody&) {
    player.state<ProfileState>().set_logintime(player.now());
    profile::show(player, player);
    tutorial::PlayInfoPB reply;
    reply.set_name(profile::name(player));
    return reply;
}

tutorial::NamePB changeName(Player& player, tutorial::NamePB request) {
    require(profile::isFitName(player, request.namestr()), Err_Name_Invalid);
    require(!isTaken(player.world(), request.namestr()), Err_Name_Taken);
    // The item is taken last, after the name has passed both checks, so a refused name costs
    // nothing.
    goods::take(player, {{SpecialItem::PLAYER_CHANGE_NAME, 1}}, Err_ChangeName_Item);
    player.state<ProfileState>().set_name(request.namestr());
    request.set_err(Err_None);
    return request;
}

tutorial::AvatarPB setIcon(Player& player, tutorial::AvatarPB request) {
    require(player.lookup<PlayerLT>().hasAvatar(request.avatarid()), Err_Bad_Request);
    // The icon is kept as the count of the ICON object, so the avatar's id is set as an amount and
    // replaces the former one.
    goods::set(player, objectCateID::ICON, request.avatarid());
    profile::show(player, player);
    request.set_err(Err_None);
    return request;
}

tutorial::PersonInfoPB findPlayer(Player& player, tutorial::PersonInfoPB request) {
    // The id comes from the client, so it is looked up among the known players before a Player is
    // made from it.
    require(std::ranges::count(player.world().playerIDs(), request.playerid()) > 0, Err_Player_Not_Found);
    Player subject(player.world(), request.playerid());
    // The first argument is the one who looks and the second the one looked at; greet passes the
    // same player for both.
    profile::show(player, subject);
    request.set_err(Err_None);
    return request;
}

tutorial::PushDataList listPushSwitches(Player& player, const NoBody&) {
    const auto& switches = player.read<ProfileState>().pushswitches();
    tutorial::PushDataList list;
    for (const PushType type : pushTypes) {
        const auto found = switches.find(static_cast<int>(type));
        tutorial::PushDataPB& entry = *list.add_pushdatalist();
        entry.set_pushtype(static_cast<int>(type));
        // A switch that was never set counts as on, so a new account has all of them on without
        // anything being stored.
        entry.set_state(found == switches.end() || found->second);
    }
    return list;
}

tutorial::PushDataList setPushSwitch(Player& player, const tutorial::PushDataPB& request) {
    // A kind that is not in pushTypes is ignored without an error, and the reply shows the
    // switches as they stand either way.
    if (std::ranges::count(pushTypes, PushType{request.pushtype()}) > 0)
        (*player.state<ProfileState>().mutable_pushswitches())[request.pushtype()] = request.state();
    return listPushSwitches(player, {});
}

// The token and the device type are stored without a reply, so these handlers are registered with
// a request id alone.
void saveToken(Player& player, const tutorial::TokenPB& request) {
    player.state<ProfileState>().set_pushtoken(request.tokenstr());
}

void saveDeviceType(Player& player, const tutorial::SingleDataPB& request) {
    player.state<ProfileState>().set_devicetype(request.value());
}

}  // namespace

void addPlayerFamily(Sandbox& sandbox) {
    // The handler holds the sandbox by reference and reads the language when an account is made,
    // so the sandbox has to outlive it.
    sandbox.onNewPlayer(Stage::Player,
                        [&sandbox](Player& player, Start) { furnish(player, sandbox.options().language); });
    sandbox.onTimePassed(power::refresh);
    sandbox.on(CTS_PLAYER_PROPERTY, STC_PLAYER_PROPERTY_BACK, greet);
    sandbox.on(CTS_PLAYER_NAME_CHANGE, STC_PLAYER_NAME_CHANGE_BACK, changeName);
    sandbox.on(CTS_SET_PLAYER_ICON, STC_SET_PLAYER_ICON_BACK, setIcon);
    sandbox.on(CTS_GET_PLAYER_BYID, STC_GET_PLAYER_BYID_BACK, findPlayer);
    sandbox.on(CTS_GET_PUSHDATA, STC_GET_PUSHDATA_BACK, listPushSwitches);
    sandbox.on(CTS_SET_PUSHDATA, STC_SET_PUSHDATA_BACK, setPushSwitch);
    sandbox.on(CTS_SAVE_TOKEN, saveToken);
    sandbox.on(CTS_SAVE_GAMETYPE, saveDeviceType);
}

}  // namespace lantern::sandbox
