/*
 * Frees SDL objects for their owning pointers, and pairs a subsystem's start with its quit.
 */
#include "engine/Sdl.h"

#include <SDL.h>

namespace lantern {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

SdlSubsystem::SdlSubsystem(unsigned flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    // SDL counts starts, so quitting after a failed one could end a subsystem still used
    // elsewhere.
    if (started_) SDL_QuitSubSystem(flag_);
}

}  // namespace lantern
