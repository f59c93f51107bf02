/*
 * Plays a whole game session and checks how the lords' alliances deal with the player: by
 * invitation, application, board message and removal, and by the choice of alliance at an
 * established start. The tests act through the client's manager from base(), let game time go by
 * with pass(), and read the outcome from the server's own ledgers through inWorld(). A test that
 * changes lords, seed or leads does so before enterGame().
 */
#include <gmock/gmock.h>

#include <cctype>
#include <set>

#include "app/constant/AllianceDefine.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "sandbox/alliance/Alliances.h"
#include "sandbox/city/City.h"
#include "sandbox/kingdom/Lords.pb.h"
#include "sandbox/player/Profile.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using sandbox::AllianceApplication;
using sandbox::AllianceBoardMessage;
using sandbox::AllianceInvitation;

/// The player among the lords of a small kingdom, who deal with the player's alliance every so often.
class FellowshipTest : public SandboxTest {
protected:
    // A test that needs a larger kingdom sets lords again in its own body, which runs after SetUp.
    void SetUp() override { lords = 40; }

    // Calls work with the world and the player's id and hands back its result. The result type is
    // deduced from work and starts out value-initialised, so if no player is visited the caller
    // gets an empty set, an empty optional or 0. It should own its data, as it outlives the
    // callback.
    template <class Work>
    auto inWorld(Work work) {
        std::invoke_result_t<Work, sandbox::World&, int> result{};
        server->withPlayers([&](sandbox::Player& player) { result = work(player.world(), player.id()); });
        return result;
    }

    std::optional<sandbox::alliance::Member> membership() {
        return inWorld(
            [](sandbox::World& world, int pid) { return sandbox::alliance::membershipOf(world, pid); });
    }

    /// The alliances that have invited the player, or that the player has applied to.
    template <class Record>
    std::set<int> entries() {
        // These records are filed with the player as their place and the alliance as their owner,
        // hence the lookup by pid. Several entries of one alliance count once in the set.
        return inWorld([](sandbox::World& world, int pid) {
            std::set<int> owners;
            for (const auto& entry : world.ledger<Record>().at(pid))
                owners.insert(entry.owner);
            return owners;
        });
    }

    /// A lords' alliance whose president approves each application.
    int byApplication() {
        // Gives the first such alliance in the ledger, or 0 if there is none. A charter whose
        // alliance id is 0 is skipped, since that would read as none found.
        return inWorld([](sandbox::World& world, int) {
            for (const auto& charter : world.ledger<sandbox::Charter>().between(1, 1 << 30))
                if (charter.record.recruiting() == sandbox::BY_APPLICATION &&
                    charter.record.alliance_id() != 0)
                    return charter.record.alliance_id();
            return 0;
        });
    }

    /// The lords who have applied to the alliance, and those who wrote on its board.
    std::pair<std::set<int>, std::set<int>> lordsDealingWith(int aid) {
        // Applicants are found by asking for each lord in turn, authors by reading the board. The
        // authors are not narrowed to lords, so a message from the player would show up among them
        // too.
        return inWorld([aid](sandbox::World& world, int) {
            std::set<int> applicants;
            for (const auto& lord : world.ledger<sandbox::Lord>().between(sandbox::FirstLordID, 1 << 30))
                if (sandbox::alliance::entryOf<AllianceApplication>(world, aid, static_cast<int>(lord.id)))
                    applicants.insert(static_cast<int>(lord.id));
            std::set<int> authors;
            for (const auto& message : world.ledger<AllianceBoardMessage>().ownedBy(aid))
                authors.insert(message.record.message().playerid());
            return std::pair{applicants, authors};
        });
    }

    // What the client believes, as opposed to what inWorld() reads from the server.
    AllianceBaseMgr& base() { return sharedMgr<AllianceBaseMgr>(); }
};

