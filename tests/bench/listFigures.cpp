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

/// The frame in which the server sends `body` and the client takes it in and shows its rows. The list fills
/// as the reply is read, so that frame holds the whole cost; the frames after it would add only the screen's
/// once-a-second updates. The bench refuses to go on if by its end the client does not hold `rows` entries
/// or `list` shows none. A profiler can count this alone: it is kept out of line.
[[gnu::noinline]] double costOfArrival(Session& session, CommandCode reply, const std::string& body,
                                       const std::string& list, const std::function<int()>& held, int rows) {
    sandbox::Sandbox& server = *session.shell().sandbox();
    const double cost = showFrame(session, [&] { server.send(reply, body); }).beforeRasterising;
    const auto* shown = engine().runningScene()->find<UIListViewEx>(list);
    if (held() != rows || !shown || !shown->FindOneItembyIndex(0))
        throw std::runtime_error(list + " does not show its rows in the frame its reply came in");
    return cost;
}

/// The mean frame of a finger dragging the list up and down from its top. Kept out of line, as the arrival.
[[gnu::noinline]] double costOfDragging(Session& session) {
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
                    const std::string& body, const std::string& list, const std::function<int()>& held,
                    int rows) {
    open();
    session.wait(1);
    ListCost cost;
    cost.arrival = costOfArrival(session, reply, body, list, held, rows);
    cost.scrolling = costOfDragging(session);
    popToMain();
    session.wait(1);
    return cost;
}

/// The short list's own figures, and the long list's as multiples of them.
struct ListFigures {
    ListCost small;
    ListCost multiple;
};

/// Several turns of each, the short and the long list taking turns, after one of each that loads what every
/// later one finds loaded. A multiple is the median over the turns of the long list's cost over that of the
/// short list just before it: the load of the moment, which on a shared machine changes from one second to
/// the next, falls on both alike, and a turn that the screen's once-a-second updates or a busy moment made
/// dearer decides nothing.
ListFigures measureTurns(const std::function<ListCost(int rows)>& measure) {
    constexpr int turns = 15;
    measure(shortList);
    measure(longList);
    std::vector<double> smallArrivals;
    std::vector<double> smallDrags;
    std::vector<double> arrivalMultiples;
    std::vector<double> dragMultiples;
    for (int turn = 0; turn < turns; ++turn) {
        const ListCost small = measure(shortList);
        const ListCost large = measure(longList);
        smallArrivals.push_back(small.arrival);
        smallDrags.push_back(small.scrolling);
        arrivalMultiples.push_back(large.arrival / small.arrival);
        dragMultiples.push_back(large.scrolling / small.scrolling);
    }
    return {.small = {median(smallArrivals), median(smallDrags)},
            .multiple = {median(arrivalMultiples), median(dragMultiples)}};
}

void printLists(const std::string& what, const ListFigures& figures) {
    print({"Rows of " + what + " of 10 arriving", figures.small.arrival, "ms"});
    print({"  of 1,000, as a multiple of that", figures.multiple.arrival, "", sameWithinNoise});
    print({"  a frame of dragging 10", figures.small.scrolling, "ms"});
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
    const auto ranking = [&](int rows) {
        return costOfList(session, openRanking, STC_REQUEST_RANKING_LIST_BACK.code, rankingOf(rows),
                          "list_rank", heldPlaces, rows);
    };
    printLists("a ranking", measureTurns(ranking));

    const int own = sharedMgr<PlayerMgr>().GetPlayerid();
    const auto openBoard = [own] { return openScreen(PlayerReviewRoute{own}); };
    const auto heldComments = [own] {
        const CommentMgr::Board* held = sharedMgr<CommentMgr>().boardOf(own);
        return held ? held->size() : 0;
    };
    const auto board = [&](int comments) {
        return costOfList(session, openBoard, STC_REQUEST_OTHER_COMMENTS_BACK.code, boardOf(own, comments),
                          "list_comments", heldComments, comments);
    };
    printLists("a comment board", measureTurns(board));
}

}  // namespace lantern::bench
