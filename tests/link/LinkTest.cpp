/*
 * Drives the sandbox server through real loopback sockets, from the framing of messages to logins,
 * limits, floods and the database. The gateway fixture first brings the game's own client in and
 * then connects a second one, through which its helpers send a request, let the server work and
 * read the answer. Limits in time follow the test's clock, which moves when a test advances it;
 * only the flood's delay is measured in real time. Many tests end by checking that the game's own
 * client is still logged in.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#ifdef __SANITIZE_ADDRESS__
// The address checker's own count; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/models/general/GameTop.h"
#include "platform/Device.h"
#include "protocol/Framing.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Login.h"
#include "protocol/globalcmd/Shop.h"
#include "sandbox/Sandbox.h"
#include "sandbox/item/Goods.h"
#include "tests/link/RawLink.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using testing::HasSubstr;

TEST(Framing, MessagesSurviveAnySplit) {
    const std::string stream = encodeFrame(makeMessage(CTS_ACTION_PLAYER_CHECK_REQUEST, {7, -2})) +
                               encodeFrame(makeMessage(STC_KICKED_OFF));
    // The pieces run from a single byte to the whole stream, so each place where a message can be
    // cut is tried, inside the header too.
    for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
        FrameReader reader;
        std::vector<CommandMessage> messages;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            reader.feed(stream.substr(at, piece));
            // One piece can complete both messages, so the reader is emptied before more is fed.
            while (auto message = reader.next())
                messages.push_back(*message);
        }
        ASSERT_EQ(messages.size(), 2U) << piece;
        EXPECT_EQ(readBody<GatewayCheck>(messages[0]).validatekey, -2);
        EXPECT_EQ(codeOf(messages[1]), STC_KICKED_OFF.code);
    }
}

TEST(Framing, LengthsAreBounded) {
    FrameReader reader;
    // A header of nothing but 0xff bytes must mark the reader as broken. Without a message and
    // without that mark it would look like a frame still waiting for its rest.
    reader.feed(std::string(FrameHeaderSize, '\xff'));
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken());

    CommandMessage message;
    // The string's length is read as -1 and has to be refused before it is used as a size.
    message.WriteInt(-1);
    EXPECT_THROW(message.ReadString(), MalformedMessage);
}

/// A second client that speaks to the sandbox by hand.
class GatewayTest : public SandboxTest {
protected:
    void SetUp() override {
        enterGame();
        stranger.connectHost("127.0.0.1", server->gamePort());
        exchange();
    }

    void exchange() {
        // The server has to work before the speaker is polled, or the answer would not be there to
        // read yet.
        settle();
        speaker->poll();
    }

    // Takes the first waiting message as the reply without looking at its code, so nothing may be
    // left over from an earlier exchange; askPast is for requests with pushes before the answer.
    // No message at all makes value() throw. The type_identity_t leaves the command alone to fix
    // Request, which lets a caller pass a braced list such as {role, key}.
    template <class Reply, class Request>
    Reply ask(const Command<Request>& command, const std::type_identity_t<Request>& request) {
        speaker->sendCmdP(makeMessage(command, request));
        exchange();
        CommandMessage reply = speaker->takeCmd().value();
        return readBody<Reply>(reply);
    }

    /// Skips what is pushed before the reply.
    template <class Reply, class Request>
    Reply askPast(const Command<Request>& command, const std::type_identity_t<Request>& request,
                  const Command<Reply>& answer) {
        speaker->sendCmdP(makeMessage(command, request));
        exchange();
        // Messages before the wanted code are thrown away, and those after it stay in the queue
        // for the next call.
        while (std::optional<CommandMessage> message = speaker->takeCmd())
            if (codeOf(*message) == answer.code) return readBody<Reply>(*message);
        ADD_FAILURE() << "no " << answer.name;
        return {};
    }

    NCLogin::LoginPB strangerTries(const std::string& account, const std::string& proof = "") {
        NCLogin::LoginPB request;
        request.set_accountid(account);
        request.set_proof(proof);
        return ask<NCLogin::LoginPB>(CTS_ACTION_LOGIN, request);
    }

    /// With the proof that the client keeps, or that the stranger's own account was given.
    NCLogin::RolePB strangerLogsIn(const std::string& account = "tester") {
        // A reference into the map, so that a proof handed out by this login is stored for the
        // next one. An account without an entry starts with an empty proof and asks the device for
        // the one it keeps.
        std::string& proof = proofs[account];
        if (proof.empty()) proof = device().native.accountProof(account);
        const NCLogin::LoginPB reply = strangerTries(account, proof);
        if (reply.has_proof()) proof = reply.proof();
        // Only for logins that succeed, since a refused one comes back with an empty role list.
        return reply.rsprolelist().at(0);
    }

    /// The stranger's own account, in the game.
    sandbox::Player strangerEnters(const std::string& account) {
        // Entering takes two steps: the login yields a role and a key, and the check of that key
        // puts the role in the game. The returned player looks straight into the server's world.
        const NCLogin::RolePB role = strangerLogsIn(account);
        EXPECT_TRUE(strangerPasses(role.roleid(), role.validatekey()));
        return {server->world(), role.roleid()};
    }

    bool strangerPasses(int role, int key) {
        return ask<GatewayAnswer>(CTS_ACTION_PLAYER_CHECK_REQUEST, {role, key}).result != 0;
    }

    void sendRaw(int port, std::string_view bytes) {
        const int peer = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        ASSERT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(write(peer, bytes.data(), bytes.size()), std::ssize(bytes));
        // The bytes are handled while the link is still open; closing first would test a lost link
        // as well.
        settle();
        close(peer);
    }

    /// The status of a GET that reaches the web port as it stands.
    int webStatus(const std::string& target) {
        const int peer = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(server->webPort()), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        const std::string request = "GET " + target + " HTTP/1.0\r\n\r\n";
        EXPECT_EQ(write(peer, request.data(), request.size()), std::ssize(request));

        std::string answer;
        // The server runs in this same thread, so a blocking read would wait forever; each round
        // polls it and then takes what has arrived. Twelve characters are enough: in "HTTP/1.0
        // 200" the status is the three from position 9. A link closed before that gives 0.
        for (std::array<char, 4096> bytes{}; answer.size() < 12;) {
            server->poll();
            const ssize_t size = recv(peer, bytes.data(), bytes.size(), MSG_DONTWAIT);
            if (size == 0) break;
            if (size > 0) answer.append(bytes.data(), size);
        }
        close(peer);
        return answer.size() < 12 ? 0 : std::stoi(answer.substr(9, 3));
    }

    // A test that points the speaker at a client of its own must not use the helpers once that
    // client is gone.
    SocketNetCenter stranger;
    /// Who speaks in the helpers above.
    SocketNetCenter* speaker = &stranger;
    // The last proof known for each account; an empty one means that none is known yet.
    std::map<std::string, std::string> proofs;
};

TEST_F(GatewayTest, ALoginWithoutTheAccountsProofIsRefusedAndThePlayerStaysIn) {
    for (const char* proof : {"", "guessed"}) {
        const NCLogin::LoginPB reply = strangerTries("tester", proof);
        EXPECT_EQ(reply.errorcode(), Err_Login_Refused);
        EXPECT_THAT(reply.rsprolelist(), testing::IsEmpty());
        EXPECT_FALSE(reply.has_proof());
    }
    settle();
    EXPECT_TRUE(gModuleMgr().gametop().CheckLNState());
    EXPECT_EQ(global().gameStatus, gameStatusEnum::Home);

    // A new account is given its proof once, and only the digest is kept.
    const std::string proof = strangerTries("newcomer").proof();
    // The second login without the proof is refused although the first one needed none, because
    // the account exists by then.
    EXPECT_EQ(proof.size(), 64U);
    EXPECT_EQ(strangerTries("newcomer").errorcode(), Err_Login_Refused);
    EXPECT_EQ(strangerTries("newcomer", proof).errorcode(), 0);
    EXPECT_FALSE(strangerTries("newcomer", proof).has_proof());
    EXPECT_EQ(log.count(proof), 0);
    // Recent changes may lie in the write-ahead file and not yet in the database itself, so both
    // are searched.
    for (const char* file : {"sandbox.db", "sandbox.db-wal"})
        EXPECT_THAT(readFile(home.path() / file).value_or(""), testing::Not(HasSubstr(proof))) << file;

    // The client kept its own.
    enterGame();
    EXPECT_TRUE(gModuleMgr().gametop().CheckLNState());
}

TEST_F(GatewayTest, AnAccountsNameIsBoundedAndOneLinkFoundsFewAccountsAMinute) {
    const auto accounts = [&] { return server->world().playerIDs().size(); };
    // Counts the write-ahead file too, where growth would show first.
    const auto homeSize = [&] {
        std::uintmax_t size = 0;
        for (const char* file : {"sandbox.db", "sandbox.db-wal"})
            if (exists(home.path() / file)) size += file_size(home.path() / file);
        return size;
    };
    const std::size_t before = accounts();
    const std::uintmax_t sizeBefore = homeSize();
    // Up to the most that a link may hold before its login.
    for (int login = 0; login < 40; ++login) {
        // The lengths run from 65 to 58,565 characters, and the first letters differ within each
        // run of 26, so every name is a new one.
        const NCLogin::LoginPB reply =
            strangerTries(std::string(65 + login * 1500, static_cast<char>('a' + login % 26)));
        EXPECT_NE(reply.errorcode(), 0);
        EXPECT_THAT(reply.rsprolelist(), testing::IsEmpty());
    }
    EXPECT_EQ(accounts(), before);
    // The names add up to 1,172,600 characters, so the file would pass this bound if they were all
    // stored.
    EXPECT_LT(homeSize(), sizeBefore + 1'000'000);

    // The forty refused names have used up none of the link's allowance of three new accounts.
    for (const char* founder : {"first", "second", "third"})
        EXPECT_EQ(strangerTries(founder).errorcode(), 0) << founder;
    EXPECT_NE(strangerTries("fourth").errorcode(), 0);
    EXPECT_EQ(accounts(), before + 3);
    // The allowance is spent by now, yet an account that exists may still log in.
    EXPECT_EQ(strangerLogsIn().roleid(), global().playerid);

    clock.advance(60);
    EXPECT_EQ(strangerTries("fourth").errorcode(), 0);
    EXPECT_EQ(accounts(), before + 4);
    settle();
    EXPECT_TRUE(gModuleMgr().gametop().CheckLNState());
}

TEST_F(GatewayTest, TheKeyIsCheckedAndASecondEntryKicksTheFirst) {
    EXPECT_FALSE(strangerPasses(0, 0));
    NCLogin::RolePB role = strangerLogsIn();
    EXPECT_EQ(role.roleid(), global().playerid);
    // The key differs in its lowest bit alone. The failed check leaves the game's client in, as
    // did the login before it: it is a passed check that takes the player's place.
    EXPECT_FALSE(strangerPasses(role.roleid(), role.validatekey() ^ 1));
    EXPECT_TRUE(gModuleMgr().gametop().CheckLNState());

    role = strangerLogsIn();
    EXPECT_TRUE(strangerPasses(role.roleid(), role.validatekey()));
    EXPECT_EQ(global().gameStatus, gameStatusEnum::Disconnect);
}

TEST_F(GatewayTest, TheDeveloperGrantNeedsItsSettingAndNoAmountWraps) {
    tutorial::RewardListPB grant;
    *grant.add_reward() = toPair(objectCateID::GOLD, Amount{1} << 62);
    const auto grantTwice = [&] {
        // Each call logs the same account in again with its remembered proof, and returns both
        // answers with the change in gold.
        sandbox::Player intruder = strangerEnters("intruder");
        const Amount before = sandbox::goods::count(intruder, objectCateID::GOLD);
        std::vector<int> codes;
        for (int time = 0; time < 2; ++time)
            codes.push_back(askPast(CTS_REQUEST_ADD_ITEM, grant, STC_REQUEST_ADD_ITEM_BACK).err());
        return std::pair(codes, sandbox::goods::count(intruder, objectCateID::GOLD) - before);
    };
    EXPECT_EQ(grantTwice(), std::pair(std::vector<int>{Err_Not_Allowed, Err_Not_Allowed}, Amount{0}));

    ASSERT_TRUE(writeFile(home.path() / "settings.json", R"({"developer_grant": "on"})"));
    // The sandbox is started again so that it reads the setting, and the stranger therefore needs
    // a new link.
    enterGame();
    stranger.connectHost("127.0.0.1", server->gamePort());
    exchange();
    // The second grant is refused as a whole: the gold has grown by exactly one grant, neither
    // wrapped nor cut to a maximum.
    EXPECT_EQ(grantTwice(), std::pair(std::vector<int>{Err_None, Err_ToAmount_Error}, Amount{1} << 62));
}

TEST_F(GatewayTest, AFloodOnOneLinkDelaysNoOtherPlayer) {
    SocketNetCenter bystander;
    bystander.connectHost("127.0.0.1", server->gamePort());
    speaker = &bystander;
    exchange();
    // The bystander enters through the speaker, which then goes back to the stranger for the
    // flooder's login.
    strangerEnters("bystander");
    speaker = &stranger;
    strangerEnters("flooder");

    const CommandMessage request = makeMessage(CTS_REQUEST_ADD_ITEM, {});
    constexpr int Flood = 40'000;
    // All 40,000 requests are handed over before the bystander's single one, so a server that
    // worked strictly in order of arrival would answer the bystander last.
    for (int count = 0; count < Flood; ++count)
        stranger.sendCmdP(request);
    bystander.sendCmdP(request);
    // The test's clock stands still unless advanced, so the delay is taken from the real one.
    const auto asked = std::chrono::steady_clock::now();
    while (bystander.getAvailableCmdCount() == 0) {
        server->poll();
        bystander.poll();
    }
    const auto delay = std::chrono::steady_clock::now() - asked;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(delay).count(), 100);

    int answered = 0;
    // The flood is put off but not dropped: every request gets its answer. A poll that returns
    // false ends the loop, so missing answers fail the count below instead of hanging the test.
    while (answered < Flood && server->poll()) {
        stranger.poll();
        while (stranger.takeCmd())
            ++answered;
    }
    EXPECT_EQ(answered, Flood);
}

TEST_F(GatewayTest, ALinkThatSendsMoreThanItIsServedIsClosedWithOneLine) {
    const int peer = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(server->gamePort()), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    std::string flood;
    // Repeats a small valid frame up to 64 MiB, so it is the amount waiting that closes the link
    // and not a malformed message.
    for (const std::string frame = encodeFrame(makeMessage(CTS_REQUEST_ADD_ITEM, {}));
         flood.size() < 64 << 20;)
        flood += frame;

    std::string_view left = flood;
    while (!left.empty()) {
        // A full socket buffer gives EAGAIN, and polling the server makes room; any other error
        // means that the link is gone. MSG_NOSIGNAL keeps a write to a closed link from ending the
        // process with a signal.
        const ssize_t written = send(peer, left.data(), left.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (written < 0 && errno != EAGAIN) break;
        left.remove_prefix(std::max<ssize_t>(written, 0));
        server->poll();
    }
    close(peer);
    // Bytes left over show that the link was closed in the middle of the flood.
    EXPECT_FALSE(left.empty());
    EXPECT_EQ(log.count("more waiting than a client may"), 1);
    EXPECT_TRUE(gModuleMgr().gametop().CheckLNState());
}

/// Whether a login by hand founded the account.
bool founds(sandbox::Sandbox& server, RawLink& link, const std::string& account) {
    NCLogin::LoginPB request;
    request.set_accountid(account);
    link.send(makeMessage(CTS_ACTION_LOGIN, request));
    std::optional<CommandMessage> reply = link.take(server);
    // No reply counts as not founded. A login to an existing account with its proof would count as
    // well, so callers pass new names and send no proof.
    return reply && readBody<NCLogin::LoginPB>(*reply).errorcode() == 0;
}

TEST_F(GatewayTest, ManyLinksFoundNoMoreAccountsThanOneAddressOrTheWholeServerMay) {
    // The game's own account was founded as the test began.
    clock.advance(60);
    int founded = 0;
    for (int each = 0; each < 20; ++each) {
        // Each round has its own link with three tries, sixty in all, so the limit for one link
        // cannot be what stops the count at ten.
        RawLink link(server->gamePort());
        for (int account = 0; account < 3; ++account)
            founded += founds(*server, link, fmt::format("crowd{}-{}", each, account));
    }
    EXPECT_EQ(founded, 10);

    founded = 0;
    // Forty loopback addresses with one account each stay below the limits for a link and for an
    // address. The clock has not moved, so these twenty and the ten before make thirty for the
    // whole server in that minute.
    for (int address = 2; address < 42; ++address) {
        RawLink link(server->gamePort(), fmt::format("127.0.1.{}", address));
        founded += founds(*server, link, fmt::format("far{}", address));
    }
    EXPECT_EQ(founded, 20);

    // Known accounts still log in, and after a minute new ones are founded again.
    settle();
    EXPECT_TRUE(gModuleMgr().gametop().CheckLNState());
    stranger.connectHost("127.0.0.1", server->gamePort());
    exchange();
    EXPECT_EQ(strangerLogsIn().roleid(), global().playerid);
    clock.advance(60);
    RawLink late(server->gamePort());
    EXPECT_TRUE(founds(*server, late, "latecomer"));
}

/// What the process holds in memory. The address checker keeps what is freed aside for a while, to catch a
/// use after it, and never gives it back to the system; there what the program itself still holds is asked.
std::size_t residentBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    std::size_t pages = 0;
    std::size_t resident = 0;
    // The first two numbers are the total and the resident size, both counted in pages.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
}

TEST_F(GatewayTest, LinksThatNeverLogInHoldLittleAndGiveItBack) {
    constexpr int Crowd = 200;
    const std::size_t before = residentBytes();
    std::vector<std::unique_ptr<RawLink>> crowd;
    // One byte less than a whole message, so the server can never finish reading any of them.
    std::vector<std::size_t> left(Crowd, FrameHeaderSize + MaxBodySize - 1);
    CommandMessage header;
    // The four numbers, written as a message's body, have the layout of a frame's header, which
    // announces a body of the full permitted size.
    for (const int field :
         {static_cast<int>(MaxBodySize), CTS_ACTION_LOGIN.code.cmd, CTS_ACTION_LOGIN.code.action, 0})
        header.WriteInt(field);
    const std::string unfinished = header.body() + std::string(MaxBodySize - 1, 'x');
    for (int each = 0; each < Crowd; ++each) {
        crowd.push_back(std::make_unique<RawLink>(server->gamePort()));
        server->poll();
    }

    std::size_t peak = before;
    for (bool sending = true; sending;) {
        sending = false;
        for (int each = 0; each < Crowd; ++each) {
            if (left[each] == 0 || !crowd[each]->isConnected()) continue;
            // What is left also gives the place to go on from: the text's size less the rest is
            // what was already written.
            left[each] -=
                crowd[each]->write(std::string_view(unfinished).substr(unfinished.size() - left[each]));
            sending = true;
        }
        server->poll();
        peak = std::max(peak, residentBytes());
    }
    // 32 MiB over 200 links is about 164 KiB for each. The peak is taken after every round, since
    // a reading at the end would miss memory already given back.
    EXPECT_LT(peak, before + (32 << 20));
    for (const auto& link : crowd)
        EXPECT_TRUE(link->isClosedBy(*server));
    crowd.clear();
    settle();
    EXPECT_LT(residentBytes(), before + (16 << 20));

    settle();
    EXPECT_TRUE(gModuleMgr().gametop().CheckLNState());
    stranger.connectHost("127.0.0.1", server->gamePort());
    exchange();
    EXPECT_EQ(strangerLogsIn().roleid(), global().playerid);
}

TEST_F(GatewayTest, ALinkMustLogInSoonAndACrowdThatDoesNotKeepsNoPlayerOut) {
    RawLink silent(server->gamePort());
    server->poll();
    // The limit lies between 59 and 61 seconds after the link was opened.
    clock.advance(59);
    EXPECT_FALSE(silent.isClosedBy(*server));
    clock.advance(2);
    EXPECT_TRUE(silent.isClosedBy(*server));
    // The player's own link, long silent too, stays.
    settle();
    EXPECT_TRUE(gModuleMgr().gametop().CheckLNState());

    std::vector<std::unique_ptr<RawLink>> crowd;
    for (int each = 0; each < 100; ++each) {
        crowd.push_back(std::make_unique<RawLink>(server->gamePort()));
        server->poll();
    }
    SocketNetCenter newcomer;
    newcomer.connectHost("127.0.0.1", server->gamePort());
    speaker = &newcomer;
    exchange();
    EXPECT_EQ(strangerLogsIn().roleid(), global().playerid);
    // Room is made by closing the link that has waited longest, while the latest of the crowd
    // stays open.
    EXPECT_TRUE(crowd.front()->isClosedBy(*server));
    EXPECT_FALSE(crowd.back()->isClosedBy(*server));
}

TEST_F(GatewayTest, TheWebPortRefusesAPathWithControlBytesAndAnUnknownOneIsNoFault) {
    ASSERT_TRUE(writeFile(home.path() / "publish/flist", "return {}"));
    const std::string files = "/lantern_of_moss/update/res/";
    EXPECT_EQ(webStatus(files + "flist"), 200);
    // The escapes decode to bytes below 0x20, and the answer is 400 and not 404, so such a path is
    // refused for its form and not for a missing file.
    for (const char* name : {"flist%00.png", "flist%0A", "%01flist", "fl%1fist"})
        EXPECT_EQ(webStatus(files + name), 400) << name;
    // The encoded slashes spell a climb through parent folders; the answer is the same as for an
    // unknown path.
    EXPECT_EQ(webStatus(files + "..%2f..%2fsandbox.db"), 404);
    EXPECT_EQ(webStatus("/nothing/here"), 404);
    EXPECT_EQ(log.count("no web service at /nothing/here"), 1);
}

TEST_F(GatewayTest, RandomBytesHarmNeitherSide) {
    // The fixed seed makes every run send the same bytes, so a failure can be repeated.
    Random random(5);
    for (int round = 0; round < 200; ++round) {
        std::string noise(random.between(1, 60), '\0');
        for (char& byte : noise)
            byte = static_cast<char>(random.between(0, 255));

        CommandMessage login = makeMessage(CTS_ACTION_LOGIN);
        login.WriteBinary(noise);
        const std::string frame = encodeFrame(login);
        // Even rounds send plain noise. Odd ones send a login with noise for its body, short by
        // round % 3 bytes: one is missing in round 1, none in round 3 and two in round 5.
        sendRaw(server->gamePort(), round % 2 == 0 ? noise : frame.substr(0, frame.size() - round % 3));
        sendRaw(server->webPort(), noise + "\r\n\r\n");
        // The other direction: the game's client gets noise as the body of a login's answer.
        server->send(STC_ACTION_LOGIN_BACK.code, noise);
    }
    settle();
    EXPECT_GT(log.count("is dropped"), 0);
    EXPECT_TRUE(gModuleMgr().gametop().CheckLNState());
    EXPECT_EQ(strangerLogsIn().roleid(), global().playerid);
}

TEST_F(GatewayTest, ARefusedChangeLeavesNothingAndAConfirmedOneOutlivesARestart) {
    using Record = NCLogin::RolePB;
    EXPECT_TRUE(server->withPlayers([](sandbox::Player& player) { player.state<Record>().set_roleid(1); }));
    // The refusal comes last, after the record was set to 2 and a kick was pushed, so both must be
    // undone: the game stays at Home and the record at 1.
    EXPECT_FALSE(server->withPlayers([](sandbox::Player& player) {
        player.state<Record>().set_roleid(2);
        player.push(STC_KICKED_OFF);
        sandbox::refuse(1);
    }));
    settle();
    EXPECT_EQ(global().gameStatus, gameStatusEnum::Home);
    EXPECT_EQ(player().state<Record>().roleid(), 1);

    enterGame();
    EXPECT_EQ(player().state<Record>().roleid(), 1);
}

TEST(SandboxDatabase, ADamagedOrEmptyFileIsNamedAndLeftAlone) {
    const ManualClock clock;
    // An empty file counts as damaged too, although SQLite by itself would take it for a new
    // database.
    for (const std::string& garbage : {std::string(5000, 'x'), std::string()}) {
        const TemporaryFolder home;
        ASSERT_TRUE(writeFile(home.path() / "sandbox.db", garbage));
        EXPECT_THAT([&] { sandbox::Sandbox(clock, {.home = home.path()}); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("sandbox.db")));
        EXPECT_EQ(readFile(home.path() / "sandbox.db"), garbage);
    }
}

}  // namespace
}  // namespace lantern
