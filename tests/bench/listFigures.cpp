#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/constant/WholeDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/comment/CommentMgr.h"
#include "app/models/general/Svrconn.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/ranking/RankingMgr.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/Scene.h"
#include "framework/ui/UIListViewEx.h"
#include "protocol/globalcmd/Comments.h"
#include "protocol/globalcmd/Rank.h"
#include "sandbox/Sandbox.h"
#include "shell/Shell.h"
#include "tests/bench/FrameCost.h"
#include "tests/bench/figures.h"
#include "tests/bench/gameFigures.h"
#include "tools/driver/Session.h"

namespace lantern::bench {
namespace {

using driver::Session;

constexpr int shortList = 10;
constexpr int longList = 1000;
constexpr int scrollFrames = 60;

std::string rankingOf(int rows) {
    tutorial::RankingListPB list;
    list.set_rankingtype(static_cast<int>(RankingListType::RL_SOLO_EVENT));
    list.set_myranking(rows / 2);
    for (int place = 1; place <= rows; ++place) {
        tutorial::RankingEntryPB& entry = *list.add_rankinglist();
        entry.set_id(2'000'000 + place);
        entry.set_ranking(place);
        entry.set_score(1'000'000 - place);
        entry.set_name("Lord " + std::to_string(place));
        entry.set_kingdom(1);
        entry.set_icon(1 + place % 23);
    }
    return list.SerializeAsString();
}

std::string boardOf(int ownerID, int comments) {
    tutorial::AllianceMessageBoardPB board;
    board.set_playerid(ownerID);
    for (int n = 1; n <= comments; ++n) {
        tutorial::BoardMessagePB& comment = *board.add_messagelist();
        comment.set_messageid(n);
        comment.set_playerid(2'000'001);
        comment.set_playername("Lord of the moss");
        comment.set_content("Comment number " + std::to_string(n) +
                            ", a line or two long, as lords write them.");
    }
    return board.SerializeAsString();
}

/// The frame in which the client takes in `body`, which the server has just sent, and shows its rows, at the
/// start of a second and to the game alone, as the other long lists are timed: sending a long reply is the
/// server's work. The list fills as the reply is read, so that frame holds the whole cost; the frames after
/// it would add only the screen's once-a-second updates. The bench refuses to go on if by its end the client
/// does not hold `rows` entries or `list` shows none. A profiler can count this alone: it is kept out of
/// line.
[[gnu::noinline]] double costOfArrival(Session& session, CommandCode reply, const std::string& body,
                                       const std::string& list, const std::function<int()>& held, int rows) {
    sandbox::Sandbox& server = *session.shell().sandbox();
    waitForTheSecond(session);
    // The long list answers a request, as the screen's own would: a reply that nobody asked for is dropped.
    gModuleMgr().svrconn().awaitReply(reply);
    server.send(reply, body);
    const double cost = gameCost(showFrame(session));
    const auto* shown = engine().runningScene()->find<UIListViewEx>(list);
    if (held() != rows || !shown || !shown->FindOneItembyIndex(0))
        throw std::runtime_error(list + " does not show its rows in the frame its reply came in");
    return cost;
}

/// The mean frame of a finger dragging the list up and down from its top, from the start of a second. Kept
/// out of line, as the arrival.
[[gnu::noinline]] double costOfDragging(Session& session) {
    waitForTheSecond(session);
    const Vec2 start{screenSize().width / 2, 300};
    engine().input().touchDown(start);
    double cost = 0;
    for (int frame = 0; frame < scrollFrames; ++frame) {
        const double step = frame % 30 < 15 ? 12 : -12;
        const Vec2 to = start + Vec2(0, step * (frame % 15 + 1));
        cost += gameCost(showFrame(session, [&] { engine().input().touchMove(to); })) / scrollFrames;
    }
    engine().input().cancelTouches();
    return cost;
}

/// Opens the screen, lets the server's own answer come and go, then has the server send `body` and drags
/// the list.
ListCost costOfList(Session& session, const std::function<bool()>& open, CommandCode reply,
                    const std::string& body, const std::string& list, const std::function<int()>& held,
                    int rows) {
    open();
    session.wait(1);
    ListCost cost;
    cost.opening = costOfArrival(session, reply, body, list, held, rows);
    cost.scrolling = costOfDragging(session);
    popToMain();
    session.wait(1);
    return cost;
}

void printLists(const std::string& what, const TurnFigures& figures) {
    print({"Rows of " + what + " of 10 arriving", figures.shortList.opening, "ms"});
    print({"  of 1,000, as a multiple of that", figures.multiple.opening, "", sameWithinNoise});
    print({"  a frame of dragging 10", figures.shortList.scrolling, "ms"});
    print({"  of 1,000, as a multiple of that", figures.multiple.scrolling, "", sameWithinNoise});
}

}  // namespace

void measureLongLists(Session& session) {
    const auto openRanking = [] {
        return openScreen(RankDetailRoute{static_cast<int>(RankingListType::RL_SOLO_EVENT), "Event"});
    };
    const auto heldPlaces = [] {
        const RankingList* list = sharedMgr<RankingMgr>().GetRankList(RankingListType::RL_SOLO_EVENT);
        return list ? list->size() : 0;
    };
    const auto ranking = [&](bool isLong) {
        const int rows = isLong ? longList : shortList;
        return costOfList(session, openRanking, STC_REQUEST_RANKING_LIST_BACK.code, rankingOf(rows),
                          "list_rank", heldPlaces, rows);
    };
    printLists("a ranking", takeTurns(listTurns, ranking));

    const int own = sharedMgr<PlayerMgr>().GetPlayerid();
    const auto openBoard = [own] { return openScreen(PlayerReviewRoute{own}); };
    const auto heldComments = [own] {
        const CommentMgr::Board* held = sharedMgr<CommentMgr>().boardOf(own);
        return held ? held->size() : 0;
    };
    const auto board = [&](bool isLong) {
        const int comments = isLong ? longList : shortList;
        return costOfList(session, openBoard, STC_REQUEST_OTHER_COMMENTS_BACK.code, boardOf(own, comments),
                          "list_comments", heldComments, comments);
    };
    printLists("a comment board", takeTurns(listTurns, board));
}

}  // namespace lantern::bench
