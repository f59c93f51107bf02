#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// The VIP screen: the player's VIP state, which scrolls as one.
class VIPController : public SimpleControllerBase {
public:
    VIPController() : SimpleControllerBase("vip_view.json") {}

private:
    void viewDidLoad() override;
};

}  // namespace lantern
