#pragma once

#include "app/controllers/resource/ResourceScreenBase.h"

namespace lantern {

/// How much of each resource is safe from raids.
class StoreHouseViewController : public ResourceScreenBase {
public:
    explicit StoreHouseViewController(IdPair storehouse);

private:
    void refreshView() override;
};

}  // namespace lantern
