#pragma once

#include "app/constant/buffKinds.h"
#include "app/controllers/general/SimpleControllerBase.h"
#include "app/views/item/ItemsCell.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

/// The player's own items for a kind of buff that the buff shop does not sell, and the way to the alliance
/// shop, which does.
class BuffResourcesController : public SimpleControllerBase {
public:
    explicit BuffResourcesController(const BuffKind& kind)
        : SimpleControllerBase("buff_resources_view.json"), kind_(kind) {}

private:
    void viewDidLoad() override;
    void explain();
    void showOwnedBoosts();
    bool isSecondBuilder() const { return kind_.propertyID == PropertyAdditionID::ExConstructQue; }

    BuffKind kind_;
    RecycledRows<ItemsCell, ItemsCell::Data> rows_;
};

}  // namespace lantern
