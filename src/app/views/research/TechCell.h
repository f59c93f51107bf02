#pragma once

#include "app/views/research/TechEntry.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// One research or skill in its tree. A tap opens its popup, whether it is locked or not.
class TechCell : public LayoutView {
public:
    /// "(3/10)", or "3/10" with the bar at a whole percentage.
    enum class Progress { bracketed, plain };

    TechCell(const TechEntry& entry, Progress style);

    const TechEntry& entry() const { return entry_; }
    void resetData(const TechEntry& entry);
    void openPopup() const;

private:
    void showProgress();

    TechEntry entry_;
    Progress style_;
};

}  // namespace lantern
