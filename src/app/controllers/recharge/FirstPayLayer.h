#pragma once

#include "app/controllers/general/SimpleControllerBase.h"
#include "app/views/recharge/FirstPayCell.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

/// The gold offers: the patron level and the first-pay pack over one recycled row per offer. It lists what
/// the manager holds and follows each new list.
class FirstPayLayer : public SimpleControllerBase {
public:
    FirstPayLayer() : SimpleControllerBase("first_pay_view.json") {}

private:
    void viewDidLoad() override;

    /// By id, so that opening a long list copies none of its offers.
    RecycledRows<FirstPayCell, int> offers_;
};

}  // namespace lantern
