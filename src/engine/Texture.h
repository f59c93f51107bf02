#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/FrameStamp.h"
#include "engine/Geometry.h"
#include "engine/Sdl.h"

namespace lantern {

class Worker;

/// A clear surface of the one pixel format that the engine uses: 32-bit ARGB with straight alpha.
SdlPtr<SDL_Surface> makeSurface(Size pixels);
/// Clear outside the surface.
Color pixelOf(const SDL_Surface& surface, int x, int y);

/// The pixels of a texture that the software renderer keeps where the engine can read them, ARGB with
/// straight alpha, for as long as this lives. Empty for any other texture.
class TexturePixels {
public:
    explicit TexturePixels(SDL_Texture& texture);
    ~TexturePixels();
    TexturePixels(const TexturePixels&) = delete;
    TexturePixels& operator=(const TexturePixels&) = delete;

    /// Whether the engine can read a texture's pixels.
    static bool canRead(SDL_Texture& texture);

    explicit operator bool() const { return pixels_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::uint32_t* row(int y) const { return pixels_ + std::ptrdiff_t(y) * pitch_; }
    /// From a row to the next, in pixels.
    int pitch() const { return pitch_; }

private:
    SDL_Texture& texture_;
    const std::uint32_t* pixels_ = nullptr;
    int pitch_ = 0;  ///< In pixels.
    int width_ = 0;
    int height_ = 0;
};

/// Which squares of a picture lie near pixels that are not clear, so that what would lay only clear pixels
/// can be left out.
class ClearBlocks {
public:
    static constexpr int side = 16;

    ClearBlocks() = default;
    explicit ClearBlocks(const TexturePixels& pixels);

    /// Whether every pixel less than `side` away from this one, each way, is clear. False outside the
    /// picture.
    bool clearAround(int x, int y) const {
        const int column = x / side;
        const int row = y / side;
        return x >= 0 && y >= 0 && column < columns_ && row < rows_ &&
               clear_[std::size_t(row * columns_ + column)];
    }

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<bool> clear_;  ///< For each square, whether it and the eight around it are clear.
};

/// A part of a picture turned on a clear texture of `size`: the part drawn at `placed` within it, turned
/// about the middle of `placed` by `step` steps of `stepDegrees`, and mirrored top to bottom if `mirrored`.
struct TurnedCopy {
    Rect part;
    Rect placed;
    Size size;
    int step = 0;
    double stepDegrees = 0;
    bool mirrored = false;

    double degrees() const { return step * stepDegrees; }
};

/// Hashes the keys by which a texture finds the copies it keeps.
struct CopyKeyHash {
    template <class Number, std::size_t count>
    std::size_t operator()(const std::array<Number, count>& key) const {
        std::size_t hash = 0;
        for (const Number number : key)
            hash = hash * 1'000'003 ^ std::hash<Number>{}(number);
        return hash;
    }
};

/// Keys asked for lately, to tell one that comes back: at least the last `generation` of them, and at most
/// twice as many. Forgetting all of them at once would forget one asked a moment before, and a picture of
/// many frames, such as a walker's, would then never be found to come back.
template <class Key>
class RecentKeys {
public:
    explicit RecentKeys(std::size_t generation) : generation_(generation) {}

    /// Notes a key; true if it was asked for lately.
    bool noteAsked(const Key& key) {
        if (latest_.contains(key) || earlier_.contains(key)) return true;
        if (latest_.size() >= generation_) earlier_ = std::exchange(latest_, {});
        latest_.insert(key);
        return false;
    }

private:
    std::unordered_set<Key, CopyKeyHash> latest_;
    std::unordered_set<Key, CopyKeyHash> earlier_;
    std::size_t generation_;
};

/// Pixels to draw from. Those of a file are decoded when first needed, and can be freed and come back.
class Texture {
public:
    Texture(std::filesystem::path file, bool opaque);
    explicit Texture(SdlPtr<SDL_Surface> pixels);

