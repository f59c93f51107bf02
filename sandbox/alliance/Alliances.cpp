/*
 * Keeps alliances and memberships in the world's ledgers and offers the lookups, checks and
 * notices that alliance handlers build on. A membership is stored under the player's id with the
 * alliance as owner, so a player has at most one. Lookups such as find and membershipOf return an
 * empty optional, while get, requireMember and requireRight end the request with an error. join,
 * leave and dropEverythingOf also clear related entries, relying on what each ledger keeps as id,
 * owner and place. Alliance entries are handed out by value, so a caller who changes one must put
 * it back.
 */
#include "sandbox/alliance/Alliances.h"

#include <limits>

#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "sandbox/Courier.h"
#include "sandbox/Kingdom.pb.h"
#include "sandbox/Lessons.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/ProfileState.pb.h"

namespace lantern::sandbox::alliance {
namespace {

// Ranks are stored as the distance from AORG_APOS_NONE. membershipOf adds it back, so the two must
// change together.
int rankOf(int post) {
    return post - AORG_APOS_NONE;
}

// For ledgers whose place holds a player's id: it erases what concerns that player, whichever
// alliance owns it.
template <class Record>
void eraseAllAt(World& world, std::int64_t place) {
    Ledger<Record> ledger = world.ledger<Record>();
    for (const auto& entry : ledger.at(place))
        ledger.erase(entry.id);
}

// The counterpart by owner, which for the ledgers used here is the alliance's id.
template <class Record>
void eraseAllOwnedBy(World& world, std::int64_t owner) {
    Ledger<Record> ledger = world.ledger<Record>();
    for (const auto& entry : ledger.ownedBy(owner))
        ledger.erase(entry.id);
}

}  // namespace

Ledger<Alliance> alliances(World& world) {
    return world.ledger<Alliance>();
}

std::optional<Entry> find(World& world, int aid) {
    // An id of 0 or less stands for no alliance and is answered without a search.
    if (aid <= 0) return std::nullopt;
    return alliances(world).find(aid);
}

Entry get(World& world, int aid) {
    std::optional<Entry> alliance = find(world, aid);
    require(alliance.has_value(), Err_Alliance_Not_Found);
    return *std::move(alliance);
}

// Starts at 1, in line with find, which treats lower ids as no alliance.
std::vector<Entry> all(World& world) {
    return alliances(world).between(1, std::numeric_limits<std::int64_t>::max());
}

std::optional<Member> membershipOf(World& world, int pid) {
    const auto entry = world.ledger<Membership>().find(pid);
    if (!entry) return std::nullopt;
    return Member{entry->record.alliance_id(), AORG_APOS_NONE + entry->record.rank()};
}

// A player outside an alliance has the post AORG_APOS_NONE, so callers need not handle a missing
// membership.
int postOf(World& world, int pid) {
    const std::optional<Member> member = membershipOf(world, pid);
    return member ? member->post : AORG_APOS_NONE;
}

Member requireMember(Player& player) {
    const std::optional<Member> member = membershipOf(player.world(), player.id());
    require(member.has_value(), Err_Alliance_Not_Member);
    return *member;
}

// Checks the player's post for an operation and, where the operation is aimed at somebody, against
// that player's post. The membership is returned to save the caller a second lookup.
Member requireRight(Player& player, AllianceLogic::Operation operation, std::optional<int> target) {
    const Member member = requireMember(player);
    std::optional<int> targetPost;
    if (target) {
        const std::optional<Member> other = membershipOf(player.world(), *target);
        // A target's post counts only within the same alliance. For an outsider the check runs as
        // if no target were given, since a post held elsewhere says nothing about standing here.
        if (other && other->aid == member.aid) targetPost = other->post;
    }
    require(AllianceLogic::operationPositionCheck(operation, member.post, targetPost), Err_Alliance_Right);
    return member;
}

tutorial::AllianceInfoPB info(World& world, const Entry& alliance) {
    const Alliance& record = alliance.record;
    tutorial::AllianceInfoPB info;
    info.set_aid(static_cast<int>(alliance.id));
    info.set_name(record.name());
    info.set_sign(record.sign());
    info.set_topurl(record.topurl());
    info.set_bottomurl(record.bottomurl());
    info.set_language(record.language());
    info.set_presidentid(record.presidentid());
    info.set_isautojoin(record.autojoin() ? 1 : 0);
    info.set_introduction(record.introduction());
    info.set_giftlevel(record.giftlevel());
    info.set_giftexp(record.giftexp());
    info.set_alliancefund(record.fund());
    // Power, kills and headcount are not stored but summed over the members on each call, so they
    // are current, at a cost that grows with the alliance. With powers of 300 and 200, the
    // alliance shows 500.
    Amount power = 0;
    Amount kills = 0;
    const std::vector<int> members = world.membersOf(static_cast<int>(alliance.id));
    for (const int pid : members) {
        Player member(world, pid);
        power += goods::count(member, objectCateID::POWER);
        kills += goods::count(member, objectCateID::KILLS);
    }
    info.set_headcount(static_cast<int>(members.size()));
    info.set_power(power);
    info.set_kills(kills);
    return info;
}

tutorial::AllianceMemberPB memberRecord(World& world, int pid) {
    Player player(world, pid);
    // Works for players without an alliance too: they get aid 0 and the post AORG_APOS_NONE, not
    // an error.
    const std::optional<Member> member = membershipOf(world, pid);
    tutorial::AllianceMemberPB record;
    record.set_pid(pid);
    record.set_aid(member ? member->aid : 0);
    record.set_post(member ? member->post : AORG_APOS_NONE);
    record.set_logintime(player.read<ProfileState>().logintime());
    record.set_allianceloyalty(goods::count(player, objectCateID::LOYAL_POINT));
    return record;
}

// Does the bookkeeping of a new membership without telling the other members; join adds that.
void enrol(World& world, int aid, int pid, int post) {
    Membership membership;
    membership.set_alliance_id(aid);
    membership.set_rank(rankOf(post));
    membership.set_joined(world.now());
    // Stored under the player's id, so an earlier membership of the same player is replaced, not
    // joined by a second.
    world.ledger<Membership>().put({.id = pid, .owner = aid, .place = 0, .record = membership});
    // Once in an alliance, the player's applications and invitations are pointless, so those of
    // other alliances go as well: the place in both ledgers is the player's id.
    eraseAllAt<AllianceApplication>(world, pid);
    eraseAllAt<AllianceInvitation>(world, pid);
    Player member(world, pid);
    tellLesson(member, guideID::op_JoinAlliance);
}

void join(World& world, int aid, int pid) {
    // Enrolled before the news goes out, so that whoever looks after the notice finds the newcomer
    // among the members. The mail skips the newcomer.
    enrol(world, aid, pid, AORG_APOS_MEMBER);
    notifyAlliance(world, aid, AllianceNotifyEnum::Notify_Join, pid);
    tell(world, membersBut(world, aid, pid), OpType::opType_Join, pid);
}

void leave(World& world, int pid) {
    world.ledger<Membership>().erase(pid);
    // Help calls are found by place, but a resource call is stored under the player's id, so there
    // is just one to erase. Messages on the board stay.
    eraseAllAt<HelpCall>(world, pid);
    world.ledger<ResourceCall>().erase(pid);
}

void setPost(World& world, int pid, int post) {
    Ledger<Membership> memberships = world.ledger<Membership>();
    // The stored entry is changed and put back, so the alliance and the time of joining are kept;
    // only the rank differs.
    auto entry = memberships.find(pid);
    require(entry.has_value(), Err_Alliance_Not_Member);
    entry->record.set_rank(rankOf(post));
    memberships.put(*entry);
}

// Removes what the alliance owns in these five ledgers, and its own record last. Memberships are
// not touched here.
void dropEverythingOf(World& world, int aid) {
    eraseAllOwnedBy<AllianceApplication>(world, aid);
    eraseAllOwnedBy<AllianceInvitation>(world, aid);
    eraseAllOwnedBy<AllianceBoardMessage>(world, aid);
    eraseAllOwnedBy<HelpCall>(world, aid);
    eraseAllOwnedBy<ResourceCall>(world, aid);
    alliances(world).erase(aid);
}

void notifyAlliance(World& world, int aid, AllianceNotifyEnum id, int cid, int pid) {
    tutorial::NotifyPB notice;
    notice.set_id(static_cast<int>(id));
    // A zero cid or pid means that there is none, and the field is left unset instead of being
    // sent as 0.
    if (cid != 0) notice.set_cid(cid);
    if (pid != 0) notice.set_pid(pid);
    world.postToAlliance(aid, makeMessage(STC_ALLIANCE_NOTIFY, notice));
}

void notifyPlayer(World& world, int playerID, AllianceNotifyEnum id) {
    tutorial::NotifyPB notice;
    notice.set_id(static_cast<int>(id));
    world.post(playerID, makeMessage(STC_ALLIANCE_NOTIFY, notice));
}

// The mail is built once and sent to each receiver. It carries player ids and the kind of event,
// not a finished text; other and lv are left out when 0. An empty list of receivers sends nothing.
void tell(World& world, const std::vector<int>& receivers, OpType opType, int actor, int other, int lv) {
    tutorial::Mail mail;
    mail.set_mailtype(static_cast<int>(MailType::NOTICE_MAIL));
    mail.set_messagetype(static_cast<int>(MessageType::MAIL_ALLIANCE_EVENT_MSG));
    tutorial::AllianceEventMailPB& event = *mail.mutable_alliancemessage();
    event.set_optype(static_cast<int>(opType));
    event.set_playerid(actor);
    if (other != 0) event.set_playeridt(other);
    if (lv != 0) event.set_lv(lv);
    const Courier& courier = world.service<Courier>();
    for (const int receiver : receivers) {
        Player reader(world, receiver);
        courier.sendMail(reader, mail);
    }
}

// Returns the full list if the player left out is not a member.
std::vector<int> membersBut(World& world, int aid, int left) {
    std::vector<int> members = world.membersOf(aid);
    std::erase(members, left);
    return members;
}

// An account counts as existing if it has a name, so a positive id without one is not an account.
bool isAccount(World& world, int pid) {
    return pid > 0 && !world.accountName(pid).empty();
}

}  // namespace lantern::sandbox::alliance
