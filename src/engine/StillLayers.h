#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Canvas.h"
#include "engine/StillLayer.h"

namespace lantern {

class Display;
class Node;

/// What the engine keeps painted of a resting scene, so that a part of a frame in which something moves
/// paints only what comes after the last still stretch.
///
/// The scene's order of painting is cut at boundary nodes, each the first that changed, since the layers
/// were begun, in its part of the scene: the city, its header, a window over them. Each layer holds all that
/// is painted before its boundary. A change before a boundary makes its layer stale there, and the layer is
/// painted again as the one below it with the stretch between the two on top. So a city's walkers cost the
/// city from the first of them on, and a glowing button in its header costs only the header from it on.
class StillLayers {
public:
    /// The most layers a scene keeps: each is a copy of the frame.
    static constexpr std::size_t most = 3;

    bool isKept() const { return !levels_.empty(); }
    void drop() { levels_.clear(); }

    /// Finds the boundaries again after a frame's changes, and gives for each layer the changes that make
    /// it stale. A layer that is begun or that has a new boundary is stale as a whole, and comes with a
    /// change of the whole `area`. Without any layer, none is begun unless `begin`. A node made since the
    /// frame `settled` comes and goes with the life of the scene, and its oldest ancestor from before then
    /// stands for it as a boundary.
    std::vector<std::vector<Damage>> stale(const std::vector<Damage>& damage, const Node& scene,
                                           const Rect& area, Display& display, bool begin,
                                           std::uint64_t settled);

    std::size_t count() const { return levels_.size(); }
    StillLayer& layer(std::size_t level) { return *levels_[level].pixels; }
    /// What layer `level` holds above the one below it.
    PaintingStretch stretchOf(std::size_t level) const;
    /// What comes after the last layer.
    PaintingStretch stretchAbove() const { return {&levels_.back().path, nullptr}; }

private:
    struct Level {
        std::shared_ptr<StillLayer> pixels;
        std::weak_ptr<const Node> boundary;
        std::vector<const Node*> path;  ///< From the scene to the boundary.
    };
    using Boundaries = std::vector<std::shared_ptr<const Node>>;

    bool findPaths(const Node& scene);
    static bool takeBoundary(Boundaries& boundaries, const Node& changed, std::uint64_t settled);
    bool setBoundaries(Boundaries boundaries, const Node& scene, Display& display);

    std::vector<Level> levels_;
    std::vector<std::shared_ptr<StillLayer>> spare_;  ///< Pixels kept for the next layers.
};

}  // namespace lantern
