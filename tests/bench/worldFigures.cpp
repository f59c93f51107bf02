/*
 * Measures what the world map costs: the frame time of panning it, the processor time of a jump
 * and the peak memory. measureWorldMap opens the map with the home button, sends a made-up map
 * update through the sandbox and lets it settle before measuring. The marches are laid out around
 * the player's city, so its tile is read before they are sent.
 */
#include <fmt/core.h>

#include "app/controllers/Stage.h"
#include "app/models/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/views/main/MainBottomLayer.h"
#include "app/views/main/MainLayer.h"
#include "app/views/world/WorldView.h"
#include "protocol/globalcmd/WorldMap.h"
#include "sandbox/Sandbox.h"
#include "shell/Shell.h"
#include "tests/bench/FrameCost.h"
#include "tests/bench/figures.h"
#include "tests/bench/gameFigures.h"
#include "tools/driver/Session.h"
#include "tools/driver/reports.h"

namespace lantern::bench {
namespace {

using driver::Session;

// The label printed for the panning figure spells out 30 itself, so the two must change together.
constexpr int marchesInView = 30;
constexpr double settleSeconds = 3;

WorldPoint homeTile() {
    const auto& place = sharedMgr<CityMgr>().GetCurrentCityItem()->mapBlock().posinfo();
    return {place.kingdom(), place.x(), place.y()};
}

/// Thirty marches of another lord that cross the screen around the player's city, listed on their targets.
tutorial::MapDataPB marchesAround(WorldPoint home) {
    tutorial::MapDataPB tiles;
    for (int march = 0; march < marchesInView; ++march) {
        tutorial::BlockDataPB& block = *tiles.add_blockdata();
        // Targets fill rows of seven: march 0 goes to (x - 3, y + 2) and march 29 to (x - 2, y +
        // 6), so no two share a tile.
        const WorldPoint target{home.kingdom, home.x - 3 + march % 7, home.y + 2 + march / 7};
        block.set_cate(static_cast<int>(MapBlockCate::Block_Ldle));
        block.set_blockid(31000);
        *block.mutable_point() = toPointPB(target);
        // Starts lie in rows y - 4 to y - 1 and targets in y + 2 to y + 6, so each path crosses
        // the city's row.
        tutorial::MarchRecordPB& record = *block.add_atklist();
        record.set_queueid(900000 + march);
        record.set_cate(static_cast<int>(BattleQueue_Cate::BattleQueue_Battle));
        record.mutable_armyinfo()->set_armyid(900000 + march);
        record.mutable_armyinfo()->set_playerid(-1);
        *record.mutable_out() = toPointPB({home.kingdom, home.x + 4 - march % 9, home.y - 4 + march / 9});
        *record.mutable_target() = toPointPB(target);
        record.mutable_timeinfo()->set_timeid(900000 + march);
        // With 3000 of 3600 seconds left, a march is well under way and far from arriving.
        record.mutable_timeinfo()->set_interval(3600);
        record.mutable_timeinfo()->set_remaining(3000);
    }
    return tiles;
}

}  // namespace

void measureWorldMap(Session& session) {
    MainLayer& main = *stage().mainLayer.lock();
    main.layerBottom().btnHomeCallback();
    session.waitFor([&main] { return main.layerWorldMap() != nullptr; }, 10);
    session.wait(settleSeconds);
    const WorldPoint home = homeTile();
    session.shell().sandbox()->send(STC_UPDATE_MAPDATA.code, marchesAround(home).SerializeAsString());
    session.wait(settleSeconds);

    const FrameCost panning = costOfPanning(session);
    const double jump = cpuMillisecondsOf([&] {
        // From a city at (100, 90) this goes to (290, 50). The frame is shown inside the timed
        // block, so the figure includes drawing the new place.
        main.layerWorldMap()->jumpTo({home.kingdom, 340 - home.x / 2, 20 + home.y / 3});
        showFrame(session);
    });
    session.wait(settleSeconds);
    print({"Panning the world map with 30 marches, before rasterising", panning.beforeRasterising, "ms", 2});
    print({"  the same with the software renderer", panning.whole, "ms", 25});
    print({"A jump across the world map, drawn", jump, "ms", 100});
    print({"Peak memory with the world map open", double(driver::peakMegabytes()), "MB", 250});

    main.layerBottom().btnHomeCallback();
    session.waitFor([&main] { return main.layerWorldMap() == nullptr; }, 10);
    session.wait(settleSeconds);
}

}  // namespace lantern::bench
