/*
 * Registers the four sharing routes. ShareRewardRoute needs a factory because it opens
 * FBSharedController on REWARD; ShareRoute builds the same controller without an argument, which
 * falls back to SHARED.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/share/BundingEmailController.h"
#include "app/controllers/share/FBSharedController.h"
#include "app/controllers/share/InvitationCodeController.h"
#include "app/controllers/share/ShareScreens.h"

namespace lantern {

void addShareRoutes(ScreenRegistry& registry) {
    registry.add<ShareRewardRoute>(
        [](const ShareRewardRoute&) { return make<FBSharedController>(FBSharedController::REWARD); });
    registry.add<ShareRoute, FBSharedController>();
    registry.add<InvitationCodeRoute, InvitationCodeController>();
    registry.add<BundingEmailRoute, BundingEmailController>();
}

}  // namespace lantern
