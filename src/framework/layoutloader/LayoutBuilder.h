#pragma once

#include <string>
#include <string_view>

#include "engine/Node.h"
#include "framework/layoutloader/LayoutLoader.h"

namespace lantern {

class LayoutDocument;
class LayoutOptions;
struct LayoutNode;

/// Makes the widgets of one load. A node of a class that it does not know is reported and left out, with all
/// that is below it.
class LayoutBuilder {
public:
    /// `file` is only named in reports.
    LayoutBuilder(std::string_view file, const LayoutLoader::Translator& translator, bool readsFromRight)
        : file_(file), translator_(translator), readsFromRight_(readsFromRight) {}

    NodePtr build(const LayoutDocument& document) const;

private:
    NodePtr buildNode(const LayoutNode& record, Vec2 offset) const;
    /// A row's or grid's child stands where the row, read from the right, puts it.
    Vec2 placeOf(const LayoutNode& record) const;
    void turnRound(Node& node, const LayoutOptions& options) const;
    /// A text inside such a row aligns to the other side, so that a figure beside its icon stays beside it.
    void alignAsTheRowReads(Node& node, const LayoutOptions& options) const;
    /// The translation of the key that stands under `option` and "Key", else the text under `option`.
    std::string caption(const LayoutOptions& options, const std::string& option) const;

    std::string_view file_;
    const LayoutLoader::Translator& translator_;
    bool readsFromRight_;
};

}  // namespace lantern
