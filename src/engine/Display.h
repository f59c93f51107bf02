#pragma once

#include "engine/Geometry.h"

struct SDL_Renderer;

namespace lantern {

/// The pixels that the engine draws on: a window, or a picture in memory.
class Display {
public:
    Display();
    virtual ~Display() = default;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    virtual SDL_Renderer& renderer() = 0;
    /// In pixels.
    virtual Size frameSize() const = 0;
    /// Whether someone watches. If not, sound is off and pictures are decoded only when drawn.
    virtual bool isLive() const = 0;

    /// The pixels on which a screen of this size shows: as large as fits, in the middle.
    Rect areaFor(Size screenSize) const;

    void clear();
    void present();
    int framesPresented() const { return framesPresented_; }

    /// Lets an input method work on a field at this box of the screen.
    virtual void startTextInput(const Rect& /*field*/, Size /*screenSize*/) {}
    virtual void stopTextInput() {}

private:
    int framesPresented_ = 0;
};

}  // namespace lantern
