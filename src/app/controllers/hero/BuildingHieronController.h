#pragma once

#include "app/controllers/city/BuildingBaseController.h"

namespace lantern {

/// The altar: what an execution adds to troops at its level, and while the bonus lasts, its countdown. It
/// leads to the prison.
class BuildingHieronController : public BuildingBaseController {
public:
    explicit BuildingHieronController(IdPair altar);

private:
    void refreshView() override;
    void showBuff();

    std::optional<ActionId> countdown_;
};

}  // namespace lantern
