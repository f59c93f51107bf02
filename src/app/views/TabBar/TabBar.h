#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/LayoutView.h"

namespace lantern {

/// A strip of tabs, 612 by 52 and standing on its bottom left corner, of which the first starts out selected.
/// A tab is known by the tag that the layout gives its button.
///
/// In a layout with the marker "img_select", the marker shows the selection and the selected tab still
/// answers taps. In any other, the selected tab is disabled.
class TabBar : public LayoutView {
public:
    using Listener = std::function<void(int tag)>;

    struct Titles {
        std::optional<std::string> title1{};
        std::optional<std::string> title2{};
        std::optional<std::string> title3{};
        std::optional<std::string> title4{};
        std::optional<std::string> title5{};
        Listener listener{};
    };

    /// A bar uses the titles of the tabs it has.
    void setTitle(Titles titles);
    /// Shows a tab as selected and tells nobody. A tag that no tab has stands for the first.
    void showSelected(int tag);

protected:
    struct Tab {
        std::string_view button;
        std::optional<std::string> Titles::*title;
    };

    TabBar(std::string_view layoutFile, std::initializer_list<Tab> tabs);

    /// Selects a tab as a tap does.
    void choose(int tag);
    virtual void announce(int tag);
    /// A count of 0 or less removes the tab's badge.
    void setNotice(std::string_view tabButton, int count);

private:
    UIPushButton& tabOf(int tag);

    std::vector<Tab> tabs_;
    Listener listener_;
};

}  // namespace lantern
