#include "app/views/general/StarTextWidgetCell.h"

#include <utility>

#include "app/constant/Language.h"
#include "app/models/ModuleMgr.h"

namespace lantern {

namespace {

/// The star's column and the margin at the right.
constexpr double besideText = 60;
constexpr double lineSpacing = 1.25;

}  // namespace

StarTextWidgetCell::StarTextWidgetCell(const Options& options)
    : LayoutView("star_text.json"), text_(label("lab_text")) {
    setAnchorPoint(anchor::bottomRight);
    const double designWidth = size().width;
    setSize({options.width, 0});
    // Where the row reads from the right, the star keeps its place at the right edge of the narrower row.
    Sprite& star = image("img_star");
    if (readsRightToLeft(gModuleMgr().services().language))
        star.setX(star.position().x - designWidth + options.width);
    text_.align(anchor::bottomLeft, {text_.boundingBox().x, 0});
    text_.setBox({options.width - besideText, 0});
    refreshView(options.text, options.labProperty);
}

void StarTextWidgetCell::refreshView(std::string text, const LabelProperty& property) {
    text_.setText(std::move(text));
    setLabel(property);
}

void StarTextWidgetCell::setLableAreaSize(Size size) {
    text_.setBox(size);
    fitText();
}

void StarTextWidgetCell::setLabel(const LabelProperty& property) {
    property.applyTo(text_);
    fitText();
}

void StarTextWidgetCell::fitText() {
    setSize({size().width, text_.size().height});
    widget("panel").setSize(size());
    const double firstLine = text_.style().fontSize * lineSpacing;
    image("img_star").setY(size().height - firstLine / 2);
}

}  // namespace lantern
