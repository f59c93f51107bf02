#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/ui/LayoutView.h"

namespace lantern {

/// One destination of a menu.
struct MenuItem {
    std::string title{};
    std::string icon{};
    std::function<void()> callback{};
    /// The row's key in its menu; rows without one are numbered from 1.
    std::optional<int> tag{};
};

/// A menu's row: an icon, a title, an arrow, and a badge where something is waiting.
class MenuCell : public LayoutView {
public:
    explicit MenuCell(const MenuItem& item = {}, std::optional<double> width = {});

    void setTitle(std::string title);
    void setIcon(std::string_view icon);
    /// A count of 0 or less removes the badge.
    void setBadgeCount(int count);
    void addSelfEventListener(std::function<void()> listener) { rowListener_ = std::move(listener); }
    /// Without one, the arrow does what the row does.
    void addBtnRightEventListener(std::function<void()> listener) { arrowListener_ = std::move(listener); }

private:
    void setWidth(double width);

    std::function<void()> rowListener_;
    std::function<void()> arrowListener_;
};

}  // namespace lantern
