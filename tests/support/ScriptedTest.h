#pragma once

#include "platform/LNetCenter.h"
#include "protocol/Command.h"
#include "tests/support/GameTest.h"

namespace lantern {

/// A net center whose state the test sets and whose sent messages it reads.
struct ScriptedNetCenter : LNetCenter {
    void connectHost(const std::string&, int) override;
    void close() override { state = SocketState::SOCKETDISCONNECTED; }
    void poll() override {}
    SocketState getState() const override { return state; }
    void sendCmdP(const CommandMessage& message) override { sent.push_back(message); }
    std::size_t getAvailableCmdCount() const override { return 0; }
    std::optional<CommandMessage> takeCmd() override { return std::nullopt; }

    SocketState state = SocketState::SOCKETUNDEFINED;
    int attempts = 0;
    std::vector<CommandMessage> sent;
};

/// The test plays the server. A manager hears messages once `sharedMgr` has made it.
class ScriptedTest : public GameTest {
protected:
    ScriptedTest();
    ~ScriptedTest() override;

    /// The client receives this, as bytes.
    template <class Body>
    void receive(const Command<Body>& command, const std::type_identity_t<Body>& body = {}) {
        receive(makeMessage(command, body));
    }

    /// The same from protobuf's text form: `receiveText(STC_TIME_CANCEL_BACK, "timeID: 7 err: 0")`.
    template <ProtoBody Body>
    void receiveText(const Command<Body>& command, const std::string& text) {
        receive(command, fromText<Body>(text));
    }

    /// As the answer to a request, whether or not the client sent one.
    void receive(CommandMessage message);

    template <ProtoBody Body>
    static Body fromText(const std::string& text) {
        Body body;
        parseText(text, body);
        return body;
    }

    /// The bodies that the client has sent under this command, oldest first.
    template <class Body>
    std::vector<Body> sent(const Command<Body>& command) const {
        std::vector<Body> bodies;
        for (CommandMessage message : net.sent)
            if (codeOf(message) == command.code) bodies.push_back(readBody<Body>(message));
        return bodies;
    }

    /// Lets time pass as one long frame.
    void pass(double seconds);

    ScriptedNetCenter net;

private:
    static void parseText(const std::string& text, google::protobuf::Message& body);
};

}  // namespace lantern
