/*
 * Finds layout nodes by name and turns marker nodes into plain positions and scales, taking each
 * marker out of the layout as it is read.
 */
#include "app/views/city/placeholders.h"

#include <fmt/core.h>

#include "engine/Node.h"

namespace lantern {
namespace {

Placeholder take(Node& marker) {
    marker.removeSelf();
    return {marker.position(), marker.scale()};
}

}  // namespace

std::vector<Node*> numberedNodes(const Node& layout, std::string_view prefix, int first) {
    std::vector<Node*> nodes;
    // With nodes 1, 2 and 4 present and `first` at 1, the search ends at the missing 3, so 4 is
    // not returned.
    for (int number = first; Node* node = layout.find(fmt::format("{}{}", prefix, number)); ++number)
        nodes.push_back(node);
    return nodes;
}

std::optional<Placeholder> takePlaceholder(const Node& layout, std::string_view name) {
    Node* marker = layout.find(name);
    return marker ? std::optional(take(*marker)) : std::nullopt;
}

std::vector<Placeholder> takePlaceholders(const Node& layout, std::string_view prefix, int first) {
    std::vector<Placeholder> placeholders;
    // The whole run is gathered before the first marker is removed, so no removal can disturb the
    // search.
    for (Node* marker : numberedNodes(layout, prefix, first))
        placeholders.push_back(take(*marker));
    return placeholders;
}

}  // namespace lantern
