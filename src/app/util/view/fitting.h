#pragma once

#include <concepts>
#include <memory>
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

/// Shows the text on one line, cut short with " ..." where it is wider than the label.
void setShortenedText(Label& label, std::string_view text);

}  // namespace lantern
