#pragma once

#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

/// The player's favourite sites and enemies.
class CollectViewController : public SimpleControllerBase {
public:
    CollectViewController() : SimpleControllerBase("collect_view.json") {}

private:
    void viewDidLoad() override;
};

}  // namespace lantern
