/*
 * Draws into a surface in memory with SDL's software renderer and lets callers read the result
 * back. `renderer()` makes surface and renderer at first use, and the other methods go through it
 * before they touch `surface_`. SDL may queue drawing commands, so each method that reads pixels
 * flushes first.
 */
#include "engine/OffscreenDisplay.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/Texture.h"

namespace lantern {

SDL_Renderer& OffscreenDisplay::renderer() {
    if (!renderer_) {
        surface_ = makeSurface(size_);
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        // A failure leaves `renderer_` null, so the next call tries again with a new surface.
        if (!renderer_) throw std::runtime_error(std::string("cannot draw in memory: ") + SDL_GetError());
    }
    return *renderer_;
}

void OffscreenDisplay::show(std::span<const Rect> changed) {
    lastShown_.assign(changed.begin(), changed.end());
    SDL_RenderFlush(&renderer());
}

Color OffscreenDisplay::pixel(int x, int y) {
    SDL_RenderFlush(&renderer());
    return pixelOf(*surface_, x, y);
}

SDL_Surface* OffscreenDisplay::framePixels() {
    // Called for its side effect: the surface must exist before its pointer is handed out.
    renderer();
    return pixelsOffered_ ? surface_.get() : nullptr;
}

SdlPtr<SDL_Surface> OffscreenDisplay::copyPixels() {
    SDL_RenderFlush(&renderer());
    SdlPtr<SDL_Surface> copy(SDL_DuplicateSurface(surface_.get()));
    if (!copy) throw std::runtime_error(std::string("cannot copy a picture: ") + SDL_GetError());
    return copy;
}

OffscreenDisplay::Difference OffscreenDisplay::differenceFrom(const SDL_Surface& theirs) {
    SDL_RenderFlush(&renderer());
    const SDL_Surface& mine = *surface_;
    Difference difference;
    // Pictures of unequal size can't be matched up, so every pixel of this one counts as
    // different.
    if (mine.w != theirs.w || mine.h != theirs.h) return {mine.w * mine.h, Rect(size_)};

    Vec2 low(mine.w, mine.h);
    Vec2 high;
    for (int y = 0; y < mine.h; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(mine.pixels) + y * mine.pitch / 4;
        const auto* otherRow = static_cast<const std::uint32_t*>(theirs.pixels) + y * theirs.pitch / 4;
        for (int x = 0; x < mine.w; ++x) {
            if (row[x] == otherRow[x]) continue;
            ++difference.count;
            low = {std::min<double>(low.x, x), std::min<double>(low.y, y)};
            // The upper edge is exclusive: a lone difference at (3, 4) gives low (3, 4), high (4,
            // 5) and a box of 1 by 1.
            high = {std::max<double>(high.x, x + 1), std::max<double>(high.y, y + 1)};
        }
    }
    if (difference.count > 0) difference.box = {low, {high.x - low.x, high.y - low.y}};
    return difference;
}

bool OffscreenDisplay::savePng(const std::filesystem::path& file) {
    SDL_RenderFlush(&renderer());
    // RGB24 has no alpha channel, so the file holds the colours alone.
    const SdlPtr<SDL_Surface> opaque(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGB24, 0));
    return opaque && IMG_SavePNG(opaque.get(), file.c_str()) == 0;
}

}  // namespace lantern
