#include "engine/OffscreenDisplay.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "engine/Texture.h"

namespace lantern {

SDL_Renderer& OffscreenDisplay::renderer() {
    if (!renderer_) {
        surface_ = makeSurface(size_);
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        if (!renderer_) throw std::runtime_error(std::string("cannot draw in memory: ") + SDL_GetError());
    }
    return *renderer_;
}

Color OffscreenDisplay::pixel(int x, int y) {
    SDL_RenderFlush(&renderer());
    return pixelOf(*surface_, x, y);
}

bool OffscreenDisplay::savePng(const std::filesystem::path& file) {
    SDL_RenderFlush(&renderer());
    const SdlPtr<SDL_Surface> opaque(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGB24, 0));
    return opaque && IMG_SavePNG(opaque.get(), file.c_str()) == 0;
}

}  // namespace lantern
