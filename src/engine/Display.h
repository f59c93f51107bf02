#pragma once

#include <cstdint>
#include <span>

#include "engine/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;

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
    /// The pixels of the frame where the software renderer draws on them, for the engine to paint on too
    /// between the renderer's drawing; null where a graphics card keeps them.
    virtual SDL_Surface* framePixels() { return nullptr; }
    /// Whether someone watches. If not, sound is off and pictures are decoded only when drawn.
    virtual bool isLive() const = 0;

    /// The pixels on which a screen of this size shows: as large as fits, in the middle.
    Rect areaFor(Size screenSize) const;

    /// Whether the pixels of the last frame are still there to draw over. If not, the next frame is drawn
    /// whole.
    virtual bool keepsFrame() const { return true; }
    /// Has the renderer draw on the frame kept from the last.
    virtual void startFrame() {}
    void clear();
    void clear(const Rect& pixels);
    /// Shows the frame, of which only these pixels changed; with none, all of it.
    void present(std::span<const Rect> changed = {});
    int framesPresented() const { return framesPresented_; }
    /// The processor's time that the software renderer spent on copies of pictures made ahead while frames
    /// were drawn, in milliseconds. It rasterises what was drawn so far too, which a graphics card would do.
    double copyingMilliseconds() const { return copyingMilliseconds_; }
    void addCopying(double milliseconds) { copyingMilliseconds_ += milliseconds; }
    /// The time that the engine spent painting on the frame's pixels itself, with what the renderer was given
    /// before, in milliseconds: rasterising too.
    double paintingMilliseconds() const { return paintingMilliseconds_; }
    void addPainting(double milliseconds) { paintingMilliseconds_ += milliseconds; }

    /// The format of the frame's pixels. A layer kept beside the frame takes it too, so that what is drawn
    /// on either blends the same.
    virtual std::uint32_t pixelFormat() const;

    /// Lets an input method work on a field at this box of the screen.
    virtual void startTextInput(const Rect& /*field*/, Size /*screenSize*/) {}
    virtual void stopTextInput() {}

protected:
    virtual void show(std::span<const Rect> changed);

private:
    int framesPresented_ = 0;
    double copyingMilliseconds_ = 0;
    double paintingMilliseconds_ = 0;
};

}  // namespace lantern
