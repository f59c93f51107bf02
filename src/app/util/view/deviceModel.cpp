/*
 * Judges by the frame's shape: on iOS, 768 by 1024 (1.33) passes and 750 by 1334 (1.78) does not.
 */
#include "app/util/view/deviceModel.h"

#include "app/models/ModuleMgr.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "platform/Device.h"

namespace lantern {

bool isIPad() {
    constexpr double squattestPhone = 1.4;
    const Size frame = engine().display().frameSize();
    return device().native.platform() == DevicePlatform::IOS && frame.height <= squattestPhone * frame.width;
}

}  // namespace lantern
