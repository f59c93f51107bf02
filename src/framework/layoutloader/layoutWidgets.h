#pragma once

#include <string>
#include <string_view>

#include "engine/Node.h"
#include "framework/layoutloader/LayoutNode.h"

namespace lantern {

/// The words of a widget, in the player's language.
struct WidgetCaptions {
    std::string text;
    std::string placeHolder;
};

/// Makes the widget of a layout node with its size, anchor and scale, but without its place or children.
using WidgetMaker = NodePtr (*)(const LayoutNode& record, const WidgetCaptions& captions);

/// Null for a class that layouts cannot hold.
WidgetMaker widgetMakerFor(std::string_view classname);

}  // namespace lantern