    bool isOpaque() const { return opaque_; }
    /// In pixels; decodes the file. Empty if it is broken.
    Size size();
    /// Null if the file is broken, which is reported once.
    SDL_Texture* upload(SDL_Renderer& renderer);

    /// A part of the uploaded texture at half its size, `halvings` times over. Filtering looks at only four
    /// pixels, so a picture that is drawn much smaller than it is needs this to stay smooth. Null if it
    /// cannot be made. Making one resets the renderer's clip.
    SDL_Texture* reduced(SDL_Renderer& renderer, const Rect& part, int halvings);
    /// Such a copy made earlier, if there is one; null if it must be made.
    SDL_Texture* keptReduction(const Rect& part, int halvings) const;
    /// A part of the uploaded texture smoothed once to exactly `pixels`, to be turned without filtering: the
    /// software renderer turns a picture four times as fast when it does not filter, and the engine can read
    /// it to turn it itself. Each part keeps only its latest size. Null if it cannot be made. Making one
    /// resets the renderer's clip.
    SDL_Texture* resized(SDL_Renderer& renderer, const Rect& part, Size pixels);
    /// The part's copy at exactly `pixels`, if it has one; null if it must be made.
    SDL_Texture* keptResize(const Rect& part, Size pixels) const;
    /// Where such a copy is clear, if `copy` is one.
    const ClearBlocks* clearBlocksOf(SDL_Texture& copy) const;
    /// A part of `from`, this texture or one made from it, smoothed to exactly `pixels` and mirrored as
    /// SDL's `flip` flags say, for the software renderer to copy pixel for pixel: it scales a picture that a
    /// clip cuts unlike one that it does not, and so would paint a region of a frame unlike the whole frame,
    /// and it smooths and mirrors the whole of a picture again at every copy. Copies that are no longer
    /// drawn are dropped as others are made, and a part keeps a few sizes. Where the software renderer
    /// draws, one that is not mirrored is smoothed straight into pixels that the engine can read, as are
    /// the copies above. Null if it cannot be made. Making one resets the renderer's clip.
    SDL_Texture* stretched(SDL_Renderer& renderer, SDL_Texture& from, const Rect& part, Size pixels,
                           FrameStamp stamp, int flip = 0);
    /// Such a copy made for an earlier frame, if it is kept; null if it must be made.
    SDL_Texture* keptStretch(SDL_Texture& from, const Rect& part, Size pixels, FrameStamp stamp,
                             int flip = 0);
    /// Whether a stretch that is not kept is worth making ahead, and notes that it was asked for: it is once
    /// it comes back. A picture that grows or shrinks, as sparks do, seldom comes back to the same size.
    bool stretchesAhead(SDL_Texture& from, const Rect& part, Size pixels, int flip);
    /// The same for a frame painted whole, in which a stretch is worth making ahead once it comes back at
    /// the same place of the display: a picture that stands still while something large moves over it, as
    /// the login's panels stand under its mist. While the map pans, every picture comes at a new place.
    bool stretchesAheadInPlace(SDL_Texture& from, const Rect& part, Size pixels, int flip, Vec2 place);
    /// Whether a stretched copy of `pixels` that this texture keeps has no pixel that shows what lies
    /// beneath: it is then copied without blending, which paints the same pixels for much less. A copy is
    /// read back to tell, once it is drawn a second time, which makes the renderer draw what it was given so
    /// far.
    bool isOpaqueStretch(SDL_Renderer& renderer, SDL_Texture& copy, Size pixels);

    /// A stretched or turned copy that this texture keeps, made into one whose pixels the engine can read
    /// where the software renderer draws, as the engine comes to paint it itself in a part of a frame; it
    /// takes the copy's place. Any other texture is given back as it is.
    SDL_Texture* readableCopy(SDL_Renderer& renderer, SDL_Texture& copy);

