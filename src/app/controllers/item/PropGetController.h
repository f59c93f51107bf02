#pragma once

#include "app/controllers/general/SimpleControllerBase.h"
#include "app/controllers/item/ItemScreens.h"

namespace lantern {

/// The get-more screen: one shop's catalogue, for a screen that is missing an item.
class PropGetController : public SimpleControllerBase {
public:
    explicit PropGetController(const PropGetRoute& route)
        : SimpleControllerBase("prop_get_view.json"), route_(route) {}

private:
    void viewDidLoad() override;

    PropGetRoute route_;
};

}  // namespace lantern
