/*
 * Loads the banner layout and takes over its size, because setSubTitleSize divides by this node's
 * width; later calls change only the label or the scale.
 */
#include "app/views/WindowView/WindowTitleWidget.h"

#include "framework/ui/LayoutView.h"

namespace lantern {

WindowTitleWidget::WindowTitleWidget(std::string title) {
    auto& banner = add<LayoutView>("window_title.json");
    Node::setSize(banner.size());
    Node::setAnchorPoint(anchor::center);
    label_ = &banner.label("lab_window_title");
    setSubTitleText(std::move(title));
}

void WindowTitleWidget::setSubTitleText(std::string text) {
    label_->setText(std::move(text));
}

void WindowTitleWidget::setSubTitleColor(Color color) {
    label_->setColor(color);
}

}  // namespace lantern
