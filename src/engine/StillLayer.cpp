#include "engine/StillLayer.h"

#include <SDL.h>

#include <cstdint>

#include "engine/Display.h"

namespace lantern {

bool StillLayer::fit(Display& display) {
    const Size size = display.frameSize();
    std::uint32_t format = 0;
    int width = 0;
    int height = 0;
    if (pixels_) SDL_QueryTexture(pixels_.get(), &format, nullptr, &width, &height);
    if (pixels_ && format == display.pixelFormat() && width == int(size.width) && height == int(size.height))
        return true;

    pixels_.reset(SDL_CreateTexture(&display.renderer(), display.pixelFormat(), SDL_TEXTUREACCESS_TARGET,
                                    int(size.width), int(size.height)));
    if (!pixels_) return false;
    SDL_SetTextureBlendMode(pixels_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(pixels_.get(), SDL_ScaleModeNearest);
    return true;
}

void StillLayer::drawOnLayer(Display& display) {
    frameTarget_ = SDL_GetRenderTarget(&display.renderer());
    SDL_SetRenderTarget(&display.renderer(), pixels_.get());
}

void StillLayer::drawOnFrame(Display& display) {
    SDL_SetRenderTarget(&display.renderer(), frameTarget_);
}

void StillLayer::show(Display& display, const Rect& pixels) const {
    const SDL_Rect part{int(pixels.x), int(pixels.y), int(pixels.width), int(pixels.height)};
    SDL_RenderSetClipRect(&display.renderer(), &part);
    SDL_SetTextureColorMod(pixels_.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(pixels_.get(), 255);
    SDL_RenderCopy(&display.renderer(), pixels_.get(), &part, &part);
}

}  // namespace lantern
