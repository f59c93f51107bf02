#include <benchmark/benchmark.h>

#include <vector>

#include "app/constant/WholeDefine.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Army.h"
#include "sandbox/Sandbox.h"
#include "sandbox/city/City.h"
#include "sandbox/march/Army.pb.h"
#include "sandbox/world/Atlas.h"
#include "tests/bench/figures.h"

namespace lantern::bench {
namespace {

using enum MapBlockCate;

constexpr int Lords = 100;
constexpr int VirtualSeconds = 3600;

/// A tile near the lord's city that has a monster or a field on it, a little further each time.
WorldPoint targetNear(sandbox::World& world, int lordID, int turn) {
    sandbox::Player lord(world, lordID);
    const WorldPoint home = worldPoint(sandbox::city::point(lord));
    const sandbox::Atlas atlas(world);
    for (int distance = 2 + turn % 6;; ++distance)
        for (int dx = -distance; dx <= distance; ++dx) {
            const WorldPoint point{sandbox::KingdomID, home.x + dx, home.y + distance - std::abs(dx)};
            const auto cate = MapBlockCate{atlas.contentOf(point).cate()};
            if (cate == Block_Monster || cate == Block_Resources || !sandbox::Atlas::isOnMap(point))
                return point;
        }
}

void send(sandbox::Sandbox& server, int lordID, int turn) {
    tutorial::ArmyPB order;
    *order.mutable_troop() = toPairs({{80000, 100}, {80001, 100}});
    *order.mutable_targetpos() = toPointPB(targetNear(server.world(), lordID, turn));
    order.set_cate(static_cast<int>(BattleQueue_Cate::BattleQueue_Battle));
    server.act(lordID, makeMessage(CTS_REQUEST_ARMY_EXPEDITION, order));
}

/// A hundred lords who hunt and gather without pause: the CPU that the sandbox's polls take for each
/// virtual second, with writing what they leave open, the lords' own orders left out.
void MarchesOfAHundredLords(benchmark::State& state) {
    const TemporaryFolder home;
    ManualClock clock;
    sandbox::Sandbox server(clock, {.home = home.path()});
    std::vector<int> lords;
    for (int lord = 0; lord < Lords; ++lord)
        lords.push_back(
            server.addAccount("lord" + std::to_string(lord), sandbox::Start::Established).value());

    int turn = 0;
    for (auto _ : state) {
        double polling = 0;
        for (int second = 0; second < VirtualSeconds; ++second) {
            if (second % 30 == 0) {
                // What the polls left open is theirs to write, and the orders would write it first.
                polling += cpuMillisecondsOf([&] { server.save(); });
                for (const int lord : lords)
                    if (server.world().ledger<sandbox::Army>().ownedBy(lord).empty())
                        send(server, lord, ++turn);
            }
            clock.advance(1);
            polling += cpuMillisecondsOf([&] { server.poll(); });
        }
        polling += cpuMillisecondsOf([&] { server.save(); });
        state.SetIterationTime(polling / 1000 / VirtualSeconds);
    }
    setGoal(state, 0.5);
}
BENCHMARK(MarchesOfAHundredLords)
    ->Name("A virtual second of 100 lords' marches and battles")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lantern::bench
