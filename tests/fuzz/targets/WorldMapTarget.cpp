#include "app/config/world/WorldMapFile.h"
#include "base/Files.h"
#include "tests/fuzz/targets/FuzzTarget.h"

namespace lantern {
namespace {

/// The world map's file, whose pieces the map draws and whose water and rock keep armies off.
class WorldMapTarget : public FuzzTarget {
    void run(std::string_view input) override {
        const WorldMapFile map = WorldMapFile::parse(input);
        constexpr int Beyond = WorldMapFile::side + 1;
        for (int at = -1; at <= Beyond; at += 22) {
            map.picture(map.ground(at, at));
            map.picture(map.decoration(at, Beyond - at));
            map.blocks(at, at / 2);
        }
    }

    std::vector<std::string> seeds() const override {
        return {readFile(packagedContent() / "map" / "world_map").value()};
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> makeWorldMapTarget() {
    return std::make_unique<WorldMapTarget>();
}

}  // namespace lantern
