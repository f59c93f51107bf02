#pragma once

#include "app/controllers/general/SimpleControllerBase.h"
#include "app/views/alliance/AllianceApplicationCell.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

/// The players whom the own alliance has blocked, each with a button that lifts the block. It shows the list
/// that the alliance manager holds and rebuilds whenever a block list arrives.
class AllianceShieldController : public SimpleControllerBase {
public:
    AllianceShieldController() : SimpleControllerBase("alliance_block_list.json") {}

private:
    void viewDidLoad() override;

    void refreshAllianceInfo();

    RecycledRows<AllianceApplicationCell, AllianceApplicationCell::Data> rows_;
};

}  // namespace lantern
