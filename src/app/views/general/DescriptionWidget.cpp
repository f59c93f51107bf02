/*
 * Fits a background panel around a wrapped text. The text is set first and then styled, because
 * the panel's height is measured from the styled result; every later style change measures again.
 */
#include "app/views/general/DescriptionWidget.h"

namespace lantern {

DescriptionWidget::DescriptionWidget(const Options& options)
    : LayoutView("description.json"),
      text_(label("lab_desc")),
      width_(options.width.value_or(size().width)),
      emptyHeight_(size().height) {
    text_.setText(options.text);
    setLabel(options.labProperty);
}

void DescriptionWidget::setLabel(const LabelProperty& property) {
    property.applyTo(text_);
    margin_ = {property.wMargin.value_or(margin_.width), property.hMargin.value_or(margin_.height)};
    // Wrapping must come before the height is read. At width 400 and margin 20 the text gets 380;
    // if it wraps to a height of 60, the panel becomes 80 high. An empty text keeps the layout's
    // own height.
    text_.setBox({width_ - margin_.width, 0});
    setWidgetSize({width_, text_.text().empty() ? emptyHeight_ : text_.size().height + margin_.height});
}

void DescriptionWidget::setImgBkTexture(std::string_view background) {
    if (!background.empty()) image("img_bk").setImage(background);
}

void DescriptionWidget::setWidgetSize(Size size) {
    setSize(size);
    widget("panel").setSize(size);
    image("img_bk").align(anchor::center, size.center()).setSize(size);
    text_.align(anchor::left, {margin_.width / 2, size.height / 2});
}

}  // namespace lantern
