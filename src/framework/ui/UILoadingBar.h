#pragma once

#include <string_view>

#include "engine/Node.h"

namespace lantern {

class ClipNode;
class Sprite;

/// The filled part of a progress bar, anchored at its centre; its box is the full bar.
/// A nine-slice fill keeps both its ends at any length, a plain one is uncovered.
class UILoadingBar : public Node {
public:
    explicit UILoadingBar(std::string_view image = {}, bool scale9 = true);

    void setImage(std::string_view image);
    void setCapInsets(const Rect& middle);
    void setSize(Size size) override;
    void setFillsFromRight(bool fromRight);
    bool fillsFromRight() const { return fromRight_; }
    /// Where a point that lies `reach` along a bar of this width from where it fills stands from its left
    /// end.
    double fromLeft(double reach, double width) const { return fromRight_ ? width - reach : reach; }

    /// From 0 to 100. Anything beyond is clamped, and the result of dividing by zero shows as empty.
    void setPercent(double percent);
    double percent() const { return percent_; }

private:
    void layOut();

    ClipNode& window_;
    Sprite& fill_;
    bool scale9_;
    bool fromRight_ = false;
    double percent_ = 100;
};

}  // namespace lantern
