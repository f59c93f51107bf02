#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"

namespace lantern {

/// The world map's ground as the content lays it out: two layers of piece indices, and the picture of each
/// piece. Any fault in the file leaves a map of plain ground without decoration, and nothing is read beyond
/// the file's end.
///
/// Water and rock are the mask: nothing may stand or be placed there.
class WorldMapFile {
public:
    static constexpr int side = 351;
    static constexpr int plainGround = 1;

    /// A map of plain ground.
    WorldMapFile() = default;
    static WorldMapFile parse(std::string_view bytes);
    static WorldMapFile load(const Path& path);

    bool damaged() const { return damaged_; }
    int width() const { return side; }
    int height() const { return side; }
    int tileWidth() const { return tileWidth_; }
    int tileHeight() const { return tileHeight_; }

    /// 0 for none. Off the map there is nothing.
    int ground(int x, int y) const;
    int decoration(int x, int y) const;
    /// Empty for an index that names no piece.
    std::string_view picture(int index) const;
    /// Whether the tile is water or rock. False off the map.
    bool blocks(int x, int y) const;

private:
    struct Piece {
        std::string picture;
        bool blocks = false;
    };

    static bool isOnMap(int x, int y) { return x >= 0 && x < side && y >= 0 && y < side; }
    const Piece* piece(int index) const;

    bool damaged_ = false;
    int tileWidth_ = 200;
    int tileHeight_ = 100;
    std::vector<Piece> pieces_{{.picture = "world_map_ground.png"}};
    std::vector<std::uint8_t> ground_;
    std::vector<std::uint8_t> decoration_;
};

}  // namespace lantern
