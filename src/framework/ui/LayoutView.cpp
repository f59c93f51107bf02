#include "framework/ui/LayoutView.h"

#include <algorithm>

#include "base/Log.h"
#include "framework/layoutloader/LayoutLoader.h"
#include "framework/ui/UICheckBoxButton.h"
#include "framework/ui/UIInput.h"
#include "framework/ui/UIListViewEx.h"
#include "framework/ui/UILoadingBar.h"
#include "framework/ui/UIPageView.h"
#include "framework/ui/UISlider.h"

namespace lantern {
namespace {

/// The root of a layout that could not be read. The loader has said why, and no widget need repeat it.
constexpr const char* unreadLayout = "unread_layout";
/// Before the name of a missing widget, for the node that holds its stand-ins; no layout names a node so.
constexpr std::string_view standInMark = "?";

}  // namespace

Node& LayoutView::loadLayout(std::string_view layoutFile) {
    layoutFile_ = layoutFile;
    const NodePtr loaded = layoutloader().load(layoutFile);
    Node& root = loaded ? addChild(loaded) : add();
    if (!loaded) root.setName(unreadLayout);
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
    // A screen may ask for its widgets every second; one stand-in and one report are enough.
    const std::string holderName = fmt::format("{}{}", standInMark, name);
    for (const NodePtr& child : children())
        if (child->name() == holderName) return *child;

    const auto isUnread = [](const NodePtr& child) { return child->name() == unreadLayout; };
    if (std::ranges::none_of(children(), isUnread)) {
        logProblem("{}: the widget \"{}\" is {}", layoutFile_, name,
                   findWidget(name) ? "of another kind" : "missing");
    }
    Node& holder = add();
    holder.setName(holderName);
    holder.setVisible(false);
    return holder;
}

}  // namespace lantern
