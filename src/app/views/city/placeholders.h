#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace lantern {

class Node;

/// Where a layout wants something that the code supplies, in the space of the placeholder's parent.
struct Placeholder {
    Vec2 position;
    Vec2 scale{1, 1};
};

/// The nodes `prefix` + number, from `first` up to the first number that the layout lacks.
std::vector<Node*> numberedNodes(const Node& layout, std::string_view prefix, int first = 1);

/// These read placeholders and remove them from the layout.
std::optional<Placeholder> takePlaceholder(const Node& layout, std::string_view name);
std::vector<Placeholder> takePlaceholders(const Node& layout, std::string_view prefix, int first = 1);

}  // namespace lantern
