#pragma once

#include <cstddef>

#include "framework/ui/LayoutView.h"

namespace lantern {

class ClipNode;

/// The main screen's list of running jobs. Collapsed, it shows two and says how many more there are; a tab
/// at its side slides it off the screen. Its rows are made anew whenever any job changes.
class AllTimeQueueView : public LayoutView {
public:
    AllTimeQueueView();

private:
    void rebuildRows();
    void refreshView();
    std::size_t shownRowCount() const;
    double fullHeight() const;
    void setHeight(double height);
    void changeHeight();
    void toggleCollapsed();
    void toggleSlid();

    Size rowSize_;
    /// Its origin lies on the top line, and the rows hang from there.
    ClipNode& rows_;
    /// How much of the rows shows; it grows and shrinks as jobs come and go.
    double shownHeight_ = 0;
    bool isCloset_ = true;
    bool isShow_ = true;
    ActionId growth_{};
    ActionId slide_{};
};

}  // namespace lantern
