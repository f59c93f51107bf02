/*
 * Checks the sandbox's core without lords or connected players: scheduled events, transactions,
 * ledgers, the database file with its journal, and letters to players. Most tests write through
 * transact(), move the manual clock, poll, and compare what the world says with what the files
 * hold. Calling start() again closes the server and opens another on the same folder, so whatever
 * is read afterwards has come from the files. Ledgers and players obtained before that belong to
 * the closed server and have to be obtained anew.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>

#include "app/constant/ErrDefine.h"
#include "app/constant/SpecialItem.h"
#include "base/Log.h"
#include "protocol/globalcmd/City.h"
#include "protocol/globalcmd/WorldMap.h"
#include "sandbox/Database.h"
#include "sandbox/Kingdom.pb.h"
#include "sandbox/Sandbox.h"
#include "sandbox/city/City.h"
#include "sandbox/item/Goods.h"
#include "sandbox/queue/Jobs.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// A stand-in event of these tests: a tile that something happens on.
using TileEvent = tutorial::PointPB;

tutorial::PointPB tile(int x, int y) {
    tutorial::PointPB point;
    point.set_x(x);
    point.set_y(y);
    return point;
}

/// The sandbox with nobody connected, on a clock that the test moves.
class KernelTest : public testing::Test {
protected:
    KernelTest() { start(); }
    // Taking the problems also clears them. A test that provokes one on purpose takes it itself,
    // or this check would fail it.
    ~KernelTest() override { EXPECT_THAT(log.takeProblems(), testing::IsEmpty()); }

    void start() {
        // Closes the old server before the new one is built; the assignment alone would build the
        // new one first, while the old still had the folder open. If the start throws, no server
        // is left.
        server.reset();
        server = std::make_unique<sandbox::Sandbox>(clock, sandbox::Options{.home = home.path(), .lords = 0});
    }

    // Asks the current server each time, so it stays right after start().
    sandbox::World& world() { return server->world(); }

    /// Runs `work` as one transaction, as a request would; false if it was refused.
    bool transact(const std::function<void()>& work) {
        // Only a refusal is caught and undone; any other exception leaves the function and reaches
        // the test. The letters that commit() returns are dropped, so a test about letters commits
        // by itself.
        try {
            work();
            world().commit();
            return true;
        } catch (const sandbox::Refusal&) {
            world().rollBack();
            return false;
        }
    }

    int account(const std::string& name) { return server->addAccount(name, sandbox::Start::New).value(); }

    /// Each event adds its x to the shared point, and tells the player whose id is its y, if any.
    void addUpTileEvents() {
        // With tile(10, 31), the shared point's x grows by 10 and player 31 gets a letter; with y
        // at 0 nobody is told.
        server->onEvent<TileEvent>([](sandbox::World& at, const TileEvent& event) {
            auto& point = at.shared<tutorial::PointPB>();
            point.set_x(point.x() + event.x());
            if (event.y() > 0) at.post(event.y(), makeMessage(CTS_REQUEST_PLAYER_POINT));
        });
    }

    /// The shared point's x as the files hold it now, as a game killed at this moment would leave them.
    int savedX() {
        // The folder is emptied first, so that no journal from an earlier call is paired with a
        // newer file.
        const Path copied = home.path() / "copied";
        std::filesystem::remove_all(copied);
        std::filesystem::create_directories(copied);
        // A commit may so far be only in the journal, so both files are copied. Working on a copy
        // keeps this second connection away from the running server's files.
        for (const char* name : {"sandbox.db", "sandbox.db-wal"})
            if (std::filesystem::exists(home.path() / name))
                std::filesystem::copy_file(home.path() / name, copied / name);
        tutorial::PointPB point;
        // Shared records are stored under player 0, by the full name of their message. Before the
        // first save, x reads as 0.
        point.ParseFromString(sandbox::Database(copied / "sandbox.db").load(0, "tutorial.PointPB"));
        return point.x();
    }

    // The server is declared last and so is destroyed first, while its folder, clock and log still
    // exist.
    LogCapture log;
    ManualClock clock;
    TemporaryFolder home;
    std::unique_ptr<sandbox::Sandbox> server;
};

TEST_F(KernelTest, EventsFallDueInTimeOrderAtTheirOwnMomentWithTiesInTheOrderScheduled) {
    std::vector<std::pair<int, std::int64_t>> served;
    // Records the moment that the event itself sees, relative to the start of the clock.
    server->onEvent<TileEvent>([&](sandbox::World& at, const TileEvent& event) {
        served.emplace_back(event.x(), at.now() - ManualClock::Start);
    });
    transact([&] {
        // Tiles 2 and 4 share the moment 10, and 1 and 3 the moment 30, to show that ties keep
        // their order. Tile 5 is not due in the first poll.
        for (const auto& [x, delay] : {std::pair{1, 30}, {2, 10}, {3, 30}, {4, 10}, {5, 90}})
            world().schedule(ManualClock::Start + delay, tile(x, 0));
    });

    clock.advance(40);
    server->poll();
    EXPECT_THAT(served, ElementsAre(Pair(2, 10), Pair(4, 10), Pair(1, 30), Pair(3, 30)));
    // During the poll the world's time stood at each event's moment; afterwards it is the clock's
    // again.
    EXPECT_EQ(world().now(), ManualClock::Start + 40);

    // The clock now stands at 140, yet event 5 must still see 90.
    clock.advance(100);
    server->poll();
    EXPECT_THAT(served.back(), Pair(5, 90));
    EXPECT_EQ(served.size(), 5U);
}

TEST_F(KernelTest, ARefusedEventChangesNothingAndTheOthersGoOn) {
    // Fetches the ledger on each call, because start() below replaces the world that it belongs
    // to.
    auto tiles = [&] { return world().ledger<sandbox::Membership>(); };
    server->onEvent<TileEvent>([&](sandbox::World&, const TileEvent& event) {
        // Written before the refusal, so that there is something to undo.
        tiles().put({.id = event.x(), .owner = 7, .place = 0, .record = {}});
        sandbox::require(event.y() == 0, Err_Bad_Request);
    });
    transact([&] {
        world().schedule(ManualClock::Start + 1, tile(1, 1));
        world().schedule(ManualClock::Start + 2, tile(2, 0));
    });

    clock.advance(5);
    server->poll();
    EXPECT_FALSE(tiles().find(1));
    EXPECT_TRUE(tiles().find(2));
    // The refusal is logged once. Taking it here also lets the destructor find an empty log.
    EXPECT_EQ(log.takeProblems().size(), 1U);

    // The refused event is not tried again: a second attempt would log a problem that the
    // destructor would report.
    server->poll();
    EXPECT_EQ(tiles().count(), 1);
    // The events that one poll served are in the file once it is over.
    start();
    EXPECT_FALSE(tiles().find(1));
    EXPECT_TRUE(tiles().find(2));
}

TEST_F(KernelTest, AnAccountsJobsEndOnTimeWhileNobodyIsConnectedAndWhileTheSandboxIsStopped) {
    const int lord = account("lord");
    sandbox::Player player(world(), lord);
    transact([&] {
        // Two jobs in one queue: the first is over at 61 seconds, the second is still open when
        // the server stops.
        sandbox::jobs::start(player, QueueType::DailyQuestProQue, 60, {});
        sandbox::jobs::start(player, QueueType::DailyQuestProQue, 600, {});
    });

    clock.advance(61);
    server->poll();
    EXPECT_EQ(sandbox::jobs::running(player, QueueType::DailyQuestProQue).size(), 1U);

    server.reset();
    clock.advance(3600);
    // The job came due while no server existed. No poll follows, so the start itself has to catch
    // up.
    start();
    // The earlier player refers to the world of the closed server.
    sandbox::Player again(world(), lord);
    EXPECT_TRUE(sandbox::jobs::running(again, QueueType::DailyQuestProQue).empty());
}

TEST_F(KernelTest, ALedgerFindsItsRecordsByIdOwnerAndPlaceAndNeverGivesAnIdTwice) {
    auto ledger = world().ledger<sandbox::Membership>();
    transact([&] {
        // Two records share an owner and two share a place, so each lookup has to tell them apart.
        for (const auto& [id, owner, place] : {std::tuple{5, 1, 100}, {6, 2, 100}, {7, 1, 200}}) {
            sandbox::Membership record;
            record.set_alliance_id(owner);
            ledger.put({.id = id, .owner = owner, .place = place, .record = record});
        }
    });
    const auto ids = [](const auto& entries) {
        std::vector<std::int64_t> found;
        for (const auto& entry : entries)
            found.push_back(entry.id);
        return found;
    };
    EXPECT_THAT(ids(ledger.ownedBy(1)), ElementsAre(5, 7));
    EXPECT_THAT(ids(ledger.at(100)), ElementsAre(5, 6));
    EXPECT_THAT(ids(ledger.between(6, 9)), ElementsAre(6, 7));
    EXPECT_EQ(ledger.find(6)->record.alliance_id(), 2);
    // Membership records have the member as their id and the alliance as their owner, which is
    // what the world's own lookups go by.
    EXPECT_THAT(world().membersOf(1), ElementsAre(5, 7));
    EXPECT_EQ(world().allianceOf(6), 2);
    EXPECT_FALSE(world().allianceOf(8));

    // Written again, one where it was and one under another owner and place; and a lower id written last.
    transact([&] {
        // Record 6 keeps its owner and place but gets new contents, 7 moves from owner 1 and place
        // 200 to owner 2 and place 100, and 4 arrives last with the lowest id. Lists must come out
        // by id, not by order of writing.
        for (const auto& [id, owner, place, alliance] :
             {std::tuple{6, 2, 100, 9}, {7, 2, 100, 2}, {4, 2, 300, 2}}) {
            sandbox::Membership record;
            record.set_alliance_id(alliance);
            ledger.put({.id = id, .owner = owner, .place = place, .record = record});
        }
    });
    EXPECT_THAT(ids(ledger.ownedBy(1)), ElementsAre(5));
    EXPECT_THAT(ids(ledger.ownedBy(2)), ElementsAre(4, 6, 7));
    EXPECT_THAT(ledger.idsOwnedBy(2), ElementsAre(4, 6, 7));
    EXPECT_THAT(world().membersOf(2), ElementsAre(4, 6, 7));
    EXPECT_THAT(ids(ledger.at(100)), ElementsAre(5, 6, 7));
    EXPECT_THAT(ids(ledger.at(200)), testing::IsEmpty());
    EXPECT_EQ(ledger.find(6)->record.alliance_id(), 9);
    EXPECT_FALSE(ledger.find(8));
    EXPECT_EQ(world().memberCount(2), 3);

    // The place is read before and after the erasures, within the same transaction, so a list kept
    // from the first reading would be caught. The refusal at the end must then bring all of it
    // back, counts included.
    EXPECT_FALSE(transact([&] {
        EXPECT_THAT(ids(ledger.at(100)), ElementsAre(5, 6, 7));
        ledger.erase(5);
        ledger.erase(6);
        EXPECT_EQ(world().memberCount(2), 2);
        EXPECT_THAT(ids(ledger.ownedBy(1)), testing::IsEmpty());
        EXPECT_THAT(ids(ledger.at(100)), ElementsAre(7));
        EXPECT_THAT(ledger.idsOwnedBy(2), ElementsAre(4, 7));
        EXPECT_EQ(ledger.count(), 2);
        sandbox::refuse(Err_Bad_Request);
    }));
    EXPECT_TRUE(ledger.find(5));
    EXPECT_EQ(world().memberCount(2), 3);
    EXPECT_THAT(ids(ledger.ownedBy(1)), ElementsAre(5));
    EXPECT_THAT(ids(ledger.at(100)), ElementsAre(5, 6, 7));
    EXPECT_THAT(ledger.idsOwnedBy(2), ElementsAre(4, 6, 7));
    EXPECT_EQ(ledger.count(), 4);

    std::int64_t first = 0;
    std::int64_t second = 0;
    transact([&] { first = ledger.newID(); });
    start();
    transact([&] { second = world().ledger<sandbox::Membership>().newID(); });
    // Numbering starts at 1 although records 4 to 7 exist, as those ids were chosen by the test.
    // The second id, drawn after a restart, shows that the counter is saved.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_THAT(ids(world().ledger<sandbox::Membership>().ownedBy(2)), ElementsAre(4, 6, 7));
    EXPECT_EQ(world().ledger<sandbox::Membership>().find(6)->record.alliance_id(), 9);
}

TEST_F(KernelTest, ARecordFoundByIdIsTheOneTheLastKeptTransactionLeft) {
    auto ledger = world().ledger<sandbox::Membership>();
    const auto put = [&](std::int64_t id, int allianceID) {
        sandbox::Membership record;
        record.set_alliance_id(allianceID);
        ledger.put({.id = id, .owner = allianceID, .place = 0, .record = record});
    };
    // Turns a missing record into an empty optional, so that absence can be compared like a value.
    const auto allianceOf = [&](std::int64_t id) {
        const auto found = ledger.find(id);
        return found ? std::optional(found->record.alliance_id()) : std::nullopt;
    };
    transact([&] {
        put(1, 10);
        put(2, 20);
    });
    EXPECT_EQ(allianceOf(1), 10);

    // Overwrites one record, erases another and adds a third, reading each back at once. A lookup
    // by id must show the unsaved state here and the former one after the refusal.
    EXPECT_FALSE(transact([&] {
        put(1, 11);
        EXPECT_EQ(allianceOf(1), 11);
        ledger.erase(2);
        EXPECT_EQ(allianceOf(2), std::nullopt);
        put(3, 30);
        EXPECT_EQ(allianceOf(3), 30);
        sandbox::require(false, Err_Bad_Request);
    }));
    EXPECT_EQ(allianceOf(1), 10);
    EXPECT_EQ(allianceOf(2), 20);
    EXPECT_EQ(allianceOf(3), std::nullopt);

    transact([&] { ledger.erase(1); });
    EXPECT_EQ(allianceOf(1), std::nullopt);
    start();
    // The lambda above holds the closed server's ledger, so the new world is asked directly.
    EXPECT_EQ(world().ledger<sandbox::Membership>().find(1), std::nullopt);
    EXPECT_EQ(world().ledger<sandbox::Membership>().find(2)->record.alliance_id(), 20);
}

TEST_F(KernelTest, WhatACommitWroteIsInTheFilesBeforeTheGameCloses) {
    // Stops the server so that the test's own database is the only one on this file.
    server.reset();
    const Path file = home.path() / "sandbox.db";
    const Path copied = home.path() / "copied";
    // Far more than the file system writes at a time, and pages that come in many frames.
    const std::string large(400'000, 'x');
    sandbox::Database database(file);
    for (int player = 1; player <= 3; ++player)
        database.store(player, "kind", large + std::to_string(player));
    database.commit();
    database.store(4, "kind", "small");
    database.commit();

    // As a game killed now leaves its files.
    std::filesystem::create_directories(copied);
    // The database is still open, so nothing that closing might write can help. Both files have to
    // exist, as copying a missing one throws.
    for (const char* name : {"sandbox.db", "sandbox.db-wal"})
        std::filesystem::copy_file(home.path() / name, copied / name);
    sandbox::Database reopened(copied / "sandbox.db");
    EXPECT_EQ(reopened.load(1, "kind"), large + "1");
    EXPECT_EQ(reopened.load(3, "kind"), large + "3");
    EXPECT_EQ(reopened.load(4, "kind"), "small");
}

TEST_F(KernelTest, GarbageInASharedRecordStopsTheStartNamingItAndLeavesTheFileAsItWas) {
    transact(
        [&] { world().ledger<sandbox::Membership>().put({.id = 3, .owner = 1, .place = 0, .record = {}}); });
    server.reset();
    {
        sandbox::Database database(home.path() / "sandbox.db");
        // Replaces the good record with bytes that do not parse as a Membership, bypassing the
        // ledger.
        database.storeRow("lantern.sandbox.Membership",
                          {.id = 3, .owner = 1, .place = 0, .bytes = "\xff\xff"});
        database.commit();
    }
    // Measured after the block has closed the database, so that its own writing is finished.
    const auto size = std::filesystem::file_size(home.path() / "sandbox.db");

    try {
        // This should throw. If it does not, the failure added below is recorded without an
        // exception, so the handler cannot swallow it.
        start();
        ADD_FAILURE() << "a damaged record was read";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Membership is damaged"));
    }
    EXPECT_EQ(std::filesystem::file_size(home.path() / "sandbox.db"), size);
}

TEST_F(KernelTest, ASweepKeepsEachTransactionOrUndoesItWholeAndIsWrittenOnlyAtItsEnd) {
    server.reset();
    const Path file = home.path() / "sandbox.db";
    const auto store = [](sandbox::Database& database, int player, const std::string& bytes) {
        database.store(player, "kind", bytes);
    };
    {
        sandbox::Database database(file);
        store(database, 1, "before");
        database.commit();

        // From here on, commits and rollbacks still divide the work into transactions, but the
        // file is written only when the sweep ends.
        database.beginSweep();
        store(database, 2, "kept");
        database.commit();
        store(database, 1, "undone");
        store(database, 3, "undone");
        // Goes back to the last commit inside the sweep, not to its beginning: player 2's record
        // stays, while those of 1 and 3 are undone.
        database.rollBack();
        EXPECT_EQ(database.load(2, "kind"), "kept");
        EXPECT_EQ(database.load(1, "kind"), "before");
        store(database, 3, "kept too");
        database.commit();
        database.endSweep();

        // A sweep cut short leaves the file as it was before it.
        database.beginSweep();
        // Committed, but the block closes the database without ending the sweep, so this must not
        // survive.
        store(database, 4, "lost");
        database.commit();
    }
    sandbox::Database reopened(file);
    EXPECT_EQ(reopened.load(1, "kind"), "before");
    EXPECT_EQ(reopened.load(2, "kind"), "kept");
    EXPECT_EQ(reopened.load(3, "kind"), "kept too");
    EXPECT_EQ(reopened.load(4, "kind"), "");
}

TEST_F(KernelTest, TheJournalIsPouredIntoTheFileAtAQuietMomentOrOnceItHasGrownLong) {
    server.reset();
    const Path file = home.path() / "sandbox.db";
    sandbox::Database database(file);
    // The size of the main file alone; as long as it stands still, new pages are in the journal.
    const auto fileSize = [&] { return std::filesystem::file_size(file); };
    // Some ten pages of the journal for each record.
    const std::string record(40'000, 'x');
    int player = 0;
    // Commits one record for each ten pages, so 500 pages are 50 transactions, each for another
    // player.
    const auto writePages = [&](int pages) {
        for (int written = 0; written < pages; written += 10) {
            database.store(++player, "kind", record);
            database.commit();
        }
    };

    const auto empty = fileSize();
    writePages(500);
    EXPECT_EQ(fileSize(), empty);
    database.pourJournalIfLong();
    const auto poured = fileSize();
    // 50 records of 40,000 bytes make 2,000,000; the file must have grown by more than half of
    // that.
    EXPECT_GT(poured, empty + 500 * record.size() / 10 / 2);

    // A journal this short is left alone even when asked.
    writePages(100);
    database.pourJournalIfLong();
    EXPECT_EQ(fileSize(), poured);
    // Nobody asks this time: the commits themselves pour the journal once it is long enough.
    writePages(1500);
    EXPECT_GT(fileSize(), poured);
}

TEST_F(KernelTest, ARecordThatAPollsEventsChangeInTurnIsSavedAsTheKeptOnesLeftIt) {
    // Each event adds to the shared point; the refused one is undone, though the record is written to the
    // file only once the poll is over.
    server->onEvent<TileEvent>([&](sandbox::World& at, const TileEvent& event) {
        auto& point = at.shared<tutorial::PointPB>();
        point.set_x(point.x() + event.x());
        sandbox::require(event.y() == 0, Err_Bad_Request);
    });
    transact([&] {
        // Here x is both the delay and the amount added. The event at 10 is refused, so 1 + 100 =
        // 101 remains.
        for (const auto& [x, y] : {std::pair{1, 0}, {10, 1}, {100, 0}})
            world().schedule(ManualClock::Start + x, tile(x, y));
    });

    clock.advance(200);
    server->poll();
    EXPECT_EQ(log.takeProblems().size(), 1U);
    EXPECT_EQ(world().readShared<tutorial::PointPB>().x(), 101);
    // The same sum has to come from the file, not just from the record held in memory.
    start();
    EXPECT_EQ(world().readShared<tutorial::PointPB>().x(), 101);
}

TEST_F(KernelTest, PollsThatTellNobodyHereAreWrittenTogetherWithWhatComesNextOrOnceThirtySecondsOld) {
    addUpTileEvents();
    // Twelve events a second apart, each adding 1 and telling nobody, so no poll has a reason to
    // save at once.
    transact([&] {
        for (int second = 1; second <= 12; ++second)
            world().schedule(ManualClock::Start + second, tile(1, 0));
    });
    const auto pollSeconds = [&](int seconds) {
        for (int second = 0; second < seconds; ++second) {
            clock.advance(1);
            server->poll();
        }
    };

    // The world already counts 4 while the files still show nothing: the sweep is open.
    pollSeconds(4);
    EXPECT_EQ(world().readShared<tutorial::PointPB>().x(), 4);
    EXPECT_EQ(savedX(), 0);
    // Anything else is done after what the polls served is in the file.
    account("newcomer");
    EXPECT_EQ(savedX(), 4);

    // The next sweep begins a second later and is written as it is thirty seconds old.
    pollSeconds(30);
    // This sweep began with the poll at second 5, so at second 34 it is 29 seconds old and still
    // unwritten. The poll at second 35 makes it thirty, and all twelve events are saved.
    EXPECT_EQ(savedX(), 4);
    pollSeconds(1);
    EXPECT_EQ(savedX(), 12);
    start();
    EXPECT_EQ(world().readShared<tutorial::PointPB>().x(), 12);
}

TEST_F(KernelTest, APollThatTellsAPlayerWhoIsHereIsInTheFileBeforeTheLetterLeaves) {
    addUpTileEvents();
    // Only player 31 counts as here.
    world().tellPresence([](int playerID) { return playerID == 31; });
    transact([&] {
        // The first event tells player 32, who is away, so its poll may wait. The second tells 31,
        // and saving it brings the waiting one along: 1 + 10 = 11.
        world().schedule(ManualClock::Start + 1, tile(1, 32));
        world().schedule(ManualClock::Start + 2, tile(10, 31));
    });

    clock.advance(1);
    server->poll();
    EXPECT_EQ(savedX(), 0);
    clock.advance(1);
    server->poll();
    EXPECT_EQ(savedX(), 11);
}

TEST_F(KernelTest, AGameSavedWithTheFormerIndexOfTilesOpensWithTheNewOne) {
    transact([&] {
        // Written out of order at one place, so that the order of reading shows below.
        for (const int id : {9, 3, 5})
            world().ledger<sandbox::Membership>().put({.id = id, .owner = 1, .place = 100, .record = {}});
    });
    server.reset();
    const Path file = home.path() / "sandbox.db";
    // Reads the names over a connection of its own, and is called only while the server is
    // stopped.
    const auto indexes = [&] {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        std::vector<std::string> names;
        sqlite3_exec(
            connection,
            "SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'shared_by_place%'",
            [](void* found, int, char** values, char**) {
                // Runs once for each row found; returning 0 lets the query go on.
                static_cast<std::vector<std::string>*>(found)->emplace_back(values[0]);
                return 0;
            },
            &names, nullptr);
        sqlite3_close(connection);
        return names;
    };
    {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        sqlite3_exec(
            connection,
            "DROP INDEX shared_by_place_and_id; CREATE INDEX shared_by_place ON shared (kind, place)",
            nullptr, nullptr, nullptr);
        sqlite3_close(connection);
    }
    // Makes sure that the file really has the former index before the server opens it.
    EXPECT_THAT(indexes(), ElementsAre("shared_by_place"));

    start();
    std::vector<std::int64_t> ids;
    for (const auto& entry : world().ledger<sandbox::Membership>().at(100))
        ids.push_back(entry.id);
    EXPECT_THAT(ids, ElementsAre(3, 5, 9));
    server.reset();
    EXPECT_THAT(indexes(), ElementsAre("shared_by_place_and_id"));
}

TEST_F(KernelTest, AnAccountThatIsNotConnectedActsThroughThePlayersRules) {
    const int lord = account("lord");
    sandbox::Player player(world(), lord);
    server->act(lord, makeMessage(CTS_REQUEST_PLAYER_POINT));
    // Here home is the tile of the lord's city; within this test it hides the fixture's folder of
    // the same name.
    const auto home = [&] { return worldPoint(sandbox::city::point(player)); };
    const WorldPoint before = home();

    tutorial::MoveCityPB move;
    *move.mutable_cityid() = toMessage(sandbox::city::id(player));
    move.set_randmove(true);
    // The lord lacks the item that this move costs, so the request is refused with its error code
    // and the city stays.
    EXPECT_EQ(server->act(lord, makeMessage(CTS_MOVE_CITY, move)), Err_Not_Enough);
    EXPECT_EQ(home(), before);

    // From inside an event, the request waits until the event is saved.
    server->onEvent<TileEvent>([&](sandbox::World& at, const TileEvent&) {
        // Gives the one item needed. The request can succeed only if it sees this change.
        sandbox::goods::set(player, SpecialItem::RANDOM_PORTIAL, 1);
        at.request(lord, makeMessage(CTS_MOVE_CITY, move));
    });
    // Due at once, so the poll serves it without the clock being moved.
    transact([&] { world().schedule(ManualClock::Start, tile(0, 0)); });
    server->poll();
    EXPECT_NE(home(), before);
    // The item is gone, so the move was paid for like any player's.
    EXPECT_EQ(sandbox::goods::count(player, SpecialItem::RANDOM_PORTIAL), 0);
}

TEST_F(KernelTest, LettersGoToAPlayerAnAllianceTheKingdomOrThoseWatchingATile) {
    transact([&] {
        for (const auto& [member, alliance] : {std::pair{11, 1}, {12, 1}, {13, 2}}) {
            sandbox::Membership record;
            record.set_alliance_id(alliance);
            world().ledger<sandbox::Membership>().put(
                {.id = member, .owner = alliance, .place = 0, .record = record});
        }
    });
    // Each watcher looks at a rectangle given by two opposite corners.
    world().watch(21, {{1, 10, 10}, {1, 20, 20}});
    world().watch(22, {{1, 30, 30}, {1, 40, 40}});

    const CommandMessage message = makeMessage(CTS_REQUEST_PLAYER_POINT);
    world().post(31, message);
    world().postToAlliance(1, message);
    // The kingdom gets a single letter addressed to everyone, with player 12 listed as an
    // exception, not one letter for each player.
    world().postToKingdom(message, {12});
    // The tile lies on the edge of player 21's rectangle, which counts as inside. The same tile
    // with 2 as its first number reaches nobody.
    world().postToWatchers({1, 15, 20}, message);
    world().postToWatchers({2, 15, 20}, message);
    std::vector<int> receivers;
    // Commits directly, as transact() would drop the letters. They come in the order posted, which
    // puts the kingdom's at index 3.
    const std::vector<sandbox::World::Letter> letters = world().commit();
    for (const auto& letter : letters)
        receivers.push_back(letter.playerID);
    EXPECT_THAT(receivers, ElementsAre(31, 11, 12, sandbox::World::Everyone, 21));
    EXPECT_THAT(letters[3].except, ElementsAre(12));
}

TEST_F(KernelTest, APushIsWrittenOnlyForAPlayerWhoIsHere) {
    // Commits after the pushes, so each call returns only the receivers of its own letters.
    const auto pushTo = [&](std::initializer_list<int> playerIDs) {
        for (const int playerID : playerIDs)
            sandbox::Player(world(), playerID).push(STC_UPDATE_CITY_RESOURCE_DATA);
        std::vector<int> receivers;
        for (const auto& letter : world().commit())
            receivers.push_back(letter.playerID);
        return receivers;
    };
    // Nobody has been reported present yet, so nothing is written. A letter sent with post(), by
    // contrast, does not need the receiver to be here, as the test above shows.
    EXPECT_THAT(pushTo({31, 32}), testing::IsEmpty());
    world().tellPresence([](int playerID) { return playerID == 32; });
    EXPECT_THAT(pushTo({31, 32, 33}), ElementsAre(32));
}

}  // namespace
}  // namespace lantern
