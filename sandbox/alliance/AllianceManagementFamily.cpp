/*
 * Handles the requests by which an alliance's members change its ranks, its roster, its
 * invitations and block list, and its own record. A handler first checks the acting member's right
 * and the request's values, then writes to the world's ledgers, then sends out notices where there
 * are any, and answers with a result that may carry the alliance's fresh info. A failed check
 * leaves the handler at once, so the checks stand before the writes they protect. Changes to the
 * record itself mostly go through one shared helper that loads, alters and saves it, while ranks,
 * invitations and applications are kept apart from it.
 */
#include <algorithm>

#include "app/config/TextRules.h"
#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "sandbox/Sandbox.h"
#include "sandbox/alliance/Alliances.h"
#include "sandbox/alliance/Naming.h"
#include "sandbox/item/Goods.h"

// What the officers of an alliance do: ranks, the president's hand-over, removing, inviting, approving,
// blocking, and the alliance's name, badge, language, introduction and recruiting. Each is allowed by the
// acting member's position, and where a member is acted on, only on one of lower rank.
namespace lantern::sandbox {
namespace {

using tutorial::AllianceBasePB;
using Operation = AllianceLogic::Operation;

/// Pays for a new name and tag.
constexpr int RenameItem = 102010;
/// In characters.
constexpr std::size_t LongestIntroduction = 150;

// Handlers reach this only after their checks have passed, since a failed require does not return
// to them.
AllianceBasePB succeeded() {
    AllianceBasePB reply;
    reply.set_result(Err_None);
    return reply;
}

// Reads the record from the ledger again, so call it after the change has been saved or the reply
// will show the old values.
AllianceBasePB withInfo(World& world, int aid) {
    AllianceBasePB reply = succeeded();
    *reply.mutable_allianceinfo() = alliance::info(world, alliance::get(world, aid));
    return reply;
}

/// Changes the acting member's alliance record and saves it.
template <class Change>
int changeAlliance(Player& player, Operation operation, Change change) {
    // The right is checked here without a target. A handler that acts on a particular player has
    // to check its rank against that player separately, as block and unblock do.
    const alliance::Member member = alliance::requireRight(player, operation);
    alliance::Entry entry = alliance::get(player.world(), member.aid);
    // The change works on a loaded entry, and nothing is stored until the put below. A require
    // that fails inside the change therefore leaves the saved record as it was.
    change(entry.record);
    alliance::alliances(player.world()).put(entry);
    // The id lets the caller notify the alliance or build its reply without looking up the
    // membership a second time.
    return member.aid;
}

/// Refuses a target who is not a member of the acting member's alliance.
alliance::Member requireFellow(Player& player, Operation operation, int target) {
    // The returned member is the acting one, not the target. Its alliance id holds for both once
    // the check below has passed.
    const alliance::Member member = alliance::requireRight(player, operation, target);
    const std::optional<alliance::Member> other = alliance::membershipOf(player.world(), target);
    require(other && other->aid == member.aid, Err_Alliance_Not_Member);
    return member;
}

// Ranks.

AllianceBasePB handOver(Player& president, const AllianceBasePB& request) {
    // The two players swap posts: if a vice-president is chosen, the old president becomes
    // vice-president.
    World& world = president.world();
    const alliance::Member member = requireFellow(president, Operation::AppointPresident, request.pid());
    // Must be read before the posts are set, because the next line overwrites it and the old
    // president is to receive it.
    const int formerPost = alliance::postOf(world, request.pid());
    alliance::setPost(world, request.pid(), AORG_APOS_PRESIDENT);
    alliance::setPost(world, president.id(), formerPost);
    alliance::Entry entry = alliance::get(world, member.aid);
    entry.record.set_presidentid(request.pid());
    // The president's id is held twice, in the record and as the entry's owner. Both must change
    // together, or lookups by owner and readers of the record would disagree about who leads.
    entry.owner = request.pid();
    alliance::alliances(world).put(entry);
    alliance::notifyAlliance(world, member.aid, AllianceNotifyEnum::Notify_Demise, 0, request.pid());
    alliance::tell(world, world.membersOf(member.aid), OpType::opType_Demise, president.id(), request.pid());
    return succeeded();
}

// Shared by the three appointments, which differ only in the right needed, the post given and the
// notice sent. It serves for promotion and demotion alike.
void appoint(Player& officer, int target, Operation operation, int post, AllianceNotifyEnum notice) {
    World& world = officer.world();
    const alliance::Member member = requireFellow(officer, operation, target);
    const int former = alliance::postOf(world, target);
    // Refusing an unchanged post also means that the target is never among the holders counted
    // below.
    require(former != post, Err_Aready_Done);
    // A post without a limit yields no value and skips the count. With a limit of 2, one present
    // holder lets the appointment through and two refuse it, as the new holder would be the third.
    if (const std::optional<int> limit = AllianceLogic::GetMemberLimit(post)) {
        const auto holders = std::ranges::count_if(
            world.membersOf(member.aid), [&](int pid) { return alliance::postOf(world, pid) == post; });
        require(holders < *limit, Err_Alliance_Full);
    }
    alliance::setPost(world, target, post);
    alliance::notifyAlliance(world, member.aid, notice, 0, target);
    // Posts are compared as numbers, a greater one ranking higher: a move from 1 to 2 is told as a
    // rise, from 2 to 1 as a fall. Only the target is told this, while the notice above goes to
    // the alliance.
    alliance::tell(world, {target}, post > former ? OpType::opType_UpLv : OpType::opType_DownLv, officer.id(),
                   target, post);
}

AllianceBasePB appointVice(Player& officer, const AllianceBasePB& request) {
    appoint(officer, request.pid(), Operation::AppointManager, AORG_APOS_VICEPRESIDENT,
            AllianceNotifyEnum::Notify_AppointVice);
    return succeeded();
}

AllianceBasePB appointElite(Player& officer, const AllianceBasePB& request) {
    appoint(officer, request.pid(), Operation::AppointElite, AORG_APOS_ELITE,
            AllianceNotifyEnum::Notify_AppointElite);
    return succeeded();
}

AllianceBasePB appointMember(Player& officer, const AllianceBasePB& request) {
    appoint(officer, request.pid(), Operation::AppointMember, AORG_APOS_MEMBER,
            AllianceNotifyEnum::Notify_AppointMember);
    return succeeded();
}

/// The removed player hears of it as the others do.
AllianceBasePB removeMember(Player& officer, const AllianceBasePB& request) {
    World& world = officer.world();
    const alliance::Member member = requireFellow(officer, Operation::Remove, request.pid());
    // Sent before the leave, while the target still belongs to the alliance that is being
    // notified.
    alliance::notifyAlliance(world, member.aid, AllianceNotifyEnum::Notify_PlayerBeRemoved, 0, request.pid());
    alliance::leave(world, request.pid());
    alliance::tell(world, {request.pid()}, OpType::opType_Out, officer.id());
    // The remaining members are told who removed whom. The officer is left out, having the reply
    // to this request, and the target has its own message above.
    alliance::tell(world, alliance::membersBut(world, member.aid, officer.id()), OpType::opType_BeOut,
                   officer.id(), request.pid());
    return succeeded();
}

// Invitations and applications.

AllianceBasePB invite(Player& officer, const AllianceBasePB& request) {
    World& world = officer.world();
    const alliance::Member member = alliance::requireRight(officer, Operation::Invite);
    require(alliance::isAccount(world, request.pid()), Err_Player_Not_Found);
    // Membership of any alliance bars the invitation, not just membership of this one.
    require(!alliance::membershipOf(world, request.pid()), Err_Alliance_Already_Member);
    const alliance::Entry entry = alliance::get(world, member.aid);
    require(std::ranges::count(entry.record.blocked(), request.pid()) == 0, Err_Alliance_Blocked);
    // A repeated invitation adds no second entry and keeps the time of the first, but the player
    // is still notified again.
    if (!alliance::entryOf<AllianceInvitation>(world, member.aid, request.pid())) {
        Ledger<AllianceInvitation> invitations = world.ledger<AllianceInvitation>();
        AllianceInvitation invitation;
        invitation.set_time(world.now());
        invitations.put({invitations.newID(), member.aid, request.pid(), invitation});
    }
    alliance::notifyPlayer(world, request.pid(), AllianceNotifyEnum::Notify_Invited);
    return succeeded();
}

AllianceBasePB cancelInvitation(Player& officer, const AllianceBasePB& request) {
    World& world = officer.world();
    const alliance::Member member = alliance::requireRight(officer, Operation::CancelInvite);
    // The request names only the player, so the invitation is found by alliance and player, and
    // then erased by its own id.
    const auto invitation = alliance::entryOf<AllianceInvitation>(world, member.aid, request.pid());
    require(invitation.has_value(), Err_Bad_Request);
    world.ledger<AllianceInvitation>().erase(invitation->id);
    alliance::notifyPlayer(world, request.pid(), AllianceNotifyEnum::Notify_CancelInvite);
    return succeeded();
}

AllianceBasePB approve(Player& officer, const AllianceBasePB& request) {
    World& world = officer.world();
    const alliance::Member member = alliance::requireRight(officer, Operation::ApproveApply);
    require(alliance::entryOf<AllianceApplication>(world, member.aid, request.pid()).has_value(),
            Err_Bad_Request);
    // The application may be older than the player's present state: it could have joined an
    // alliance since applying.
    require(!alliance::membershipOf(world, request.pid()), Err_Alliance_Already_Member);
    // The count is taken before the join, so the last free place can still be filled: with a limit
    // of 50, the check passes at 49 members and fails at 50.
    require(world.memberCount(member.aid) < AllianceLogic::GetMemberLimit(), Err_Alliance_Full);
    alliance::join(world, member.aid, request.pid());
    return succeeded();
}

AllianceBasePB refuseApplication(Player& officer, const AllianceBasePB& request) {
    World& world = officer.world();
    const alliance::Member member = alliance::requireRight(officer, Operation::RejectApply);
    const auto application = alliance::entryOf<AllianceApplication>(world, member.aid, request.pid());
    require(application.has_value(), Err_Bad_Request);
    // The entry is erased before the player is notified, so a second refusal of the same
    // application finds nothing and fails.
    world.ledger<AllianceApplication>().erase(application->id);
    alliance::notifyPlayer(world, request.pid(), AllianceNotifyEnum::Notify_RejectApply);
    return succeeded();
}

// The block list.

/// A blocked player's application is dropped, and it may not apply or be invited again.
AllianceBasePB block(Player& officer, const AllianceBasePB& request) {
    World& world = officer.world();
    // The target need not be a member of the alliance, so all that is asked of it here is that the
    // account exists.
    require(alliance::isAccount(world, request.pid()), Err_Player_Not_Found);
    // Compares the officer with the target, which changeAlliance does not do when it checks the
    // same right again.
    alliance::requireRight(officer, Operation::AddToBlackList, request.pid());
    const int aid = changeAlliance(officer, Operation::AddToBlackList, [&](Alliance& record) {
        require(std::ranges::count(record.blocked(), request.pid()) == 0, Err_Aready_Done);
        record.add_blocked(request.pid());
    });
    // Done once the block is saved. Having no application is normal and changes nothing.
    if (const auto application = alliance::entryOf<AllianceApplication>(world, aid, request.pid()))
        world.ledger<AllianceApplication>().erase(application->id);
    return succeeded();
}

AllianceBasePB unblock(Player& officer, const AllianceBasePB& request) {
    alliance::requireRight(officer, Operation::RemoveFromBlackList, request.pid());
    changeAlliance(officer, Operation::RemoveFromBlackList, [&](Alliance& record) {
        auto& blocked = *record.mutable_blocked();
        const auto found = std::ranges::find(blocked, request.pid());
        // Must come before the erase, which may not be given the end iterator. Erasing one entry
        // is enough, because block refuses to list a player twice.
        require(found != blocked.end(), Err_Bad_Request);
        blocked.erase(found);
    });
    return succeeded();
}

// The alliance's own record.

AllianceBasePB rename(Player& president, const AllianceBasePB& request) {
    World& world = president.world();
    // Checked ahead of changeAlliance, which checks it again, because the name check needs the
    // alliance's id and the item must not be taken from someone without the right.
    const alliance::Member member = alliance::requireRight(president, Operation::ModifyLabel);
    alliance::requireFitName(president, request.name(), request.sign(), member.aid);
    // Taken only after the right and the name have passed, so a refused name costs nothing, and
    // before the record changes, so a president without the item renames nothing.
    goods::take(president, {{RenameItem, 1}}, Err_ITEM_NULL);
    changeAlliance(president, Operation::ModifyLabel, [&](Alliance& record) {
        record.set_name(request.name());
        record.set_sign(request.sign());
    });
    alliance::notifyAlliance(world, member.aid, AllianceNotifyEnum::Notify_NameAndSign);
    return withInfo(world, member.aid);
}

AllianceBasePB describe(Player& officer, const AllianceBasePB& request) {
    const std::string& introduction = request.introduction();
    // The limit is inclusive: 150 characters pass and 151 are refused.
    require(calcCharCount(introduction) <= LongestIntroduction, Err_Bad_Request);
    // An empty introduction skips the text check, which lets an officer clear it.
    require(introduction.empty() || isSoundMessage(introduction, Lines::Many), Err_Bad_Request);
    const int aid = changeAlliance(officer, Operation::ModifyDescription, [&](Alliance& record) {
        record.set_introduction(request.introduction());
    });
    return withInfo(officer.world(), aid);
}

AllianceBasePB setLanguage(Player& officer, const AllianceBasePB& request) {
    // Both ends of the range are allowed. The language goes by the same right as the introduction.
    require(request.language() >= 0 && request.language() <= alliance::LastLanguage, Err_Bad_Request);
    const int aid = changeAlliance(officer, Operation::ModifyDescription,
                                   [&](Alliance& record) { record.set_language(request.language()); });
    return withInfo(officer.world(), aid);
}

AllianceBasePB setRecruiting(Player& president, const AllianceBasePB& request) {
    // The flag arrives as a number and is stored as a truth value. Without this check, a 2 would
    // quietly be saved as off.
    require(request.isautojoin() == 0 || request.isautojoin() == 1, Err_Bad_Request);
    changeAlliance(president, Operation::OpenAutoRecruit,
                   [&](Alliance& record) { record.set_autojoin(request.isautojoin() == 1); });
    return succeeded();
}

AllianceBasePB setBadge(Player& president, const AllianceBasePB& request) {
    require(
        AllianceLogic::isBadgeIllegal(request.topurl()) && AllianceLogic::isFlagIllegal(request.bottomurl()),
        Err_Bad_Request);
    const int aid = changeAlliance(president, Operation::SetBadge, [&](Alliance& record) {
        record.set_topurl(request.topurl());
        record.set_bottomurl(request.bottomurl());
    });
    // Sent after the save, so members who look at the record on hearing of it find the new badge.
    // The reply then repeats just the two badge values, not the whole info.
    alliance::notifyAlliance(president.world(), aid, AllianceNotifyEnum::Notify_Badge);
    AllianceBasePB reply = succeeded();
    reply.set_topurl(request.topurl());
    reply.set_bottomurl(request.bottomurl());
    return reply;
}

}  // namespace

// Ties each request to its reply and its handler. All the handlers have the same signature, so the
// compiler will not notice two of them exchanged; check each row by hand when adding one.
void addAllianceManagementFamily(Sandbox& sandbox) {
    sandbox.on(CTS_ALLIANCE_DEMISE, STC_ALLIANCE_DEMISE_BACK, handOver);
    sandbox.on(CTS_ALLIANCE_APPOINT_VICEPRESIDENT, STC_ALLIANCE_APPOINT_VICEPRESIDENT_BACK, appointVice);
    sandbox.on(CTS_ALLIANCE_APPOINT_ELITE, STC_ALLIANCE_APPOINT_ELITE_BACK, appointElite);
    sandbox.on(CTS_ALLIANCE_APPOINT_MEMBER, STC_ALLIANCE_APPOINT_MEMBER_BACK, appointMember);
    sandbox.on(CTS_ALLIANCE_REMOVE_MEMBER, STC_ALLIANCE_REMOVE_MEMBER_BACK, removeMember);
    sandbox.on(CTS_ALLIANCE_INVITE_PLAYER, STC_ALLIANCE_INVITE_PLAYER_BACK, invite);
    sandbox.on(CTS_ALLIANCE_CANCEL_INVITE, STC_ALLIANCE_CANCEL_INVITE_BACK, cancelInvitation);
    sandbox.on(CTS_ALLIANCE_AGREE_APPLICATION, STC_ALLIANCE_AGREE_APPLICATION_BACK, approve);
    sandbox.on(CTS_ALLIANCE_REJECT_APPLICATION, STC_ALLIANCE_REJECT_APPLICATION_BACK, refuseApplication);
    sandbox.on(CTS_ALLIANCE_ADD_TO_BLACKLIST, STC_ALLIANCE_ADD_TO_BLACKLIST_BACK, block);
    sandbox.on(CTS_ALLIANCE_REMOVE_FROM_BLACKLIST, STC_ALLIANCE_REMOVE_FROM_BLACKLIST_BACK, unblock);
    sandbox.on(CTS_ALLIANCE_EDIT_NAME_AND_SIGN, STC_ALLIANCE_EDIT_NAME_AND_SIGN_BACK, rename);
    sandbox.on(CTS_ALLIANCE_EDIT_INTRODUCTION, STC_ALLIANCE_EDIT_INTRODUCTION_BACK, describe);
    sandbox.on(CTS_SET_ALLIANCE_LANGUAGE, STC_SET_ALLIANCE_LANGUAGE_BACK, setLanguage);
    sandbox.on(CTS_ALLIANCE_SET_AUTO_JOIN, STC_ALLIANCE_SET_AUTO_JOIN_BACK, setRecruiting);
    sandbox.on(CTS_SET_ALLIANCE_BADGE, STC_SET_ALLIANCE_BADGE_BACK, setBadge);
}

}  // namespace lantern::sandbox
