#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/FrameStamp.h"
#include "engine/Geometry.h"
#include "engine/ScreenCover.h"
#include "engine/TurnedPixels.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace lantern {

class ClearBlocks;
class Display;
class Node;
class Texture;
class TexturePixels;
struct SpriteFrame;

/// Pixels that must be painted again, and the node whose change they show, if it is still there.
struct Damage {
    Rect pixels;
    const Node* source = nullptr;
};

/// Where a node lies in the order of painting against a boundary node: all of it before or after it, or
/// around it, as an ancestor of it.
struct BoundarySide {
    enum class Side { Before, Around, After };
    Side side = Side::Around;
    std::size_t depth = 0;  ///< Around it, the node's place on the path from the scene to the boundary.
};

/// A stretch of the order of painting: from the first boundary node on, up to the second. Each is given by
/// the path to it from the scene; without one the stretch is open at that end.
struct PaintingStretch {
    const std::vector<const Node*>* from = nullptr;
    const std::vector<const Node*>* until = nullptr;
};

/// What a node draws on, in its own space. Whatever falls outside the clip is skipped before it costs
/// anything.
///
/// A frame is drawn in one of three passes. `Paint` draws everything and notes where each node paints;
/// `Measure` draws nothing and only goes down to the nodes that changed, to note where they painted and will
/// paint; `Repaint` draws what lies in a region from those notes. A picture is drawn the same in each, so a
/// region that is repainted matches the frame painted whole.
class Canvas {
public:
    enum class Pass { Paint, Measure, Repaint };

    /// Beyond this share of the screen, a frame costs less painted whole than in parts.
    static constexpr double wholeShare = 0.6;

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

    /// Makes one of the canvas's notes go into a rectangle of the caller's while it lives.
    class Redirect {
    public:
        Redirect(Rect*& note, Rect& into) : note_(note), outer_(std::exchange(note, &into)) {}
        ~Redirect() { note_ = outer_; }
        Redirect(const Redirect&) = delete;
        Redirect& operator=(const Redirect&) = delete;

    private:
        Rect*& note_;
        Rect* outer_;
    };

    /// Makes the notes of a node and its descendants go into a rectangle of its own while it lives.
    class Collector : Redirect {
    public:
        Collector(Canvas& canvas, Rect& tree) : Redirect(canvas.tree_, tree) {}
    };

    /// Makes what is drawn while it lives count as a node's own, and tells whether it veils or hides the
    /// whole screen.
    class Inking {
    public:
        Inking(Canvas& canvas, Rect& own, ScreenCover& covers)
            : canvas_(canvas),
              outer_(std::exchange(canvas.ink_, &own)),
              outerCover_(std::exchange(canvas.covers_, &covers)) {}
        ~Inking() {
            canvas_.ink_ = outer_;
            canvas_.covers_ = outerCover_;
        }
        Inking(const Inking&) = delete;
        Inking& operator=(const Inking&) = delete;

    private:
        Canvas& canvas_;
        Rect* outer_;
        ScreenCover* outerCover_;
    };

    /// Makes what is drawn while it lives with opaque pixels, which hide all beneath them, count towards a
    /// node's solid rectangle, in the display's pixels. Only the software renderer's frames note it.
    class Solids : Redirect {
    public:
        Solids(Canvas& canvas, Rect& solid) : Redirect(canvas.solid_, solid) {}
    };

    /// Turns the canvas, while it lives, to noting all that is drawn without drawing any of it.
    class Recording {
    public:
        explicit Recording(Canvas& canvas);
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;

    private:
        Canvas& canvas_;
        Pass pass_;
        bool drawsPixels_;
    };

    /// Draws a screen of `screenSize` points on `area` of the renderer's pixels. `Repaint` draws only in
    /// `region`, and `Measure` adds to `damage` the pixels that changed.
    Canvas(SDL_Renderer& renderer, Size screenSize, const Rect& area, Pass pass = Pass::Paint,
           const Rect& region = {}, std::vector<Damage>* damage = nullptr, FrameStamp stamp = {});

