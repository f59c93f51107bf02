#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Canvas.h"
#include "engine/StaleTiles.h"
#include "engine/StillLayer.h"

namespace lantern {

class Display;
class Node;

/// What the engine keeps painted of a resting scene, so that a part of a frame in which something moves
/// paints only what comes after the last still stretch.
///
/// The scene's order of painting is cut at boundary nodes, each the first that changed, since the layers
/// were begun, in its part of the scene: the city, its header, a window over them. Each layer holds all that
/// is painted before its boundary. A change before a boundary makes its layer stale there. A layer is painted
/// again only where a part of a frame comes to need it, as the one below it with the stretch between the two
/// on top; a part where something before it changes in this very frame takes a lower layer instead. So a
/// city's walkers cost the city from the first of them on, and do not keep the header's layer painting the
/// city under it; a glowing button in the header costs only the header from it on.
class StillLayers {
public:
    /// The most layers a scene keeps: each is a copy of the frame.
    static constexpr std::size_t most = 3;

    bool isKept() const { return !levels_.empty(); }
    void drop() { levels_.clear(); }

    /// Finds the boundaries again after a frame's changes and notes where each layer has gone stale. Gives
    /// for each layer the pixels of this frame's changes that lie before its boundary. A layer that is begun
    /// or that has a new boundary is stale as a whole. Without any layer, none is begun unless `begin`. A
    /// node made since the frame `settled` comes and goes with the life of the scene, and its oldest ancestor
    /// from before then stands for it as a boundary.
    std::vector<std::vector<Rect>> update(const std::vector<Damage>& damage, const Node& scene,
                                          const Rect& area, Display& display, bool begin,
                                          std::uint64_t settled);

    std::size_t count() const { return levels_.size(); }
    StillLayer& layer(std::size_t level) { return *levels_[level].pixels; }
    /// What layer `level` holds above the one below it.
    PaintingStretch stretchOf(std::size_t level) const;
    /// What comes after layer `level`.
    PaintingStretch stretchAbove(std::size_t level) const { return {&levels_[level].path, nullptr}; }
    /// The stale pixels of layer `level` that `part` touches, in whole tiles, which the caller paints again
    /// now. Taken for the same part, each layer gives the same tiles, so the layer below is fresh under them.
    std::vector<Rect> takeStale(std::size_t level, const Rect& part);

private:
    struct Level {
        std::shared_ptr<StillLayer> pixels;
        std::weak_ptr<const Node> boundary;
        std::vector<const Node*> path;  ///< From the scene to the boundary.
        StaleTiles stale;
    };
    using Boundaries = std::vector<std::shared_ptr<const Node>>;

    bool findPaths(const Node& scene);
    static bool takeBoundary(Boundaries& boundaries, const Node& changed, std::uint64_t settled);
    bool setBoundaries(Boundaries boundaries, const Node& scene, Display& display);

    std::vector<Level> levels_;
    std::vector<std::shared_ptr<StillLayer>> spare_;  ///< Pixels kept for the next layers.
};

}  // namespace lantern
