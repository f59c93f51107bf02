/*
 * Founds kingdoms of lords on a clock moved by hand and checks their names, places, alliances,
 * daily hours and wars, and that a kingdom lives on the same after a stop, a kill or a long
 * absence. A test calls start() to open a Sandbox on the folder in home, may let time pass with
 * live(), which advances the clock and polls the server, and reads the outcome back, mostly inside
 * server->run(). Calling start() again on the same folder carries the stored kingdom on, while a
 * new folder gives a new kingdom.
 */
#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <map>
#include <random>
#include <set>

#include "base/Log.h"
#include "protocol/WorldPoint.h"
#include "sandbox/Database.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Terrain.h"
#include "sandbox/chat/ChatLog.pb.h"
#include "sandbox/city/City.h"
#include "sandbox/city/CityState.pb.h"
#include "sandbox/kingdom/Census.h"
#include "sandbox/kingdom/Lives.h"
#include "sandbox/kingdom/Lords.pb.h"
#include "sandbox/kingdom/Names.h"
#include "sandbox/player/HomeNames.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/ProfileState.pb.h"

namespace lantern {
namespace {

using sandbox::Lord;

/// The address checker makes the code several times slower, and a budget of CPU time stretches with it.
#ifdef __SANITIZE_ADDRESS__
constexpr double checkedSlowdown = 10;
#else
constexpr double checkedSlowdown = 1;
#endif

// Processor time that this process has used, so time spent waiting for other processes does not
// count. Only the difference between two calls means anything.
double cpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// Names the first line that differs, which says more than two long lists.
void expectSame(const std::vector<std::string>& seen, const std::vector<std::string>& expected,
                const char* what) {
    // The sizes come first because the loop indexes both lists by the length of the first. A
    // failed ASSERT leaves this function alone, and the calling test goes on to its next step.
    ASSERT_EQ(seen.size(), expected.size()) << what;
    for (std::size_t line = 0; line < seen.size(); ++line)
        ASSERT_EQ(seen[line], expected[line]) << what;
}

/// A kingdom of lords with nobody connected, on a clock that the test moves.
class LordsTest : public testing::Test {
protected:
    // A problem still in the log fails the test, so a test that provokes one on purpose has to
    // take it out first. The members are destroyed after this body, so the server may still be
    // running here.
    ~LordsTest() override { EXPECT_THAT(log.takeProblems(), testing::IsEmpty()); }

    // Opens whatever the folder in home holds. The same folder and seed continue a kingdom, so
    // tests that restart one pass the seed they founded it with.
    void start(std::uint64_t seed = 1, int lords = 100, Language language = defaultLanguage) {
        // The old sandbox must let go of the folder first. Without this line make_unique would
        // build the new one before the assignment destroyed the old, and two would have the same
        // folder open at once.
        server.reset();
        server = std::make_unique<sandbox::Sandbox>(
            *clock,
            sandbox::Options{.home = home->path(), .seed = seed, .lords = lords, .language = language});
    }

    // The lambda cannot return the name through run(), so it fills a local that outlives the call.
    // The other helpers that read the world bring their results out in the same way.
    std::string nameOf(int playerID) {
        std::string name;
        server->run([&] {
            sandbox::Player player(world(), playerID);
            name = sandbox::profile::name(player);
        });
        return name;
    }

    // Valid only between start() and the next reset of the server, since the world belongs to the
    // sandbox. A reference kept across a restart would dangle.
    sandbox::World& world() { return server->world(); }

    std::vector<sandbox::Ledger<Lord>::Entry> lords() {
        std::vector<sandbox::Ledger<Lord>::Entry> found;
        // The upper limit, 1 << 30 or 1,073,741,824, lies far above the ids met here, such as the
        // player's 1'000'001, so it serves as "to the end".
        server->run([&] { found = world().ledger<Lord>().between(sandbox::FirstLordID, 1 << 30); });
        return found;
    }

    sandbox::kingdom::Census census(int playerID) {
        sandbox::kingdom::Census counts;
        server->run([&] { counts = sandbox::kingdom::census(world(), playerID); });
        return counts;
    }

    /// A player who has just begun, and is away.
    int newcomer(const std::string& name) {
        // Adds the account straight to the world, without the established start that other tests
        // ask of server->addAccount(), and commits it itself.
        const int id = world().addAccount(name);
        world().commit();
        return id;
    }

