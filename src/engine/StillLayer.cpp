/*
 * Holds a layer of pixels in one of two stores and moves rectangles between it and the frame.
 * `fit` chooses the store and has to come first: an array where `ownFrame` gives a surface,
 * otherwise a texture that the renderer can draw on. The array is filled by `keep` from what was
 * painted on the frame, the texture by painting between `drawOnLayer` and `drawOnFrame`. `show`
 * copies either back, while `FramePixelsKept` saves and restores the frame's own pixels.
 */
#include "engine/StillLayer.h"

#include <SDL.h>

#include <cstring>

#include "engine/Display.h"

namespace lantern {
namespace {

constexpr int bytesPerPixel = 4;

/// The frame's pixels that the engine can keep itself, or null.
SDL_Surface* ownFrame(Display& display) {
    SDL_Surface* frame = display.framePixels();
    // With a render target set, drawing goes to that texture and not to this surface.
    if (!frame || SDL_GetRenderTarget(&display.renderer())) return nullptr;
    const std::uint32_t format = frame->format->format;
    // Both formats take 32 bits a pixel, as the row copies assume.
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ? frame : nullptr;
}

/// Whole pixels within the frame; empty where they fall outside it.
SDL_Rect withinFrame(const SDL_Surface& frame, const Rect& pixels) {
    const SDL_Rect asked{int(pixels.x), int(pixels.y), int(pixels.width), int(pixels.height)};
    const SDL_Rect whole{0, 0, frame.w, frame.h};
    SDL_Rect within{};
    // A rectangle of zeros makes the copies run over no rows.
    if (!SDL_IntersectRect(&asked, &whole, &within)) return {};
    return within;
}

std::uint32_t* rowOf(SDL_Surface& frame, int x, int y) {
    // SDL gives the pitch in bytes, and rows may be padded: 2,560 bytes step 640 pixels.
    return static_cast<std::uint32_t*>(frame.pixels) + std::ptrdiff_t(y) * (frame.pitch / bytesPerPixel) + x;
}

/// Copies a rectangle between pixels of the frame's width, row by row.
void copyRows(const std::uint32_t* from, int fromPitch, std::uint32_t* to, int toPitch, int width,
              int height) {
    for (int y = 0; y < height; ++y)
        std::memcpy(to + std::ptrdiff_t(y) * toPitch, from + std::ptrdiff_t(y) * fromPitch,
                    std::size_t(width) * bytesPerPixel);
}

}  // namespace

bool StillLayer::fit(Display& display) {
    const Size size = display.frameSize();
    if (SDL_Surface* frame = ownFrame(display)) {
        pixels_.reset();
        // Only a new size or format clears the array; otherwise the layer kept from earlier frames
        // survives.
        if (ownWidth_ != frame->w || ownHeight_ != frame->h || ownFormat_ != frame->format->format) {
            ownWidth_ = frame->w;
            ownHeight_ = frame->h;
            ownFormat_ = frame->format->format;
            own_.assign(std::size_t(ownWidth_) * std::size_t(ownHeight_), 0);
        }
        return true;
    }
    // Makes `isOwn` false, so that `show` uses the texture.
    own_.clear();
    std::uint32_t format = 0;
    int width = 0;
    int height = 0;
    if (pixels_) SDL_QueryTexture(pixels_.get(), &format, nullptr, &width, &height);
    if (pixels_ && format == display.pixelFormat() && width == int(size.width) && height == int(size.height))
        return true;

    pixels_.reset(SDL_CreateTexture(&display.renderer(), display.pixelFormat(), SDL_TEXTUREACCESS_TARGET,
                                    int(size.width), int(size.height)));
    if (!pixels_) return false;
    // Without blending or smoothing, the copy replaces the frame's pixels exactly.
    SDL_SetTextureBlendMode(pixels_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(pixels_.get(), SDL_ScaleModeNearest);
    return true;
}

void StillLayer::drawOnLayer(Display& display) {
    // The frame may itself be a render target, so `drawOnFrame` needs the one set before.
    frameTarget_ = SDL_GetRenderTarget(&display.renderer());
    SDL_SetRenderTarget(&display.renderer(), pixels_.get());
}

void StillLayer::drawOnFrame(Display& display) {
    SDL_SetRenderTarget(&display.renderer(), frameTarget_);
}

void StillLayer::show(Display& display, const Rect& pixels) const {
    SDL_Surface* frame = isOwn() ? ownFrame(display) : nullptr;
    if (frame && frame->w == ownWidth_ && frame->h == ownHeight_) {
        // SDL queues its draw calls; any still waiting would otherwise run later and paint over
        // the copied rows.
        SDL_RenderFlush(&display.renderer());
        const SDL_Rect part = withinFrame(*frame, pixels);
        copyRows(&own_[std::size_t(part.y * ownWidth_ + part.x)], ownWidth_, rowOf(*frame, part.x, part.y),
                 frame->pitch / bytesPerPixel, part.w, part.h);
        return;
    }
    const SDL_Rect part{int(pixels.x), int(pixels.y), int(pixels.width), int(pixels.height)};
    // The clip stays set on the renderer after this call.
    SDL_RenderSetClipRect(&display.renderer(), &part);
    SDL_SetTextureColorMod(pixels_.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(pixels_.get(), 255);
    SDL_RenderCopy(&display.renderer(), pixels_.get(), &part, &part);
}

void StillLayer::keep(Display& display, const Rect& pixels) {
    SDL_Surface* frame = ownFrame(display);
    if (!frame || frame->w != ownWidth_ || frame->h != ownHeight_) return;
    // Draws the queued calls first, or the array would miss what they paint.
    SDL_RenderFlush(&display.renderer());
    const SDL_Rect part = withinFrame(*frame, pixels);
    copyRows(rowOf(*frame, part.x, part.y), frame->pitch / bytesPerPixel,
             &own_[std::size_t(part.y * ownWidth_ + part.x)], ownWidth_, part.w, part.h);
}

FramePixelsKept::FramePixelsKept(Display& display, const Rect& pixels) : display_(display) {
    SDL_Surface* frame = ownFrame(display);
    if (!frame) return;
    const SDL_Rect part = withinFrame(*frame, pixels);
    // Stores the rectangle as cut to the frame, so that its width matches the rows packed in
    // `kept_`.
    part_ = {double(part.x), double(part.y), double(part.w), double(part.h)};
    kept_.resize(std::size_t(part.w) * std::size_t(part.h));
    SDL_RenderFlush(&display.renderer());
    copyRows(rowOf(*frame, part.x, part.y), frame->pitch / bytesPerPixel, kept_.data(), part.w, part.w,
             part.h);
}

FramePixelsKept::~FramePixelsKept() {
    SDL_Surface* frame = ownFrame(display_);
    // Nothing was kept if there was no usable surface or the rectangle lay outside the frame.
    if (!frame || kept_.empty()) return;
    // What is still queued has to land before the old pixels return, or it would cover them.
    SDL_RenderFlush(&display_.renderer());
    const SDL_Rect part = withinFrame(*frame, part_);
    copyRows(kept_.data(), part.w, rowOf(*frame, part.x, part.y), frame->pitch / bytesPerPixel, part.w,
             part.h);
}

}  // namespace lantern