TEST_F(FellowshipTest, ALordPresidentInvitesAPlayerWithoutAnAllianceAndTakesTheApplication) {
    enterGame();
    ASSERT_FALSE(membership());
    pass(3600);
    const std::set<int> inviting = entries<AllianceInvitation>();
    ASSERT_EQ(inviting.size(), 1U);
    // One invitation at a time: the next dealings leave it standing.
    pass(3600);
    EXPECT_EQ(entries<AllianceInvitation>(), inviting);

    // This alliance takes nobody in at once, so after settle() the application must be pending and
    // the player still without an alliance. Only the next hour, with the president's dealings in
    // it, brings the membership.
    const int aid = byApplication();
    ASSERT_NE(aid, 0);
    base().ApplyAlliance(aid);
    settle();
    EXPECT_FALSE(membership());
    EXPECT_EQ(entries<AllianceApplication>(), std::set{aid});
    pass(3600);
    ASSERT_TRUE(membership());
    EXPECT_EQ(membership()->aid, aid);
    EXPECT_EQ(base().GetAllianceID(), aid);
    // Joining clears the invitation that stood since the first hour.
    EXPECT_THAT(entries<AllianceInvitation>(), testing::IsEmpty());
}

TEST_F(FellowshipTest, LordsApplyToThePlayersAllianceAndItsLordsWriteOnItsBoard) {
    enterGame();
    base().CreateAlliance("Lanterns", "LAN", 2000, 1000, 0);
    settle();
    const int aid = base().GetAllianceID().value_or(0);
    ASSERT_NE(aid, 0);
    pass(2 * 3600);
    // Nobody but the player is in the alliance yet, so the board must be empty however many lords
    // have applied.
    const auto [applicants, noAuthors] = lordsDealingWith(aid);
    ASSERT_FALSE(applicants.empty());
    EXPECT_THAT(noAuthors, testing::IsEmpty());

    // The set is ordered, so this is the applicant with the lowest id.
    const int newcomer = *applicants.begin();
    base().AgreeApply(newcomer);
    settle();
    pass(3 * 3600);
    const auto [later, authors] = lordsDealingWith(aid);
    // Exactly one author: the other applicants were not let in, and the player has written
    // nothing.
    EXPECT_EQ(authors, std::set{newcomer});
    EXPECT_FALSE(later.contains(newcomer));
    EXPECT_EQ(membership()->post, AORG_APOS_PRESIDENT);
}

TEST_F(FellowshipTest, ALordPresidentRemovesAMemberWhoseLastLoginIsTwoDaysOld) {
    enterGame(sandbox::Start::Established);
    const auto joined = membership();
    ASSERT_TRUE(joined);
    // 47 hours after the login the player is still a member; the two hours below make it 49, past
    // the two days.
    pass(47 * 3600);
    EXPECT_EQ(membership()->aid, joined->aid);

    pass(2 * 3600);
    EXPECT_FALSE(membership());
    // The client may hold either no id or 0 once the player is out; both pass.
    EXPECT_EQ(base().GetAllianceID().value_or(0), 0);
}

