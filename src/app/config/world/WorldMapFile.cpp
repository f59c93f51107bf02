/*
 * Decodes the binary world map into a list of pieces and two layers of piece numbers, and answers
 * questions about single tiles. parse takes the fields strictly one after another through Reader,
 * so the order of its statements is the file's layout. Where it finds damage it returns a plain
 * map marked as damaged, not the half-filled one. The tile lookups still work on such a map,
 * because they treat an empty layer as plain ground or no decoration.
 */
#include "app/config/world/WorldMapFile.h"

#include <optional>

#include "base/Log.h"

namespace lantern {
namespace {

constexpr std::string_view magic = "LMAP";
constexpr int version = 1;
constexpr int layerCount = 2;
constexpr std::uint8_t blocksFlag = 1;
constexpr std::size_t tileCount = std::size_t{WorldMapFile::side} * WorldMapFile::side;

/// Reads forward through the bytes and fails, for good, at the first read that would pass their end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool failed() const { return failed_; }

    std::optional<std::string_view> take(std::size_t count) {
        if (failed_ || count > rest_.size()) {
            failed_ = true;
            return std::nullopt;
        }
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    // Gives 0 once the bytes have run out, so a 0 alone proves nothing; failed tells the two
    // apart.
    int byte() {
        const auto taken = take(1);
        return taken ? static_cast<std::uint8_t>((*taken)[0]) : 0;
    }

    int word() {
        // The low byte is read in its own statement, because the two sides of | have no fixed
        // order. Bytes 44 and 1 make 44 + 256 = 300.
        const int low = byte();
        return low | (byte() << 8);
    }

    // One byte of length comes first, so a text has at most 255 bytes.
    std::string text() {
        const auto taken = take(static_cast<std::size_t>(byte()));
        return taken ? std::string(*taken) : std::string();
    }

private:
    std::string_view rest_;
    bool failed_ = false;
};

}  // namespace

WorldMapFile WorldMapFile::parse(std::string_view bytes) {
    WorldMapFile map;
    Reader reader(bytes);
    const auto damaged = [](std::string_view why) {
        logWarning("the world map file is damaged: {}", why);
        WorldMapFile plain;
        plain.damaged_ = true;
        return plain;
    };

    // A file too short for the mark yields no value, which also differs from magic and is turned
    // away here.
    if (reader.take(magic.size()) != magic) return damaged("it is no map");
    if (reader.word() != version) return damaged("its version is unknown");
    const int width = reader.word();
    const int height = reader.word();
    if (width != side || height != side) return damaged("its size is not that of the world");
    map.tileWidth_ = reader.word();
    map.tileHeight_ = reader.word();
    if (map.tileWidth_ <= 0 || map.tileHeight_ <= 0) return damaged("its tiles have no size");

    const int pieceCount = reader.word();
    // Clears whatever a new map starts with, so that the file's piece 1 lands at position 0.
    map.pieces_.clear();
    for (int index = 1; index <= pieceCount && !reader.failed(); ++index) {
        if (reader.word() != index) return damaged("its pieces are out of order");
        // The flags stand before the picture's name in the file and must be read first.
        const bool blocks = (reader.byte() & blocksFlag) != 0;
        map.pieces_.push_back({.picture = reader.text(), .blocks = blocks});
    }
    if (reader.byte() != layerCount) return damaged("it has not two layers");
    for (std::vector<std::uint8_t>* layer : {&map.ground_, &map.decoration_}) {
        // The layer's text is not used, but it has to be read to reach the tiles behind it.
        reader.text();
        const auto data = reader.take(tileCount);
        if (!data) break;
        layer->assign(data->begin(), data->end());
    }
    if (reader.failed()) return damaged("it ends too soon");
    return map;
}

WorldMapFile WorldMapFile::load(const Path& path) {
    const std::optional<std::string> bytes = readFile(path);
    if (!bytes) {
        logWarning("there is no world map file at {}", path.string());
        WorldMapFile plain;
        plain.damaged_ = true;
        return plain;
    }
    return parse(*bytes);
}

int WorldMapFile::ground(int x, int y) const {
    if (!isOnMap(x, y)) return 0;
    if (ground_.empty()) return plainGround;
    // Tiles with the same x lie together, ordered by y: tile (2, 5) is at 2 * side + 5.
    return ground_[static_cast<std::size_t>(x) * side + y];
}

int WorldMapFile::decoration(int x, int y) const {
    if (!isOnMap(x, y) || decoration_.empty()) return 0;
    return decoration_[static_cast<std::size_t>(x) * side + y];
}

// Piece numbers start at 1, so 0 means no piece and gives null. The pointer is good only while the
// map keeps its pieces.
const WorldMapFile::Piece* WorldMapFile::piece(int index) const {
    if (index < 1 || index > static_cast<int>(pieces_.size())) return nullptr;
    return &pieces_[index - 1];
}

std::string_view WorldMapFile::picture(int index) const {
    const Piece* found = piece(index);
    return found ? std::string_view(found->picture) : std::string_view();
}

bool WorldMapFile::blocks(int x, int y) const {
    // A blocking piece in either layer is enough, so a decoration can close off open ground.
    for (const int index : {ground(x, y), decoration(x, y)})
        if (const Piece* found = piece(index); found && found->blocks) return true;
    return false;
}

}  // namespace lantern
