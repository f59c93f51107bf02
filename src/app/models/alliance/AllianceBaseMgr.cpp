/*
 * Answers questions about alliances and their members from caches, and asks the server for what is
 * not cached. Actions first pass local checks: some need a known alliance and position, some a
 * right that AllianceLogic grants, some that the player is in no alliance. What passes goes
 * through submit, which sends it and notes it in requests_, where takeRequest later finds it by
 * the reply's command. The result of an action therefore tells only whether it was sent or why
 * not; its outcome comes with the reply.
 */
#include "app/models/alliance/AllianceBaseMgr.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "app/models/player/PlayerMgr.h"
#include "base/Log.h"
#include "base/Runtime.h"
#include "protocol/globalcmd/GameAlliance.h"

namespace lantern {
namespace {

using result = AllianceBaseMgr::result;
using enum AllianceBaseMgr::result;

/// Takes the road of any script error, but lets the caller go on.
void reportError(const std::string& text) {
    runtime().guard([&text] { throw std::logic_error(text); });
}

result reportStateError(std::string_view call) {
    reportError(fmt::format("{}, player alliance state error", call));
    return PlayerAllianceStatusUndefined;
}

}  // namespace

AllianceBaseMgr::AllianceBaseMgr() {
    listenToLookups();
    listenToMembership();
    listenToManagement();
    onReply(STC_ALLIANCE_NOTIFY, &AllianceBaseMgr::AllianceNotify);
    AllianceBaseCmd::registerallpbfiles();
}

// Own alliance and position become empty, which means not known, rather than 0 or a position. With
// requests_ cleared, a late reply to the last game's request finds no match in takeRequest and is
// dropped.
void AllianceBaseMgr::Refresh() {
    aidtoalliance_.clear();
    pidtoaid_.clear();
    pidtopinfo_.clear();
    requests_.clear();
    aid_.reset();
    apos_.reset();
    applylist_.reset();
    invitelist_.reset();
}

// The getters are called for their side effect: each requests what is not cached yet and leaves
// alone what is.
void AllianceBaseMgr::Init() {
    GetPlayerInfo();
    GetPlayerApplyList();
    GetPlayerInviteList();
}

// Empty means that nothing is known about the player's alliance. A stored 0 is an answer of its
// own, which GetAllianceInfo takes as a reason not to ask.
std::optional<int> AllianceBaseMgr::GetAllianceID(int pid) const {
    const auto found = pidtoaid_.find(pid);
    return found == pidtoaid_.end() ? std::nullopt : std::optional(found->second);
}

const AllianceRecord* AllianceBaseMgr::cachedAlliance(int aid) const {
    const auto found = aidtoalliance_.find(aid);
    return found == aidtoalliance_.end() ? nullptr : &found->second;
}

// A target whose position is not cached is passed on as empty, just like no target at all.
bool AllianceBaseMgr::CheckPositionAuthority(Operation operation, std::optional<int> target) const {
    return AllianceLogic::operationPositionCheck(operation, ownPosition(),
                                                 target ? positionOf(*target) : std::nullopt);
}

// Null stands both for a player without an alliance and for one whose data is still awaited. An
// unknown id compares unequal to 0 and is asked for; so is a known id, say 42, whose alliance is
// not cached; a known 0 is not.
const AllianceRecord* AllianceBaseMgr::GetAllianceInfo(std::optional<int> pid) {
    const int player = pid.value_or(playerid());
    const AllianceRecord* alliance = allianceOf(player);
    if (!alliance && GetAllianceID(player) != 0) ReqAllianceInfo(player);
    return alliance;
}

// Without an id the player's own alliance is meant. If that is unknown too, the lookup uses 0 and
// the request goes out without an alliance id.
const AllianceRecord* AllianceBaseMgr::GetAllianceInfoByAID(std::optional<int> aid) {
    const AllianceRecord* alliance = cachedAlliance(aid.value_or(aid_.value_or(0)));
    if (!alliance) ReqAllianceInfoByAID(aid);
    return alliance;
}

const tutorial::AllianceMemberPB* AllianceBaseMgr::GetPlayerInfo(std::optional<int> pid) {
    const int player = pid.value_or(playerid());
    if (const auto found = pidtopinfo_.find(player); found != pidtopinfo_.end()) return found->second.get();
    ReqPlayerInfo(player);
    return nullptr;
}

const std::vector<int>* AllianceBaseMgr::GetPlayerApplyList() {
    if (!applylist_) ReqPlayerApplyList();
    return cachedApplyList();
}

const std::vector<int>* AllianceBaseMgr::GetPlayerInviteList() {
    if (invitelist_) return &*invitelist_;
    ReqPlayerInviteList();
    return nullptr;
}

void AllianceBaseMgr::ReqAllianceInfo(std::optional<int> pid) {
    request({.operation = CTS_ALLIANCE_GET_ALLIANCEINFO_BY_PID, .cid = pid});
}

void AllianceBaseMgr::ReqAllianceMemberList(std::optional<int> pid) {
    request({.operation = CTS_ALLIANCE_GET_MEMBERLIST, .cid = pid});
}

void AllianceBaseMgr::ReqAllianceInfoByAID(std::optional<int> aid) {
    request({.operation = CTS_ALLIANCE_GET_ALLIANCEINFO_BY_AID, .aid = aid ? aid : aid_});
}

void AllianceBaseMgr::ReqAllianceInfoByAName(const std::string& name) {
    request({.operation = CTS_ALLIANCE_GET_ALLIANCEINFO_BY_ANAME, .name = name});
}

void AllianceBaseMgr::ReqAllianceInfoByASign(const std::string& sign) {
    request({.operation = CTS_ALLIANCE_GET_ALLIANCEINFO_BY_ASIGN, .sign = sign});
}

void AllianceBaseMgr::ReqPlayerInfo(int pid) {
    request({.operation = CTS_ALLIANCE_GET_PLAYERINFO, .pid = pid});
}

void AllianceBaseMgr::ReqPlayerApplyList() {
    // Calls submit directly, so cid stays unset; request() would fill it with the player's own id.
    submit({.operation = CTS_ALLIANCE_GET_PLAYER_APPLYLIST, .pid = playerid()});
}

void AllianceBaseMgr::ReqPlayerInviteList() {
    submit({.operation = CTS_ALLIANCE_GET_PLAYER_INVITELIST, .pid = playerid()});
}

void AllianceBaseMgr::requestalliancextinfo(std::optional<int> pid) {
    request({.operation = CTS_ALLIANCE_GET_APPLYLIST, .cid = pid});
    request({.operation = CTS_ALLIANCE_GET_INVITELIST, .cid = pid});
    request({.operation = CTS_ALLIANCE_GET_BLACKLIST, .cid = pid});
}

void AllianceBaseMgr::RsqAllianceBlockList(std::optional<int> aid) {
    request({.operation = CTS_ALLIANCE_GET_BLACKLIST, .aid = aid ? aid : aid_});
}

result AllianceBaseMgr::CreateAlliance(const std::string& name, const std::string& sign, int topUrl,
                                       int bottomUrl, std::optional<int> language) {
    // While the own alliance is unknown, nothing is sent, since the player might already be in
    // one. Unlike reportStateError, this raises no error.
    if (!aid_) return PlayerAllianceStatusUndefined;
    return requestAsOutsider({.operation = CTS_ALLIANCE_CREATE,
                              .name = name,
                              .sign = sign,
                              .topUrl = topUrl,
                              .bottomUrl = bottomUrl,
                              .language = language});
}

result AllianceBaseMgr::AgreeInvite(int aid) {
    return requestAsOutsider({.operation = CTS_ALLIANCE_AGREE_INVITATION, .aid = aid});
}

result AllianceBaseMgr::RejectInvite(int aid) {
    return request({.operation = CTS_ALLIANCE_REJECT_INVITATION, .aid = aid});
}

result AllianceBaseMgr::ApplyAlliance(int aid) {
    return requestAsOutsider({.operation = CTS_ALLIANCE_APPLY, .aid = aid});
}

result AllianceBaseMgr::CancelApplyAlliance(int aid) {
    return request({.operation = CTS_ALLIANCE_CANCEL_APPLY, .aid = aid});
}

result AllianceBaseMgr::Quit() {
    // An empty apos_ has to be caught here: it would compare unequal to the president's position
    // below, and the request would go out.
    if (!isInAlliance() || !apos_) return reportStateError("Quit");
    if (apos_ == AORG_APOS_PRESIDENT) return PresidentCannotQuit;
    return request({.operation = CTS_ALLIANCE_QUIT});
}

result AllianceBaseMgr::Dismiss() {
    return requestAsMember("Dismiss", Operation::Dismiss, {.operation = CTS_ALLIANCE_DISMISS});
}

result AllianceBaseMgr::setAllianceLanguage(int language) {
    // Setting the language has no right of its own: whoever may modify the description may do it.
    return requestAsMember("setAllianceLanguage", Operation::ModifyDescription,
                           {.operation = CTS_SET_ALLIANCE_LANGUAGE, .language = language});
}

result AllianceBaseMgr::EditNameAndSign(const std::string& name, const std::string& sign) {
    return requestAsMember("EditNameAndSign", Operation::ModifyLabel,
                           {.operation = CTS_ALLIANCE_EDIT_NAME_AND_SIGN, .name = name, .sign = sign});
}

result AllianceBaseMgr::EditIntroduction(const std::string& introduction) {
    return requestAsMember("EditIntroduction", Operation::ModifyDescription,
                           {.operation = CTS_ALLIANCE_EDIT_INTRODUCTION, .introduction = introduction});
}

result AllianceBaseMgr::SetAutoJoin(bool isAutoJoin) {
    return requestAsMember("SetAutoJoin", Operation::OpenAutoRecruit,
                           {.operation = CTS_ALLIANCE_SET_AUTO_JOIN, .isAutoJoin = isAutoJoin});
}

result AllianceBaseMgr::Demise(int pid) {
    return requestAboutMember("Demise", Operation::AppointPresident,
                              {.operation = CTS_ALLIANCE_DEMISE, .pid = pid});
}

result AllianceBaseMgr::AppointVice(int pid) {
    return requestAboutMember("AppointVice", Operation::AppointManager,
                              {.operation = CTS_ALLIANCE_APPOINT_VICEPRESIDENT, .pid = pid});
}

result AllianceBaseMgr::AppointElite(int pid) {
    return requestAboutMember("AppointElite", Operation::AppointElite,
                              {.operation = CTS_ALLIANCE_APPOINT_ELITE, .pid = pid});
}

result AllianceBaseMgr::AppointMember(int pid) {
    return requestAboutMember("AppointMember", Operation::AppointMember,
                              {.operation = CTS_ALLIANCE_APPOINT_MEMBER, .pid = pid});
}

result AllianceBaseMgr::RemoveMember(int pid) {
    return requestAboutMember("RemoveMember", Operation::Remove,
                              {.operation = CTS_ALLIANCE_REMOVE_MEMBER, .pid = pid});
}

result AllianceBaseMgr::InvitePlayer(int pid) {
    // Skips the state check of requestAsMember. A player without a known position is judged as
    // AORG_APOS_NONE, so a refusal reads as PlayerOperationLimited and no error is reported.
    return requestIfAllowed(Operation::Invite, {.operation = CTS_ALLIANCE_INVITE_PLAYER, .pid = pid});
}

result AllianceBaseMgr::InviteSomeOne(int pid) {
    // Sends the same command as InvitePlayer but asks for no right, so the result is always
    // PlayerOperationNeedServerResponse.
    return request({.operation = CTS_ALLIANCE_INVITE_PLAYER, .pid = pid});
}

result AllianceBaseMgr::CancelInvitePlayer(int pid) {
    // The invited player belongs to no common alliance yet, so requestAboutMember, which demands a
    // fellow member, would turn this down. The same holds for the two answers to an application
    // below.
    return requestAsMember("CancelInvitePlayer", Operation::CancelInvite,
                           {.operation = CTS_ALLIANCE_CANCEL_INVITE, .pid = pid});
}

result AllianceBaseMgr::AgreeApply(int pid) {
    return requestAsMember("AgreeApply", Operation::ApproveApply,
                           {.operation = CTS_ALLIANCE_AGREE_APPLICATION, .pid = pid});
}

result AllianceBaseMgr::RejectApply(int pid) {
    return requestAsMember("RejectApply", Operation::RejectApply,
                           {.operation = CTS_ALLIANCE_REJECT_APPLICATION, .pid = pid});
}

result AllianceBaseMgr::AddToBlackList(int pid) {
    return requestIfAllowed(Operation::AddToBlackList,
                            {.operation = CTS_ALLIANCE_ADD_TO_BLACKLIST, .pid = pid});
}

result AllianceBaseMgr::RemoveFromBlackList(int pid) {
    return requestIfAllowed(Operation::RemoveFromBlackList,
                            {.operation = CTS_ALLIANCE_REMOVE_FROM_BLACKLIST, .pid = pid});
}

void AllianceBaseMgr::UpdateLocalAllianceInfo(tutorial::AllianceInfoPB fields) {
    // If the alliance is not cached, this call requests it and the given fields are dropped.
    if (!GetAllianceInfo()) return;
    tutorial::AllianceInfoPB& info = allianceOf(playerid())->info;

    const google::protobuf::Reflection& reflection = *fields.GetReflection();
    std::vector<const google::protobuf::FieldDescriptor*> given;
    reflection.ListFields(fields, &given);
    // Fields that the cached info lacks are removed, so the merge can change values but not add
    // any. With name and language cached, an update of language and introduction changes the
    // language alone. The list of fields was taken beforehand, so clearing does not disturb the
    // loop. HasField works on singular fields only, so the update must not carry repeated ones.
    for (const auto* field : given)
        if (!reflection.HasField(info, field)) reflection.ClearField(&fields, field);

    // Set scalar fields overwrite the cached ones; whatever the update leaves unset keeps its
    // value.
    info.MergeFrom(fields);
    dispatch(AllianceEvent{.aid = info.aid()});
}

void AllianceBaseMgr::UpdateLocalLoyalty(Amount points) {
    // The check ensures that the entry exists before at() is used. When it is missing, the
    // player's info is requested and these points are dropped. No event is dispatched from here.
    if (GetPlayerInfo()) pidtopinfo_.at(playerid())->set_allianceloyalty(points);
}

int AllianceBaseMgr::playerid() {
    return sharedMgr<PlayerMgr>().GetPlayerid();
}

// An unknown position counts as none, so the rights check always gets a value. Callers that must
// tell the two apart look at apos_ themselves.
int AllianceBaseMgr::ownPosition() const {
    return isInAlliance() && apos_ ? *apos_ : AORG_APOS_NONE;
}

std::optional<int> AllianceBaseMgr::positionOf(int pid) const {
    const auto found = pidtopinfo_.find(pid);
    // A member record without a post counts as unknown, not as the field's default position.
    if (found == pidtopinfo_.end() || !found->second->has_post()) return std::nullopt;
    return found->second->post();
}

AllianceRecord* AllianceBaseMgr::allianceOf(int pid) {
    // An unknown alliance and a known absence of one both look up 0.
    const auto found = aidtoalliance_.find(GetAllianceID(pid).value_or(0));
    return found == aidtoalliance_.end() ? nullptr : &found->second;
}

// Requests are appended in the order of sending, which takeRequest relies on when the same
// operation is pending twice.
void AllianceBaseMgr::submit(const Request& request) {
    AllianceBaseCmd::sendAllianceBasePB(request);
    requests_.push_back(request);
}

result AllianceBaseMgr::request(Request request) {
    // Fills in the player's own id unless the caller named another player. The request is taken by
    // value so that this does not touch the caller's.
    if (!request.cid) request.cid = playerid();
    submit(request);
    return PlayerOperationNeedServerResponse;
}

result AllianceBaseMgr::requestIfAllowed(Operation operation, const Request& asked) {
    // The request's pid doubles as the target of the rights check. Without one, as for Dismiss, no
    // target position is passed.
    return CheckPositionAuthority(operation, asked.pid) ? request(asked) : PlayerOperationLimited;
}

result AllianceBaseMgr::requestAsMember(std::string_view call, Operation operation, const Request& asked) {
    // Comes before the rights check, because ownPosition would turn an unknown position into none
    // and the caller would get PlayerOperationLimited instead of the state error.
    if (!isInAlliance() || !apos_) return reportStateError(call);
    return requestIfAllowed(operation, asked);
}

result AllianceBaseMgr::requestAboutMember(std::string_view call, Operation operation, const Request& asked) {
    // The request must carry a pid. Two unknown alliances compare equal here, so the match alone
    // proves no membership; the target's position must be known as well, and requestAsMember still
    // checks the player's own alliance. With own alliance 7, a target in 9 is a state error.
    const bool isFellow = GetAllianceID(*asked.pid) == aid_ && positionOf(*asked.pid);
    // This reads the player's own position from the member cache, while requestAsMember looks at
    // apos_; both must be known.
    if (!isFellow || !positionOf(playerid())) return reportStateError(call);
    return requestAsMember(call, operation, asked);
}

result AllianceBaseMgr::requestAsOutsider(const Request& asked) {
    return isInAlliance() ? PlayerAlreadyInAlliance : request(asked);
}

std::optional<AllianceRequest> AllianceBaseMgr::takeRequest(CommandCode reply) {
    // A reply has its request's cmd and an action one higher: a reply with action 12 looks for a
    // pending action 11. The search starts at the oldest entry, so of two equal requests the
    // earlier one takes the first reply.
    const auto found = std::ranges::find(requests_, CommandCode{reply.cmd, reply.action - 1},
                                         [](const Request& pending) { return pending.operation.code; });
    // Late, twice or unasked: the server's doing, not the game's, so no error is reported.
    if (found == requests_.end()) {
        logWarning("can not match the response, cmd={}, action={}; it is dropped", reply.cmd, reply.action);
        return std::nullopt;
    }
    // Moved out first, because erase destroys the entry that found points to. Each request is thus
    // handed out once, and a second reply to it finds nothing.
    Request request = std::move(*found);
    requests_.erase(found);
    return request;
}

}  // namespace lantern
