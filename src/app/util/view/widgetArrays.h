#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "framework/ui/LayoutView.h"

namespace lantern {

/// The widgets `prefix` + number, `count` of them from `first`. None is null: see `LayoutView::widget`.
template <std::derived_from<Node> T = Node>
std::vector<T*> getWidgetArray(LayoutView& view, const std::string& prefix, int count, int first = 1) {
    std::vector<T*> found;
    for (int number = first; number < first + count; ++number)
        found.push_back(&view.widget<T>(prefix + std::to_string(number)));
    return found;
}

/// The same from 1 up to the first number that the layout lacks.
template <std::derived_from<Node> T = Node>
std::vector<T*> getWidgetArrayWithoutNum(LayoutView& view, const std::string& prefix) {
    int count = 0;
    while (view.findWidget(prefix + std::to_string(count + 1)))
        ++count;
    return getWidgetArray<T>(view, prefix, count);
}

}  // namespace lantern
