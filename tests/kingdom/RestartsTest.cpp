/*
 * Lives the same two and a half hours twice, once in one go and once stopped or killed at each of
 * thirty steps, and compares the two databases record by record. The fixture opens a Sandbox on a
 * folder that the test owns. liveAndBeKilled() runs a step in a forked child, so that a kill
 * strikes the child and not the test. Parent and child share the folder but not the clock, which
 * the parent moves on by itself afterwards. contentsOf() then turns each file into lines of text.
 */
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <set>

#include "base/Log.h"
#include "sandbox/Sandbox.h"

namespace lantern {
namespace {

/// The whole file, each record decoded, so that two files that hold the same kingdom read the same however
/// their bytes were laid out.
std::vector<std::string> contentsOf(const Path& file) {
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const auto decoded = [](const std::string& kind, const void* bytes, int size) {
        // The kind stored with a record is the full name of its message type, so the type can be
        // found among those linked into the program. A kind that is not found there is compared by
        // its raw bytes.
        const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(kind);
        if (!type)
            return kind + " " + std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
        std::unique_ptr<google::protobuf::Message> message(
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
        message->ParseFromArray(bytes, size);
        return kind + " " + message->ShortDebugString();
    };
    std::vector<std::string> lines;
    const auto read = [&](const char* table, const char* sql, int kindColumn, int bytesColumn) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr), SQLITE_OK) << sql;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string line;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                // The bytes are left out here and added decoded at the end. The kind stays in the
                // text, so a line begins with its table and its keys.
                if (column == bytesColumn) continue;
                const auto* text = sqlite3_column_text(statement, column);
                line += (text ? reinterpret_cast<const char*>(text) : "null") + std::string(" ");
            }
            if (bytesColumn >= 0) {
                const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(statement, kindColumn));
                line += decoded(kind ? kind : "", sqlite3_column_blob(statement, bytesColumn),
                                sqlite3_column_bytes(statement, bytesColumn));
            }
            lines.push_back(table + std::string(" ") + line);
        }
        sqlite3_finalize(statement);
    };
    // The last two numbers are the columns of the kind and of the bytes, and -1 marks a table
    // without any bytes to decode.
    read("accounts", "SELECT id, name FROM accounts ORDER BY id", -1, -1);
    read("records", "SELECT player, kind, bytes FROM records ORDER BY player, kind", 1, 2);
    read("shared", "SELECT kind, id, owner, place, bytes FROM shared ORDER BY kind, id", 0, 4);
    read("counters", "SELECT kind, last FROM counters ORDER BY kind", -1, -1);
    // The sequence orders events of the same moment but is not selected, so two files may number
    // their events differently and still read the same.
    read("timeline", "SELECT at, kind, bytes FROM timeline ORDER BY at, sequence", 1, 2);
    read("asked", "SELECT path, at, player FROM asked ORDER BY path", -1, -1);
    sqlite3_close(database);
    return lines;
}

/// A kingdom with a player in it, lived through in one go or stopped and started again and again.
class RestartsTest : public testing::Test {
protected:
    ~RestartsTest() override { EXPECT_THAT(log.takeProblems(), testing::IsEmpty()); }

    // Thirty steps of five minutes make 9000 seconds, or two and a half hours of the kingdom's
    // time.
    static constexpr std::int64_t Step = 5 * 60;
    static constexpr int Steps = 30;

    // The server must be empty when this is called. The new sandbox is built before the assignment
    // would destroy an old one, and both would then have a database open.
    void start(TemporaryFolder& home) {
        server = std::make_unique<sandbox::Sandbox>(*clock, sandbox::Options{.home = home.path(), .seed = 5});
    }

    /// Lets the kingdom live, a minute at a time.
    void live(std::int64_t seconds) {
        for (std::int64_t passed = 0; passed < seconds; passed += 60) {
            clock->advance(60);
            server->poll();
        }
    }

    /// Started and lived for a step in a child, which is killed at a moment in `within`, whatever it does
    /// then.
    void liveAndBeKilled(TemporaryFolder& home, std::chrono::microseconds within, std::mt19937& moments) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        // The parent must hold no open sandbox here, for an SQLite connection may not cross a
        // fork. The child starts its own and never leaves the block below.
        const pid_t child = fork();
        if (child == 0) {
            start(home);
            const char byte = 1;
            if (write(ready[1], &byte, 1) != 1) _exit(1);
            live(Step);
            for (;;)
                pause();
        }
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        // A real wait from 0 up to just under `within`. The maximum with 1 keeps the remainder
        // from dividing by zero if a step was too short to measure.
        usleep(static_cast<useconds_t>(moments() % std::max<std::int64_t>(1, within.count())));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(ready[0]);
        close(ready[1]);
        // The child advanced a copy of the clock that died with it. Moving the parent's by a whole
        // step keeps the restarted kingdom level with the other, however far the child came.
        clock->advance(Step);
    }

    LogCapture log;
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<sandbox::Sandbox> server;
};

TEST_F(RestartsTest, AKingdomStoppedOrKilledThirtyTimesAtRandomMomentsEndsAsOneThatWentOn) {
    const auto born = [&](TemporaryFolder& home) {
        // Each kingdom is born on a new clock, so both begin at the same time and have the same
        // moments in their records.
        clock = std::make_unique<ManualClock>();
        start(home);
        ASSERT_TRUE(server->addAccount("player", sandbox::Start::Established));
    };
    TemporaryFolder wentOn;
    born(wentOn);
    const auto began = std::chrono::steady_clock::now();
    live(Steps * Step);
    // The real time that one step takes on this machine. Kills fall within twice that: if the
    // whole life took 3 seconds, a step is 100 ms and the kill comes in the first 200, during the
    // step or after it.
    const auto aStep = std::chrono::duration_cast<std::chrono::microseconds>(
        (std::chrono::steady_clock::now() - began) / Steps);
    server.reset();

    TemporaryFolder restarted;
    born(restarted);
    server.reset();
    std::mt19937 moments(std::random_device{}());
    for (int step = 0; step < Steps; ++step) {
        if (moments() % 2 == 0) {
            liveAndBeKilled(restarted, 2 * aStep, moments);
            continue;
        }
        start(restarted);
        live(Step);
        server.reset();
    }
    // The last start serves what fell due while it was away.
    start(restarted);
    // Stopped before the files are read, as the first kingdom was, so that both are compared at
    // rest.
    server.reset();

    const std::vector<std::string> expected = contentsOf(wentOn.path() / "sandbox.db");
    const std::vector<std::string> seen = contentsOf(restarted.path() / "sandbox.db");
    // Guards against two files that agree because they hold next to nothing.
    EXPECT_GT(expected.size(), 1000U);
    std::vector<std::string> differing;
    // The algorithm needs sorted input, which the sets give. A record that changed leaves two
    // lines, one from each file, which is why the message halves the count.
    std::ranges::set_symmetric_difference(std::set(seen.begin(), seen.end()),
                                          std::set(expected.begin(), expected.end()),
                                          std::back_inserter(differing));
    // The start of each line names the record.
    for (std::string& line : differing)
        line.resize(std::min<std::size_t>(line.size(), 80));
    EXPECT_THAT(differing, testing::IsEmpty()) << differing.size() / 2 << " records differ";
}

}  // namespace
}  // namespace lantern
