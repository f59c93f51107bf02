/*
 * Shows a share of a picture, either by resizing a nine-slice or by clipping a plain sprite. Each
 * change of size, side or percentage is stored and then goes through `layOut`, which works out the
 * filled part anew.
 */
#include "framework/ui/UILoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/ClipNode.h"
#include "engine/NineSlice.h"

namespace lantern {

UILoadingBar::UILoadingBar(std::string_view image, bool scale9)
    : window_(add<ClipNode>()),
      fill_(scale9 ? window_.add<NineSlice>(image) : window_.add<Sprite>(image)),
      scale9_(scale9) {
    window_.setClippingEnabled(!scale9);
    Node::setAnchorPoint(anchor::center);
    UILoadingBar::setSize(fill_.size());
}

void UILoadingBar::setImage(std::string_view image) {
    fill_.setImage(image);
}

void UILoadingBar::setCapInsets(const Rect& middle) {
    if (auto* slices = dynamic_cast<NineSlice*>(&fill_)) slices->setCapInsets(middle);
}

void UILoadingBar::setSize(Size size) {
    Node::setSize(size);
    layOut();
}

void UILoadingBar::setFillsFromRight(bool fromRight) {
    fromRight_ = fromRight;
    layOut();
}

void UILoadingBar::setPercent(double percent) {
    // `clamp` would let NaN through, so it is caught first. Infinity also gives 0, not 100.
    percent_ = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0;
    layOut();
}

void UILoadingBar::layOut() {
    const double length = size().width * percent_ / 100;
    // At 25 percent a bar 200 wide that fills from the right gets length 50 and x = 150.
    const Rect filled(fromRight_ ? size().width - length : 0, 0, length, size().height);
    const Rect picture = scale9_ ? filled : Rect(size());
    window_.setClipRect(filled);
    window_.setVisible(!filled.empty());
    fill_.setSize(picture.size());
    fill_.setPosition(picture.center());
}

}  // namespace lantern
