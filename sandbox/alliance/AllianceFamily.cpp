#include <algorithm>

#include "app/constant/AllianceDefine.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/City.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "protocol/proto/NotityDataPB.pb.h"
#include "sandbox/Sandbox.h"
#include "sandbox/city/City.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/ProfileState.pb.h"

// What a player without an alliance is told: the lists are empty, and what takes a member is refused.
namespace lantern::sandbox {
namespace {

using tutorial::AllianceBasePB;

AllianceBasePB memberRecord(Player& asker, const AllianceBasePB& request) {
    const int pid = request.has_pid() ? request.pid() : asker.id();
    require(std::ranges::count(asker.world().playerIDs(), pid) > 0, Err_Bad_Request);
    Player player(asker.world(), pid);

    AllianceBasePB reply;
    reply.set_result(Err_None);
    tutorial::AllianceMemberPB& member = *reply.mutable_playerinfo();
    member.set_pid(pid);
    member.set_aid(0);
    member.set_post(AORG_APOS_NONE);
    member.set_logintime(player.state<ProfileState>().logintime());
    member.set_allianceloyalty(goods::count(player, objectCateID::LOYAL_POINT));
    return reply;
}

void describeMembership(Player& player, tutorial::NotityPlayerPB& record) {
    record.set_aid(0);
    record.set_inalliance(false);
    record.set_alliancepost(AORG_APOS_NONE);
    record.set_allianceloyalty(goods::count(player, objectCateID::LOYAL_POINT));
}

tutorial::CityDataPB listReinforcements(Player& player, const NoBody&) {
    tutorial::CityDataPB reply;
    *reply.mutable_cityid() = toMessage(city::id(player));
    *reply.mutable_embassydata() = city::record(player).embassydata();
    return reply;
}

template <class Request, class Reply>
void listNothing(Sandbox& sandbox, const Command<Request>& request, const Command<Reply>& reply) {
    sandbox.on(request, reply, [](Player&, const Request&) { return Reply{}; });
}

template <class Request, class Reply>
void refuseAlways(Sandbox& sandbox, const Command<Request>& request, const Command<Reply>& reply, int code) {
    sandbox.on(request, reply, [code](Player&, const Request&) { refuse(code); });
}

void addLists(Sandbox& sandbox) {
    listNothing(sandbox, CTS_ALLIANCE_GET_PLAYER_APPLYLIST, STC_ALLIANCE_GET_PLAYER_APPLYLIST_BACK);
    listNothing(sandbox, CTS_ALLIANCE_GET_PLAYER_INVITELIST, STC_ALLIANCE_GET_PLAYER_INVITELIST_BACK);
    listNothing(sandbox, CTS_ALLIANCE_REQUEST_HELP_LIST, STC_ALLIANCE_REQUEST_HELP_LIST_BACK);
    listNothing(sandbox, CTS_GET_ALLIANCE_HELP_LIST, STC_GET_ALLIANCE_HELP_LIST_BACK);
    listNothing(sandbox, CTS_ALLIANCE_GIFT_DATA, STC_ALLIANCE_GIFT_DATA_BACK);
    listNothing(sandbox, CTS_ALLIANCE_DECLARE_BATTLE_DATA, STC_ALLIANCE_DECLARE_BATTLE_DATA_BACK);
    listNothing(sandbox, CTS_GET_ALLIANCE_SUPPORT_LIST, STC_GET_ALLIANCE_SUPPORT_LIST_BACK);
}

void addRefusals(Sandbox& sandbox) {
    refuseAlways(sandbox, CTS_ALLIANCE_GET_ALLIANCEINFO_BY_PID, STC_ALLIANCE_GET_ALLIANCEINFO_BY_PID_BACK,
                 Err_Alliance_Not_Member);
    refuseAlways(sandbox, CTS_ALLIANCE_GET_ALLIANCEINFO_BY_AID, STC_ALLIANCE_GET_ALLIANCEINFO_BY_AID_BACK,
                 Err_Alliance_Not_Found);
    refuseAlways(sandbox, CTS_GET_ALLIANCE_REQUEST_HELP, STC_GET_ALLIANCE_REQUEST_HELP_BACK,
                 Err_Alliance_Not_Member);
    refuseAlways(sandbox, CTS_GET_RESOURCEHELP_LIST, STC_GET_RESOURCEHELP_LIST_BACK, Err_Alliance_Not_Member);
    refuseAlways(sandbox, CTS_ADD_RESOURCEHELP, STC_ADD_RESOURCEHELP_BACK, Err_Alliance_Not_Member);
}

}  // namespace

void addAllianceFamily(Sandbox& sandbox) {
    profile::onDescribe(sandbox.world(), describeMembership);
    sandbox.on(CTS_ALLIANCE_GET_PLAYERINFO, STC_ALLIANCE_GET_PLAYERINFO_BACK, memberRecord);
    sandbox.on(CTS_REQUEST_EMBASSY_LIST, STC_REQUEST_EMBASSY_LIST_BACK, listReinforcements);
    addLists(sandbox);
    addRefusals(sandbox);
}

}  // namespace lantern::sandbox
