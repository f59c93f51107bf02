/*
 * Answers the requests about belonging to an alliance. Most handlers follow one path: check the
 * request with require, requireMember or requireRight, change a ledger or the membership through
 * the alliance functions, notify those concerned, and build the reply from the state that results.
 * Applications and invitations are ledger entries owned by an alliance and placed at a player, so
 * either side can list its own. addAllianceFamily ties each handler to its request and also lets
 * the profile code fill in a player's alliance.
 */
#include "app/config/TextRules.h"
#include "app/config/general/PlayerLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/globalcmd/City.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "protocol/proto/NotityDataPB.pb.h"
#include "sandbox/Sandbox.h"
#include "sandbox/alliance/Alliances.h"
#include "sandbox/alliance/Naming.h"
#include "sandbox/city/City.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/Profile.h"

// Who belongs to which alliance: looking alliances up, founding one, applying, invitations, leaving and
// dismissing. The player who acts is always the one who sent the request, whatever `cid` says.
namespace lantern::sandbox {
namespace {

using tutorial::AllianceBasePB;
using Operation = AllianceLogic::Operation;

// The common start of the replies here. Refusals do not pass through it: they come from the
// require calls, which name their own error.
AllianceBasePB succeeded() {
    AllianceBasePB reply;
    reply.set_result(Err_None);
    return reply;
}

// Serves both ledgers, as their entries have the same shape: the owner is the alliance and the
// place is the player. A player's own list names the alliances, an alliance's list names the
// players, and byPlayer chooses between the two.
void addEntries(google::protobuf::RepeatedPtrField<tutorial::AllianceEntryPB>& list, const auto& entries,
                bool byPlayer) {
    for (const auto& entry : entries) {
        tutorial::AllianceEntryPB& added = *list.Add();
        if (byPlayer)
            added.set_pid(static_cast<int>(entry.place));
        else
            added.set_aid(static_cast<int>(entry.owner));
    }
}

// Besides answering the direct request, this is the reply to applying and to cancelling, so the
// client gets its list as it stands after the change.
AllianceBasePB playerApplications(Player& player) {
    AllianceBasePB reply = succeeded();
    addEntries(*reply.mutable_playerapplylist(), player.world().ledger<AllianceApplication>().at(player.id()),
               false);
    return reply;
}

// The counterpart for invitations, also sent back after one is refused.
AllianceBasePB playerInvitations(Player& player) {
    AllianceBasePB reply = succeeded();
    addEntries(*reply.mutable_playerinvitelist(), player.world().ledger<AllianceInvitation>().at(player.id()),
               false);
    return reply;
}

// Lookups.

AllianceBasePB allianceOfPlayer(Player& asker, const AllianceBasePB& request) {
    // Here `cid` names the player being asked about, not the one who acts. Left out, it means the
    // asker.
    const int pid = request.has_cid() ? request.cid() : asker.id();
    require(alliance::isAccount(asker.world(), pid), Err_Player_Not_Found);
    AllianceBasePB reply = succeeded();
    const std::optional<alliance::Member> member = alliance::membershipOf(asker.world(), pid);
    // A player outside any alliance is a normal answer, not an error: the reply succeeds and
    // carries an alliance id of 0.
    if (member)
        *reply.mutable_allianceinfo() =
            alliance::info(asker.world(), alliance::get(asker.world(), member->aid));
    else
        reply.mutable_allianceinfo()->set_aid(0);
    return reply;
}

// Anyone may ask, whether a member or not. Of the lookups for a single alliance, this one also
// sends the full list of members.
AllianceBasePB allianceByID(Player& asker, const AllianceBasePB& request) {
    World& world = asker.world();
    AllianceBasePB reply = succeeded();
    *reply.mutable_allianceinfo() = alliance::info(world, alliance::get(world, request.aid()));
    for (const int pid : world.membersOf(request.aid()))
        *reply.add_memberlist() = alliance::memberRecord(world, pid);
    return reply;
}

AllianceBasePB allianceByName(Player& asker, const AllianceBasePB& request) {
    const std::optional<alliance::Entry> found = alliance::named(asker.world(), request.name());
    // An unknown name is refused, unlike the lookup by player, where having no alliance counts as
    // a success.
    require(found.has_value(), Err_Alliance_Not_Found);
    AllianceBasePB reply = succeeded();
    *reply.mutable_allianceinfo() = alliance::info(asker.world(), *found);
    return reply;
}

AllianceBasePB allianceBySign(Player& asker, const AllianceBasePB& request) {
    const std::optional<alliance::Entry> found = alliance::tagged(asker.world(), request.sign());
    require(found.has_value(), Err_Alliance_Not_Found);
    AllianceBasePB reply = succeeded();
    // The id is also set on the reply itself, which the lookup by name does not do.
    reply.set_aid(static_cast<int>(found->id));
    *reply.mutable_allianceinfo() = alliance::info(asker.world(), *found);
    return reply;
}

AllianceBasePB playerInfo(Player& asker, const AllianceBasePB& request) {
    // Reads `pid`, where the lookup of a player's alliance reads `cid`; left out, it again means
    // the asker. An id that is not an account is refused as a bad request.
    const int pid = request.has_pid() ? request.pid() : asker.id();
    require(alliance::isAccount(asker.world(), pid), Err_Bad_Request);
    AllianceBasePB reply = succeeded();
    *reply.mutable_playerinfo() = alliance::memberRecord(asker.world(), pid);
    return reply;
}

AllianceBasePB memberList(Player& asker, const AllianceBasePB&) {
    // The alliance comes from the asker's membership and not from the request, so a player can
    // list only the alliance they belong to. The two lists below do the same.
    const alliance::Member member = alliance::requireMember(asker);
    AllianceBasePB reply = succeeded();
    for (const int pid : asker.world().membersOf(member.aid))
        *reply.add_memberlist() = alliance::memberRecord(asker.world(), pid);
    return reply;
}

AllianceBasePB applyList(Player& asker, const AllianceBasePB&) {
    const alliance::Member member = alliance::requireMember(asker);
    AllianceBasePB reply = succeeded();
    // The alliance's side of the ledger: entries are found by owner and reported by player.
    addEntries(*reply.mutable_applylist(), asker.world().ledger<AllianceApplication>().ownedBy(member.aid),
               true);
    return reply;
}

AllianceBasePB inviteList(Player& asker, const AllianceBasePB&) {
    const alliance::Member member = alliance::requireMember(asker);
    AllianceBasePB reply = succeeded();
    addEntries(*reply.mutable_invitelist(), asker.world().ledger<AllianceInvitation>().ownedBy(member.aid),
               true);
    return reply;
}

/// Of the alliance named, or else of the asker's own.
AllianceBasePB blockList(Player& asker, const AllianceBasePB& request) {
    // Membership is demanded only when no alliance is named, so a player outside any alliance can
    // still ask about a given one.
    const int aid = request.has_aid() ? request.aid() : alliance::requireMember(asker).aid;
    const alliance::Entry found = alliance::get(asker.world(), aid);
    AllianceBasePB reply = succeeded();
    reply.set_aid(aid);
    for (const int pid : found.record.blocked())
        reply.add_blacklist()->set_pid(pid);
    return reply;
}

// Takes the unused request so that it has the form of a handler; the function it calls is shared
// with handlers that have already dealt with theirs.
AllianceBasePB ownApplications(Player& asker, const AllianceBasePB&) {
    return playerApplications(asker);
}

AllianceBasePB ownInvitations(Player& asker, const AllianceBasePB&) {
    return playerInvitations(asker);
}

// Joining and leaving.

/// What founding an alliance costs.
constexpr Amount FoundingGold = 200;

AllianceBasePB found(Player& founder, const AllianceBasePB& request) {
    World& world = founder.world();
    // The membership, the name and the other fields are checked before the gold is taken, so a
    // founder who fails any of them is refused without paying.
    require(!alliance::membershipOf(world, founder.id()), Err_Alliance_Already_Member);
    alliance::requireFitName(founder, request.name(), request.sign());
    require(
        AllianceLogic::isBadgeIllegal(request.topurl()) && AllianceLogic::isFlagIllegal(request.bottomurl()),
        Err_Bad_Request);
    // Both ends are allowed, from 0 up to and including LastLanguage.
    require(request.language() >= 0 && request.language() <= alliance::LastLanguage, Err_Bad_Request);
    // The last condition: a founder who cannot pay is refused with Err_Gold before anything has
    // been written.
    goods::take(founder, {{objectCateID::GOLD, FoundingGold}}, Err_Gold);

    Ledger<Alliance> ledger = alliance::alliances(world);
    Alliance record;
    record.set_name(request.name());
    record.set_sign(request.sign());
    record.set_topurl(request.topurl());
    record.set_bottomurl(request.bottomurl());
    record.set_language(request.language());
    record.set_presidentid(founder.id());
    record.set_giftlevel(1);
    record.set_founded(world.now());
    // The new id is drawn once and kept in the entry, because the ledger, the founder's enrolment
    // and the reply must all name the same alliance. An alliance is owned by its founder, and its
    // place is plainly 0, where applications keep the player.
    const alliance::Entry entry{.id = ledger.newID(), .owner = founder.id(), .place = 0, .record = record};
    ledger.put(entry);
    // The founder is enrolled directly with the post of president; those who come later go through
    // join. The record's president id and this post must agree, since quit and describeMembership
    // go by the post.
    alliance::enrol(world, static_cast<int>(entry.id), founder.id(), AORG_APOS_PRESIDENT);

    AllianceBasePB reply = succeeded();
    *reply.mutable_allianceinfo() = alliance::info(world, entry);
    return reply;
}

/// A member may not join, nor may a blocked player or anyone once the alliance is full.
alliance::Entry requireRoomFor(Player& player, int aid) {
    World& world = player.world();
    // The order decides which error the player sees: already a member, then blocked, then full.
    // Accepting an invitation passes through here too, so being invited does not get a blocked
    // player in.
    require(!alliance::membershipOf(world, player.id()), Err_Alliance_Already_Member);
    alliance::Entry found = alliance::get(world, aid);
    require(std::ranges::count(found.record.blocked(), player.id()) == 0, Err_Alliance_Blocked);
    // Strictly less, as the newcomer needs a free place. With a limit of 50, an alliance of 49
    // takes one more and an alliance of 50 refuses.
    require(world.memberCount(aid) < AllianceLogic::GetMemberLimit(), Err_Alliance_Full);
    return found;
}

AllianceBasePB apply(Player& player, const AllianceBasePB& request) {
    World& world = player.world();
    const alliance::Entry found = requireRoomFor(player, request.aid());
    // An alliance that lets players join by themselves leaves no application behind: the player is
    // a member at once, and the reply carries the alliance as well as the player's list.
    if (found.record.autojoin()) {
        alliance::join(world, request.aid(), player.id());
        AllianceBasePB reply = playerApplications(player);
        *reply.mutable_allianceinfo() = alliance::info(world, found);
        return reply;
    }
    // Applying twice is no error. The second request adds no entry and sends no second notice, but
    // gets the same list in reply.
    if (!alliance::entryOf<AllianceApplication>(world, request.aid(), player.id())) {
        Ledger<AllianceApplication> applications = world.ledger<AllianceApplication>();
        AllianceApplication application;
        application.set_time(world.now());
        // In order: the entry's id, its owner, its place and its record. Swapping the middle two
        // would still compile but list the application under the wrong side.
        applications.put({applications.newID(), request.aid(), player.id(), application});
        alliance::notifyAlliance(world, request.aid(), AllianceNotifyEnum::Notify_BeApply, player.id());
    }
    return playerApplications(player);
}

AllianceBasePB cancelApplication(Player& player, const AllianceBasePB& request) {
    World& world = player.world();
    // Looked up by alliance and player, because the request does not carry the entry's own id,
    // which erase needs.
    const auto application = alliance::entryOf<AllianceApplication>(world, request.aid(), player.id());
    require(application.has_value(), Err_Bad_Request);
    world.ledger<AllianceApplication>().erase(application->id);
    alliance::notifyAlliance(world, request.aid(), AllianceNotifyEnum::Notify_CancelApply, player.id());
    return playerApplications(player);
}

AllianceBasePB acceptInvitation(Player& player, const AllianceBasePB& request) {
    World& world = player.world();
    // Checked before the room, so someone without an invitation is refused as a bad request and
    // learns nothing about whether the alliance is full or has blocked them.
    require(alliance::entryOf<AllianceInvitation>(world, request.aid(), player.id()).has_value(),
            Err_Bad_Request);
    // Called for its checks alone; the alliance it returns is not needed. The alliance may have
    // filled up or blocked the player since the invitation was sent.
    requireRoomFor(player, request.aid());
    alliance::join(world, request.aid(), player.id());
    return succeeded();
}

AllianceBasePB refuseInvitation(Player& player, const AllianceBasePB& request) {
    World& world = player.world();
    const auto invitation = alliance::entryOf<AllianceInvitation>(world, request.aid(), player.id());
    // An invitation that is already gone is refused, so the alliance is not told twice of the same
    // refusal.
    require(invitation.has_value(), Err_Bad_Request);
    world.ledger<AllianceInvitation>().erase(invitation->id);
    alliance::notifyAlliance(world, request.aid(), AllianceNotifyEnum::Notify_RejectInvite, player.id());
    return playerInvitations(player);
}

AllianceBasePB quit(Player& player, const AllianceBasePB&) {
    const alliance::Member member = alliance::requireMember(player);
    // The president cannot walk out and leave the alliance without one; the way for them here is
    // dismiss, which ends it for everyone.
    require(member.post != AORG_APOS_PRESIDENT, Err_Alliance_Right);
    // The membership was read before this line, and its alliance id is still needed afterwards for
    // the notice.
    alliance::leave(player.world(), player.id());
    // The player goes in the last argument, with 0 in the position where applying and cancelling
    // pass theirs.
    alliance::notifyAlliance(player.world(), member.aid, AllianceNotifyEnum::Notify_PlayerQuit, 0,
                             player.id());
    return succeeded();
}

/// The others hear of it; the president learns from the reply.
AllianceBasePB dismiss(Player& president, const AllianceBasePB&) {
    World& world = president.world();
    const alliance::Member member = alliance::requireRight(president, Operation::Dismiss);
    // Must come before the loop: the recipients are taken from the membership, and once everyone
    // has left there would be nobody to tell.
    alliance::tell(world, alliance::membersBut(world, member.aid, president.id()),
                   OpType::opType_Dismiss_Alliance, president.id());
    // The president is taken out along with the others but gets no notice.
    for (const int pid : world.membersOf(member.aid)) {
        alliance::leave(world, pid);
        if (pid != president.id()) alliance::notifyPlayer(world, pid, AllianceNotifyEnum::Notify_Dismiss);
    }
    // Comes last, when the loop has taken the members out, so that none is left belonging to an
    // alliance whose data is gone.
    alliance::dropEverythingOf(world, member.aid);
    return succeeded();
}

// What everyone may know of a player.

void describeMembership(Player& player, tutorial::NotityPlayerPB& record) {
    World& world = player.world();
    // A player can have a membership whose alliance is not found. Every field below goes by
    // `found`, so such a player is described like one without an alliance: id 0, not in an
    // alliance, and no post.
    const std::optional<alliance::Member> member = alliance::membershipOf(world, player.id());
    const std::optional<alliance::Entry> found = member ? alliance::find(world, member->aid) : std::nullopt;
    record.set_aid(found ? member->aid : 0);
    record.set_inalliance(found.has_value());
    record.set_alliancepost(found ? member->post : AORG_APOS_NONE);
    // Set before the early return, because loyalty is counted among the player's goods and does
    // not depend on having an alliance.
    record.set_allianceloyalty(goods::count(player, objectCateID::LOYAL_POINT));
    if (!found) return;
    record.set_alliancename(found->record.name());
    record.set_alliancetay(found->record.sign());
    record.set_allheraldrytop(found->record.topurl());
    record.set_allheraldrybottom(found->record.bottomurl());
}

// Sends only the embassy's part of the city's record, together with the city's id.
tutorial::CityDataPB listReinforcements(Player& player, const NoBody&) {
    tutorial::CityDataPB reply;
    *reply.mutable_cityid() = toMessage(city::id(player));
    *reply.mutable_embassydata() = city::record(player).embassydata();
    return reply;
}

// Each line pairs a request with the command under which the handler's return value goes back. The
// handlers here only read, so they can be asked in any order and as often as the client likes.
void addLookups(Sandbox& sandbox) {
    sandbox.on(CTS_ALLIANCE_GET_ALLIANCEINFO_BY_PID, STC_ALLIANCE_GET_ALLIANCEINFO_BY_PID_BACK,
               allianceOfPlayer);
    sandbox.on(CTS_ALLIANCE_GET_ALLIANCEINFO_BY_AID, STC_ALLIANCE_GET_ALLIANCEINFO_BY_AID_BACK, allianceByID);
    sandbox.on(CTS_ALLIANCE_GET_ALLIANCEINFO_BY_ANAME, STC_ALLIANCE_GET_ALLIANCEINFO_BY_ANAME_BACK,
               allianceByName);
    sandbox.on(CTS_ALLIANCE_GET_ALLIANCEINFO_BY_ASIGN, STC_ALLIANCE_GET_ALLIANCEINFO_BY_ASIGN_BACK,
               allianceBySign);
    sandbox.on(CTS_ALLIANCE_GET_PLAYERINFO, STC_ALLIANCE_GET_PLAYERINFO_BACK, playerInfo);
    sandbox.on(CTS_ALLIANCE_GET_MEMBERLIST, STC_ALLIANCE_GET_MEMBERLIST_BACK, memberList);
    sandbox.on(CTS_ALLIANCE_GET_APPLYLIST, STC_ALLIANCE_GET_APPLYLIST_BACK, applyList);
    sandbox.on(CTS_ALLIANCE_GET_INVITELIST, STC_ALLIANCE_GET_INVITELIST_BACK, inviteList);
    sandbox.on(CTS_ALLIANCE_GET_BLACKLIST, STC_ALLIANCE_GET_BLACKLIST_BACK, blockList);
    sandbox.on(CTS_ALLIANCE_GET_PLAYER_APPLYLIST, STC_ALLIANCE_GET_PLAYER_APPLYLIST_BACK, ownApplications);
    sandbox.on(CTS_ALLIANCE_GET_PLAYER_INVITELIST, STC_ALLIANCE_GET_PLAYER_INVITELIST_BACK, ownInvitations);
}

// These are the requests that change who belongs where. Their handlers check the present state
// themselves, so none relies on the client having asked for a lookup first.
void addMembership(Sandbox& sandbox) {
    sandbox.on(CTS_ALLIANCE_CREATE, STC_ALLIANCE_CREATE_BACK, found);
    sandbox.on(CTS_ALLIANCE_APPLY, STC_ALLIANCE_APPLY_BACK, apply);
    sandbox.on(CTS_ALLIANCE_CANCEL_APPLY, STC_ALLIANCE_CANCEL_APPLY_BACK, cancelApplication);
    sandbox.on(CTS_ALLIANCE_AGREE_INVITATION, STC_ALLIANCE_AGREE_INVITATION_BACK, acceptInvitation);
    sandbox.on(CTS_ALLIANCE_REJECT_INVITATION, STC_ALLIANCE_REJECT_INVITATION_BACK, refuseInvitation);
    sandbox.on(CTS_ALLIANCE_QUIT, STC_ALLIANCE_QUIT_BACK, quit);
    sandbox.on(CTS_ALLIANCE_DISMISS, STC_ALLIANCE_DISMISS_BACK, dismiss);
}

}  // namespace

void addAllianceFamily(Sandbox& sandbox) {
    // Gives the profile code a function to call when it describes a player, so that the alliance
    // fields are filled in from here.
    profile::onDescribe(sandbox.world(), describeMembership);
    sandbox.on(CTS_REQUEST_EMBASSY_LIST, STC_REQUEST_EMBASSY_LIST_BACK, listReinforcements);
    addLookups(sandbox);
    addMembership(sandbox);
}

}  // namespace lantern::sandbox
