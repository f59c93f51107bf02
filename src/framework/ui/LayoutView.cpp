#include "framework/ui/LayoutView.h"

#include "base/Log.h"
#include "framework/ui/UICheckBoxButton.h"
#include "framework/ui/UIInput.h"
#include "framework/ui/UIListViewEx.h"
#include "framework/ui/UILoadingBar.h"
#include "framework/ui/UIPageView.h"
#include "framework/ui/UISlider.h"
#include "framework/ui/widgets.h"

namespace lantern {

Node& LayoutView::loadLayout(std::string_view layoutFile) {
    layoutFile_ = layoutFile;
    Node& root = addChild(widgets::loadLayer(layoutFile));
    Node::setSize(root.size());
    return root;
}

Node* LayoutView::findWidget(std::string_view name) const {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return find(name);
    const Node* holder = findWidget(name.substr(0, slash));
    return holder ? holder->find(name.substr(slash + 1)) : nullptr;
}

UICheckBoxButton& LayoutView::checkBox(std::string_view name) {
    return widget<UICheckBoxButton>(name);
}

UILoadingBar& LayoutView::progress(std::string_view name) {
    return widget<UILoadingBar>(name);
}

UISlider& LayoutView::slider(std::string_view name) {
    return widget<UISlider>(name);
}

UIInput& LayoutView::field(std::string_view name) {
    return widget<UIInput>(name);
}

UIScrollView& LayoutView::scrollView(std::string_view name) {
    return widget<UIScrollView>(name);
}

UIListView& LayoutView::list(std::string_view name) {
    return widget<UIListView>(name);
}

UIListViewEx& LayoutView::recycler(std::string_view name) {
    return widget<UIListViewEx>(name);
}

UIPageView& LayoutView::pageView(std::string_view name) {
    return widget<UIPageView>(name);
}

Node& LayoutView::standIn(std::string_view name) {
    logProblem("{}: the widget \"{}\" is {}", layoutFile_, name,
               findWidget(name) ? "of another kind" : "missing");
    Node& holder = add();
    holder.setVisible(false);
    return holder;
}

}  // namespace lantern
