#include "engine/TurnedPixels.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Texture.h"

namespace lantern {
namespace {

constexpr double unit = 65536.0;
constexpr std::int64_t half = 1 << 15;

/// The largest whole number at most p / q, of any signs.
std::int64_t floorDiv(std::int64_t p, std::int64_t q) {
    const std::int64_t quotient = p / q;
    return p % q != 0 && (p < 0) != (q < 0) ? quotient - 1 : quotient;
}

std::int64_t ceilDiv(std::int64_t p, std::int64_t q) {
    return -floorDiv(-p, q);
}

/// Narrows `[low, high)` to the steps x for which `start + step * x` lies in `[least, most]`.
void keepWithin(std::int64_t start, std::int64_t step, std::int64_t least, std::int64_t most,
                std::int64_t& low, std::int64_t& high) {
    if (step == 0) {
        if (start < least || start > most) high = low;
        return;
    }
    const std::int64_t lowest = step > 0 ? ceilDiv(least - start, step) : ceilDiv(most - start, step);
    const std::int64_t highest = step > 0 ? floorDiv(most - start, step) : floorDiv(least - start, step);
    low = std::max(low, lowest);
    high = std::min(high, highest + 1);
}

}  // namespace

bool TurnedPixels::turnsAsQuarters(double degrees) {
    const int quarters = int(degrees / 90);
    return quarters == degrees / 90;
}

TurnedPixels::TurnedPixels(int width, int height, const SDL_FRect& to, double degrees, bool mirrored)
    : width_(width), height_(height), mirrored_(mirrored) {
    // The renderer takes the place in whole pixels, cut toward zero, and turns about the middle of the
    // place as it was asked for.
    const double middleX = to.w / 2.0f;
    const double middleY = to.h / 2.0f;
    const double turn = degrees * (std::numbers::pi / 180.0);
    const double sin = std::sin(turn);
    const double cos = std::cos(turn);

    // The box around the middles of the turned picture's corner pixels.
    double lowX = INFINITY;
    double highX = -INFINITY;
    double lowY = INFINITY;
    double highY = -INFINITY;
    for (const double x : {0.5 - middleX, width - 0.5 - middleX})
        for (const double y : {0.5 - middleY, height - 0.5 - middleY}) {
            lowX = std::min(lowX, x * cos - y * sin);
            highX = std::max(highX, x * cos - y * sin);
            lowY = std::min(lowY, x * sin + y * cos);
            highY = std::max(highY, x * sin + y * cos);
        }
    const int boxX = int(std::floor(lowX + middleX));
    const int boxY = int(std::floor(lowY + middleY));
    columns_ = int(std::ceil(highX + middleX)) - boxX;
    rows_ = int(std::ceil(highY + middleY)) - boxY;
    left_ = int(to.x) + boxX;
    top_ = int(to.y) + boxY;
    boxX_ = boxX;
    boxY_ = boxY;
    middleX_ = middleX;
    middleY_ = middleY;

    // Going through the frame, the renderer goes through the picture the other way round.
    sin_ = int(-sin * unit);
    cos_ = int(cos * unit);
}

TurnedPixels::Run TurnedPixels::run(int row, int low, int high) const {
    const int inBox = row - top_;
    if (inBox < 0 || inBox >= rows_) return {};
    // The renderer finds where the first pixel of a row of its box falls, and steps from there, each in
    // the same order of sums.
    const double x = boxX_ + 0.5 - middleX_;
    const double y = (boxY_ + inBox) + 0.5 - middleY_;
    const double cos = double(cos_);
    const double sin = double(sin_);
    const auto firstX = std::int64_t((cos * x - sin * y) + int(middleX_ * unit) - half);
    const auto firstY = std::int64_t((sin * x + cos * y) + int(middleY_ * unit) - half);

    std::int64_t from = std::max(0, low - left_);
    std::int64_t to = std::min(columns_, high - left_);
    keepWithin(firstX, cos_, 0, std::int64_t(width_) * 65536 - 1, from, to);
    keepWithin(firstY, sin_, 0, std::int64_t(height_) * 65536 - 1, from, to);
    if (to <= from) return {};
    return {int(left_ + from), int(to - from), firstX + from * cos_, firstY + from * sin_};
}

TurnedPixels::Run TurnedPixels::within(const Run& run, int skipped, int count) const {
    return {run.start + skipped, count, run.x + skipped * cos_, run.y + skipped * sin_};
}

bool TurnedPixels::liesInClear(const Run& run, const ClearBlocks& clear) const {
    const int row = int(run.y >> 16);
    return clear.clearAround(int(run.x >> 16), mirrored_ ? height_ - 1 - row : row);
}

void TurnedPixels::pick(const TexturePixels& picture, const Run& run, std::uint32_t* into) const {
    // Kept apart from the members, which the stores could otherwise change for all the compiler knows.
    const std::uint32_t* first = picture.row(mirrored_ ? height_ - 1 : 0);
    const std::ptrdiff_t down = mirrored_ ? -picture.pitch() : picture.pitch();
    const std::int64_t stepX = cos_;
    const std::int64_t stepY = sin_;
    std::int64_t x = run.x;
    std::int64_t y = run.y;
    for (int done = 0; done < run.count; ++done) {
        into[done] = first[(y >> 16) * down + (x >> 16)];
        x += stepX;
        y += stepY;
    }
}

}  // namespace lantern