    Pass pass() const { return pass_; }
    /// A `Repaint` draws only what is painted in this stretch, which outlives the canvas. The engine keeps
    /// the stretches that stand still on layers of their own.
    void setStretch(const PaintingStretch& stretch);
    const PaintingStretch& stretch() const { return stretch_; }
    bool paintsAll() const { return !stretch_.from && !stretch_.until; }
    /// Where the node being drawn lies against the ends of the stretch.
    std::pair<BoundarySide, BoundarySide>& stretchSides() { return stretchSides_; }
    /// Whether anything reaches the renderer.
    bool drawsPixels() const { return drawsPixels_; }
    /// The pixels of the display that this pass may change, within the present clip.
    const Rect& region() const { return region_; }
    /// Adds a subtree's pixels to those of its parent.
    void collect(const Rect& pixels) {
        if (tree_) *tree_ = tree_->united(pixels);
    }
    /// Notes pixels that must be painted again.
    void damage(const Rect& pixels, const Node* source = nullptr);
    /// Whether so much must be painted again that the frame is best painted whole, and need be measured no
    /// further.
    bool damagesWhole() const { return damagedPixels_ >= wholeShare * screenPixels_; }
    /// Whether these pixels alone cover so much of the screen that a frame with them is best painted whole.
    bool isMostOfScreen(const Rect& pixels) const {
        return pixels.width * pixels.height >= wholeShare * screenPixels_;
    }
    /// Counts on the display the time spent on copies made ahead, and on the pixels that the canvas paints.
    void countCopyingOn(Display& display) { copyingCounted_ = &display; }
    /// Lets the canvas paint the common things itself, many pixels at a time, where the software renderer
    /// draws on these pixels: upright copies at their size, and colour fills. It paints them as the
    /// renderer would, to the bit. Without pixels, or on a target of another format, the renderer paints
    /// all.
    void paintOwnPixelsOn(SDL_Surface* frame);
    /// Where a box of the present space lies in the display's pixels.
    Rect pixelsOf(const Rect& box) const { return state_.toPixels.apply(box).intersection(clip_); }
    /// Notes a rectangle of the present space as painted, for what draws without the calls below.
    void note(const Rect& box);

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
    /// Draws content that cannot be noted while it is drawn: first notes it, then repaints it.
    void recordThenPaint(const Rect& clip, const std::function<void()>& drawContent,
                         const std::function<void()>& paint);
    void notePixels(const Rect& pixels);
    /// Notes whole pixels of the frame that a copy or fill has just made opaque, whatever lay beneath.
    void noteSolid(const SDL_Rect& pixels);
    void noteSolidCopy(SDL_Texture& pixels, const SDL_Rect& from, const SDL_Rect& to);
    void setClip(const Rect& pixels);
    void copy(Texture& texture, Rect source, Rect box);
    /// The texture to draw `source` from at the size of `box`, made ahead where the renderer's own scaling
    /// would blur or cost too much, and the part of it to draw.
    SDL_Texture* scaledAhead(Texture& texture, SDL_Texture& uploaded, Rect& source, const Rect& box);
    /// The software renderer turns a picture four times as fast when it need not filter it.
    SDL_Texture* resizedToTurn(Texture& texture, Rect& source, const Rect& box);
    /// A copy of a part of a picture made at exactly the size it is drawn; see `Texture::stretched`.
    /// A copy of the picture made ahead at the size and mirroring it is drawn at, or null to draw it as it
    /// is.
    SDL_Texture* drawnAhead(Texture& texture, SDL_Texture& pixels, const SDL_Rect& from, const SDL_Rect& to,
                            int flip);
    SDL_Texture* stretchedAhead(Texture& texture, SDL_Texture& pixels, const Rect& part, Size size);
    /// The same, and mirrored as SDL's `flip` flags say, for a picture that comes back to that size in a
    /// region of a frame, or to that place in frames painted whole; null where the renderer may scale and
    /// mirror it as it draws.
    SDL_Texture* stretchedIfRepeated(Texture& texture, SDL_Texture& pixels, const Rect& part,
                                     const SDL_Rect& to, int flip);
    /// Makes a copy of a picture ahead of drawing it, and tells the display how long that took.
    SDL_Texture* copiedAhead(const std::function<SDL_Texture*()>& makeCopy);
    void copyUpright(Texture& texture, SDL_Texture& pixels, const Rect& source, const Rect& box);
    /// Copies a part of a picture upright onto a rectangle of the display's pixels.
    void copyToPixels(Texture& texture, SDL_Texture& pixels, const Rect& source, Rect target, int flip);
    void setLook(SDL_Texture& pixels, bool opaque);
    /// Copies a picture pixel for pixel, as the renderer would with the present clip: on the frame's own
    /// pixels where it can, through the renderer otherwise.
    void copyAtSize(Texture& owner, SDL_Texture& pixels, const SDL_Rect& from, const SDL_Rect& to,
                    bool opaque);
    bool copiesOwnPixels(SDL_Texture& pixels, const SDL_Rect& from, const SDL_Rect& to, bool opaque);
    /// Lays a row of pictures' pixels on the frame's own pixels from `x`, `y`, as `setLook` would have the
    /// renderer lay them; `replaces` where it would copy them as they are.
    void layRow(const std::uint32_t* row, int x, int y, int count, bool replaces);
    bool fillsOwnPixels(const SDL_Rect& pixels, Color fill);
    /// The present clip within the frame, in whole pixels, as the renderer takes it.
    SDL_Rect ownClip() const;
    void copyTurned(Texture& owner, SDL_Texture& texture, const Rect& source, const Rect& box);
    bool copyTurnedAhead(Texture& owner, SDL_Texture& texture, const Rect& source, SDL_FRect& placing,
                         double& degrees, bool mirrored);
    bool turnsOwnPixels(Texture& owner, SDL_Texture& pixels, const SDL_Rect& from, const SDL_FRect& to,
                        double degrees, bool mirrored);
    void layTurnedRow(const TurnedPixels& turn, const TexturePixels& source, const ClearBlocks* clear,
                      const TurnedPixels::Run& row, int y);
    void paintInCircle(const Rect& square, const std::function<void()>& drawContent);
    void eraseAroundCircle(Size square);
    bool shows(const Rect& box) const;
    Rect turnedBounds(const Rect& box) const;

    SDL_Renderer& renderer_;
    State state_;
    Rect clip_;  ///< In whole pixels of the present target.
    Rect
        sceneClip_;  ///< The same without the region, so that pictures are cut where a whole frame cuts them.
    Rect region_;    ///< In the display's pixels.
    Vec2 targetOrigin_;  ///< Where the present target lies on the display.
    Pass pass_;
    PaintingStretch stretch_;
    std::pair<BoundarySide, BoundarySide> stretchSides_;
    bool drawsPixels_;
    Rect* ink_ = nullptr;
    Rect* tree_ = nullptr;
    ScreenCover* covers_ = nullptr;
    Rect* solid_ = nullptr;
    Display* copyingCounted_ = nullptr;
    SDL_Surface* frame_ = nullptr;  ///< The pixels that the canvas paints itself, while it draws on them.
    Rect area_;
    std::vector<Damage>* damage_;
    double damagedPixels_ = 0;
    FrameStamp stamp_;
    double screenDensity_;
    double screenPixels_;
    bool software_;
};

}  // namespace lantern
