#pragma once

#include "app/controllers/resource/ResourceScreenBase.h"

namespace lantern {

/// What a farm grows, beside what the whole city grows, eats and stores.
class FarmViewController : public ResourceScreenBase {
public:
    explicit FarmViewController(IdPair farm);

private:
    void refreshView() override;
};

}  // namespace lantern
