/*
 * Loads layout files into a pool and searches the widget trees built from them. A load takes the
 * prepared document from the pool, or reads and stores it, and then hands it to a new builder, so
 * the pooled document is shared while the tree is not. The searches need no loader and pass a null
 * start through as null, which lets one search feed the next.
 */
#include "framework/layoutloader/LayoutLoader.h"

#include <ctime>

#include "base/Log.h"
#include "base/Runtime.h"
#include "engine/Engine.h"
#include "framework/layoutloader/LayoutBuilder.h"
#include "framework/layoutloader/LayoutDocument.h"

namespace lantern {
namespace {

constexpr std::string_view layoutFolder = "ui";

Node* seek(Node* node, const std::predicate<const Node&> auto& matches) {
    if (!node || matches(*node)) return node;
    for (const NodePtr& child : node->children()) {
        if (Node* found = seek(child.get(), matches)) return found;
    }
    return nullptr;
}

}  // namespace

NodePtr LayoutLoader::load(std::string_view jsonFile) {
    logInfo("layoutloader load json {:.3f} {}", double(std::clock()) / CLOCKS_PER_SEC, jsonFile);
    const auto layout = document(jsonFile);
    return layout ? LayoutBuilder(jsonFile, translator_, readsFromRight_).build(*layout) : nullptr;
}

// Only a layout that was prepared in full enters the pool. It keeps the screen size of its first
// load, so a change of that size reaches it only after the pool entry is dropped.
std::shared_ptr<const LayoutDocument> LayoutLoader::document(std::string_view jsonFile) {
    if (const auto cached = jsonFilePool_.find(jsonFile); cached != jsonFilePool_.end())
        return cached->second;

    const Files& files = engine().runtime().files;
    auto text = files.read(Path(layoutFolder) / jsonFile);
    // The "ui" folder wins when both places hold the file.
    if (!text) text = files.read(jsonFile);
    try {
        // Thrown inside the try so that a missing file and a broken one end in the same report.
        if (!text) throw LayoutError("there is no such file");
        const auto layout = std::make_shared<const LayoutDocument>(jsonFile, *text, screenSize());
        jsonFilePool_.emplace(jsonFile, layout);
        return layout;
    } catch (const LayoutError& error) {
        logProblem("layoutloader - load file fail:{} ({})", jsonFile, error.what());
        return nullptr;
    }
}

LayoutLoader& layoutloader() {
    return engine().companion<LayoutLoader>();
}

Node* seekNodeByName(Node* parent, std::string_view name) {
    return seek(parent, [name](const Node& node) { return node.name() == name; });
}

Node* seekNodeByTag(Node* parent, int tag) {
    return seek(parent, [tag](const Node& node) { return node.tag() == tag; });
}

Node* seekComponents(Node* parent, std::string_view nodeName, int componentIdx) {
    return seekNodeByName(seekNodeByName(parent, nodeName), "Component" + std::to_string(componentIdx));
}

// Looks below a child only if it has the wanted name or none. Seeking "ok" under a panel therefore
// skips a child "box" with all that it holds, even an "ok" inside it.
Node* seekNodeByNameFast(Node* parent, std::string_view name) {
    if (!parent || parent->name() == name) return parent;
    for (const NodePtr& child : parent->children()) {
        // Every node of a layout has a name, so one without is a widget's own wrapping.
        if (child->name() != name && !child->name().empty()) continue;
        if (Node* found = seekNodeByNameFast(child.get(), name)) return found;
    }
    return nullptr;
}

// For "box/ok" the first step finds "box" and the call on the rest seeks "ok" from there. Without
// a slash the whole path is one name. A step that finds nothing passes null on, and the result is
// null.
Node* seekNodeByPath(Node* parent, std::string_view path) {
    const std::size_t slash = path.find('/');
    Node* step = seekNodeByNameFast(parent, path.substr(0, slash));
    return slash == std::string_view::npos ? step : seekNodeByPath(step, path.substr(slash + 1));
}

}  // namespace lantern
