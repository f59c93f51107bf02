/*
 * Places a screen in the middle of the frame, blackens the frame or a part of it, and shows the
 * result through SDL's renderer.
 */
#include "engine/Display.h"

#include <SDL.h>
#include <SDL_image.h>

namespace lantern {

Display::Display() {
    // Left to the first decode, this could happen on several threads at once.
    IMG_Init(IMG_INIT_PNG);
}

Rect Display::areaFor(Size screenSize) const {
    const Size frame = frameSize();
    const Size fitted =
        screenSize * std::min(frame.width / screenSize.width, frame.height / screenSize.height);
    // In whole pixels: a 960 by 640 screen on a frame of 1920 by 1080 scales by 1.6875 to 1620 by
    // 1080, and starts at x 150.
    const Size whole(std::round(fitted.width), std::round(fitted.height));
    return {{std::floor((frame.width - whole.width) / 2), std::floor((frame.height - whole.height) / 2)},
            whole};
}

void Display::clear() {
    SDL_RenderSetClipRect(&renderer(), nullptr);
    SDL_SetRenderDrawColor(&renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer());
}

void Display::clear(const Rect& pixels) {
    const SDL_Rect part{int(pixels.x), int(pixels.y), int(pixels.width), int(pixels.height)};
    SDL_RenderSetClipRect(&renderer(), &part);
    // Under an additive mode left from earlier drawing, black would change nothing.
    SDL_SetRenderDrawBlendMode(&renderer(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(&renderer(), &part);
}

std::uint32_t Display::pixelFormat() const {
    return SDL_PIXELFORMAT_ARGB8888;
}

void Display::present(std::span<const Rect> changed) {
    show(changed);
    // Counted only once `show` has returned, whichever subclass provides it.
    ++framesPresented_;
}

void Display::show(std::span<const Rect> /*changed*/) {
    SDL_RenderPresent(&renderer());
}

}  // namespace lantern