    /// A part of `from`, this texture or one made from it, turned ahead of drawing on a clear texture, for
    /// the software renderer to copy upright: it turns a whole picture at every copy, however little of it
    /// a clip lets through. Copies are kept as stretched ones are. Null if it cannot be made; making one
    /// resets the renderer's clip.
    SDL_Texture* turned(SDL_Renderer& renderer, SDL_Texture& from, const TurnedCopy& copy, FrameStamp stamp);
    /// Such a copy made for an earlier frame, if it is kept; null if it must be made or is not kept.
    SDL_Texture* keptTurn(SDL_Texture& from, const TurnedCopy& copy, FrameStamp stamp);
    /// Whether a turn that is not kept is worth turning ahead, and notes that it was asked for. It is once it
    /// comes back, as a swinging picture's turns do, unless its part already keeps as many copies as are
    /// worth keeping, and then the part keeps none. A picture that spins, or that grows as it turns, seldom
    /// comes back to the same turn at the same size, and is turned as it is drawn.
    bool turnsAhead(SDL_Texture& from, const TurnedCopy& copy);

    void decode();
    void decodeInBackground(Worker& worker);
    bool isDecoding() const;
    void freePixels();
    std::size_t bytes() const;
    const std::filesystem::path& file() const { return file_; }

    /// The lowest alpha among these pixels. Slow once the texture has been drawn: the file is decoded again.
    int leastAlpha(std::span<const Vec2> fromTopLeft);

private:
    struct Decoded {
        SdlPtr<SDL_Surface> pixels;
        std::string error;
        /// A QOI file's own bytes in place of its pixels, which are decoded straight into the texture.
        std::string qoi;
    };

    static Decoded read(const std::filesystem::path& file);
    bool isDecoded() const;
    void makeRoomForSize(const std::array<std::intptr_t, 8>& key);

    std::filesystem::path file_;
    std::future<Decoded> decoding_;
    /// Until uploaded, in the file's own format where a texture can take it as it is.
    SdlPtr<SDL_Surface> pixels_;
    /// Or, until uploaded, the bytes of a QOI file: its pixels are written once, where they are drawn from.
    std::string qoi_;
    SdlPtr<SDL_Texture> uploaded_;
    std::unordered_map<std::array<int, 5>, SdlPtr<SDL_Texture>, CopyKeyHash>
        reduced_;  ///< By the part and the halvings.
    struct Resized {
        SdlPtr<SDL_Texture> pixels;
        ClearBlocks clear;
    };
    std::unordered_map<std::array<int, 4>, Resized, CopyKeyHash> resized_;  ///< By the part.
    struct Stretched {
        SdlPtr<SDL_Texture> pixels;
        FrameStamp lastDrawn;
        /// How often a stretched copy was asked whether it is opaque, and whether it is.
        int draws = 0;
        bool opaque = false;
    };
    /// By the texture it was made from, the part, the size and the mirroring.
    std::unordered_map<std::array<std::intptr_t, 8>, Stretched, CopyKeyHash> stretched_;
    /// The stretched copy found or made last, which is the one asked next whether it is opaque.
    Stretched* lastStretch_ = nullptr;
    void dropStretch(decltype(stretched_)::iterator entry);
    /// The stretches that were asked for lately and are not kept. A walker's frames at their few sizes,
    /// either way, are some hundreds of them.
    RecentKeys<std::array<std::intptr_t, 8>> stretchesAsked_{256};
    /// The same for frames painted whole, each with the place it was drawn at.
    std::unordered_set<std::array<std::intptr_t, 10>, CopyKeyHash> stillStretchesAsked_;
    /// By the texture it was made from, the part, the size it is drawn at and the turn.
    std::unordered_map<std::array<std::intptr_t, 10>, Stretched, CopyKeyHash> turned_;
    /// The turns, each with the size it is drawn at, that were asked for lately and are not kept, and
    /// whether the part keeps no turned copies.
    struct Turns {
        std::unordered_set<std::array<std::intptr_t, 10>, CopyKeyHash> asked;
        bool free = false;
    };
    /// By the texture and the part.
    std::unordered_map<std::array<std::intptr_t, 5>, Turns, CopyKeyHash> turns_;
    Size size_;
    bool opaque_ = false;
    bool broken_ = false;
};

}  // namespace lantern
