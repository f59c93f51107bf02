#include <fmt/core.h>

#include <cstdlib>

#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/world/WorldMapMgr.h"
#include "app/views/world/MapLayer.h"
#include "base/Random.h"
#include "engine/Scene.h"
#include "protocol/globalcmd/WorldMap.h"
#include "protocol/proto/WorldMapPB.pb.h"
#include "tests/city/ScriptedCity.h"
#include "tests/fuzz/targets/FuzzTarget.h"
#include "tests/fuzz/targets/MessageMutator.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

/// A list of tiles as the drawn world map takes it: an input is its body, which comes as the reply to the
/// map's request and again as a push, around a city at (100, 100).
class MapReplyTarget : public FuzzTarget, private WithScreens<ScriptedCity> {
public:
    MapReplyTarget() {
        startGame(net);
        sharedMgr<OtherMgr>();
        sharedMgr<PlayerMgr>().SetPayerid(Me);
        sharedMgr<PlayerMgr>().SetKingdom(Kingdom);
        arrive("mapBlock { posInfo { kingdom: 3 x: 100 y: 100 } } ");
        sharedMgr<WorldMapMgr>();
        currentScene().add<MapLayer>();
        play(0.5);
        for (const std::string& text : seedTexts())
            mutator_.learn(fromText<tutorial::MapDataPB>(text));
    }

    ~MapReplyTarget() override { endGame(); }

    void run(std::string_view input) override {
        for (const CommandCode code : {STC_REQUEST_MAPDATA_BACK.code, STC_UPDATE_MAPDATA.code}) {
            CommandMessage message = makeMessage(Command<NoBody>{code, ""});
            message.WriteBinary(input);
            receive(message);
            play(0.3);
        }
        sharedMgr<WorldMapMgr>().Refresh();
        play(0.1);
        failOnProblems();
    }

    /// Whatever the map is sent, it draws only what the game has: a problem logged, such as a picture or
    /// layout looked for in vain, is a finding, and the run stops on it rather than at the end.
    void failOnProblems() {
        const std::vector<std::string> problems = log.takeProblems();
        if (problems.empty()) return;
        for (const std::string& problem : problems)
            fmt::print(stderr, "{}\n", problem);
        std::abort();
    }

    std::vector<std::string> seeds() const override {
        std::vector<std::string> bodies;
        for (const std::string& text : seedTexts())
            bodies.push_back(fromText<tutorial::MapDataPB>(text).SerializeAsString());
        return bodies;
    }

    std::optional<std::string> mutate(std::string_view input, Random& random) const override {
        tutorial::MapDataPB reply;
        if (!reply.ParseFromString(std::string(input))) return std::nullopt;
        for (auto changes = random.between(1, 4); changes > 0; --changes)
            mutator_.mutate(reply, random);
        return reply.SerializeAsString();
    }

private:
    static constexpr int Me = 11;
    static constexpr int Kingdom = 3;

    /// A march to a resource tile beside a monster, and one from a point far off the map to a tile there.
    static std::vector<std::string> seedTexts() {
        const std::string march =
            "queueID: 7 cate: 1 armyInfo { armyID: 7 playerID: 11 } out { kingdom: 3 x: 100 y: 100 } "
            "target { kingdom: 3 x: 104 y: 100 } timeInfo { timeID: 7 remaining: 20 interval: 40 }";
        const std::string far =
            "queueID: 8 cate: 1 armyInfo { armyID: 8 playerID: 22 } out { kingdom: 3 x: 1000000000 y: 100 } "
            "target { kingdom: 3 x: 104 y: 100 } timeInfo { timeID: 8 remaining: 20 interval: 40 }";
        const auto tile = [](int x, int cate, const std::string& more) {
            return fmt::format("blockData {{ cate: {} point {{ kingdom: 3 x: {} y: 100 }} {} }} ", cate, x,
                               more);
        };
        return {
            tile(104, 101, "blockID: 30306 atkList { " + march + " }") +
                tile(98, 102, "blockID: 30500 progress: 1"),
            tile(104, 101, "blockID: 30306 atkList { " + far + " }") +
                tile(1'000'000'000, 103, "blockID: 999999 playerID: 22"),
        };
    }

    void TestBody() override {}

    MessageMutator mutator_;
};

}  // namespace

std::unique_ptr<FuzzTarget> makeMapReplyTarget() {
    return std::make_unique<MapReplyTarget>();
}

}  // namespace lantern
