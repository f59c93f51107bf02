#pragma once

#include <string>
#include <string_view>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

class UICheckBoxButton;
class UIInput;
class UIListView;
class UIListViewEx;
class UILoadingBar;
class UIPageView;
class UIScrollView;
class UISlider;

/// The base of whatever is drawn from a layout file: screens, windows and rows. It takes the layout's size.
///
///     class ItemRow : public LayoutView {
///     public:
///         ItemRow() : LayoutView("ItemRow.json") {}
///         void setData(const Item& item) { label("lab_name").setText(item.name); }
///     };
///
/// A name may be a path, "panel_food/lab_count", where a layout repeats a piece. A widget that is missing or
/// of another kind is reported once, and a hidden stand-in takes the calls, so that a bad layout never ends
/// the game.
class LayoutView : public Node {
public:
    LayoutView() = default;
    explicit LayoutView(std::string_view layoutFile) { loadLayout(layoutFile); }

    /// Adds the layout as a child and returns its root.
    Node& loadLayout(std::string_view layoutFile);

    template <std::derived_from<Node> T = Node>
    T& widget(std::string_view name) {
        if (T* found = dynamic_cast<T*>(findWidget(name))) return *found;
        Node& holder = standIn(name);
        for (const NodePtr& child : holder.children())
            if (T* earlier = dynamic_cast<T*>(child.get())) return *earlier;
        return holder.add<T>();
    }
    /// Null, and no report, when there is no such widget.
    Node* findWidget(std::string_view name) const;

    Label& label(std::string_view name) { return widget<Label>(name); }
    Sprite& image(std::string_view name) { return widget<Sprite>(name); }
    UIPushButton& button(std::string_view name) { return widget<UIPushButton>(name); }
    UICheckBoxButton& checkBox(std::string_view name);
    UILoadingBar& progress(std::string_view name);
    UISlider& slider(std::string_view name);
    UIInput& field(std::string_view name);
    UIScrollView& scrollView(std::string_view name);
    UIListView& list(std::string_view name);
    UIListViewEx& recycler(std::string_view name);
    UIPageView& pageView(std::string_view name);

private:
    /// The hidden node that holds the stand-ins for a missing widget. The first call reports it.
    Node& standIn(std::string_view name);

    std::string layoutFile_;
};

}  // namespace lantern
