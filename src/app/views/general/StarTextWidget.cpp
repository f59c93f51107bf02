/*
 * Shows starred texts in a scrolling list of a fixed view size. The constructor sets the size
 * before refreshView, because the rows take their width from size(). A refresh replaces the old
 * rows, and an empty list leaves none.
 */
#include "app/views/general/StarTextWidget.h"

#include "app/views/general/StarTextWidgetCell.h"
#include "framework/ui/UIListView.h"

namespace lantern {

namespace {

constexpr double rowGap = 6;

}  // namespace

StarTextWidget::StarTextWidget(const Options& options)
    : list_(add<UIListView>(Rect(options.viewSize))), labProperty_(options.labProperty) {
    setSize(options.viewSize);
    list_.setItemGap(rowGap);
    refreshView(options.textList);
}

void StarTextWidget::refreshView(const std::vector<std::string>& textList) {
    list_.removeAllItems();
    for (const std::string& text : textList)
        list_.addRow<StarTextWidgetCell>(StarTextWidgetCell::Options{text, labProperty_, size().width});
}

}  // namespace lantern
