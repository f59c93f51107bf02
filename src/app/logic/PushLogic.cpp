/*
 * Replaces one batch of phone notices: removes those under the player's id and the batch's name,
 * then adds the new ones if the switch allows.
 */
#include "app/logic/PushLogic.h"

#include "app/models/player/PlayerMgr.h"
#include "platform/Device.h"

namespace lantern::PushLogic {

void addTask(const PushBatch& batch) {
    const PlayerMgr& player = sharedMgr<PlayerMgr>();
    NativeLayer& native = device().native;
    // Comes before the switch is read, so an empty batch or a switch turned off still clears the
    // old notices.
    native.removeNotices(player.GetPlayerid(), batch.name);

    // One switch governs every kind, and each platform has its own.
    const bool onIOS = native.platform() == DevicePlatform::IOS;
    if (!player.GetPushState(onIOS ? PushType::PushBuildFinish : PushType::PushTechnologyFinish)) return;

    for (const PushBatch::Notice& notice : batch.notices)
        native.addNotice(notice.remaining, player.GetName() + ',' + notice.pushDesc, player.GetPlayerid(),
                         batch.name);
}

}  // namespace lantern::PushLogic
