#include <algorithm>
#include <limits>
#include <vector>

#include <fmt/core.h>

#include "app/constant/WholeDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/chat/ChatScreens.h"
#include "app/controllers/mail/MailScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/general/Svrconn.h"
#include "app/models/mail/MailMgr.h"
#include "app/util/view/scene.h"
#include "app/views/chat/InputFieldLayer.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "framework/ui/UIInput.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIPushButton.h"
#include "protocol/globalcmd/Chat.h"
#include "protocol/globalcmd/Mail.h"
#include "tests/bench/FrameCost.h"
#include "tests/bench/figures.h"
#include "tests/bench/gameFigures.h"
#include "tools/driver/Session.h"
#include "tools/driver/screenTour.h"

namespace lantern::bench {
namespace {

using driver::closeAll;
using driver::Session;

constexpr double settlingTime = 1;
constexpr int tries = 3;
constexpr int firstBenchMail = 1'000'000;
constexpr int fewMails = 10;
constexpr int manyMails = 1000;
constexpr int fewLines = 10;
constexpr int manyLines = 5000;

void arrive(CommandMessage&& message) {
    gModuleMgr().svrconn().awaitReply(codeOf(message));
    gModuleMgr().svrconn().dispatchcmd(message);
}

/// Reports of battles, whose texts are the dearest to build, in place of the mailbox that was there.
void fillMailbox(int count) {
    sharedMgr<MailMgr>().Refresh();
    tutorial::MailList push;
    for (int number = 0; number < count; ++number) {
        tutorial::Mail& mail = *push.add_mail();
        mail.set_mailid(firstBenchMail + number);
        mail.set_mailtype(static_cast<int>(MailType::BATTLE_MAIL));
        mail.set_messagetype(static_cast<int>(MessageType::MAIL_BATTLE_RESULT));
        mail.set_sendtime("2030-01-07 09:00:00");
        tutorial::BattleResultPB& battle = *mail.mutable_battleresult();
        battle.set_win(number % 2 == 0);
        battle.mutable_atkinfo()->set_name("Aldric");
        battle.mutable_definfo()->set_name("Corwin");
    }
    arrive(makeMessage(STC_NOTICE_NEW_MAIL, push));
}

ChatLine lineNumber(int number) {
    ChatLine line;
    line.chatType = static_cast<std::uint8_t>(ChatType::COUNTRY_CHAT);
    line.playerID = 2'000'001 + number % 50;
    line.name = "Aldric";
    line.content = "Rally at the north gate in five minutes, line " + std::to_string(number);
    line.sendTime = "2030-01-07 09:00:00";
    return line;
}

void fillChat(int count) {
    sharedMgr<ChatMgr>().Refresh();
    for (int number = 0; number < count; ++number)
        arrive(makeMessage(STC_USER_CHAT_BACK, ChatDelivery{{}, lineNumber(number)}));
}

/// Opening the mailbox just after `count` mails have come.
double costOfMailbox(Session& session, int count) {
    fillMailbox(count);
    session.wait(settlingTime);
    const double cost = costOfOpeningOnTheSecond(session, [] { openScreen(MailRoute{}); });
    closeAll();
    session.wait(settlingTime);
    return cost;
}

/// Up the chat from its last line and down again, just after `count` lines have come, from the start of a
/// second; the mean frame, to the game alone. The chat must scroll that far.
double costOfScrollingChat(Session& session, int count) {
    constexpr int frames = 60;
    constexpr double step = 20;
    constexpr double stretch = frames / 2 * step;
    fillChat(count);
    openScreen(ChatRoute{});
    session.wait(settlingTime);
    auto* lines = engine().runningScene()->find<UIListView>("list_chat");
    if (!lines) throw std::runtime_error("the chat has no list");
    const double end = lines->scrollOffset();
    lines->setScrollOffset(end - stretch);
    if (end - lines->scrollOffset() < stretch)
        throw std::runtime_error(
            fmt::format("the chat scrolls {} points, not {}", end - lines->scrollOffset(), stretch));
    lines->setScrollOffset(end);
    showFrame(session);
    waitForTheSecond(session);
    double total = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const double direction = frame < frames / 2 ? -1 : 1;
        total += gameCost(
            showFrame(session, [&] { lines->setScrollOffset(lines->scrollOffset() + direction * step); }));
    }
    closeAll();
    session.wait(settlingTime);
    return total / frames;
}

/// A typed line, from the send button through its checks and the keyword filter to the request.
double costOfSending(Session& session) {
    openScreen(ChatRoute{});
    session.wait(settlingTime);
    InputFieldLayer* bar = nullptr;
    if (Node* panel = engine().runningScene()->find<Node>("panel_input"))
        for (const NodePtr& child : panel->children())
            if (!bar) bar = dynamic_cast<InputFieldLayer*>(child.get());
    if (!bar) throw std::runtime_error("the chat has no input bar");
    double best = std::numeric_limits<double>::max();
    for (int turn = 0; turn < tries; ++turn) {
        bar->field("txt_input").setText("  Rally at the north gate in five minutes, and bring the rams  ");
        best = std::min(best, cpuMillisecondsOf([&] { bar->sendMsg(); }));
        session.skip(6);
        session.wait(settlingTime);
    }
    return best;
}

double costOfAnArrivingLine(Session& session, int count) {
    openScreen(ChatRoute{});
    session.wait(settlingTime);
    double best = std::numeric_limits<double>::max();
    for (int turn = 0; turn < tries; ++turn) {
        CommandMessage line = makeMessage(STC_USER_CHAT_BACK, ChatDelivery{{}, lineNumber(count + turn)});
        best = std::min(best, cpuMillisecondsOf([&] { arrive(std::move(line)); }));
    }
    closeAll();
    session.wait(settlingTime);
    return best;
}

}  // namespace

void measureMailAndChat(Session& session) {
    // The short and the long list take turns, after one of each that loads what every later one finds
    // loaded; the multiple is the median over the turns, so that the load of the moment falls on both alike.
    const TurnFigure mailbox = takeTurnsOfOne(
        listTurns, [&session](bool isLong) { return costOfMailbox(session, isLong ? manyMails : fewMails); });
    print({"Opening a mailbox of 10 mails", mailbox.shortCase, "ms"});
    print({"  of 1,000 mails, as a multiple of that", mailbox.multiple, "", sameWithinNoise});
    const TurnFigure chat = takeTurnsOfOne(listTurns, [&session](bool isLong) {
        return costOfScrollingChat(session, isLong ? manyLines : fewLines);
    });
    print({"A frame of the chat scrolling, 10 lines", chat.shortCase, "ms"});
    print({"  5,000 lines, as a multiple of that", chat.multiple, "", sameWithinNoise});
    // The turns end on the long chat, which the line sent and the line arriving find.
    print({"Checking, filtering and sending a chat line", costOfSending(session), "ms", 1});
    print({"A line arriving at an open chat of 5,000", costOfAnArrivingLine(session, manyLines), "ms", 1});
}

}  // namespace lantern::bench
