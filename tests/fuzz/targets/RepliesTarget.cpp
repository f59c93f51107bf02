/*
 * Drives the game's handlers with server messages, starting from a recorded login. The constructor
 * plays that login once against a sandbox server, keeps what the server sent, teaches the mutator
 * its numbers, and then starts a second game on a net with no such server behind it. Each run
 * replays the recording before it delivers the input's frames, and then lets time pass so that
 * countdowns left behind get to run. Mutation works on whole frames, so its results still read as
 * a stream.
 */
#include <algorithm>

#include "app/constant/WholeDefine.h"
#include "app/logic/RequestMainSceneData.h"
#include "app/models/general/GameTop.h"
#include "app/models/general/Svrconn.h"
#include "app/models/ranking/RankingMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/world/CollectSiteMgr.h"
#include "protocol/Framing.h"
#include "protocol/globalcmd/Chat.h"
#include "protocol/globalcmd/Families.h"
#include "tests/fuzz/targets/FuzzTarget.h"
#include "tests/fuzz/targets/MessageMutator.h"
#include "tests/fuzz/targets/serverCommands.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using Messages = std::vector<CommandMessage>;

Messages framesOf(std::string_view stream) {
    FrameReader reader;
    reader.feed(stream);
    Messages messages;
    // Stops at the first point where no whole frame can be read; bytes left over there are
    // dropped.
    while (auto message = reader.next())
        messages.push_back(std::move(*message));
    return messages;
}

struct RecordingNetCenter : SocketNetCenter {
    std::optional<CommandMessage> takeCmd() override {
        auto message = SocketNetCenter::takeCmd();
        // Copied before the game gets the message, so the recording holds it as it arrived.
        if (message) received.push_back(*message);
        return message;
    }

    Messages received;
};

/// Chat's bodies are raw fields, which the generic changes hardly reach: a line of every kind to start from.
std::vector<CommandMessage> chatSeeds() {
    constexpr int FineRuby = 76002;
    constexpr int LastCate = static_cast<int>(ChatCate::Roulette_NoColor);
    const ChatLine spoken{
        {.vipLevel = 3, .allianceName = "Moss", .alliancePost = 2, .allianceID = 7, .icon = 1},
        static_cast<std::uint8_t>(ChatType::UNION_CHAT),
        9,
        "Rowan \xF0\x9F\x8C\xBF",
        "Rally at the north gate",
        "2026-05-01 10:00:00"};
    // One spoken line, then a system line for each kind from 1 to LastCate, so that a single
    // message covers them all.
    ChatCache cache;
    cache.cacheList.push_back(spoken);
    for (int cate = 1; cate <= LastCate; ++cate) {
        ChatLine& line = cache.cacheList.emplace_back();
        line.chatType = static_cast<std::uint8_t>(ChatType::SYSTEM_MESSAGE_CHAT);
        line.messageId = cate;
        line.name = "Bramble";
        line.content = "0," + std::to_string(FineRuby) + ",3";
        // The remainder keeps the seconds at two digits: kind 12 gets 10:00:02.
        line.sendTime = "2026-05-01 10:00:0" + std::to_string(cate % 10);
    }
    return {makeMessage(STC_USER_CHAT_BACK, {{}, spoken}),
            makeMessage(STC_CHAT_CACHE_BACK, cache),
            makeMessage(STC_USER_CHATBAN,
                        {{ACTION_BACK_FAILED}, 1, 9, "Rowan", "2026-05-01 10:00:00", "2026-05-02"}),
            makeMessage(STC_SHIELD_ONE_CHAT_BACK, {{}, 1, {9, "Rowan"}}),
            makeMessage(STC_LOAD_SHIELD_LIST_BACK, {{}, 1, {{9, "Rowan"}, {11, "Elowen"}}}),
            makeMessage(STC_RELIEVE_SHIELD_CHAT_BACK, {{}, 1, 9})};
}

void makeEveryManager() {
    // The managers returned below are not used; the calls matter for what they set up, both while
    // recording and at the start of each run.
    RequestMainSceneData();
    sharedMgr<RankingMgr>();
    sharedMgr<CollectSiteMgr>();
    sharedMgr<ShopMgr>().InitShop();
}

/// Every reply and push handler. An input is a stream of frames, which arrives in a grown city's game.
class RepliesTarget : public FuzzTarget, private SandboxTest {
public:
    RepliesTarget() {
        // Has to come first: the mutator learns from the recording, and the recorded game must
        // have ended before the next one starts.
        recordStart();
        for (const CommandMessage& message : start_)
            if (const auto body = decode(message)) mutator_.learn(*body);

        startGame(silentNet_);
    }

    // The game uses silentNet_, so it has to end before the members are destroyed.
    ~RepliesTarget() override { endGame(); }

