#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/layoutloader/LayoutNode.h"

namespace lantern {

/// Places the children of one panel by their `layoutParameter`: against the panel's edges, or beside a
/// sibling. A child whose rule cannot be followed is reported and stays where the editor put it.
class PanelPlacement {
public:
    /// `file` is only named in reports.
    PanelPlacement(std::string_view file, LayoutNode& panel);

    void placeChildren();

private:
    enum class Progress { Waiting, Placing, Circular, Placed };

    void place(std::size_t index);
    void placeLinear(LayoutNode& child, int gravity) const;
    void placeRelative(std::size_t index, const LayoutOptions& rule);
    /// The box of the sibling that a child is placed by, once that one is in place.
    std::optional<Rect> targetBox(std::size_t index, std::string_view name);
    std::optional<std::size_t> firstNamed(std::string_view name) const;
    void reportUnsupported(std::string_view what, int value) const;

    std::string_view file_;
    LayoutNode& panel_;
    std::vector<Progress> progress_;
    /// The children being placed, each waiting for the next.
    std::vector<std::size_t> chain_;
};

}  // namespace lantern
