#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "app/constant/AllianceDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/util/view/scene.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "framework/ui/UIListView.h"
#include "protocol/proto/AllianceMessageBoardPB.pb.h"
#include "sandbox/Ledger.h"
#include "sandbox/Sandbox.h"
#include "sandbox/alliance/AllianceState.pb.h"
#include "sandbox/alliance/Alliances.h"
#include "sandbox/kingdom/Lords.pb.h"
#include "shell/Shell.h"
#include "tests/bench/FrameCost.h"
#include "tests/bench/figures.h"
#include "tests/bench/gameFigures.h"
#include "tools/driver/Session.h"
#include "tools/driver/screenTour.h"

namespace lantern::bench {
namespace {

using driver::closeAll;
using driver::Session;

constexpr int framesMeasured = 150;

sandbox::Sandbox& sandboxOf(Session& session) {
    sandbox::Sandbox* server = session.shell().sandbox();
    if (!server) throw std::runtime_error("the alliance's lists need the embedded sandbox");
    return *server;
}

/// The player's alliance gets exactly `count` members, lords taken from elsewhere or sent away; beyond the
/// limit of members, as a server might hold them.
void staffAlliance(Session& session, int count) {
    std::ptrdiff_t staffed = 0;
    sandboxOf(session).withPlayers([count, &staffed](sandbox::Player& player) {
        sandbox::World& world = player.world();
        const int aid = world.allianceOf(player.id()).value();
        const int president = sandbox::alliance::get(world, aid).record.presidentid();
        std::vector<int> members = world.membersOf(aid);
        for (const int pid : members)
            if (std::ssize(world.membersOf(aid)) > count && pid != player.id() && pid != president)
                sandbox::alliance::leave(world, pid);
        for (const auto& lord : world.ledger<sandbox::Lord>().between(sandbox::FirstLordID, 1 << 30)) {
            if (std::ssize(world.membersOf(aid)) >= count) break;
            const int id = static_cast<int>(lord.id);
            if (world.allianceOf(id) == aid || sandbox::alliance::postOf(world, id) == AORG_APOS_PRESIDENT)
                continue;
            if (world.allianceOf(id)) sandbox::alliance::leave(world, id);
            sandbox::alliance::enrol(world, aid, id, AORG_APOS_MEMBER);
        }
        // The kingdom's lords are too few for more than the limit of members: new accounts make up the rest.
        for (int newcomer = 1; std::ssize(world.membersOf(aid)) < count; ++newcomer) {
            const std::string name = fmt::format("bench member {}", newcomer);
            const int id = world.findAccount(name).value_or(0);
            sandbox::alliance::enrol(world, aid, id != 0 ? id : world.addAccount(name), AORG_APOS_MEMBER);
        }
        staffed = std::ssize(world.membersOf(aid));
    });
    if (staffed != count) throw std::runtime_error(fmt::format("the alliance cannot have {} members", count));
    sharedMgr<AllianceBaseMgr>().ReqAllianceMemberList();
    session.wait(1);
}

/// The player's alliance's board holds exactly `count` messages, beyond what the server keeps of posts, as a
/// server might hold them; the player has read them all, page after page, so that the board's screen opens
/// on every one of them.
void fillBoard(Session& session, int count) {
    const int aid = sharedMgr<AllianceBaseMgr>().GetAllianceID().value_or(0);
    sandboxOf(session).withPlayers([aid, count](sandbox::Player& player) {
        sandbox::Ledger<sandbox::AllianceBoardMessage> board =
            player.world().ledger<sandbox::AllianceBoardMessage>();
        for (const auto& message : board.ownedBy(aid))
            board.erase(message.id);
        for (int number = 1; number <= count; ++number) {
            const std::int64_t id = board.newID();
            sandbox::AllianceBoardMessage saved;
            tutorial::BoardMessagePB& message = *saved.mutable_message();
            message.set_messageid(static_cast<int>(id));
            message.set_playerid(player.id());
            message.set_content(fmt::format("Message {}: the lantern is lit at the north gate.", number));
            saved.set_posted(player.world().now() - 60L * (count - number));
            board.put({id, aid, player.id(), saved});
        }
    });
    AllianceExtMgr& services = sharedMgr<AllianceExtMgr>();
    services.LoadAllianceMessageBoard(0, aid);
    session.wait(0.2);
    while (std::ssize(services.AllianceMessageList(aid)) < count) {
        services.LoadAllianceMessageBoard(static_cast<int>(services.AllianceMessageList(aid).size()), aid);
        session.wait(0.2);
    }
    if (std::ssize(services.AllianceMessageList(aid)) != count)
        throw std::runtime_error(fmt::format("the board cannot hold {} messages", count));
}

/// In points: what every list measured here scrolls to and fro, the short ones included, so that each frame
/// moves as far over as many rows, whatever the list's length.
constexpr double stretch = 600;
constexpr double step = 20;

/// The mean frame of scrolling to and fro across the last `stretch` of the list, where a cost for each row
/// above would show most. The jump there comes first and is not counted: a finger never makes it.
double costOfScrolling(Session& session, UIListView& list) {
    list.setScrollOffset(1e9);
    session.wait(0.5);
    const double end = list.scrollOffset();
    if (end < stretch)
        throw std::runtime_error(fmt::format("the list scrolls {} points, not {}", end, stretch));
    waitForTheSecond(session);
    double scrolling = 0;
    for (int frame = 0; frame < framesMeasured; ++frame) {
        const double along = std::fmod(frame * step, 2 * stretch);
        const double back = along < stretch ? along : 2 * stretch - along;
        scrolling += gameCost(showFrame(session, [&] { list.setScrollOffset(end - back); }));
    }
    return scrolling / framesMeasured;
}

/// From the order to open until the list has filled, the cheapest of a few openings, and a frame of
/// scrolling it. The first opening pays for what later ones find made (the rows' layouts and painted texts),
/// and the notices of the members who just came or went may fall on any: the cheapest opening is the
/// screen's own. Each timed part starts at the same moment of a second, so that the once-a-second updates
/// fall alike on either list; the embedded sandbox's work is left out, since serving a page of a long board
/// is the server's cost and not the screen's.
ListCost costOfList(Session& session, const std::function<void()>& openList, const std::string& name) {
    constexpr int framesToFill = 10;
    constexpr int openings = 3;
    ListCost cost{.opening = std::numeric_limits<double>::max()};
    for (int opened = 0; opened < openings; ++opened) {
        if (opened > 0) {
            closeAll();
            session.wait(1);
        }
        waitForTheSecond(session);
        double opening = gameCost(showFrame(session, openList));
        for (int frame = 0; frame < framesToFill; ++frame)
            opening = std::max(opening, gameCost(showFrame(session)));
        cost.opening = std::min(cost.opening, opening);
    }
    auto* list = engine().runningScene()->find<UIListView>(name);
    if (!list) throw std::runtime_error(name + " did not open");
    cost.scrolling = costOfScrolling(session, *list);
    closeAll();
    session.wait(1);
    return cost;
}

void printLists(const std::string& what, const TurnFigures& figures) {
    print({fmt::format("Opening {}, before rasterising", what), figures.longList.opening, "ms"});
    print({"  as a multiple of a list of 10", figures.multiple.opening, "", sameWithinNoise});
    print({"  a frame while scrolling it", figures.longList.scrolling, "ms"});
    print({"  as a multiple of a list of 10", figures.multiple.scrolling, "", sameWithinNoise});
}

}  // namespace

void measureAllianceLists(Session& session) {
    const auto members = [&](bool isLong) {
        staffAlliance(session, isLong ? 100 : 10);
        return costOfList(
            session, [] { openScreen(AllianceMemberRoute{}); }, "list_members");
    };
    printLists("a member list of 100", takeTurns(listTurns, members));

    const auto board = [&](bool isLong) {
        fillBoard(session, isLong ? 1000 : 10);
        return costOfList(
            session, [] { openScreen(AllianceReviewRoute{}); }, "list_messages");
    };
    printLists("a board of 1,000 messages", takeTurns(listTurns, board));
}

}  // namespace lantern::bench
