#pragma once

#include "app/views/alliance/AllianceTestCell.h"

namespace lantern {

/// A good of the fund catalogue, with the members who marked it. The president and the vice presidents buy
/// it; the others mark it.
class AllianceCatalogueCell : public AllianceTestCell {
public:
    explicit AllianceCatalogueCell(int goodID);

    void refreshView() override;

private:
    void btnDetailCheck() override;

    int goodID_;
};

}  // namespace lantern
