#include "engine/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "base/Clock.h"
#include "engine/Blending.h"
#include "engine/Display.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TurnedPixels.h"

namespace lantern {
namespace {

/// A picture smaller than this share of the screen is small for the software renderer to turn.
constexpr double smallShare = 1.0 / 16;

constexpr double largestTextZoom = 3;

/// The one rectangle that two solid ones make together, where they do, or else the larger of them.
Rect solidUnion(const Rect& kept, const Rect& added) {
    if (added.empty()) return kept;
    const Rect both = kept.united(added);
    const bool stacked =
        kept.x == added.x && kept.width == added.width && added.y <= kept.top() && kept.y <= added.top();
    const bool sideBySide = kept.y == added.y && kept.height == added.height && added.x <= kept.right() &&
                            kept.x <= added.right();
    if (kept.empty() || stacked || sideBySide || both == kept || both == added) return both;
    return added.width * added.height > kept.width * kept.height ? added : kept;
}

/// Rounds the edges, not the size, so that neighbours meet without a seam.
Rect snapped(const Rect& rect) {
    const auto nearest = [](double value) { return std::floor(value + 0.5); };
    const Vec2 corner(nearest(rect.x), nearest(rect.y));
    return {corner, {nearest(rect.right()) - corner.x, nearest(rect.top()) - corner.y}};
}

SDL_Rect toSdl(const Rect& rect) {
    const Rect whole = snapped(rect);
    return {int(whole.x), int(whole.y), int(whole.width), int(whole.height)};
}

SDL_Vertex vertex(Vec2 pixel, Color color, Vec2 texel = {}) {
    return {{float(pixel.x), float(pixel.y)},
            {color.r, color.g, color.b, color.a},
            {float(texel.x), float(texel.y)}};
}

void drawFan(SDL_Renderer& renderer, SDL_Texture* texture, std::span<const SDL_Vertex> corners) {
    std::vector<int> indices;
    for (int last = 2; last < int(corners.size()); ++last)
        indices.insert(indices.end(), {0, last - 1, last});
    if (indices.empty()) return;
    SDL_RenderGeometry(&renderer, texture, corners.data(), int(corners.size()), indices.data(),
                       int(indices.size()));
}

SDL_BlendMode blendMode(bool additive, bool opaque) {
    if (additive) return SDL_BLENDMODE_ADD;
    return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

/// Narrows one axis of a copy to the whole source pixels that fall between `low` and `high`.
void trimAxis(double& sourceStart, double& sourceLength, double& start, double& length, double low,
              double high, bool mirrored) {
    const double zoom = length / sourceLength;
    const double before = std::floor(std::max(0.0, low - start) / zoom);
    const double after = std::floor(std::max(0.0, start + length - high) / zoom);
    sourceStart += mirrored ? after : before;
    sourceLength -= before + after;

    // A single source pixel may still be stretched far out of sight.
    const double slack = (high - low) / 4;
    const double end = std::min(start + length - after * zoom, high + slack);
    start = std::max(start + before * zoom, low - slack);
    length = end - start;
}

/// How often a picture can be halved and still be a little larger than it is drawn.
int halvingsFor(Size source, Size drawn) {
    constexpr double leastSurplus = 1.1;
    const double ratio =
        std::min(source.width / std::max(1.0, drawn.width), source.height / std::max(1.0, drawn.height));
    return ratio > leastSurplus ? int(std::log2(ratio / leastSurplus)) : 0;
}

/// Whole pixels around a rectangle of them, with one more on each side for filtering and rounding.
Rect outward(const Rect& pixels) {
    const Vec2 low(std::floor(pixels.x) - 1, std::floor(pixels.y) - 1);
    return {low, {std::ceil(pixels.right()) + 1 - low.x, std::ceil(pixels.top()) + 1 - low.y}};
}

/// Counts the time that the canvas spends painting pixels itself as the renderer's, which a graphics card
/// takes over. The steady clock is read, not the thread's: it costs far less than a call to the system, and
/// a few rows of pixels are seldom interrupted.
class OwnPainting {
public:
    explicit OwnPainting(Display* counted) : counted_(counted) {
        if (counted_) start_ = std::chrono::steady_clock::now();
    }
    ~OwnPainting() {
        if (!counted_) return;
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start_;
        counted_->addPainting(spent.count());
    }
    OwnPainting(const OwnPainting&) = delete;
    OwnPainting& operator=(const OwnPainting&) = delete;

private:
    Display* counted_;
    std::chrono::steady_clock::time_point start_;
};

bool isSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

Canvas::Recording::Recording(Canvas& canvas)
    : canvas_(canvas),
      pass_(std::exchange(canvas.pass_, Pass::Paint)),
      drawsPixels_(std::exchange(canvas.drawsPixels_, false)) {}

Canvas::Recording::~Recording() {
    canvas_.pass_ = pass_;
    canvas_.drawsPixels_ = drawsPixels_;
}

Canvas::Canvas(SDL_Renderer& renderer, Size screenSize, const Rect& area, Pass pass, const Rect& region,
               std::vector<Damage>* damage, FrameStamp stamp)
    : renderer_(renderer),
      pass_(pass),
      drawsPixels_(pass != Pass::Measure),
      area_(area),
      damage_(damage),
      stamp_(stamp),
      screenDensity_(area.width / screenSize.width),
      screenPixels_(area.width * area.height),
      software_(isSoftware(renderer)) {
    state_.toPixels = Transform::placing({area.x, area.top()}, {screenDensity_, -screenDensity_});
    sceneClip_ = area;
    region_ = pass == Pass::Repaint ? area.intersection(region) : area;
    setClip(region_);
}

void Canvas::paintOwnPixelsOn(SDL_Surface* frame) {
    const bool onFrame = frame && software_ && !SDL_GetRenderTarget(&renderer_);
    const std::uint32_t format = onFrame ? frame->format->format : 0;
    frame_ = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ? frame : nullptr;
}

void Canvas::setStretch(const PaintingStretch& stretch) {
    using Side = BoundarySide::Side;
    stretch_ = stretch;
    // An open end lies before or after everything.
    stretchSides_ = {{stretch.from ? Side::Around : Side::After},
                     {stretch.until ? Side::Around : Side::Before}};
}

void Canvas::damage(const Rect& pixels, const Node* source) {
    if (!damage_ || pixels.empty()) return;
    const Rect seen = pixels.intersection(sceneClip_);
    double added = seen.width * seen.height;
    // A node that moved a little notes where it was and where it is, which mostly overlap.
    if (!damage_->empty() && damage_->back().source == source) {
        const Rect both = seen.intersection(damage_->back().pixels);
        added -= both.width * both.height;
    }
    damage_->push_back({pixels, source});
    damagedPixels_ += added;
}

void Canvas::note(const Rect& box) {
    if (ink_ && shows(box)) notePixels(state_.toPixels.apply(box));
}

void Canvas::notePixels(const Rect& pixels) {
    if (ink_) *ink_ = ink_->united(outward(pixels).intersection(clip_));
}

/// A part of a frame is cut out of the whole frame's painting, so what is solid is noted as the whole frame
/// paints it: within the clips of the scene, not of the part.
void Canvas::noteSolid(const SDL_Rect& pixels) {
    if (!solid_ || !software_ || !drawsPixels_ || state_.additive || state_.tint.a != 255) return;
    const Rect clipped = Rect(pixels.x, pixels.y, pixels.w, pixels.h).intersection(sceneClip_);
    // Only whole pixels are opaque.
    const Vec2 low(std::ceil(clipped.x), std::ceil(clipped.y));
    const Vec2 high(std::floor(clipped.right()), std::floor(clipped.top()));
    if (high.x <= low.x || high.y <= low.y) return;
    *solid_ = solidUnion(*solid_, {low, {high.x - low.x, high.y - low.y}});
}

double Canvas::textDensity() const {
    const double zoom =
        std::max(state_.toPixels.xAxis.length(), state_.toPixels.yAxis.length()) / screenDensity_;
    return screenDensity_ * std::clamp(std::ceil(zoom * 2 - 0.1) / 2, 0.5, largestTextZoom);
}

/// Around a picture that may be turned, as `copyTurned` turns it, with pixels to spare for its rounding.
Rect Canvas::turnedBounds(const Rect& box) const {
    const Rect upright = state_.toPixels.apply(box);
    if (state_.toPixels.isUpright()) return upright;
    const Transform& toPixels = state_.toPixels;
    const Size size(box.width * toPixels.xAxis.length(), box.height * toPixels.yAxis.length());
    const double turn = std::atan2(toPixels.xAxis.y, toPixels.xAxis.x);
    const double cos = std::abs(std::cos(turn));
    const double sin = std::abs(std::sin(turn));
    const Size reach(size.width * cos + size.height * sin, size.width * sin + size.height * cos);
    // A small picture is turned to within half a pixel of its angle; see `copyTurnedAhead`.
    constexpr double spare = 2;
    return Rect(upright.center() - reach.center(), reach).inset(-spare);
}

bool Canvas::shows(const Rect& box) const {
    return state_.tint.a > 0 && !box.empty() && state_.toPixels.apply(box).intersects(clip_);
}

void Canvas::fillRect(const Rect& box, Color color) {
    if (!state_.toPixels.isUpright()) return fillGradient(box, {color, color, color, color});
    const Color fill = color * state_.tint;
    if (fill.a == 0 || !shows(box)) return;
    notePixels(state_.toPixels.apply(box));
    // A screen's opaque ground hides all that is drawn before it, and a window's dimmed backdrop veils it.
    constexpr int leastVeil = 128;
    if (covers_ && fill.a >= leastVeil && !state_.additive) {
        const Rect filled = state_.toPixels.apply(box).intersection(clip_);
        const ScreenCover cover = fill.a == 255 ? ScreenCover::Hidden : ScreenCover::Veil;
        if (filled.intersection(area_) == area_) *covers_ = std::max(*covers_, cover);
    }
    if (!drawsPixels_) return;

    if (fill.a == 255) noteSolid(toSdl(state_.toPixels.apply(box).intersection(sceneClip_)));
    const SDL_Rect pixels = toSdl(state_.toPixels.apply(box).intersection(clip_));
    if (fillsOwnPixels(pixels, fill)) return;
    SDL_SetRenderDrawBlendMode(&renderer_, blendMode(state_.additive, fill.a == 255));
    SDL_SetRenderDrawColor(&renderer_, fill.r, fill.g, fill.b, fill.a);
    SDL_RenderFillRect(&renderer_, &pixels);
}

void Canvas::fillGradient(const Rect& box, const std::array<Color, 4>& corners) {
    if (!shows(box)) return;
    notePixels(state_.toPixels.apply(box));
    if (!drawsPixels_) return;
    constexpr std::array places{anchor::bottomLeft, anchor::bottomRight, anchor::topRight, anchor::topLeft};
    std::array<SDL_Vertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] =
            vertex(state_.toPixels.apply(box.origin() + box.size().at(places[i])), corners[i] * state_.tint);
    SDL_SetRenderDrawBlendMode(&renderer_, blendMode(state_.additive, false));
    drawFan(renderer_, nullptr, vertices);
}

void Canvas::drawFrame(const SpriteFrame& frame, const Rect& box) {
    if (frame && !frame.source.empty()) copy(*frame.texture, frame.source, box);
}

void Canvas::drawFrameFan(const SpriteFrame& frame, const Rect& box, std::span<const Vec2> polygon) {
    if (!frame || !shows(box)) return;
    notePixels(state_.toPixels.apply(box));
    if (!drawsPixels_) return;
    SDL_Texture* texture = frame.texture->upload(renderer_);
    if (!texture) return;

    const Size sheet = frame.texture->size();
    std::vector<SDL_Vertex> vertices;
    for (const Vec2 point : polygon) {
        const Vec2 share((point.x - box.x) / box.width, (box.top() - point.y) / box.height);
        const Vec2 texel = frame.source.origin() + frame.source.size().at(share);
        vertices.push_back(vertex(state_.toPixels.apply(point), state_.tint,
                                  {texel.x / sheet.width, texel.y / sheet.height}));
    }
    SDL_SetTextureBlendMode(texture, blendMode(state_.additive, false));
    drawFan(renderer_, texture, vertices);
}

void Canvas::drawSharp(Texture& texture, Vec2 topLeft, double density) {
    const Size size = texture.size() * (1 / density);
    copy(texture, Rect(texture.size()), {{topLeft.x, topLeft.y - size.height}, size});
}

void Canvas::copy(Texture& texture, Rect source, Rect box) {
    if (!shows(box)) return;
    notePixels(turnedBounds(box));
    if (!drawsPixels_) return;
    SDL_Texture* pixels = texture.upload(renderer_);
    if (!pixels) return;

    source = snapped(source);
    if (source.empty()) return;
    pixels = scaledAhead(texture, *pixels, source, box);

    // The software renderer scales and turns a whole picture before it clips. A region that is repainted
    // cuts the picture where the whole frame does, so that it is scaled the same.
    if (software_) {
        const Rect seen = state_.toPixels.inverse().apply(sceneClip_);
        trimAxis(source.x, source.width, box.x, box.width, seen.x, seen.right(), false);
        trimAxis(source.y, source.height, box.y, box.height, seen.y, seen.top(), true);
    }

    if (state_.toPixels.isUpright()) return copyUpright(texture, *pixels, source, box);
    copyTurned(texture, *pixels, source, box);
}

void Canvas::setLook(SDL_Texture& pixels, bool opaque) {
    const Color tint = state_.tint;
    SDL_SetTextureColorMod(&pixels, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(&pixels, tint.a);
    SDL_SetTextureBlendMode(&pixels, blendMode(state_.additive, opaque && tint.a == 255));
}

SDL_Texture* Canvas::scaledAhead(Texture& texture, SDL_Texture& uploaded, Rect& source, const Rect& box) {
    if (software_ && !state_.toPixels.isUpright())
        if (SDL_Texture* resized = resizedToTurn(texture, source, box)) return resized;

    const int halvings = halvingsFor(source.size(), state_.toPixels.apply(box).size());
    if (halvings == 0) return &uploaded;
    SDL_Texture* reduced = texture.keptReduction(source, halvings);
    if (!reduced) reduced = copiedAhead([&] { return texture.reduced(renderer_, source, halvings); });
    if (!reduced) return &uploaded;
    source = {0, 0, int(source.width) >> halvings, int(source.height) >> halvings};
    return reduced;
}

SDL_Texture* Canvas::resizedToTurn(Texture& texture, Rect& source, const Rect& box) {
    const Transform& toPixels = state_.toPixels;
    const Size turned(std::round(box.width * toPixels.xAxis.length()),
                      std::round(box.height * toPixels.yAxis.length()));
    // A small picture turns cheaply, and often changes its size as it turns; one larger than the screen would
    // take too much memory.
    const double pixels = turned.width * turned.height;
    if (pixels < smallShare * screenPixels_ || pixels > screenPixels_) return nullptr;

    SDL_Texture* resized = texture.keptResize(source, turned);
    if (!resized) resized = copiedAhead([&] { return texture.resized(renderer_, source, turned); });
    if (resized) source = Rect(turned);
    return resized;
}

void Canvas::copyUpright(Texture& texture, SDL_Texture& pixels, const Rect& source, const Rect& box) {
    const bool flipX = state_.toPixels.xAxis.x < 0;
    const bool flipY = state_.toPixels.yAxis.y > 0;
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    copyToPixels(texture, pixels, source, state_.toPixels.apply(box), flip);
}

void Canvas::copyToPixels(Texture& texture, SDL_Texture& pixels, const Rect& source, Rect target, int flip) {
    // Rounding both edges could make a copy that is meant to be pixel for pixel one pixel wider, and blur it.
    constexpr double exact = 1e-6;
    if (std::abs(target.width - source.width) < exact && std::abs(target.height - source.height) < exact)
        target = {snapped(target).origin(), source.size()};

    SDL_Rect from = toSdl(source);
    const SDL_Rect to = toSdl(target);
    if (SDL_RectEmpty(&from) || SDL_RectEmpty(&to)) return;
    SDL_Texture* drawn = &pixels;
    bool opaque = texture.isOpaque();
    if (SDL_Texture* ahead = software_ ? drawnAhead(texture, pixels, from, to, flip) : nullptr) {
        drawn = ahead;
        // Frames painted whole, as while panning, seldom draw a copy often enough to be worth asking.
        if (pass_ == Pass::Repaint)
            opaque = opaque || texture.isOpaqueStretch(renderer_, *ahead, {to.w, to.h});
        from = {0, 0, to.w, to.h};
        flip = SDL_FLIP_NONE;
    }
    if (flip == SDL_FLIP_NONE) return copyAtSize(texture, *drawn, from, to, opaque);
    setLook(*drawn, opaque);
    SDL_RenderCopyEx(&renderer_, drawn, &from, &to, 0, nullptr, SDL_RendererFlip(flip));
}

void Canvas::copyAtSize(Texture& owner, SDL_Texture& pixels, const SDL_Rect& from, const SDL_Rect& to,
                        bool opaque) {
    // A copy made ahead is made readable once a part of a frame draws it; frames painted whole never do.
    const bool readable = TexturePixels::canRead(pixels);
    SDL_Texture* drawn =
        frame_ && !readable && pass_ == Pass::Repaint ? owner.readableCopy(renderer_, pixels) : &pixels;
    if (opaque && solid_) noteSolidCopy(*drawn, from, to);
    if (copiesOwnPixels(*drawn, from, to, opaque)) return;
    setLook(*drawn, opaque);
    SDL_RenderCopy(&renderer_, drawn, &from, &to);
}

/// An opaque copy replaces what lies beneath it, unless it reaches beyond its picture, which the renderer
/// would copy less of.
void Canvas::noteSolidCopy(SDL_Texture& pixels, const SDL_Rect& from, const SDL_Rect& to) {
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(&pixels, nullptr, nullptr, &width, &height) != 0) return;
    if (from.x >= 0 && from.y >= 0 && from.x + from.w <= width && from.y + from.h <= height) noteSolid(to);
}

SDL_Rect Canvas::ownClip() const {
    const SDL_Rect clip = toSdl(clip_);
    // The renderer takes a clip of negative size as none.
    if (clip.w < 0 || clip.h < 0) return {0, 0, -1, -1};
    const SDL_Rect frame{0, 0, frame_->w, frame_->h};
    SDL_Rect within{};
    if (!SDL_IntersectRect(&clip, &frame, &within)) return {};
    return within;
}

/// Cuts a copy to the clip as the renderer does, each edge moving both the copy and the part copied.
bool Canvas::copiesOwnPixels(SDL_Texture& pixels, const SDL_Rect& from, const SDL_Rect& to, bool opaque) {
    const Color tint = state_.tint;
    const bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    // As `setLook` has the renderer blend it; an opaque copy seen through a colour is left to it.
    const bool replaces = !state_.additive && opaque && tint.a == 255;
    if (!frame_ || (replaces && !untinted) || from.w != to.w || from.h != to.h) return false;
    const SDL_Rect clip = ownClip();
    if (clip.w < 0) return false;
    // What the renderer was given so far is rasterised first.
    const OwnPainting painting(copyingCounted_);
    SDL_RenderFlush(&renderer_);
    const TexturePixels source(pixels);
    // The renderer would stretch what is left of a part that reaches beyond its picture.
    if (!source || from.x < 0 || from.y < 0 || from.x + from.w > source.width() ||
        from.y + from.h > source.height())
        return false;

    SDL_Rect part = from;
    SDL_Rect place = to;
    const auto cutStart = [](int& targetStart, int& sourceStart, int& length, int low) {
        const int cut = low - targetStart;
        if (cut <= 0) return;
        targetStart += cut;
        sourceStart += cut;
        length -= cut;
    };
    cutStart(place.x, part.x, part.w, clip.x);
    cutStart(place.y, part.y, part.h, clip.y);
    const int width = std::min(part.w, clip.x + clip.w - place.x);
    const int height = std::min(part.h, clip.y + clip.h - place.y);
    if (width <= 0 || height <= 0) return true;

    for (int y = 0; y < height; ++y)
        layRow(source.row(part.y + y) + part.x, place.x, place.y + y, width, replaces);
    return true;
}

void Canvas::layRow(const std::uint32_t* row, int x, int y, int count, bool replaces) {
    const Color tint = state_.tint;
    const bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const bool keepsAlpha = frame_->format->format == SDL_PIXELFORMAT_ARGB8888;
    std::uint32_t* onto =
        static_cast<std::uint32_t*>(frame_->pixels) + std::ptrdiff_t(y) * (frame_->pitch / 4) + x;
    if (state_.additive)
        blending::addRow(row, onto, count, tint, keepsAlpha);
    else if (replaces)
        blending::copyRow(row, onto, count, keepsAlpha);
    else if (untinted)
        blending::blendRow(row, onto, count);
    else
        blending::blendTintedRow(row, onto, count, tint, keepsAlpha);
}

bool Canvas::fillsOwnPixels(const SDL_Rect& pixels, Color fill) {
    if (!frame_ || state_.additive) return false;
    const SDL_Rect clip = ownClip();
    if (clip.w < 0) return false;
    // The renderer fills at least one pixel each way.
    const SDL_Rect asked{pixels.x, pixels.y, std::max(pixels.w, 1), std::max(pixels.h, 1)};
    SDL_Rect filled{};
    if (!SDL_IntersectRect(&asked, &clip, &filled)) return true;
    const OwnPainting painting(copyingCounted_);
    SDL_RenderFlush(&renderer_);
    auto* target = static_cast<std::uint32_t*>(frame_->pixels);
    const int pitch = frame_->pitch / 4;
    const bool keepsAlpha = frame_->format->format == SDL_PIXELFORMAT_ARGB8888;
    for (int y = filled.y; y < filled.y + filled.h; ++y) {
        std::uint32_t* row = target + std::ptrdiff_t(y) * pitch + filled.x;
        if (fill.a == 255)
            blending::fillRow(row, filled.w, fill, keepsAlpha);
        else
            blending::blendFillRow(row, filled.w, fill, keepsAlpha);
    }
    return true;
}

/// The software renderer scales and mirrors the whole of a picture at every copy, and scales one that a clip
/// cuts unlike one that it does not. A copy made ahead at the size and the mirroring that it is drawn at
/// spares both: always where a clip cuts an upright picture, and in a part of a frame once the picture comes
/// back to that size. The renderer may tint a mirrored picture before it mirrors it, so only one without a
/// tint is mirrored ahead.
SDL_Texture* Canvas::drawnAhead(Texture& texture, SDL_Texture& pixels, const SDL_Rect& from,
                                const SDL_Rect& to, int flip) {
    const Rect part(from.x, from.y, from.w, from.h);
    const Size size(to.w, to.h);
    if (flip != SDL_FLIP_NONE) {
        const bool tinted =
            state_.tint.r != 255 || state_.tint.g != 255 || state_.tint.b != 255 || state_.tint.a != 255;
        return tinted ? nullptr : stretchedIfRepeated(texture, pixels, part, to, flip);
    }
    if (from.w == to.w && from.h == to.h) return nullptr;
    const Rect placed(to.x, to.y, to.w, to.h);
    if (placed.intersection(clip_) != placed) return stretchedAhead(texture, pixels, part, size);
    return stretchedIfRepeated(texture, pixels, part, to, SDL_FLIP_NONE);
}

SDL_Texture* Canvas::stretchedAhead(Texture& texture, SDL_Texture& pixels, const Rect& part, Size size) {
    if (SDL_Texture* kept = texture.keptStretch(pixels, part, size, stamp_)) return kept;
    return copiedAhead([&] { return texture.stretched(renderer_, pixels, part, size, stamp_); });
}

/// In a part of a frame, the pictures that move or change in it are drawn again and again at the same few
/// sizes. Frames are painted whole where something large moves: while the map pans, every picture comes at a
/// new place, but behind the login's turning mist its ground and panels stand still, frame after frame. The
/// ground covers most of the screen, and comes back at its size wherever it lies.
SDL_Texture* Canvas::stretchedIfRepeated(Texture& texture, SDL_Texture& pixels, const Rect& part,
                                         const SDL_Rect& to, int flip) {
    const Size size(to.w, to.h);
    if (SDL_Texture* kept = texture.keptStretch(pixels, part, size, stamp_, flip)) return kept;
    const bool repeated = pass_ == Pass::Repaint || isMostOfScreen(Rect(size))
                              ? texture.stretchesAhead(pixels, part, size, flip)
                              : texture.stretchesAheadInPlace(pixels, part, size, flip, Vec2(to.x, to.y));
    if (!repeated) return nullptr;
    SDL_Texture* copy =
        copiedAhead([&] { return texture.stretched(renderer_, pixels, part, size, stamp_, flip); });
    // The frames painted whole after this one copy it again, and the canvas copies what it can read itself.
    if (!copy || !frame_ || pass_ == Pass::Repaint) return copy;
    return copiedAhead([&] { return texture.readableCopy(renderer_, *copy); });
}

SDL_Texture* Canvas::copiedAhead(const std::function<SDL_Texture*()>& makeCopy) {
    // Reading the thread's clock is a call to the system, which costs more than finding a kept copy, so
    // callers look for one first.
    const double start = threadMilliseconds();
    SDL_Texture* copy = makeCopy();
    setClip(clip_);
    if (copyingCounted_) copyingCounted_->addCopying(threadMilliseconds() - start);
    return copy;
}

/// A turned node under a parent that is stretched one way would be sheared; it is drawn without the shear.
void Canvas::copyTurned(Texture& owner, SDL_Texture& texture, const Rect& source, const Rect& box) {
    const Transform& toPixels = state_.toPixels;
    const Vec2 center = toPixels.apply(box.center());
    const Size size(box.width * toPixels.xAxis.length(), box.height * toPixels.yAxis.length());
    const Vec2 corner = center - size.center();
    double degrees = std::atan2(toPixels.xAxis.y, toPixels.xAxis.x) * 180 / std::numbers::pi;
    const bool mirrored = toPixels.determinant() > 0;

    const SDL_Rect from = toSdl(source);
    SDL_FRect to{float(corner.x), float(corner.y), float(size.width), float(size.height)};
    if (SDL_RectEmpty(&from) || to.w < 1 || to.h < 1) return;
    if (software_ && copyTurnedAhead(owner, texture, source, to, degrees, mirrored)) return;
    if (turnsOwnPixels(owner, texture, from, to, degrees, mirrored)) return;
    setLook(texture, false);
    SDL_RenderCopyExF(&renderer_, &texture, &from, &to, degrees, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

/// The software renderer turns the whole of a small picture at every copy. One that swings through a few
/// angles is turned once for each of them, to within half a pixel at its corners, and copied upright. One
/// that is not is left to the renderer at the angle and the whole pixels that its copy would hold, so that
/// it looks the same either way.
bool Canvas::copyTurnedAhead(Texture& owner, SDL_Texture& texture, const Rect& source, SDL_FRect& placing,
                             double& degrees, bool mirrored) {
    const Rect to(placing.x, placing.y, placing.w, placing.h);
    if (to.width * to.height > smallShare * screenPixels_) return false;
    TurnedCopy copy{.part = source, .mirrored = mirrored};
    const double reach = std::hypot(to.width, to.height) / 2;
    copy.stepDegrees = 0.5 / reach * 180 / std::numbers::pi;
    copy.step = int(std::lround(degrees / copy.stepDegrees));
    // Less than half a step is no turn. The renderer would copy it upright and scale only what a clip leaves
    // of it, so it is copied as an upright picture is.
    if (copy.step == 0 && !mirrored) {
        copyToPixels(owner, texture, source, to, SDL_FLIP_NONE);
        return true;
    }

    const double turn = copy.degrees() * std::numbers::pi / 180;
    const double cos = std::abs(std::cos(turn));
    const double sin = std::abs(std::sin(turn));
    // Room for how the renderer rounds the turned picture's edges.
    constexpr double margin = 3;
    copy.size = {std::ceil(to.width * cos + to.height * sin) + 2 * margin,
                 std::ceil(to.width * sin + to.height * cos) + 2 * margin};
    // The renderer places a picture at whole pixels; within the copy it lies at whole pixels too.
    const Vec2 offset(std::floor((copy.size.width - int(to.width)) / 2),
                      std::floor((copy.size.height - int(to.height)) / 2));
    copy.placed = {offset.x, offset.y, to.width, to.height};
    SDL_Texture* turned = owner.keptTurn(texture, copy, stamp_);
    if (!turned && !owner.turnsAhead(texture, copy)) {
        degrees = copy.degrees();
        placing.x = std::floor(placing.x);
        placing.y = std::floor(placing.y);
        return false;
    }
    if (!turned) turned = copiedAhead([&] { return owner.turned(renderer_, texture, copy, stamp_); });
    if (!turned) return false;
    const SDL_Rect whole{0, 0, int(copy.size.width), int(copy.size.height)};
    const SDL_Rect at{int(std::floor(to.x) - offset.x), int(std::floor(to.y) - offset.y), whole.w, whole.h};
    copyAtSize(owner, *turned, whole, at, false);
    return true;
}

/// The software renderer turns a large picture onto a clear picture of its own, made and freed at every
/// copy, and lays that on the frame. One that the renderer would turn without filtering, as it does the
/// copies that `resizedToTurn` makes at their size, is turned by the canvas straight onto the frame's own
/// pixels, within the clip, each pixel laid down as the renderer would lay it.
bool Canvas::turnsOwnPixels(Texture& owner, SDL_Texture& pixels, const SDL_Rect& from, const SDL_FRect& to,
                            double degrees, bool mirrored) {
    SDL_ScaleMode scaling = SDL_ScaleModeLinear;
    int width = 0;
    int height = 0;
    if (!frame_ || TurnedPixels::turnsAsQuarters(degrees) || !TexturePixels::canRead(pixels) ||
        SDL_GetTextureScaleMode(&pixels, &scaling) != 0 || scaling != SDL_ScaleModeNearest ||
        SDL_QueryTexture(&pixels, nullptr, nullptr, &width, &height) != 0)
        return false;
    // The renderer would first copy a part of the picture, or scale it.
    const SDL_Rect whole{0, 0, width, height};
    if (!SDL_RectEquals(&from, &whole) || int(to.w) != width || int(to.h) != height) return false;
    const SDL_Rect clip = ownClip();
    if (clip.w < 0) return false;
    const OwnPainting painting(copyingCounted_);
    SDL_RenderFlush(&renderer_);
    const TexturePixels source(pixels);
    if (!source) return false;

    const TurnedPixels turn(width, height, to, degrees, mirrored);
    const ClearBlocks* clear = owner.clearBlocksOf(pixels);
    const int last = std::min(clip.y + clip.h, turn.bottom());
    for (int y = std::max(clip.y, turn.top()); y < last; ++y)
        layTurnedRow(turn, source, clear, turn.run(y, clip.x, clip.x + clip.w), y);
    return true;
}

/// Laying a clear pixel changes nothing, so the stretches of a row that lie where the picture is clear are
/// left out.
void Canvas::layTurnedRow(const TurnedPixels& turn, const TexturePixels& source, const ClearBlocks* clear,
                          const TurnedPixels::Run& row, int y) {
    std::array<std::uint32_t, 256> picked;
    int start = row.start;
    int count = 0;
    for (int skipped = 0; skipped < row.count; skipped += ClearBlocks::side) {
        const TurnedPixels::Run stretch =
            turn.within(row, skipped, std::min(ClearBlocks::side, row.count - skipped));
        const bool full = count + stretch.count > int(picked.size());
        const bool inClear = clear && turn.liesInClear(stretch, *clear);
        if ((full || inClear) && count > 0) layRow(picked.data(), start, y, count, false);
        if (full || inClear || count == 0) {
            start = stretch.start;
            count = 0;
        }
        if (inClear) continue;
        turn.pick(source, stretch, picked.data() + count);
        count += stretch.count;
    }
    if (count > 0) layRow(picked.data(), start, y, count, false);
}

void Canvas::clipToRect(const Rect& region, const std::function<void()>& drawContent) {
    clipToPixels(snapped(state_.toPixels.apply(region)), drawContent);
}

void Canvas::clipAroundHole(const Rect& hole, const std::function<void()>& drawContent) {
    // The content around a hole is drawn in four strips, which would each note only a part of it.
    recordThenPaint(clip_, drawContent, [&] {
        const Rect all = clip_;
        const Rect gap = snapped(state_.toPixels.apply(hole)).intersection(all);
        if (gap.empty()) return drawContent();
        clipToPixels({all.x, all.y, all.width, gap.y - all.y}, drawContent);
        clipToPixels({all.x, gap.top(), all.width, all.top() - gap.top()}, drawContent);
        clipToPixels({all.x, gap.y, gap.x - all.x, gap.height}, drawContent);
        clipToPixels({gap.right(), gap.y, all.right() - gap.right(), gap.height}, drawContent);
    });
}

void Canvas::clipToCircle(const Rect& square, const std::function<void()>& drawContent) {
    if (!shows(square)) return;
    // The layer has a space of its own, in which nothing can be noted.
    recordThenPaint(snapped(state_.toPixels.apply(square)), drawContent,
                    [&] { paintInCircle(square, drawContent); });
}

void Canvas::recordThenPaint(const Rect& clip, const std::function<void()>& drawContent,
                             const std::function<void()>& paint) {
    if (pass_ == Pass::Repaint) return paint();
    if (pass_ == Pass::Measure) return clipToPixels(clip, drawContent);
    clipToPixels(clip, [&] {
        const Recording recording(*this);
        drawContent();
    });
    if (!drawsPixels_) return;
    const Pass outer = std::exchange(pass_, Pass::Repaint);
    paint();
    pass_ = outer;
}

/// Draws the content on a layer of its own, erases that layer's corners and lays it down.
void Canvas::paintInCircle(const Rect& square, const std::function<void()>& drawContent) {
    const Rect pixels = snapped(state_.toPixels.apply(square));
    if (!pixels.intersects(clip_)) return;
    const SDL_Rect place = toSdl(pixels);
    const SdlPtr<SDL_Texture> layer(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, place.w, place.h));
    if (!layer) return clipToRect(square, drawContent);

    SDL_Texture* outerTarget = SDL_GetRenderTarget(&renderer_);
    SDL_Surface* const outerFrame = std::exchange(frame_, nullptr);
    Rect* const outerSolid = std::exchange(solid_, nullptr);
    const Rect outerClip = clip_;
    const Rect outerSceneClip = sceneClip_;
    const Rect outerRegion = region_;
    const Vec2 outerOrigin = targetOrigin_;
    SDL_SetRenderTarget(&renderer_, layer.get());
    sceneClip_ = Rect(pixels.size());
    region_ = region_.intersection({pixels.origin() + targetOrigin_, pixels.size()});
    targetOrigin_ += pixels.origin();
    setClip(Rect(pixels.size()));
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
    SDL_RenderClear(&renderer_);
    {
        const Scope scope(*this);
        state_.toPixels.origin -= pixels.origin();
        drawContent();
    }
    eraseAroundCircle(pixels.size());
    SDL_SetRenderTarget(&renderer_, outerTarget);
    frame_ = outerFrame;
    solid_ = outerSolid;
    sceneClip_ = outerSceneClip;
    region_ = outerRegion;
    targetOrigin_ = outerOrigin;
    setClip(outerClip);

    SDL_SetTextureBlendMode(layer.get(), SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(&renderer_, layer.get(), nullptr, &place);
}

void Canvas::eraseAroundCircle(Size square) {
    const int width = int(square.width);
    std::vector<SDL_Rect> outside;
    for (int row = 0; row < int(square.height); ++row) {
        const double height = 2 * (row + 0.5) / square.height - 1;
        const int margin = int(std::lround((1 - std::sqrt(1 - height * height)) * square.width / 2));
        if (margin > 0)
            outside.insert(outside.end(), {{0, row, margin, 1}, {width - margin, row, margin, 1}});
    }
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
    SDL_RenderFillRects(&renderer_, outside.data(), int(outside.size()));
}

void Canvas::clipToPixels(const Rect& pixels, const std::function<void()>& drawContent) {
    const Rect outer = clip_;
    if (!pixels.intersects(outer)) return;
    const Rect outerSceneClip = std::exchange(sceneClip_, sceneClip_.intersection(pixels));
    const Rect outerRegion =
        std::exchange(region_, region_.intersection({pixels.origin() + targetOrigin_, pixels.size()}));
    setClip(pixels.intersection(outer));
    drawContent();
    sceneClip_ = outerSceneClip;
    region_ = outerRegion;
    setClip(outer);
}

void Canvas::setClip(const Rect& pixels) {
    clip_ = pixels;
    if (!drawsPixels_) return;
    const SDL_Rect clip = toSdl(pixels);
    SDL_RenderSetClipRect(&renderer_, &clip);
}

}  // namespace lantern
