/*
 * Runs a chain of timed dealings for each player who is not a lord. A new player gets the first
 * event; each event schedules the next one, then lets a Dealing look at the player's place among
 * the alliances and send requests in the lords' names. Nothing is changed directly here: the
 * alliance commands do the work and may refuse. Chance comes from the event's own number, so the
 * same seed, player and number give the same draws.
 */
#include "sandbox/kingdom/Fellowship.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "app/constant/AllianceDefine.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "protocol/proto/AllianceBasePB.pb.h"
#include "protocol/proto/AllianceMessageBoardPB.pb.h"
#include "sandbox/alliance/Alliances.h"
#include "sandbox/kingdom/Lords.pb.h"
#include "sandbox/kingdom/Phrasebook.h"
#include "sandbox/kingdom/Sayings.h"
#include "sandbox/player/ProfileState.pb.h"

namespace lantern::sandbox::kingdom {
namespace {

constexpr std::int64_t FirstDealing = 10 * 60;
constexpr std::int64_t ShortestGap = 15 * 60;
constexpr std::int64_t LongestGap = 45 * 60;
/// A member away this long is removed by a lord president.
constexpr std::int64_t LongAway = 2 * 24 * 3600;

/// Its own chance, drawn from the kingdom's seed, the player and the dealing's number, so that the lords'
/// other doings never change it.
Random chanceOf(const Sandbox& sandbox, const Fellowship& dealing) {
    // Seed 1, player 2 and dealing 3 give 2000003 + 12302 + 3 = 2012308. Changing a factor changes
    // what every kingdom draws from then on.
    return Random(sandbox.options().seed * 2'000'003 +
                  static_cast<std::uint64_t>(dealing.player_id()) * 6151 +
                  static_cast<std::uint64_t>(dealing.number()));
}

tutorial::AllianceBasePB askOf(int lordID) {
    tutorial::AllianceBasePB ask;
    ask.set_cid(lordID);
    return ask;
}

// One dealing with one player. It holds references to the sandbox, the world and the chance, so it
// must not outlive the event that made it.
class Dealing {
public:
    Dealing(Sandbox& sandbox, World& world, Random& chance, int playerID)
        : sandbox_(sandbox), world_(world), chance_(chance), player_(playerID) {}

    // Membership is read once at the start and decides the branch. An outsider is approved or
    // invited; a member gets a board message, perhaps an application to handle, and perhaps
    // removal, which comes last.
    void take() {
        const std::optional<alliance::Member> member = alliance::membershipOf(world_, player_);
        if (!member) {
            approveApplications();
            inviteIfNone();
            return;
        }
        const int president = alliance::get(world_, member->aid).record.presidentid();
        // Posts are compared by number, so this also holds for a vice president, not just for the
        // president.
        if (member->post >= AORG_APOS_VICEPRESIDENT) applyToPlayers(member->aid);
        postOnBoard(member->aid);
        if (isLord(president) && member->post != AORG_APOS_PRESIDENT) removeIfAway(president);
    }

private:
    template <class Body>
    void ask(int lordID, const Command<Body>& command, const Body& body) {
        // A command that no family of this sandbox serves is dropped silently, so the dealings
        // still run where the alliance commands are absent.
        if (sandbox_.serves(command.code)) world_.request(lordID, makeMessage(command, body));
    }

    /// The president of each lords' alliance that the player has applied to takes the application.
    void approveApplications() {
        // The owner of an application is the alliance applied to. The first one with a lord
        // president is agreed to and the walk ends there, so at most one is answered in a dealing
        // and the ledger is not walked further after a request that may change it.
        for (const auto& application : world_.ledger<AllianceApplication>().at(player_)) {
            const auto alliance = alliance::find(world_, application.owner);
            if (!alliance || !isLord(alliance->record.presidentid())) continue;
            tutorial::AllianceBasePB agree = askOf(alliance->record.presidentid());
            agree.set_pid(player_);
            ask(alliance->record.presidentid(), CTS_ALLIANCE_AGREE_APPLICATION, agree);
            return;
        }
    }

