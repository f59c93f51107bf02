#pragma once

#include "app/controllers/city/BuildingBaseController.h"

namespace lantern {

/// The prison: a row for each hero that the current city holds, rebuilt whenever the server sends the prison
/// again. It cannot be demolished.
class PrisonViewController : public BuildingBaseController {
public:
    explicit PrisonViewController(IdPair prison);

private:
    void showPrisoners();
};

}  // namespace lantern
