#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Node.h"

namespace lantern {

class Label;

/// Centres a widget in an empty box that a layout keeps for it.
template <std::derived_from<Node> T>
T& addCentered(Node& holder, std::shared_ptr<T> widget) {
    widget->align(anchor::center, holder.size().center());
    return holder.addChild(std::move(widget));
}

/// The side of a box that the player's language reads from: left and right change places where it reads
/// from the right, as the layouts' rows do.
Vec2 sideAsTheGameReads(Vec2 side);

/// How wide the text is on one line at the label's own size.
double oneLineWidth(const Label& label, std::string text);

/// Shows the text on one line, cut short with " ..." where it is wider than the label even when shrunk to
/// `leastScale`.
void setShortenedText(Label& label, std::string_view text, double leastScale = 1);

}  // namespace lantern
