#include <algorithm>

#include "app/logic/RequestMainSceneData.h"
#include "app/models/general/GameTop.h"
#include "app/models/general/Svrconn.h"
#include "app/models/ranking/RankingMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/world/CollectSiteMgr.h"
#include "protocol/Framing.h"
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
    while (auto message = reader.next())
        messages.push_back(std::move(*message));
    return messages;
}

struct RecordingNetCenter : SocketNetCenter {
    std::optional<CommandMessage> takeCmd() override {
        auto message = SocketNetCenter::takeCmd();
        if (message) received.push_back(*message);
        return message;
    }

    Messages received;
};

void makeEveryManager() {
    RequestMainSceneData();
    sharedMgr<RankingMgr>();
    sharedMgr<CollectSiteMgr>();
    sharedMgr<ShopMgr>().InitShop();
}

/// Every reply and push handler. An input is a stream of frames, which arrives in a grown city's game.
class RepliesTarget : public FuzzTarget, private SandboxTest {
public:
    RepliesTarget() {
        recordStart();
        for (const CommandMessage& message : start_)
            if (const auto body = decode(message)) mutator_.learn(*body);

        startGame(silentNet_);
    }

    ~RepliesTarget() override { endGame(); }

    void run(std::string_view input) override {
        const LogCapture quiet(LogLevel::Problem);
        screen = {};
        silentNet_.sent.clear();
        global().gameStatus = gameStatusEnum::Home;
        gModuleMgr().gametop().dispatch(GameTop::GAMESTART{start_.back().TargetID()});
        makeEveryManager();
        deliver(start_);

        deliver(framesOf(input));

        // A handler may report a stray reply on purpose, but nothing it leaves behind may break a countdown.
        const Subscription errors =
            runtime().onScriptError.connect([](const std::string& error) { throw std::logic_error(error); });
        clock.advance(2);
        runtime().timers.advance(2);
    }

    std::vector<std::string> seeds() const override {
        std::vector<std::string> frames;
        for (const CommandMessage& message : start_)
            frames.push_back(encodeFrame(message));
        for (const ServerCommand& command : commands_)
            frames.push_back(encodeFrame(withBody(command.code, "")));
        return frames;
    }

    std::optional<std::string> mutate(std::string_view input, Random& random) const override {
        constexpr std::size_t MostFrames = 12;
        Messages messages = framesOf(input);
        if (messages.size() == MostFrames) messages.erase(messages.begin());
        if (messages.empty() || random.between(0, 3) == 0)
            messages.push_back(withBody(commands_[random.between(0, std::ssize(commands_) - 1)].code, ""));

        CommandMessage& chosen = messages[random.between(0, std::ssize(messages) - 1)];
        chosen = withBody(codeOf(chosen), mutatedBody(chosen, random));

        std::string stream;
        for (const CommandMessage& message : messages)
            stream += encodeFrame(message);
        return stream;
    }

private:
    void TestBody() override {}

    void recordStart() {
        RecordingNetCenter recorder;
        server = std::make_unique<sandbox::Sandbox>(
            clock, sandbox::Options{.home = home.path(), .start = sandbox::Start::Established, .lords = 0});
        startGame(recorder);
        logIn();
        makeEveryManager();
        settle();
        endGame();
        server.reset();
        start_ = std::move(recorder.received);
    }

    static void deliver(Messages messages) {
        for (CommandMessage& message : messages)
            gModuleMgr().svrconn().dispatchcmd(message);
    }

    static CommandMessage withBody(CommandCode code, std::string_view body) {
        CommandMessage message = makeMessage(Command<NoBody>{code, ""});
        message.WriteBinary(body);
        return message;
    }

    std::unique_ptr<google::protobuf::Message> decode(const CommandMessage& message) const {
        const auto command = std::ranges::find(commands_, codeOf(message), &ServerCommand::code);
        if (command == commands_.end() || !command->prototype) return nullptr;

        std::unique_ptr<google::protobuf::Message> body(command->prototype->New());
        body->ParseFromString(message.body());
        return body;
    }

    std::string mutatedBody(const CommandMessage& message, Random& random) const {
        if (const auto body = decode(message)) {
            for (auto changes = random.between(1, 8); changes > 0; --changes)
                mutator_.mutate(*body, random);
            return body->SerializeAsString();
        }
        CommandMessage raw = message;
        for (auto fields = random.between(1, 8); fields > 0; --fields)
            raw.WriteInt(static_cast<std::int32_t>(random.between(-1, 4)));
        return raw.body();
    }

    const std::vector<ServerCommand> commands_ = serverCommands();
    Messages start_;
    MessageMutator mutator_;
    ScriptedNetCenter silentNet_;
};

}  // namespace

std::unique_ptr<FuzzTarget> makeRepliesTarget() {
    return std::make_unique<RepliesTarget>();
}

}  // namespace lantern
