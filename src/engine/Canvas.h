#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/Color.h"
#include "engine/Geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace lantern {

class Texture;
struct SpriteFrame;

/// What a node draws on, in its own space. Whatever falls outside the clip is skipped before it costs
/// anything.
class Canvas {
public:
    /// What passes from a node to its children.
    struct State {
        Transform toPixels;  ///< To the display's pixels, whose y points down.
        Color tint;
        bool additive = false;
    };

    /// Puts the state back when it goes out of scope.
    class Scope {
    public:
        explicit Scope(Canvas& canvas) : canvas_(canvas), saved_(canvas.state_) {}
        ~Scope() { canvas_.state_ = saved_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Canvas& canvas_;
        State saved_;
    };

    /// Draws a screen of `screenSize` points on `area` of the renderer's pixels.
    Canvas(SDL_Renderer& renderer, Size screenSize, const Rect& area);

    void transform(const Transform& local) { state_.toPixels = state_.toPixels * local; }
    void tint(Color color) { state_.tint = state_.tint * color; }
    void setAdditive(bool additive) { state_.additive = additive; }

    /// The part of the present space that can be seen, to skip work by.
    Rect visibleRect() const { return state_.toPixels.inverse().apply(clip_); }
    /// Pixels to a unit of the present space, in coarse steps, so that a zoom seldom has text painted anew.
    double textDensity() const;

    void fillRect(const Rect& box, Color color);
    /// The colours of the bottom left, bottom right, top right and top left corner.
    void fillGradient(const Rect& box, const std::array<Color, 4>& corners);
    void drawFrame(const SpriteFrame& frame, const Rect& box);
    /// Draws the part of a picture that lies in a polygon, all of which can be seen from its first corner.
    void drawFrameFan(const SpriteFrame& frame, const Rect& box, std::span<const Vec2> polygon);

    /// Copies a texture made for this density pixel for pixel, where the present space allows it.
    void drawSharp(Texture& texture, Vec2 topLeft, double density);

    // These run `drawContent` with a narrower clip: never if nothing would show, and around a hole up to four
    // times.
    void clipToRect(const Rect& region, const std::function<void()>& drawContent);
    void clipAroundHole(const Rect& hole, const std::function<void()>& drawContent);
    void clipToCircle(const Rect& square, const std::function<void()>& drawContent);

private:
    void clipToPixels(const Rect& pixels, const std::function<void()>& drawContent);
    void setClip(const Rect& pixels);
    void copy(Texture& texture, Rect source, Rect box);
    /// The texture to draw `source` from at the size of `box`, made ahead where the renderer's own scaling
    /// would blur or cost too much, and the part of it to draw.
    SDL_Texture* scaledAhead(Texture& texture, SDL_Texture& uploaded, Rect& source, const Rect& box);
    /// The software renderer turns a picture four times as fast when it need not filter it.
    SDL_Texture* resizedToTurn(Texture& texture, Rect& source, const Rect& box);
    void copyUpright(SDL_Texture& texture, const Rect& source, const Rect& box);
    void copyTurned(SDL_Texture& texture, const Rect& source, const Rect& box);
    void eraseAroundCircle(Size square);
    bool shows(const Rect& box) const;

    SDL_Renderer& renderer_;
    State state_;
    Rect clip_;  ///< In whole pixels.
    double screenDensity_;
    double screenPixels_;
    bool software_;
};

}  // namespace lantern
