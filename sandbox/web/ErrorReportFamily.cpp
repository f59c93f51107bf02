#include "base/Log.h"
#include "sandbox/Sandbox.h"

namespace lantern::sandbox {

void addErrorReportFamily(Sandbox& sandbox) {
    sandbox.serve("/support/upload/getbug.php", [&world = sandbox.world()](const WebRequest& request) {
        logProblem("sandbox: error report of player {}:\n{}", request.field("p"),
                   world.cipher().Decrypt(request.field("m")).value_or("(it cannot be deciphered)"));
        return WebAnswer{};
    });
}

}  // namespace lantern::sandbox
