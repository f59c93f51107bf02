#pragma once

#include <vector>

#include "app/controllers/general/SimpleControllerBase.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/views/item/ResourceItemCell.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

struct BagEvent;

/// The ways to more of a resource: the packs in the bag that no shop sells, then the general shop's chests.
/// Above them stands the first offer of gold, when there is one.
class ResourceGetController : public SimpleControllerBase {
public:
    explicit ResourceGetController(const ResourceGetRoute& route)
        : SimpleControllerBase("resource_get_view.json"), itemType_(route.resourceID) {}

private:
    void viewDidLoad() override;
    void showResource(int resourceID);
    void updateItemData(const BagEvent& event);
    void refreshFirstpay();
    std::vector<ResourceItemCell::Data> addResourceCell() const;

    int itemType_;
    NodePtr offer_;
    RecycledRows<ResourceItemCell, ResourceItemCell::Data> rows_;
};

}  // namespace lantern
