#pragma once

#include "app/controllers/city/BuildingBaseController.h"

namespace lantern {

/// The embassy: how many allied troops it houses against its room, and a row for each ally who sent them.
/// Nothing is pushed, so it asks for the city's reinforcements whenever it opens.
class EmbassyController : public BuildingBaseController {
public:
    explicit EmbassyController(IdPair building);

private:
    void viewDidLoad() override;
    void refreshView() override;
    void showCapacity();
    void addItemCell();

    IdPair cityID_;
};

}  // namespace lantern
