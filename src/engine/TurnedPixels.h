#pragma once

#include <cstdint>

struct SDL_FRect;

namespace lantern {

class ClearBlocks;
class TexturePixels;

/// Where each pixel of the frame falls in a picture that the software renderer turns without filtering, as
/// it turns it: the picture at its own size on `to`, turned clockwise by `degrees` about the middle of `to`
/// and mirrored top to bottom if `mirrored`. It rounds as the renderer does, so a picture painted from it is
/// the same to the bit. At a whole number of quarter turns the renderer turns another way, which this does
/// not follow.
class TurnedPixels {
public:
    /// A row's pixels that the picture covers, and where the first falls in it, in 1/65536 of a pixel.
    struct Run {
        int start = 0;
        int count = 0;
        std::int64_t x = 0;
        std::int64_t y = 0;
    };

    TurnedPixels(int width, int height, const SDL_FRect& to, double degrees, bool mirrored);

    static bool turnsAsQuarters(double degrees);

    /// The rows of the frame that the picture covers, the last one excluded.
    int top() const { return top_; }
    int bottom() const { return top_ + rows_; }
    /// The pixels of a row from `low` on, up to `high`, that the picture covers.
    Run run(int row, int low, int high) const;
    /// `count` pixels of a run, from the `skipped` one on.
    Run within(const Run& run, int skipped, int count) const;
    /// Whether the picture is clear under all of a run of at most `ClearBlocks::side` pixels.
    bool liesInClear(const Run& run, const ClearBlocks& clear) const;
    /// Copies the picture's pixels under a run, which must lie within it.
    void pick(const TexturePixels& picture, const Run& run, std::uint32_t* into) const;

private:
    int width_;
    int height_;
    bool mirrored_;
    int left_ = 0;  ///< The frame's pixels that the turned picture's box covers.
    int top_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    int boxX_ = 0;  ///< The same from the place's corner.
    int boxY_ = 0;
    double middleX_ = 0;  ///< The middle of the turn, from the place's corner.
    double middleY_ = 0;
    std::int64_t cos_ = 0;  ///< In 1/65536 of a pixel, as the renderer steps through a row.
    std::int64_t sin_ = 0;
};

}  // namespace lantern
