#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/layoutloader/LayoutNode.h"

namespace lantern {

/// Says why a layout file cannot be used.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A layout file, decoded and prepared for a screen: every size and place in it is final.
///
/// Besides taking the screen's size or a share of the parent's, a node may stretch: `stretchY` and
/// `stretchHeight` are the shares of the screen's extra height that it adds to its place and its height.
class LayoutDocument {
public:
    /// Throws `LayoutError`. `file` is only named in reports.
    LayoutDocument(std::string_view file, std::string_view json, Size screen);

    const LayoutNode& root() const { return root_; }
    /// The sheets to load before building.
    const std::vector<std::string>& textures() const { return textures_; }

private:
    LayoutNode prepare(const LayoutOptions& record, const LayoutNode* parent, int depth) const;
    Size preparedSize(const LayoutOptions& options, const LayoutNode* parent) const;
    double extraHeight() const;

    std::string file_;
    Size screen_;
    std::vector<std::string> textures_;
    LayoutNode root_;
};

}  // namespace lantern
