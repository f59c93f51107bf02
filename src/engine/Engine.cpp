#include "engine/Engine.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "base/Runtime.h"
#include "engine/Audio.h"
#include "engine/Canvas.h"
#include "engine/InputRouter.h"
#include "engine/Keyboard.h"
#include "engine/OffscreenDisplay.h"
#include "engine/PictureCache.h"
#include "engine/Scene.h"
#include "engine/StillLayers.h"
#include "engine/Typesetter.h"

namespace lantern {
namespace {

Engine* currentEngine = nullptr;

// Each part walks the scene once more, which costs about as much as painting a few hundred pixels more.
// Joining the walkers, sparks and flags of a city into a few large parts painted twice their pixels.
constexpr std::size_t mostParts = 32;
constexpr double joinedFreely = 32 * 32;
/// A scene that has just been painted whole is often about to change much; the still layers wait for it.
constexpr double restBeforeStillLayer = 1;
/// A new stage's scene may show what the stage before decoded only in its first moments, as the login shows
/// the launcher's logo once it hears its servers.
constexpr double stageBeforeKept = 2;

double areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

double coverage(const std::vector<Rect>& parts) {
    double covered = 0;
    for (const Rect& part : parts)
        covered += areaOf(part);
    return covered;
}

/// Folds each rectangle into one that it overlaps, until none overlap.
std::vector<Rect> foldOverlaps(std::vector<Rect> rects) {
    for (bool folded = true; folded;) {
        folded = false;
        std::vector<Rect> parts;
        for (const Rect& rect : rects) {
            const auto overlapping =
                std::ranges::find_if(parts, [&](const Rect& part) { return part.intersects(rect); });
            if (overlapping == parts.end()) {
                parts.push_back(rect);
            } else {
                *overlapping = overlapping->united(rect);
                folded = true;
            }
        }
        rects = std::move(parts);
    }
    return rects;
}

/// The pair of rectangles that wastes the least when joined, and how many pixels that wastes.
std::pair<std::pair<std::size_t, std::size_t>, double> cheapestJoin(const std::vector<Rect>& rects) {
    std::pair<std::size_t, std::size_t> best{0, 1};
    double leastWaste = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const double waste = areaOf(rects[i].united(rects[j])) - areaOf(rects[i]) - areaOf(rects[j]);
            if (waste < leastWaste) {
                leastWaste = waste;
                best = {i, j};
            }
        }
    }
    return {best, leastWaste};
}

/// The rectangles of the area to paint again: in whole pixels, apart, and those that lie far apart kept
/// apart, so that little is painted that did not change.
std::vector<Rect> mergeDamage(const std::vector<Damage>& damage, const Rect& area) {
    std::vector<Rect> rects;
    for (const Damage& change : damage) {
        const Rect inside = change.pixels.intersection(area);
        if (!inside.empty()) rects.push_back(inside);
    }
    rects = foldOverlaps(std::move(rects));
    while (rects.size() > 1) {
        const auto [pair, waste] = cheapestJoin(rects);
        if (rects.size() <= mostParts && waste > joinedFreely) break;
        rects[pair.first] = rects[pair.first].united(rects[pair.second]);
        rects.erase(rects.begin() + std::ptrdiff_t(pair.second));
        rects = foldOverlaps(std::move(rects));
    }
    return rects;
}

/// The highest layer under which nothing changed in this part during this frame, if there is one.
std::optional<std::size_t> layerUnder(const Rect& part, const std::vector<std::vector<Rect>>& changed) {
    for (std::size_t level = changed.size(); level-- > 0;)
        if (std::ranges::none_of(changed[level], [&](const Rect& rect) { return rect.intersects(part); }))
            return level;
    return std::nullopt;
}

}  // namespace

Engine& engine() {
    if (!currentEngine) throw std::logic_error("there is no engine");
    return *currentEngine;
}

Size fitFixedWidth(Size frame) {
    return {designSize.width, frame.height * designSize.width / frame.width};
}

Size fitWithBorders(Size frame) {
    const Size fitted = fitFixedWidth(frame);
    return fitted.height < designSize.height ? designSize : fitted;
}

Engine::Engine(Runtime& runtime, Display& display) : Engine(runtime, &display) {}

Engine::Engine(Runtime& runtime) : Engine(runtime, nullptr) {}

Engine::Engine(Runtime& runtime, Display* display)
    : runtime_(runtime),
      ownDisplay_(display ? nullptr : std::make_unique<OffscreenDisplay>(designSize)),
      display_(display ? *display : *ownDisplay_),
      pictures_(std::make_unique<PictureCache>(runtime, display_.isLive())),
      typesetter_(std::make_unique<Typesetter>()),
      audio_(std::make_unique<Audio>(runtime, display_.isLive())),
      input_(std::make_unique<InputRouter>(*this)),
      keyboard_(std::make_unique<Keyboard>(display_)),
      stillLayers_(std::make_unique<StillLayers>()),
      screenSize_(fitWithBorders(display_.frameSize())) {
    if (currentEngine) throw std::logic_error("there is an engine already");
    currentEngine = this;
}

