#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "app/constant/WholeDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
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

/// What a list costs: the frame in which its rows arrive, and the mean frame of a drag through it.
struct ListCost {
    double arrival = 0;
    double scrolling = 0;
};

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

/// The dearest of the frames in which the server sends `body` and the client takes it in and shows it. A
/// profiler can count this alone: it is kept out of line.
[[gnu::noinline]] double costOfArrival(Session& session, CommandCode reply, const std::string& body) {
    sandbox::Sandbox& server = *session.shell().sandbox();
    double cost = showFrame(session, [&] { server.send(reply, body); }).beforeRasterising;
    for (int frame = 0; frame < 4; ++frame)
        cost = std::max(cost, showFrame(session).beforeRasterising);
    return cost;
}

/// The mean frame of a finger dragging the list up and down from its top.
double costOfDragging(Session& session) {
    const Vec2 start{screenSize().width / 2, 300};
    engine().input().touchDown(start);
    double cost = 0;
    for (int frame = 0; frame < scrollFrames; ++frame) {
        const double step = frame % 30 < 15 ? 12 : -12;
        const Vec2 to = start + Vec2(0, step * (frame % 15 + 1));
        cost += showFrame(session, [&] { engine().input().touchMove(to); }).beforeRasterising / scrollFrames;
    }
    engine().input().cancelTouches();
    return cost;
}

/// Opens the screen, lets the server's own answer come and go, then has the server send `body` and drags
/// the list.
ListCost costOfList(Session& session, const std::function<bool()>& open, CommandCode reply,
                    const std::string& body) {
    open();
    session.wait(1);
    ListCost cost;
    cost.arrival = costOfArrival(session, reply, body);
    cost.scrolling = costOfDragging(session);
    popToMain();
    session.wait(1);
    return cost;
}

/// The cheapest of several turns of each, the short and the long list taking turns, so that what else the
/// machine does falls on both alike.
std::pair<ListCost, ListCost> bestOf(const std::function<ListCost(int rows)>& measure) {
    constexpr int turns = 7;
    constexpr double unset = std::numeric_limits<double>::max();
    ListCost small{unset, unset};
    ListCost large{unset, unset};
    const auto keepBest = [](ListCost& best, const ListCost& cost) {
        best = {std::min(best.arrival, cost.arrival), std::min(best.scrolling, cost.scrolling)};
    };
    for (int turn = 0; turn < turns; ++turn) {
        keepBest(small, measure(shortList));
        keepBest(large, measure(longList));
    }
    return {small, large};
}

void printLists(const std::string& what, const std::pair<ListCost, ListCost>& costs) {
    const auto& [small, large] = costs;
    print({"Rows of " + what + " of 10 arriving", small.arrival, "ms"});
    print({"  of 1,000, as a multiple of that", large.arrival / small.arrival, "", sameWithinNoise});
    print({"  a frame of dragging 10", small.scrolling, "ms"});
    print({"  of 1,000, as a multiple of that", large.scrolling / small.scrolling, "", sameWithinNoise});
}

}  // namespace

void measureLongLists(Session& session) {
    const auto openRanking = [] {
        return openScreen(RankDetailRoute{static_cast<int>(RankingListType::RL_SOLO_EVENT), "Event"});
    };
    const auto ranking = [&](int rows) {
        return costOfList(session, openRanking, STC_REQUEST_RANKING_LIST_BACK.code, rankingOf(rows));
    };
    printLists("a ranking", bestOf(ranking));

    const int own = sharedMgr<PlayerMgr>().GetPlayerid();
    const auto openBoard = [own] { return openScreen(PlayerReviewRoute{own}); };
    const auto board = [&](int comments) {
        return costOfList(session, openBoard, STC_REQUEST_OTHER_COMMENTS_BACK.code, boardOf(own, comments));
    };
    printLists("a comment board", bestOf(board));
}

}  // namespace lantern::bench
