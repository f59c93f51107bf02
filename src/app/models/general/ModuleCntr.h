#pragma once

#include "app/models/Model.h"

namespace lantern {

/// At every game start, clears all managers and sends the first requests.
class ModuleCntr : public Model {
public:
    ModuleCntr();

private:
    void RefreshGame(int playerid);
};

}  // namespace lantern
