/*
 * Feeds server messages straight into the client's dispatcher and moves its time by hand, with no
 * socket involved.
 */
#include "tests/support/ScriptedTest.h"

#include <google/protobuf/text_format.h>

#include "app/models/general/Svrconn.h"

namespace lantern {

void ScriptedNetCenter::connectHost(const std::string&, int) {
    state = SocketState::SOCKETUNDEFINED;
    ++attempts;
}

// Virtual calls made from here reach no further derived class, so a fixture with screens has to
// start the game again itself.
ScriptedTest::ScriptedTest() {
    startGame(net);
}

// The game refers to net, which is destroyed before the GameTest base.
ScriptedTest::~ScriptedTest() {
    endGame();
}

void ScriptedTest::receive(CommandMessage message) {
    gModuleMgr().svrconn().awaitReply(codeOf(message));
    gModuleMgr().svrconn().dispatchcmd(message);
}

void ScriptedTest::pass(double seconds) {
    clock.advance(seconds);
    runtime().timers.advance(seconds);
}

void ScriptedTest::parseText(const std::string& text, google::protobuf::Message& body) {
    if (!google::protobuf::TextFormat::ParseFromString(text, &body))
        throw std::invalid_argument("not a " + body.GetTypeName() + ": " + text);
}

}  // namespace lantern
