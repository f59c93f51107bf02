#pragma once

#include <functional>

#include "framework/ui/UIScrollView.h"

namespace lantern {

/// Pages side by side, each as large as the view. A drag or the wheel turns one; pages count from 0.
class UIPageView : public UIScrollView {
public:
    static constexpr int PAGE_TAG = 10001;

    explicit UIPageView(const Rect& viewRect = {});

    /// Puts the node on a new last page, on the page's bottom left corner.
    void addPage(NodePtr content);
    void removeAllPages();
    int getPageCount() const { return int(getScrollNode().children().size()); }

    int getCurPageIdx() const { return page_; }
    /// Tells no listener. A page that does not exist gives the nearest one.
    void gotoPage(int page, bool animated = false);
    /// Hears the pages that the player turns to.
    Ticket onPageChanged(std::function<void(int page)> listener);

    void setViewRect(const Rect& rect) override;
    void scrollAuto() override;

protected:
    void tapEnded() override { scrollAuto(); }

private:
    Vec2 restingPosition() const;
    void turnBy(int pages);
    void layOutPages();

    int page_ = 0;
    Signal<int> pageChanged_;
};

}  // namespace lantern
