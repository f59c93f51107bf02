#pragma once

#include <optional>
#include <vector>

#include "app/config/alliance/AllianceRules.h"
#include "app/constant/AllianceDefine.h"
#include "app/constant/WholeDefine.h"
#include "protocol/proto/AllianceBasePB.pb.h"
#include "sandbox/Player.h"
#include "sandbox/alliance/AllianceState.pb.h"

/// The alliances of the kingdom, as records that belong to no one player, and who belongs to each. A member's
/// rank in the ledger of memberships is its position above none: 1 a member, up to 4 the president.
namespace lantern::sandbox::alliance {

using Entry = Ledger<Alliance>::Entry;

struct Member {
    int aid = 0;
    /// A PositionNum.
    int post = AORG_APOS_NONE;
};

Ledger<Alliance> alliances(World& world);
std::optional<Entry> find(World& world, int aid);
/// Refuses an alliance that does not exist.
Entry get(World& world, int aid);
/// In ascending id.
std::vector<Entry> all(World& world);

std::optional<Member> membershipOf(World& world, int pid);
/// The position of a player in its alliance; none without one.
int postOf(World& world, int pid);
/// Refuses a player who is in no alliance.
Member requireMember(Player& player);
/// Refuses unless the player's position allows the operation, on `target` if one is named and is a member of
/// the same alliance.
Member requireRight(Player& player, AllianceLogic::Operation operation,
                    std::optional<int> target = std::nullopt);

tutorial::AllianceInfoPB info(World& world, const Entry& alliance);
tutorial::AllianceMemberPB memberRecord(World& world, int pid);

/// Makes the player a member of that position; its applications and invitations are dropped.
void enrol(World& world, int aid, int pid, int post);
/// Enrols the player as a member, and every member is told.
void join(World& world, int aid, int pid);
/// The player is no member any more, and its calls for help go; the alliance is not told.
void leave(World& world, int pid);
void setPost(World& world, int pid, int post);
/// Erases a dismissed alliance with its applications, invitations, board and calls for help and resources.
void dropEverythingOf(World& world, int aid);

/// Tells every member, or one player, that something has changed; the client then asks again.
void notifyAlliance(World& world, int aid, AllianceNotifyEnum id, int cid = 0, int pid = 0);
void notifyPlayer(World& world, int playerID, AllianceNotifyEnum id);

/// Writes the notice mail of an alliance's doing: `actor` is the member who acted, `other` the one acted on.
void tell(World& world, const std::vector<int>& receivers, OpType opType, int actor, int other = 0,
          int lv = 0);
/// To every member but one.
std::vector<int> membersBut(World& world, int aid, int left);

bool isAccount(World& world, int pid);

/// An application or invitation between an alliance and a player.
template <class Record>
std::optional<typename Ledger<Record>::Entry> entryOf(World& world, int aid, int pid) {
    for (auto& entry : world.ledger<Record>().at(pid))
        if (entry.owner == aid) return entry;
    return std::nullopt;
}

}  // namespace lantern::sandbox::alliance
