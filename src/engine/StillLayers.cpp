#include "engine/StillLayers.h"

#include <algorithm>
#include <utility>

#include "engine/Display.h"
#include "engine/Node.h"

namespace lantern {
namespace {

/// The parts of a scene that have boundaries of their own: the nodes this deep, such as a city and its
/// header below the scene's main layer, with all below them.
constexpr int partDepth = 2;

const Node& partOf(const Node& node) {
    std::vector<const Node*> path;
    for (const Node* step = &node; step; step = step->parent())
        path.push_back(step);
    return *path[path.size() - 1 - std::min<std::size_t>(partDepth, path.size() - 1)];
}

}  // namespace

std::vector<std::vector<Rect>> StillLayers::update(const std::vector<Damage>& damage, const Node& scene,
                                                   const Rect& area, Display& display, bool begin,
                                                   std::uint64_t settled) {
    if (isKept() && !findPaths(scene)) drop();
    if (!isKept() && !begin) return {};

    Boundaries boundaries;
    for (const Level& level : levels_)
        boundaries.push_back(level.boundary.lock());
    bool moved = !isKept();
    for (const Damage& change : damage)
        if (change.source) moved = takeBoundary(boundaries, *change.source, settled) || moved;
    if (boundaries.empty()) return {};
    if (moved && !setBoundaries(std::move(boundaries), scene, display)) return {};

    std::vector<std::vector<Rect>> changed(levels_.size());
    for (const Damage& change : damage)
        for (std::size_t level = 0; level < levels_.size(); ++level)
            if (!change.source || Node::comesBefore(*change.source, *levels_[level].path.back()))
                changed[level].push_back(change.pixels.intersection(area));
    for (std::size_t level = 0; level < levels_.size(); ++level) {
        StaleTiles& stale = levels_[level].stale;
        if (moved) stale.reset(display.frameSize());
        for (const Rect& pixels : changed[level])
            stale.mark(pixels);
    }
    return changed;
}

std::vector<Rect> StillLayers::takeStale(std::size_t level, const Rect& part) {
    return levels_[level].stale.take(part);
}

PaintingStretch StillLayers::stretchOf(std::size_t level) const {
    return {level == 0 ? nullptr : &levels_[level - 1].path, &levels_[level].path};
}

/// Lays the paths from the scene to the boundaries; false if one is no longer in the scene.
bool StillLayers::findPaths(const Node& scene) {
    for (Level& level : levels_) {
        level.path.clear();
        const std::shared_ptr<const Node> boundary = level.boundary.lock();
        for (const Node* node = boundary.get(); node; node = node->parent())
            level.path.insert(level.path.begin(), node);
        if (level.path.empty() || level.path.front() != &scene) return false;
    }
    return true;
}

/// Makes a node that changed the boundary of its part if it comes first there, or of a part of its own if
/// there is room for one. Tells whether the boundaries moved.
bool StillLayers::takeBoundary(Boundaries& boundaries, const Node& source, std::uint64_t settled) {
    const Node* settledNode = &source;
    while (settledNode->born_ > settled && settledNode->parent_)
        settledNode = settledNode->parent_;
    const Node& changed = *settledNode;
    const auto isChanged = [&](const std::shared_ptr<const Node>& boundary) {
        return boundary.get() == &changed;
    };
    if (std::ranges::any_of(boundaries, isChanged)) return false;
    const auto within = [&](const std::shared_ptr<const Node>& boundary) {
        return changed.contains(*boundary);
    };
    if (std::erase_if(boundaries, within) > 0) {
        boundaries.push_back(changed.shared_from_this());
        return true;
    }
    if (std::ranges::any_of(boundaries, [&](const auto& boundary) { return boundary->contains(changed); }))
        return false;

    const Node& part = partOf(changed);
    const auto same =
        std::ranges::find_if(boundaries, [&](const auto& boundary) { return &partOf(*boundary) == &part; });
    if (same != boundaries.end()) {
        if (!Node::comesBefore(changed, **same)) return false;
        *same = changed.shared_from_this();
        return true;
    }
    if (boundaries.size() == most) return false;
    boundaries.push_back(changed.shared_from_this());
    return true;
}

bool StillLayers::setBoundaries(Boundaries boundaries, const Node& scene, Display& display) {
    // Painted on a layer of its own, a clipped circle is all before a boundary or all after it.
    for (auto& boundary : boundaries)
        for (const Node* node = boundary.get(); node; node = node->parent())
            if (node->paintsChildrenApart()) boundary = node->shared_from_this();
    std::ranges::sort(boundaries, [](const auto& first, const auto& second) {
        return first != second && Node::comesBefore(*first, *second);
    });
    // A boundary lifted around another takes its place.
    const auto containsNext = std::ranges::unique(boundaries, [](const auto& first, const auto& second) {
        return first->contains(*second) || second->contains(*first);
    });
    boundaries.erase(containsNext.begin(), containsNext.end());

    for (Level& level : levels_)
        spare_.push_back(std::move(level.pixels));
    levels_.clear();
    for (const auto& boundary : boundaries) {
        std::shared_ptr<StillLayer> pixels = spare_.empty() ? std::make_shared<StillLayer>() : spare_.back();
        if (!spare_.empty()) spare_.pop_back();
        if (!pixels->fit(display)) {
            levels_.clear();
            return false;
        }
        levels_.push_back({std::move(pixels), boundary, {}});
    }
    return findPaths(scene);
}

}  // namespace lantern
