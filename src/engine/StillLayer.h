#pragma once

#include "engine/Geometry.h"
#include "engine/Sdl.h"

namespace lantern {

class Display;

/// Pixels as large as the display's frame, kept from frame to frame, on which the engine paints what stands
/// still. A part of a frame in which something moves over them is then a copy of these and the moving things
/// painted on top, rather than everything under them painted again.
class StillLayer {
public:
    /// Makes the pixels, or keeps those there are if they have the frame's size and format. False if they
    /// cannot be made; the engine then paints as if there were no layer.
    bool fit(Display& display);
    /// Has the display's renderer draw on the layer, until `drawOnFrame`.
    void drawOnLayer(Display& display);
    void drawOnFrame(Display& display);
    /// Copies these pixels of the layer onto the frame, as they are.
    void show(Display& display, const Rect& pixels) const;

private:
    SdlPtr<SDL_Texture> pixels_;
    SDL_Texture* frameTarget_ = nullptr;
};

}  // namespace lantern