    void run(std::string_view input) override {
        const LogCapture quiet(LogLevel::Problem);
        screen = {};
        // The game outlives the run, so what it sent for earlier inputs would pile up here.
        silentNet_.sent.clear();
        global().gameStatus = gameStatusEnum::Home;
        // Starts again under the id that the last recorded message was addressed to, so the
        // recording must not be empty.
        gModuleMgr().gametop().dispatch(GameTop::GAMESTART{start_.back().TargetID()});
        makeEveryManager();
        // Replayed before the input, so that the recorded state is laid over what earlier inputs
        // changed.
        deliver(start_);

        deliver(framesOf(input));

        // A handler may report a stray reply on purpose, but nothing it leaves behind may break a countdown.
        const Subscription errors =
            runtime().onScriptError.connect([](const std::string& error) { throw std::logic_error(error); });
        // The clock and the timers are moved by the same amount, so countdowns that read either
        // one see the two seconds go by.
        clock.advance(2);
        runtime().timers.advance(2);
    }

    std::vector<std::string> seeds() const override {
        std::vector<std::string> frames;
        for (const CommandMessage& message : start_)
            frames.push_back(encodeFrame(message));
        // An empty body for each command gives the fuzzer a frame with every known code, including
        // those that the login never brought.
        for (const ServerCommand& command : commands_)
            frames.push_back(encodeFrame(withBody(command.code, "")));
        for (const CommandMessage& message : chatSeeds())
            frames.push_back(encodeFrame(message));
        return frames;
    }

    std::optional<std::string> mutate(std::string_view input, Random& random) const override {
        constexpr std::size_t MostFrames = 12;
        Messages messages = framesOf(input);
        // Makes room for the frame that may be added below: 12 frames become 11 and then at most
        // 12 again, so repeated changes do not let a stream grow without end.
        if (messages.size() == MostFrames) messages.erase(messages.begin());
        // An empty stream always gets a frame, since the choice below needs at least one.
        if (messages.empty() || random.between(0, 3) == 0)
            messages.push_back(withBody(commands_[random.between(0, std::ssize(commands_) - 1)].code, ""));

        // Taken only after the push above, which may move the messages in memory and leave a
        // reference dangling.
        CommandMessage& chosen = messages[random.between(0, std::ssize(messages) - 1)];
        chosen = withBody(codeOf(chosen), mutatedBody(chosen, random));

        std::string stream;
        for (const CommandMessage& message : messages)
            stream += encodeFrame(message);
        return stream;
    }

private:
    // The fixture derives from a GoogleTest test, which cannot be instantiated without a body; no
    // test is run through it here.
    void TestBody() override {}

    void recordStart() {
        RecordingNetCenter recorder;
        server = std::make_unique<sandbox::Sandbox>(
            clock, sandbox::Options{.home = home.path(), .start = sandbox::Start::Established, .lords = 0});
        startGame(recorder);
        logIn();
        makeEveryManager();
        // Lets the answers to the requests above arrive, so that they are part of the recording.
        settle();
        // The game must let go of the recorder, a local, before it goes away, and it ends before
        // its server does.
        endGame();
        server.reset();
        start_ = std::move(recorder.received);
    }

    /// As answers: a reply that nobody waits for would be dropped before its handler could be tried.
    static void deliver(Messages messages) {
        // The messages are the function's own copies, so start_ stays as it was recorded and can
        // serve the next run.
        for (CommandMessage& message : messages) {
            gModuleMgr().svrconn().awaitReply(codeOf(message));
            gModuleMgr().svrconn().dispatchcmd(message);
        }
    }

    static CommandMessage withBody(CommandCode code, std::string_view body) {
        CommandMessage message = makeMessage(Command<NoBody>{code, ""});
        message.WriteBinary(body);
        return message;
    }

    std::unique_ptr<google::protobuf::Message> decode(const CommandMessage& message) const {
        const auto command = std::ranges::find(commands_, codeOf(message), &ServerCommand::code);
        // Null stands for a code that is not in the list or a command whose body is no protobuf
        // message; mutatedBody then changes the raw bytes.
        if (command == commands_.end() || !command->prototype) return nullptr;

        std::unique_ptr<google::protobuf::Message> body(command->prototype->New());
        // The result is not checked: after a garbled body the message keeps the fields read up to
        // that point, which is still something to change.
        body->ParseFromString(message.body());
        return body;
    }

    std::string mutatedBody(const CommandMessage& message, Random& random) const {
        if (const auto body = decode(message)) {
            for (auto changes = random.between(1, 8); changes > 0; --changes)
                mutator_.mutate(*body, random);
            return body->SerializeAsString();
        }
        // Without a known message type, one to eight small numbers are appended to the old body,
        // which itself stays as it is.
        CommandMessage raw = message;
        for (auto fields = random.between(1, 8); fields > 0; --fields)
            raw.WriteInt(static_cast<std::int32_t>(random.between(-1, 4)));
        return raw.body();
    }

    const std::vector<ServerCommand> commands_ = serverCommands();
    // Filled once by recordStart and only read after that.
    Messages start_;
    MessageMutator mutator_;
    ScriptedNetCenter silentNet_;
};

}  // namespace

std::unique_ptr<FuzzTarget> makeRepliesTarget() {
    return std::make_unique<RepliesTarget>();
}

}  // namespace lantern
