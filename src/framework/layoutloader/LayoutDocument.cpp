/*
 * Parses a layout's JSON into a tree of nodes sized and placed for one screen. The constructor
 * rejects what is no layout, then `prepare` descends from the root. Its order matters: a node's
 * size is settled before its children, who may take a percentage of it, and a panel places its
 * children once they are prepared.
 */
#include "framework/layoutloader/LayoutDocument.h"

#include <algorithm>

#include "engine/Engine.h"
#include "framework/layoutloader/PanelPlacement.h"

namespace lantern {
namespace {

// The root is at depth 0, so 65 levels pass and the next throws, which bounds the recursion.
constexpr int maxDepth = 64;
constexpr int absoluteSize = 0;
constexpr int percentSize = 1;
constexpr int zOrderOverScale9 = 3;

// A panel arranges its children unless it states an absolute size and does not adapt to the
// screen; a missing "sizeType" does not count as absolute here.
bool placesChildren(const LayoutNode& node) {
    const bool keepsEditorPlaces = node.options.has("sizeType") &&
                                   node.options.integer("sizeType") == absoluteSize &&
                                   !node.options.flag("adaptScreen");
    return node.classname == "Panel" && !keepsEditorPlaces;
}

}  // namespace

LayoutDocument::LayoutDocument(std::string_view file, std::string_view json, Size screen)
    : file_(file), screen_(screen) {
    const LayoutOptions document = LayoutOptions::parse(json);
    if (!document) throw LayoutError("it is not a JSON object");
    if (document.has("components")) throw LayoutError("it is a scene, not a layout");
    const LayoutOptions root = document.record(document.has("nodeTree") ? "nodeTree" : "widgetTree");
    if (!root) throw LayoutError("LayoutBuilder - parserJson havn't found root node");

    textures_ = document.texts("textures");
    root_ = prepare(root, nullptr, 0);
    if (root_.size.empty()) root_.size = document.size("design");
}

LayoutNode LayoutDocument::prepare(const LayoutOptions& record, const LayoutNode* parent, int depth) const {
    if (depth > maxDepth) throw LayoutError("its nodes are nested too deeply");

    LayoutNode node;
    const LayoutOptions& options = node.options = record.record("options");
    node.classname = record.text("classname");
    node.name = options.text("name", "unknow node");
    node.position = {options.number("x"), options.number("y") + options.number("stretchY") * extraHeight()};
    node.anchorPoint =
        options.point("anchorPoint", node.classname == "Slider" ? anchor::bottomLeft : anchor::center);
    node.size = preparedSize(options, parent);
    node.zOrder =
        options.integer("ZOrder", parent && parent->options.flag("scale9Enable") ? zOrderOverScale9 : 0);

    for (const LayoutOptions& child : record.records("children")) {
        node.children.push_back(prepare(child, &node, depth + 1));
    }
    if (placesChildren(node)) PanelPlacement(file_, node).placeChildren();
    return node;
}

// The screen's size wins over the rest, and a percentage replaces both width and height, stretch
// included: (0.5, 1) of 200 by 100 is 100 by 100.
Size LayoutDocument::preparedSize(const LayoutOptions& options, const LayoutNode* parent) const {
    if (options.flag("adaptScreen")) return screen_;
    Vec2 extent(options.number("width"),
                options.number("height") + options.number("stretchHeight") * extraHeight());
    if (parent && options.integer("sizeType") == percentSize)
        extent = parent->size.at(options.point("sizePercent"));
    // Extra height is negative on a screen lower than the design: a height of 50 with a full
    // stretch of -80 would be -30, and becomes 0.
    return {std::max(0.0, extent.x), std::max(0.0, extent.y)};
}

double LayoutDocument::extraHeight() const {
    return screen_.height - designSize.height;
}

}  // namespace lantern
