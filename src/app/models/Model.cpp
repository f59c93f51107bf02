#include "app/models/Model.h"

#include "app/models/general/Svrconn.h"
#include "base/Runtime.h"

namespace lantern {

Timers& Model::timers() const {
    return runtime().timers;
}

void Model::addCallback(CommandCode code, std::function<void(CommandMessage&)> callback) {
    keep(gModuleMgr().svrconn().addcmdcallback(code, std::move(callback)));
}

}  // namespace lantern
