#pragma once

#include <cstdint>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Sdl.h"

namespace lantern {

class Display;

/// Pixels as large as the display's frame, kept from frame to frame, on which the engine paints what stands
/// still. A part of a frame in which something moves over them is then a copy of these and the moving things
/// painted on top, rather than everything under them painted again.
///
/// Where the software renderer draws on the frame's own pixels, the engine keeps the layer's itself: the
/// layer is painted on the frame and kept from there, and copied back without the renderer, whose copies
/// bypass the cache just before the moving things are blended over them.
class StillLayer {
public:
    /// Makes the pixels, or keeps those there are if they have the frame's size and format. False if they
    /// cannot be made; the engine then paints as if there were no layer.
    bool fit(Display& display);
    /// Whether the engine keeps the pixels, and paints the layer on the frame to `keep` them.
    bool isOwn() const { return !own_.empty(); }
    /// Has the display's renderer draw on the layer, until `drawOnFrame`; for a layer that is not own.
    void drawOnLayer(Display& display);
    void drawOnFrame(Display& display);
    /// Copies these pixels of the layer onto the frame, as they are.
    void show(Display& display, const Rect& pixels) const;
    /// Takes these pixels of the frame as the layer's own.
    void keep(Display& display, const Rect& pixels);

private:
    SdlPtr<SDL_Texture> pixels_;
    std::vector<std::uint32_t> own_;
    int ownWidth_ = 0;
    int ownHeight_ = 0;
    std::uint32_t ownFormat_ = 0;
    SDL_Texture* frameTarget_ = nullptr;
};

/// Pixels of the frame kept aside while it lives, and put back as it goes: a layer painted on the frame
/// leaves it as it was.
class FramePixelsKept {
public:
    FramePixelsKept(Display& display, const Rect& pixels);
    ~FramePixelsKept();
    FramePixelsKept(const FramePixelsKept&) = delete;
    FramePixelsKept& operator=(const FramePixelsKept&) = delete;

private:
    Display& display_;
    Rect part_;  ///< In whole pixels within the frame.
    std::vector<std::uint32_t> kept_;
};

}  // namespace lantern