Engine::~Engine() {
    closeScene();
    currentEngine = nullptr;
}

void Engine::setScreenSize(Size size) {
    screenSize_ = size;
    redrawAll();
}

void Engine::replaceScene(std::shared_ptr<Scene> scene) {
    // A scene that is overtaken before it was shown may already be listening.
    const auto overtaken = std::exchange(nextScene_, std::move(scene));
    if (!overtaken || overtaken == nextScene_ || overtaken == scene_) return;
    overtaken->cleanup();
    removedNodes_.push_back(overtaken);
}

void Engine::closeScene() {
    while (scene_ || nextScene_) {
        replaceScene(nullptr);
        switchScene();
    }
    releaseRemovedNodes();
}

void Engine::advance(double dt) {
    pictures_->finishLoads(display_);
    runtime_.timers.advance(dt);
    restedSeconds_ += dt;
    ++framesAdvanced_;
    tickNodes(dt);
    const bool switching = nextScene_ != nullptr;
    if (switching) switchScene();
    keyboard_->checkFocus();
    releaseRemovedNodes();
    // The scene that went may have been all that showed some pictures, as the login's ground is.
    if (switching) pictures_->purgeBeyond(0);
    if (switching) secondsToForgetStageBefore_ = stageBeforeKept;
    if (secondsToForgetStageBefore_ && (*secondsToForgetStageBefore_ -= dt) <= 0) {
        secondsToForgetStageBefore_.reset();
        pictures_->forgetStageBefore();
    }
}

void Engine::draw() {
    const Rect area = display_.areaFor(screenSize_);
    if (wholeFrameStale_ || area != drawnArea_ || !display_.keepsFrame()) return paintWhole(area);
    if (!scene_) return;

    std::vector<Damage> damage;
    Canvas measure(display_.renderer(), screenSize_, area, Canvas::Pass::Measure, {}, &damage);
    for (const Rect& removed : std::exchange(damage_, {}))
        measure.damage(removed);
    hiding_ = hidingCovers();
    runtime_.guard([&] { scene_->render(measure); });
    hiding_.clear();
    if (measure.damagesWhole()) return paintWhole(area);
    // What changes behind a screen's ground changes no layer either: the ground paints over it on each.
    dropHidden(damage);
    const bool rested = restedSeconds_ >= restBeforeStillLayer;
    const auto changed = stillLayers_->update(damage, *scene_, area, display_, rested, paintedWholeAt_);
    // The layers still learn of what changes under a solid picture: they keep what lies beneath it.
    dropUnderSolids(damage);

    const std::vector<Rect> parts = mergeDamage(damage, area);
    if (coverage(parts) > Canvas::wholeShare * area.width * area.height) return paintWhole(area);
    if (parts.empty()) return;
    display_.startFrame();
    repaint(area, parts, changed);
}

/// The first frame, and any after the display lost its pixels or the scene changed as a whole.
void Engine::paintWhole(const Rect& area) {
    display_.startFrame();
    display_.clear();
    if (scene_) {
        Canvas canvas(display_.renderer(), screenSize_, area, Canvas::Pass::Paint, {}, nullptr, stamp());
        canvas.countCopyingOn(display_);
        canvas.paintOwnPixelsOn(display_.framePixels());
        runtime_.guard([&] { scene_->render(canvas); });
    }
    display_.present();
    damage_.clear();
    drawnArea_ = area;
    wholeFrameStale_ = false;
    stillLayers_->drop();
    restedSeconds_ = 0;
    paintedWholeAt_ = framesAdvanced_;
    ++wholeFrames_;
    // Only a whole frame draws every text that shows, and tells which pictures of texts are idle.
    typesetter_->frameDrawn();
}

/// Leaves out what changed behind a node that hides the whole screen, such as a screen's ground.
void Engine::dropHidden(std::vector<Damage>& damage) const {
    const std::vector<const Node*> covers = hidingCovers();
    if (covers.empty()) return;
    std::erase_if(damage, [&](const Damage& change) {
        return change.source && std::ranges::any_of(covers, [&](const Node* cover) {
                   return cover != change.source && change.source->isPaintedBefore(*cover);
               });
    });
}

