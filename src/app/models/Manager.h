#pragma once

#include "app/models/Model.h"

namespace lantern {

/// The mirror of one feature's state, made on first use by sharedMgr<Mgr>() and kept for the whole run.
class Manager : public Model {
public:
    /// Forgets the last game and stops its countdowns; called at every game start. Listeners stay.
    virtual void Refresh() = 0;
};

}  // namespace lantern
