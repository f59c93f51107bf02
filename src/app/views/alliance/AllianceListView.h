#pragma once

#include <map>

#include "app/views/alliance/AllianceListCellBase.h"
#include "base/Subscription.h"
#include "framework/ui/LayoutView.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

class AllianceSearchView;

/// The join tab: the alliances ranked by power, ten more each time the list springs back from its end,
/// under a search row that finds one by its name.
class AllianceListView : public LayoutView {
public:
    AllianceListView();

    /// Its answers are heard only while the tab is shown, since the create form asks the same lookups.
    void enter();
    void exit();

private:
    void refreshRanks();
    std::vector<int> loadedRun() const;
    void requestNextPage();
    void search(const std::string& text);
    void onFound(bool found, int aid);
    void showRanked();

    /// Overall rank, from 1, to alliance id.
    std::map<int, int> ranks_;
    bool firstRefresh_ = true;
    AllianceSearchView* searchRow_ = nullptr;
    RecycledRows<AllianceListCell, int> ranked_;
    RecycledRows<AllianceListCell, int> found_;
    Ticket rankings_;
    Ticket lookups_;
};

}  // namespace lantern