/// Leaves out what changed wholly under the opaque painting of a node that comes after it, such as a
/// window's ground over the city: that painting is the same in this frame, and hides it.
void Engine::dropUnderSolids(std::vector<Damage>& damage) const {
    std::vector<const Node*> shown;
    for (const Node* solid : solids_)
        if (!solid->solidInk_.empty() && solid->isShownOpaquely()) shown.push_back(solid);
    if (shown.empty()) return;
    std::erase_if(damage, [&](const Damage& change) {
        return change.source && std::ranges::any_of(shown, [&](const Node* solid) {
                   return solid != change.source &&
                          change.pixels.intersection(solid->solidInk_) == change.pixels &&
                          change.source->isPaintedBefore(*solid);
               });
    });
}

std::vector<const Node*> Engine::hidingCovers() const {
    std::vector<const Node*> covers;
    for (const Node* cover : covers_)
        if (cover->hidesScreen()) covers.push_back(cover);
    return covers;
}

bool Engine::isBehindCover(const Node& node) const {
    return std::ranges::any_of(hiding_, [&](const Node* cover) { return node.isPaintedBefore(*cover); });
}

/// Lays each part down from a still layer and paints what comes after it, or paints all of the part.
void Engine::repaint(const Rect& area, const std::vector<Rect>& parts,
                     const std::vector<std::vector<Rect>>& changed) {
    for (const Rect& part : parts) {
        const std::optional<std::size_t> level = layerUnder(part, changed);
        if (level) catchUpStillLayers(area, part, *level);
        Canvas canvas(display_.renderer(), screenSize_, area, Canvas::Pass::Repaint, part, nullptr, stamp());
        canvas.countCopyingOn(display_);
        canvas.paintOwnPixelsOn(display_.framePixels());
        if (level) {
            stillLayers_->layer(*level).show(display_, part);
            canvas.setStretch(stillLayers_->stretchAbove(*level));
        } else {
            display_.clear(part);
        }
        runtime_.guard([&] { scene_->render(canvas); });
    }
    display_.present(parts);
    ++partialFrames_;
}

/// Paints the layers up to `top` again where they are stale within `part`: the first from nothing, each other
/// as the one below with what lies between them on top. A layer that the engine keeps itself is painted on
/// the frame, whose pixels are put back after.
void Engine::catchUpStillLayers(const Rect& area, const Rect& part, std::size_t top) {
    for (std::size_t level = 0; level <= top; ++level) {
        const std::vector<Rect> due = stillLayers_->takeStale(level, part);
        if (due.empty()) continue;
        StillLayer& layer = stillLayers_->layer(level);
        if (!layer.isOwn()) layer.drawOnLayer(display_);
        for (const Rect& stale : due) {
            std::optional<FramePixelsKept> shown;
            if (layer.isOwn()) shown.emplace(display_, stale);
            if (level == 0)
                display_.clear(stale);
            else
                stillLayers_->layer(level - 1).show(display_, stale);
            Canvas canvas(display_.renderer(), screenSize_, area, Canvas::Pass::Repaint, stale, nullptr,
                          stamp());
            canvas.countCopyingOn(display_);
            canvas.paintOwnPixelsOn(display_.framePixels());
            canvas.setStretch(stillLayers_->stretchOf(level));
            runtime_.guard([&] { scene_->render(canvas); });
            if (layer.isOwn()) layer.keep(display_, stale);
        }
        if (!layer.isOwn()) layer.drawOnFrame(display_);
    }
}

bool Engine::keepsStillLayers() const {
    return stillLayers_->isKept();
}

void Engine::tickNodes(double dt) {
    // What a veil or a screen's ground covers waits for it to go: the player cannot follow it meanwhile.
    std::vector<const Node*> veils;
    for (const Node* cover : covers_)
        if (cover->veilsScreen()) veils.push_back(cover);
    const auto isVeiled = [&](const Node& node) {
        return std::ranges::any_of(veils, [&](const Node* veil) { return node.isPaintedBefore(*veil); });
    };
    // By index: nodes join the list during the walk, and wait for the next frame.
    for (std::size_t i = 0, count = tickingNodes_.size(); i < count; ++i)
        if (const NodePtr node = tickingNodes_[i].lock()) node->tick(dt, isVeiled(*node));

    std::erase_if(tickingNodes_, [](const std::weak_ptr<Node>& entry) {
        const NodePtr node = entry.lock();
        if (node) node->ticking_ = node->needsTicks();
        return !node || !node->ticking_;
    });
}

void Engine::switchScene() {
    const auto next = std::exchange(nextScene_, nullptr);
    if (next == scene_) return;
    redrawAll();
    input_->cancelTouches();
    keyboard_->dismiss();
    if (scene_) {
        scene_->exit();
        scene_->cleanup();
        removedNodes_.push_back(scene_);
    }
    scene_ = next;
    if (scene_) scene_->enter();
}

void Engine::releaseRemovedNodes() {
    // A dying node may remove others.
    while (!removedNodes_.empty())
        std::exchange(removedNodes_, {}).clear();
}

}  // namespace lantern
