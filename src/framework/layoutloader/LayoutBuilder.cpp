/*
 * Turns a prepared layout document into a tree of engine nodes. `build` loads the picture sheets,
 * then `buildNode` makes a node, places it, applies its options, turns it round for reading from
 * the right and attaches its children, whose own subtrees are complete by then. How a child is
 * attached depends on the kind of its parent.
 */
#include "framework/layoutloader/LayoutBuilder.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/PictureCache.h"
#include "engine/Sprite.h"
#include "framework/layoutloader/LayoutDocument.h"
#include "framework/layoutloader/layoutWidgets.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UILoadingBar.h"
#include "framework/ui/UIPageView.h"
#include "framework/ui/UIPushButton.h"
#include "framework/ui/UISlider.h"

namespace lantern {
namespace {

constexpr int opaque = 255;

void applyCommonOptions(Node& node, const LayoutNode& record) {
    const LayoutOptions& options = record.options;
    node.setName(record.name);
    node.setTag(options.integer("tag"));
    node.setZOrder(record.zOrder);
    node.setVisible(options.flag("visible", true));
    node.setOpacity(options.integer("opacity", opaque));
    node.setRotation(options.number("rotation"));
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        if (const std::string frame = options.text("fileName"); !frame.empty()) sprite->setImage(frame);
        sprite->setFlipX(options.flag("flipX"));
        sprite->setFlipY(options.flag("flipY"));
    }
}

// The first kind that matches decides, so a parent that is both a list and a scroll view takes the
// child as a row. Only a push button that is the row itself stops swallowing touches; one deeper
// in the row is not looked at here.
void attach(Node& parent, NodePtr child) {
    if (auto* list = dynamic_cast<UIListView*>(&parent)) {
        if (dynamic_cast<UIPushButton*>(child.get())) child->setSwallowsTouches(false);
        list->insertRowView(std::move(child));
    } else if (auto* pages = dynamic_cast<UIPageView*>(&parent)) {
        pages->addPage(std::move(child));
    } else if (auto* scrollView = dynamic_cast<UIScrollView*>(&parent)) {
        scrollView->getScrollNode().addChild(std::move(child));
    } else {
        parent.addChild(std::move(child));
    }
}

}  // namespace

// Sheets come first, so that their pictures are loaded before the nodes are made. The result is
// null when the root's class is unknown.
NodePtr LayoutBuilder::build(const LayoutDocument& document) const {
    for (const std::string& sheet : document.textures())
        engine().pictures().loadSheet(sheet);
    return buildNode(document.root(), {});
}

NodePtr LayoutBuilder::buildNode(const LayoutNode& record, Vec2 offset) const {
    const WidgetMaker makeWidget = widgetMakerFor(record.classname);
    if (!makeWidget) {
        logProblem("LayoutBuilder not support node:{} in {}", record.classname, file_);
        return nullptr;
    }

    NodePtr node =
        makeWidget(record, {caption(record.options, "text"), caption(record.options, "placeHolder")});
    node->setPosition(placeOf(record) + offset);
    applyCommonOptions(*node, record);
    // This must follow the common options, as it inverts the flip they set: a sprite with both
    // "flipX" and "mirror" ends up unflipped.
    turnRound(*node, record.options);
    alignAsTheRowReads(*node, record.options);

    // Records count a child's place from the parent's anchor point, so the offset to that point is
    // added. In a parent of 200 by 100 anchored at its middle, a child at (-20, 10) is set at (80,
    // 60).
    const Vec2 anchorOffset = record.children.empty() ? Vec2() : node->size().at(node->anchorPoint());
    for (const LayoutNode& childRecord : record.children) {
        if (NodePtr child = buildNode(childRecord, anchorOffset)) attach(*node, std::move(child));
    }
    return node;
}

Vec2 LayoutBuilder::placeOf(const LayoutNode& record) const {
    if (!readsFromRight_ || !record.options.has("mirroredX")) return record.position;
    return {record.options.number("mirroredX"), record.position.y};
}

void LayoutBuilder::turnRound(Node& node, const LayoutOptions& options) const {
    if (!readsFromRight_) return;
    // A bar fills from the side that its line reads from.
    if (auto* bar = dynamic_cast<UILoadingBar*>(&node)) bar->setFillsFromRight(!bar->fillsFromRight());
    if (auto* button = dynamic_cast<UIButton*>(&node)) button->setReadsFromRight(true);
    if (auto* slider = dynamic_cast<UISlider*>(&node)) slider->setReadsFromRight(true);
    // What follows turns the pictures themselves, which happens only on request; the reading
    // direction above needs no option.
    if (!options.flag("mirror")) return;
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFlipX(!sprite->isFlippedX());
    if (auto* button = dynamic_cast<UIButton*>(&node)) button->mirror();
}

void LayoutBuilder::alignAsTheRowReads(Node& node, const LayoutOptions& options) const {
    if (!readsFromRight_ || !options.flag("mirrorAlign")) return;
    if (auto* label = dynamic_cast<Label*>(&node)) label->setMirrored(true);
}

// For "text" the key is read from "textKey". With a key but no translator, the key itself is
// shown, so the load goes on.
std::string LayoutBuilder::caption(const LayoutOptions& options, const std::string& option) const {
    const std::string key = options.text(option + "Key");
    if (key.empty()) return options.text(option);
    if (translator_) return translator_(key);
    logProblem("{}: \"{}\" cannot be translated, since the layout loader has no translator", file_, key);
    return key;
}

}  // namespace lantern
