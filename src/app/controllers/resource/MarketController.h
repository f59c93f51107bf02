#pragma once

#include <vector>

#include "app/controllers/city/BuildingBaseController.h"
#include "app/logic/alliance/MemberCityWait.h"
#include "app/views/resource/MarketLayer.h"
#include "app/views/resource/MarketRow.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

/// The market: every member of the alliance, those who ask for resources first, each with the time a trade
/// march takes there and the way to send some; and the own row, where the player asks. The rows are built
/// once the members' cities, their records and the needs have all come, and again each time they have.
class MarketController : public BuildingBaseController {
public:
    explicit MarketController(IdPair building) : BuildingBaseController(building, "shi_chang.json") {}

private:
    void viewDidLoad() override;
    void onCityList();
    void onCityRecords();
    void onNeeds();
    void refreshListView();
    std::vector<MarketRow> shuaxuan(std::vector<MarketMember> members) const;
    void offerToJoin() const;

    RecycledRows<MarketLayer, MarketRow> rows_;
    MemberCityWait cities_;
    bool supportListBack_ = false;
    bool dataListenerBack_ = false;
    bool resListBack_ = false;
    /// A refused list of needs counts as empty.
    bool needsRefused_ = false;
};

}  // namespace lantern