TEST_F(FellowshipTest, AnEstablishedPlayerStartsInTheNearestOpenAllianceThatHasAFewLords) {
    lords = 100;
    // A kingdom whose nearest open alliance has too few lords.
    seed = 5;
    enterGame(sandbox::Start::Established);
    ASSERT_TRUE(membership());
    struct Open {
        int aid;
        std::size_t lords;
        int distance;
    };
    // Collects each open alliance with its size and its distance from the player's city, to work
    // out the choice independently.
    const auto open = inWorld([](sandbox::World& world, int pid) {
        sandbox::Player player(world, pid);
        const tutorial::PointPB home = sandbox::city::point(player);
        std::vector<Open> found;
        for (const auto& charter : world.ledger<sandbox::Charter>().between(1, 1 << 30)) {
            const int aid = charter.record.alliance_id();
            if (aid == 0 || charter.record.recruiting() != sandbox::OPEN) continue;
            std::vector<int> members = world.membersOf(aid);
            // The player has joined by now and must not be counted: three lords and the player
            // would otherwise pass as four.
            std::erase(members, pid);
            // The distance is the sum of both offsets: from a home at (13, 16) to a charter at
            // (10, 20) it is 3 + 4 = 7.
            found.push_back(
                {aid, members.size(),
                 std::abs(charter.record.x() - home.x()) + std::abs(charter.record.y() - home.y())});
        }
        return found;
    });
    // Finds nothing if the alliance joined is not an open one, which the next line turns into a
    // failure.
    const auto joined = std::ranges::find(open, membership()->aid, &Open::aid);
    ASSERT_NE(joined, open.end());
    EXPECT_GE(joined->lords, 4U);
    // Each alliance must be either too small or no nearer than the one joined. A tie in distance
    // passes, and so does the joined alliance itself.
    for (const Open& other : open)
        EXPECT_TRUE(other.lords < 4 || other.distance >= joined->distance) << "alliance " << other.aid;
    // This kingdom's nearest open alliance is smaller, and is passed over.
    EXPECT_TRUE(std::ranges::any_of(
        open, [&](const Open& other) { return other.lords < 4 && other.distance < joined->distance; }));
}

class FellowshipLanguageTest : public FellowshipTest, public testing::WithParamInterface<Language> {};

TEST_P(FellowshipLanguageTest, AnEstablishedPlayerJoinsAnAllianceThatSpeaksTheKingdomsLanguage) {
    lords = 100;
    enterGame(sandbox::Start::Established, DevicePlatform::Desktop, GetParam());
    ASSERT_TRUE(membership());
    const auto names = inWorld([](sandbox::World& world, int pid) {
        std::vector<std::string> lords;
        // Dereferencing allianceOf() relies on the membership asserted above.
        for (const int member : world.membersOf(*world.allianceOf(pid))) {
            sandbox::Player lord(world, member);
            if (member != pid) lords.push_back(sandbox::profile::name(lord));
        }
        return lords;
    });
    // Without enough names the loop below could pass with nothing checked.
    ASSERT_GE(names.size(), 4U);
    // Its lords bear names of the player's language, with no Latin letter in them.
    for (const std::string& name : names)
        EXPECT_FALSE(std::ranges::any_of(name, [](char c) { return std::isalpha(c) != 0; })) << name;
}

// Both languages are written without Latin letters, which the check on names depends on.
INSTANTIATE_TEST_SUITE_P(Languages, FellowshipLanguageTest,
                         testing::Values(Language::Chinese, Language::Russian));

TEST_F(FellowshipTest, AnEstablishedPlayerWhoLeadsIsHandedTheAllianceByItsPresident) {
    leads = true;
    enterGame(sandbox::Start::Established);
    ASSERT_TRUE(membership());
    const int aid = membership()->aid;
    EXPECT_EQ(membership()->post, AORG_APOS_PRESIDENT);
    // The alliance's own record and the posts of its members both say who presides, and they must
    // agree. A count of one shows that the former president gave up the post.
    const auto [president, presidents] = inWorld([aid](sandbox::World& world, int) {
        int count = 0;
        for (const int member : world.membersOf(aid))
            count += sandbox::alliance::postOf(world, member) == AORG_APOS_PRESIDENT;
        return std::pair(sandbox::alliance::get(world, aid).record.presidentid(), count);
    });
    EXPECT_EQ(president, player().id());
    EXPECT_EQ(presidents, 1);
    // The client hears of it, and offers the president's rights.
    ASSERT_NE(sharedMgr<AllianceBaseMgr>().GetPlayerInfo(), nullptr);
    EXPECT_EQ(sharedMgr<AllianceBaseMgr>().GetPlayerInfo()->post(), AORG_APOS_PRESIDENT);
}

}  // namespace
}  // namespace lantern
