#pragma once

#include "app/views/alliance/AllianceTestCell.h"
#include "protocol/proto/SingleDataPB.pb.h"

namespace lantern {

/// A good of the loyalty shop, with its count in stock; the basic goods have none. A tap opens its purchase.
class AllianceShopCell : public AllianceTestCell {
public:
    explicit AllianceShopCell(tutorial::SingleDataPB entry);

    void refreshView() override;

private:
    void btnDetailCheck() override;

    tutorial::SingleDataPB entry_;
};

}  // namespace lantern
