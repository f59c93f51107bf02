/*
 * Works out from a command's name whether it is a reply or a push, and registers handlers with the
 * server connection, keeping what that returns.
 */
#include "app/models/Model.h"

#include "app/models/general/Svrconn.h"
#include "base/Runtime.h"

namespace lantern {

Timers& Model::timers() const {
    return runtime().timers;
}

Arrival Model::arrivalOf(std::string_view name) {
    return name.ends_with("_BACK") ? Arrival::AsReply : Arrival::AsPush;
}

void Model::addCallback(CommandCode code, Arrival arrival, std::function<void(CommandMessage&)> callback) {
    keep(gModuleMgr().svrconn().addcmdcallback(code, std::move(callback), arrival));
}

}  // namespace lantern
