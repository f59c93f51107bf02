#include <arpa/inet.h>
#include <unistd.h>

#include "app/models/general/GameTop.h"
#include "protocol/Framing.h"
#include "protocol/globalcmd/Login.h"
#include "sandbox/Sandbox.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using testing::HasSubstr;

TEST(Framing, MessagesSurviveAnySplit) {
    const std::string stream = encodeFrame(makeMessage(CTS_ACTION_PLAYER_CHECK_REQUEST, {7, -2})) +
                               encodeFrame(makeMessage(STC_KICKED_OFF));
    for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
        FrameReader reader;
        std::vector<CommandMessage> messages;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            reader.feed(stream.substr(at, piece));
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
    reader.feed(std::string(FrameHeaderSize, '\xff'));
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken());

    CommandMessage message;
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
        settle();
        stranger.poll();
    }

    template <class Reply, class Request>
    Reply ask(const Command<Request>& command, const std::type_identity_t<Request>& request) {
        stranger.sendCmdP(makeMessage(command, request));
        exchange();
        CommandMessage reply = stranger.takeCmd().value();
        return readBody<Reply>(reply);
    }

    NCLogin::RolePB strangerLogsIn() {
        NCLogin::LoginPB request;
        request.set_accountid("tester");
        return ask<NCLogin::LoginPB>(CTS_ACTION_LOGIN, request).rsprolelist().at(0);
    }

    bool strangerPasses(int role, int key) {
        return ask<GatewayAnswer>(CTS_ACTION_PLAYER_CHECK_REQUEST, {role, key}).result != 0;
    }

    void sendRaw(int port, std::string_view bytes) {
        const int peer = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        ASSERT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(write(peer, bytes.data(), bytes.size()), std::ssize(bytes));
        settle();
        close(peer);
    }

    SocketNetCenter stranger;
};

TEST_F(GatewayTest, TheKeyIsCheckedAndASecondEntryKicksTheFirst) {
    EXPECT_FALSE(strangerPasses(0, 0));
    NCLogin::RolePB role = strangerLogsIn();
    EXPECT_EQ(role.roleid(), global().playerid);
    EXPECT_FALSE(strangerPasses(role.roleid(), role.validatekey() ^ 1));
    EXPECT_TRUE(gModuleMgr().gametop().CheckLNState());

    role = strangerLogsIn();
    EXPECT_TRUE(strangerPasses(role.roleid(), role.validatekey()));
    EXPECT_EQ(global().gameStatus, gameStatusEnum::Disconnect);
}

TEST_F(GatewayTest, RandomBytesHarmNeitherSide) {
    Random random(5);
    for (int round = 0; round < 200; ++round) {
        std::string noise(random.between(1, 60), '\0');
        for (char& byte : noise)
            byte = static_cast<char>(random.between(0, 255));

        CommandMessage login = makeMessage(CTS_ACTION_LOGIN);
        login.WriteBinary(noise);
        const std::string frame = encodeFrame(login);
        sendRaw(server->gamePort(), round % 2 == 0 ? noise : frame.substr(0, frame.size() - round % 3));
        sendRaw(server->webPort(), noise + "\r\n\r\n");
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

TEST(SandboxDatabase, ADamagedFileIsNamedAndLeftAlone) {
    const TemporaryFolder home;
    const ManualClock clock;
    const std::string garbage(5000, 'x');
    ASSERT_TRUE(writeFile(home.path() / "sandbox.db", garbage));

    EXPECT_THAT([&] { sandbox::Sandbox(clock, {.home = home.path()}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("sandbox.db")));
    EXPECT_EQ(readFile(home.path() / "sandbox.db"), garbage);
}

}  // namespace
}  // namespace lantern