    /// Lets the kingdom live, a minute at a time.
    void live(std::int64_t seconds) {
        // Each minute is polled by itself, so that work falls due near its own time and not in one
        // leap. Six hours make 360 polls. A length that is no multiple of 60 is rounded up: 90
        // seconds would pass as 120.
        for (std::int64_t passed = 0; passed < seconds; passed += 60) {
            clock->advance(60);
            server->poll();
        }
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // server goes before the folder and the clock it works with, and the log outlives them all.
    LogCapture log;
    std::unique_ptr<ManualClock> clock = std::make_unique<ManualClock>();
    std::unique_ptr<TemporaryFolder> home = std::make_unique<TemporaryFolder>();
    std::unique_ptr<sandbox::Sandbox> server;
};

TEST_F(LordsTest, ANewKingdomHasNamedLordsWithHeraldrySpreadAroundTheHomelandAndGrown) {
    start();
    const auto all = lords();
    ASSERT_EQ(all.size(), 100U);
    EXPECT_EQ(all.front().id, sandbox::FirstLordID);

    std::set<std::string> names;
    std::set<std::int64_t> places;
    int foreign = 0;
    int strong = 0;
    for (const auto& lord : all) {
        places.insert(lord.place);
        EXPECT_GE(lord.record.flag(), 1000);
        EXPECT_LE(lord.record.emblem(), 2078);
        sandbox::Player player(world(), static_cast<int>(lord.id));
        server->run([&] {
            const std::string name = sandbox::profile::name(player);
            names.insert(name);
            const auto language = static_cast<Language>(lord.record.language());
            EXPECT_TRUE(language == Language::Chinese || language == Language::English) << name;
            // The position is kept twice, as the city's point and as the place in the lord's
            // ledger entry. Both are brought to the same form here, and must agree.
            EXPECT_EQ(sandbox::placeOf(worldPoint(sandbox::city::point(player))), lord.place);
            if (sandbox::city::buildingLevel(player, Build_Cate::Build_Castle) >= 15) ++strong;
        });
        const WorldPoint home = sandbox::pointOf(lord.place);
        if (home.kingdom != sandbox::KingdomID) ++foreign;
        const bool ours = home.kingdom == sandbox::KingdomID;
        // Reads as "if the lord lives in this kingdom, its tile is open". The terrain is asked
        // about no point of another kingdom, because the first half already settles those.
        EXPECT_TRUE(!ours || sandbox::Terrain::of(world()).isOpen(home)) << home.x << "," << home.y;
        // Both ends belong to the square, which is 53 tiles a side. A lord at 99,120 of this
        // kingdom fails the test, while one at 98,120, or at 99,120 of another kingdom, passes.
        const bool inHomeland = home.x >= 99 && home.x <= 151 && home.y >= 99 && home.y <= 151;
        EXPECT_FALSE(home.kingdom == sandbox::KingdomID && inHomeland) << home.x << "," << home.y;
    }
    // A set drops duplicates, so it is as large as the list only if no two lords share a name. The
    // next line does the same for places.
    EXPECT_EQ(names.size(), all.size());
    EXPECT_EQ(places.size(), all.size());
    EXPECT_GE(foreign, 3);
    EXPECT_GT(strong, 30);

    // The player's own account keeps the first id, however many lords there are.
    EXPECT_EQ(world().addAccount("player"), 1'000'001);
}

// Takes unsigned char because std::isdigit is undefined for negative values, which the bytes of a
// letter outside ASCII become where char is signed.
bool hasDigit(const std::string& name) {
    return std::ranges::any_of(name, [](unsigned char c) { return std::isdigit(c) != 0; });
}

TEST(LordNames, EveryLanguageNamesAThousandLordsTheirCitiesAndAlliancesApartWithoutNumbers) {
    for (const LanguageInfo& info : languages) {
        SCOPED_TRACE(info.code);
        Random random(1);
        sandbox::names::Namer namer(random);
        // Begun anew for each language, so names must differ within one language but may recur in
        // another. Lords, cities, alliances and tags go into this one set, so a city may not share
        // a name with a lord either.
        std::set<std::string> seen;
        const auto expectNew = [&](const std::string& name) {
            EXPECT_FALSE(name.empty());
            EXPECT_FALSE(hasDigit(name)) << name;
            EXPECT_EQ(name.find("  "), std::string::npos) << name;
            EXPECT_TRUE(seen.insert(name).second) << name;
            // A new player's city is never called as a lord or a city of the lords is.
            for (int id = 1'000'001; id < 1'000'001 + 64; ++id)
                EXPECT_NE(name, sandbox::names::home(info.language, id));
        };
        for (int lord = 0; lord < 1000; ++lord) {
            expectNew(namer.lord(info.language));
            expectNew(namer.city(info.language));
        }
        int inTheLanguage = 0;
        for (int number = 0; number < 220; ++number) {
            auto alliance = namer.alliance(info.language, number);
            if (alliance) ++inTheLanguage;
            // Where the language has no name for this number, the same number is asked for in
            // English. That name must still differ from the ones already seen, but it does not
            // count towards inTheLanguage.
            if (!alliance) alliance = namer.alliance(Language::English, number);
            ASSERT_TRUE(alliance);
            expectNew(alliance->name);
            // A search for an alliance refuses a name with a space, as the game's own form does.
            EXPECT_EQ(alliance->name.find(' '), std::string::npos) << alliance->name;
            // The size counts bytes, not letters. Five characters of three UTF-8 bytes each make
            // 15 and fit, six make 18 and do not. The length of the tag is counted in bytes as
            // well.
            EXPECT_LE(alliance->name.size(), 16U) << alliance->name;
            EXPECT_EQ(alliance->tag.size(), 3U);
            EXPECT_TRUE(seen.insert(alliance->tag).second) << alliance->tag;
        }
        // Most of the alliances that a kingdom of a thousand lords has in its own language; where a short
        // name runs out, a band names itself in English.
        EXPECT_GE(inTheLanguage, 90);
    }
    // A Russian woman bears the woman's form of her house.
    Random random(2);
    sandbox::names::Namer namer(random);
    for (int lord = 0; lord < 200; ++lord) {
        const std::string name = namer.lord(Language::Russian);
        const std::string given = name.substr(0, name.find(' '));
        const bool woman = given.ends_with("а") || given.ends_with("я");
        // Given name and house must agree: if the first word ends in one of the two letters, the
        // whole name must too, and if it does not, the name must not. The endings are compared as
        // whole UTF-8 letters.
        EXPECT_EQ(woman, name.ends_with("а") || name.ends_with("я")) << name;
    }
}

TEST_F(LordsTest,
       AKingdomOfAThousandLordsNamesEachLordCityAndAllianceApartWithoutNumbersAndRepeatsFromItsSeed) {
    const auto namesOf = [&] {
        std::vector<std::string> names;
        const auto all = lords();
        server->run([&] {
            for (const auto& lord : all) {
                const int id = static_cast<int>(lord.id);
                names.push_back(world().read<sandbox::ProfileState>(id).name());
                names.push_back(world().read<sandbox::CityState>(id).name());
            }
            for (const auto& charter : world().ledger<sandbox::Charter>().between(1, 1 << 30)) {
                // Zero is what an unset field reads as, so each charter must have been given a
                // real alliance.
                EXPECT_NE(charter.record.alliance_id(), 0) << charter.record.name();
                names.push_back(charter.record.name());
            }
        });
        return names;
    };
    // Each language's names are held apart over a thousand lords by the test above; here, a kingdom's.
    const auto kingdom = [&](std::uint64_t seed) {
        home = std::make_unique<TemporaryFolder>();
        // The clock is not moved anywhere in this test, so the three kingdoms are founded at the
        // same moment and differ only by what the seed changes.
        start(seed, 1000);
        EXPECT_TRUE(server->addAccount("player", sandbox::Start::Established));
        const std::vector<std::string> names = namesOf();
        // A thousand lords give a name and a city each, which makes 2000, and 220 charters add one
        // name each.
        EXPECT_EQ(names.size(), 2000U + 220U);
        std::set<std::string> apart;
        for (const std::string& name : names) {
            EXPECT_FALSE(name.empty());
            EXPECT_FALSE(hasDigit(name)) << name;
            EXPECT_TRUE(apart.insert(name).second) << name;
        }
        // Nor does a lord's city bear the name of the player's.
        std::string playersCity;
        server->run([&] { playersCity = world().read<sandbox::CityState>(1'000'001).name(); });
        EXPECT_FALSE(apart.contains(playersCity)) << playersCity;
        // The names alone would not show a lord who moved or changed, so each lord's serialized
        // record and place are added before two kingdoms are compared.
        std::vector<std::string> seen = names;
        for (const auto& lord : lords())
            seen.push_back(lord.record.SerializeAsString() + std::to_string(lord.place));
        return seen;
    };
    // One seed gives the same kingdom twice, and another another.
    const auto first = kingdom(3);
    EXPECT_EQ(kingdom(3), first);
    EXPECT_NE(kingdom(4), first);
}

TEST_F(LordsTest, AKingdomNamesItsLordsInItsOwnLanguageOrEnglishAndKeepsThemInAnother) {
    start(1, 60, Language::German);
    const auto all = lords();
    std::map<int, std::string> names;
    int german = 0;
    for (const auto& lord : all) {
        const auto language = static_cast<Language>(lord.record.language());
        EXPECT_TRUE(language == Language::German || language == Language::English);
        if (language == Language::German) ++german;
        names[static_cast<int>(lord.id)] = nameOf(static_cast<int>(lord.id));
    }
    EXPECT_GT(german, 30);
    std::vector<sandbox::Ledger<sandbox::Charter>::Entry> charters;
    server->run([&] { charters = world().ledger<sandbox::Charter>().between(1, 1 << 30); });
    ASSERT_FALSE(charters.empty());
    for (const auto& charter : charters) {
        EXPECT_NE(charter.record.alliance_id(), 0) << charter.record.name();
        // A charter stores its language as a LanguageType, whereas a lord's record stores a
        // Language, so the two checks compare against different enums.
        const int spoken = charter.record.language();
        EXPECT_TRUE(spoken == static_cast<int>(LanguageType::GERMAN) ||
                    spoken == static_cast<int>(LanguageType::ENGLISH));
    }
    // The first player hears news of the kingdom's first lords, by the names they go by there.
    ASSERT_TRUE(server->addAccount("player", sandbox::Start::Established));
    server->run([&] {
        const auto& news = world().shared<sandbox::ChatLog>().lines();
        // Guards the two lookups below. It returns from the lambda only, and the rest of the test
        // still runs.
        ASSERT_EQ(news.size(), 2);
        EXPECT_EQ(news[0].name(), names.at(sandbox::FirstLordID));
        EXPECT_EQ(news[1].name(), names.at(sandbox::FirstLordID + 1));
    });

    // The folder and the seed stay and only the language changes. The lords' names have to come
    // from what was stored: naming them afresh in Arabic would change them.
    server.reset();
    server = std::make_unique<sandbox::Sandbox>(
        *clock, sandbox::Options{.home = home->path(), .seed = 1, .lords = 60, .language = Language::Arabic});
    for (const auto& [id, name] : names)
        EXPECT_EQ(nameOf(id), name);
}

TEST_F(LordsTest, EveryNewCityHasAlliesAndFoesWithinTenMinutesMarch) {
    start();
    const auto all = lords();
    for (const auto& [x, y] : {std::pair{100, 100}, {125, 125}, {150, 100}, {130, 150}}) {
        std::set<int> charters;
        for (const auto& lord : all) {
            const WorldPoint home = sandbox::pointOf(lord.place);
            // The march is measured along the axes, not straight. From 100,100 to a lord at 110,95
            // it is 10 + 5 = 15 tiles, each costing Base_Move_Time, and the sum may not pass 600
            // seconds.
            const int tiles = std::abs(home.x - x) + std::abs(home.y - y);
            if (home.kingdom == sandbox::KingdomID && tiles * WholeDefine::Base_Move_Time <= 600)
                charters.insert(lord.record.charter());
        }
        // Charters are counted, not lords: ten neighbours under one charter count once, so a new
        // city needs near it lords of at least three.
        EXPECT_GE(charters.size(), 3U) << x << "," << y;
    }
}

TEST_F(LordsTest, TheKingdomRepeatsFromItsSeedAndAnotherSeedGivesAnother) {
    const auto draw = [&](std::uint64_t seed) {
        // The server goes first, because it works in the folder and on the clock that the next two
        // lines replace. The new clock lets each draw begin at the same time, though the draw
        // before it moved its own by six hours.
        server.reset();
        home = std::make_unique<TemporaryFolder>();
        clock = std::make_unique<ManualClock>();
        start(seed);
        live(6 * 3600);
        std::vector<std::string> seen;
        for (const auto& lord : lords())
            seen.push_back(lord.record.SerializeAsString() + std::to_string(lord.place));
        seen.push_back(census(sandbox::FirstLordID).line());
        return seen;
    };
    const auto first = draw(7);
    EXPECT_EQ(draw(7), first);
    EXPECT_NE(draw(8), first);
}

TEST_F(LordsTest, AKingdomStoppedOrKilledInTheMiddleOfItsWarsEndsAsOneThatWentOn) {
    constexpr std::int64_t hours = 3600;
    const auto fresh = [&] {
        server.reset();
        home = std::make_unique<TemporaryFolder>();
        clock = std::make_unique<ManualClock>();
        start(7);
    };
    // Every lord's record, city and troops, and the kingdom's counts: a resource counted twice or a march
    // lost shows here.
    const auto state = [&] {
        std::vector<std::string> seen;
        const auto all = lords();
        server->run([&] {
            for (const auto& lord : all) {
                const int id = static_cast<int>(lord.id);
                // The id leads each line, so the first difference that expectSame() reports tells
                // which lord it concerns.
                seen.push_back(std::to_string(id) + " " + lord.record.ShortDebugString() + " at " +
                               std::to_string(lord.place));
                seen.push_back(std::to_string(id) + " " +
                               world().state<sandbox::CityState>(id).ShortDebugString());
            }
        });
        seen.push_back(census(sandbox::FirstLordID).line());
        return seen;
    };

    fresh();
    live(4 * hours);
    const auto wentOn = state();
    // Without a battle in these four hours, the comparisons below would say nothing about wars cut
    // short.
    EXPECT_GT(census(sandbox::FirstLordID).battles, 0);

    fresh();
    live(2 * hours);
    // An orderly stop: the sandbox is destroyed, while folder and clock stay, so start() resumes
    // at the second hour exactly.
    server.reset();
    start(7);
    live(2 * hours);
    expectSame(state(), wentOn, "a kingdom stopped and started again");

    // Killed at some moment of its third hour, whatever it was doing, then started at the fourth's end.
    fresh();
    live(2 * hours);
    // Closed before the fork, since an SQLite connection must not be carried into a child process.
    // The child opens the folder for itself.
    server.reset();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        start(7);
        const char byte = 1;
        // Tells the parent that the kingdom is up, so that the kill cannot come before start() has
        // returned. On failure _exit() leaves at once, without running the rest of the tests in
        // the child.
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        live(2 * hours);
        // The child must not return from this block, or it would run the remainder of the test
        // beside its parent. It waits here for the kill if it finishes its two hours early.
        for (;;)
            pause();
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // Between 0 and 199,999 microseconds of real time, drawn anew in each run, so the kill may
    // strike at a different piece of work.
    usleep(static_cast<useconds_t>(std::random_device()() % 200'000));
    // SIGKILL cannot be caught, so no destructor tidies up. Waiting for the child then makes sure
    // it is gone, and its locks on the database with it, before the parent opens the same folder.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    // The child moved only its own copy of the clock, so the parent's still stands at the second
    // hour. The next start() has to make up whatever the child left undone until the fourth.
    clock->advance(2 * hours);
    start(7);
    expectSame(state(), wentOn, "a kingdom killed and started again");
}

TEST_F(LordsTest, LordsTakeTheirTurnsAndBuildAndLeaveANewPlayerOutOfTheirAlliances) {
    start();
    const int player = newcomer("player");
    const auto levels = [&] {
        int sum = 0;
        const auto all = lords();
        server->run([&] {
            for (const auto& lord : all)
                for (const auto& building :
                     world().state<sandbox::CityState>(static_cast<int>(lord.id)).buildings())
                    sum += building.lv();
        });
        return sum;
    };
    const int before = levels();
    live(24 * 3600);
    std::int64_t turns = 0;
    for (const auto& lord : lords())
        turns += lord.record.turns();
    // For 100 lords over 24 hours the total must lie between 2400 and 9600, which is an average of
    // one to four turns an hour for each lord.
    EXPECT_GT(turns, 100 * 24);
    EXPECT_LT(turns, 100 * 24 * 4);
    EXPECT_GT(levels(), before);
    EXPECT_EQ(census(player).allianceMembers, 0);
}

TEST_F(LordsTest, LordsKeepHoursOfTheirOwnSoThatAMemberListReadsLikePeople) {
    start();
    live(26 * 3600);
    // As a member list says it: seconds, minutes, hours or days ago, and how many.
    const auto lastSeen = [&](int id) {
        const std::int64_t ago = clock->seconds() - world().read<sandbox::ProfileState>(id).logintime();
        // The largest unit that fits wins. 7500 seconds ago gives "2/3600", as does 10,000, so two
        // members differ only if a reader of the list would see a difference. Under a minute the
        // bare seconds remain.
        for (const std::int64_t unit : {24 * 3600, 3600, 60})
            if (ago >= unit) return std::to_string(ago / unit) + "/" + std::to_string(unit);
        return std::to_string(ago);
    };
    int lists = 0;
    int asleep = 0;
    int up = 0;
    server->run([&] {
        for (const auto& charter : world().ledger<sandbox::Charter>().between(1, 1 << 30)) {
            const std::vector<int> members = world().membersOf(charter.record.alliance_id());
            std::set<std::string> times;
            for (const int member : members) {
                times.insert(lastSeen(member));
                const std::int64_t ago =
                    clock->seconds() - world().read<sandbox::ProfileState>(member).logintime();
                asleep += ago > 4 * 3600 ? 1 : 0;
                up += ago < 3600 ? 1 : 0;
            }
            // Small alliances are skipped only after their members were counted as asleep or up.
            // Someone seen between one and four hours ago counts as neither.
            if (members.size() < 4) continue;
            ++lists;
            EXPECT_GE(times.size(), 3U) << charter.record.name();
        }
    });
    EXPECT_GT(lists, 5);
    EXPECT_GT(asleep, 10);
    EXPECT_GT(up, 30);
}

TEST_F(LordsTest, ALongAbsenceIsSummarisedAndTheStartStaysCheap) {
    start();
    live(3600);
    server.reset();
    clock->advance(7 * 24 * 3600);

    // Taken after the clock was moved, so that the budget of one second covers nothing but the
    // start that has a week to make up.
    const double before = cpuSeconds();
    start();
    EXPECT_LT(cpuSeconds() - before, 1.0 * checkedSlowdown);
    sandbox::KingdomState kingdom;
    server->run([&] { kingdom = world().shared<sandbox::KingdomState>(); });
    EXPECT_EQ(kingdom.summaries(), 1);
    EXPECT_EQ(kingdom.last_turn(), clock->seconds());
    // No lord may be left owing turns from the week away, or the first poll would have to play
    // them after all.
    for (const auto& lord : lords())
        EXPECT_GT(lord.record.next_turn(), clock->seconds());

    // A short one is played out.
    server.reset();
    clock->advance(3600);
    start();
    server->run([&] { kingdom = world().shared<sandbox::KingdomState>(); });
    // Still the one summary of the week before: the hour away was played and not summed up.
    EXPECT_EQ(kingdom.summaries(), 1);
}

TEST_F(LordsTest, GarbageInALordsRecordStopsTheStartNamingIt) {
    start(1, 5);
    server.reset();
    {
        // The block closes this second connection before the sandbox opens the file again, just as
        // the reset above closed the sandbox before it.
        sandbox::Database database(home->path() / "sandbox.db");
        database.storeRow("lantern.sandbox.Lord",
                          {.id = sandbox::FirstLordID, .owner = 0, .place = 0, .bytes = "\xff\xff"});
        database.commit();
    }
    clock->advance(3 * 3600);
    try {
        start(1, 5);
        // Reached only if start() did not throw. When it throws, the server stays empty, because
        // start() had already reset it.
        ADD_FAILURE() << "a damaged lord was read";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("a record of Lord is damaged"));
    }
    // Empties the log of whatever the failed start wrote, which the fixture's destructor would
    // otherwise count against the test.
    log.takeProblems();
}

}  // namespace
}  // namespace lantern
