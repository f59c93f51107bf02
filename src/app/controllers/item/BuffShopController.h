#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// Lists every kind of buff with its value and remaining time. A row leads to the items that grant it.
class BuffShopController : public SimpleControllerBase {
public:
    BuffShopController() : SimpleControllerBase("buff_shop_view.json") {}

private:
    void viewDidLoad() override;
};

}  // namespace lantern
