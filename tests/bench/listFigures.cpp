#include <algorithm>
#include <limits>
#include <string>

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

/// Opens the screen, lets the server's own answer come and go, then has the server send `rows` and drags up
/// the list from its top.
ListCost costOfList(Session& session, const std::function<bool()>& open, CommandCode reply,
                    const std::string& body) {
    open();
    session.wait(1);
    sandbox::Sandbox& server = *session.shell().sandbox();
    ListCost cost;
    cost.arrival = showFrame(session, [&] { server.send(reply, body); }).beforeRasterising;
    for (int frame = 0; frame < 4; ++frame)
        cost.arrival = std::max(cost.arrival, showFrame(session).beforeRasterising);

    const Vec2 start{screenSize().width / 2, 300};
    engine().input().touchDown(start);
    for (int frame = 0; frame < scrollFrames; ++frame) {
        const double step = frame % 30 < 15 ? 12 : -12;
        cost.scrolling +=
            showFrame(session, [&] { engine().input().touchMove(start + Vec2(0, step * (frame % 15 + 1))); })
                .beforeRasterising /
            scrollFrames;
    }
    engine().input().cancelTouches();
    popToMain();
    session.wait(1);
    return cost;
}

ListCost bestOf(const std::function<ListCost()>& measure) {
    ListCost best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (int turn = 0; turn < 3; ++turn) {
        const ListCost cost = measure();
        best = {std::min(best.arrival, cost.arrival), std::min(best.scrolling, cost.scrolling)};
    }
    return best;
}

void printLists(const std::string& what, const ListCost& small, const ListCost& large) {
    print({"Rows of " + what + " of 10 arriving", small.arrival, "ms"});
    print({"  of 1,000, as a multiple of that", large.arrival / small.arrival, "", sameWithinNoise});
    print({"  a frame of dragging 10", small.scrolling, "ms"});
    print({"  of 1,000, as a multiple of that", large.scrolling / small.scrolling, "", sameWithinNoise});
}

}  // namespace

void measureLongLists(Session& session) {
    const auto ranking = [&](int rows) {
        return bestOf([&] {
            return costOfList(
                session,
                [] {
                    return openScreen(
                        RankDetailRoute{static_cast<int>(RankingListType::RL_SOLO_EVENT), "Event"});
                },
                STC_REQUEST_RANKING_LIST_BACK.code, rankingOf(rows));
        });
    };
    printLists("a ranking", ranking(shortList), ranking(longList));

    const int own = sharedMgr<PlayerMgr>().GetPlayerid();
    const auto board = [&](int comments) {
        return bestOf([&] {
            return costOfList(
                session, [own] { return openScreen(PlayerReviewRoute{own}); },
                STC_REQUEST_OTHER_COMMENTS_BACK.code, boardOf(own, comments));
        });
    };
    printLists("a comment board", board(shortList), board(longList));
}

}  // namespace lantern::bench