    /// One lords' alliance invites a player who has none and has no invitation yet.
    void inviteIfNone() {
        // An open invitation from anyone is enough to hold back another.
        if (!world_.ledger<AllianceInvitation>().at(player_).empty()) return;
        std::vector<int> presidents;
        // The charter's leader must also hold the president's post now, since the request is sent
        // in that name. Alliances whose recruiting is FULL are passed over.
        for (const auto& charter : world_.ledger<Charter>().between(1, std::numeric_limits<int>::max()))
            if (charter.record.alliance_id() != 0 && charter.record.recruiting() != FULL &&
                alliance::postOf(world_, charter.record.leader()) == AORG_APOS_PRESIDENT)
                presidents.push_back(charter.record.leader());
        if (presidents.empty()) return;
        const int president = chance_.pick(presidents);
        tutorial::AllianceBasePB invite = askOf(president);
        invite.set_pid(player_);
        ask(president, CTS_ALLIANCE_INVITE_PLAYER, invite);
    }

    /// A lord of the kingdom without an alliance applies to the one the player runs.
    void applyToPlayers(int aid) {
        std::vector<int> free;
        for (const auto& lord : world_.ledger<Lord>().between(FirstLordID, std::numeric_limits<int>::max())) {
            const auto id = static_cast<int>(lord.id);
            // Leaves out lords who belong to an alliance and, below, those whose application to
            // this one is still open, so that no lord applies twice.
            if (lord.record.kingdom() != KingdomID || world_.allianceOf(id)) continue;
            if (alliance::entryOf<AllianceApplication>(world_, aid, id)) continue;
            free.push_back(id);
        }
        if (free.empty()) return;
        const int lord = chance_.pick(free);
        tutorial::AllianceBasePB apply = askOf(lord);
        apply.set_aid(aid);
        ask(lord, CTS_ALLIANCE_APPLY, apply);
    }

    /// One of the alliance's lords writes on its board, in the kingdom's language, as everyone there reads
    /// it.
    void postOnBoard(int aid) {
        std::vector<int> lords = world_.membersOf(aid);
        std::erase_if(lords, [](int id) { return !isLord(id); });
        if (lords.empty()) return;
        const int lord = chance_.pick(lords);
        const std::string words = say(world_, chance_, "lord_board_", sandbox_.options().language, lord, aid,
                                      detailsOf(world_, chance_, lord));
        // Without words for this lord nothing is posted, rather than an empty message.
        if (words.empty()) return;
        tutorial::AllianceMessageBoardPB post;
        post.set_allianceid(aid);
        post.set_content(words);
        ask(lord, CTS_LEAVE_A_ALLIANCE_MESSAGE, post);
    }

    void removeIfAway(int president) {
        Player player(world_, player_);
        // Exactly two days since the last login, 172800 seconds, is already long enough; one
        // second less is not.
        if (world_.now() - player.read<ProfileState>().logintime() < LongAway) return;
        tutorial::AllianceBasePB remove = askOf(president);
        remove.set_pid(player_);
        ask(president, CTS_ALLIANCE_REMOVE_MEMBER, remove);
    }

    Sandbox& sandbox_;
    World& world_;
    Random& chance_;
    int player_;
};

// The next dealing is scheduled before anything else, so the chain goes on even when this one has
// nothing to do. Its gap is the first draw, which keeps the timing independent of how many draws
// the dealing itself makes. The raised number gives the next event a chance of its own.
void deal(Sandbox& sandbox, World& world, const Fellowship& event) {
    Random chance = chanceOf(sandbox, event);
    Fellowship next = event;
    next.set_number(event.number() + 1);
    world.schedule(world.now() + chance.between(ShortestGap, LongestGap), next);
    // Until the kingdom is peopled there are no dealings, but the next event already waits.
    if (!world.shared<KingdomState>().peopled()) return;
    Dealing(sandbox, world, chance, event.player_id()).take();
}

// Starts the chain once for each new player; lords get none, since they are the ones who deal.
void welcome(Player& player, Start) {
    if (isLord(player.id())) return;
    Fellowship first;
    first.set_player_id(player.id());
    first.set_number(1);
    player.world().schedule(player.world().now() + FirstDealing, first);
}

}  // namespace

void addFellowship(Sandbox& sandbox) {
    // The handler keeps a reference to the sandbox, which must live as long as its events are
    // handled.
    sandbox.onEvent<Fellowship>(
        [&sandbox](World& world, const Fellowship& event) { deal(sandbox, world, event); });
    sandbox.onNewPlayer(Stage::Last, welcome);
}

}  // namespace lantern::sandbox::kingdom
