#include "app/util/rules/filterEmoji.h"

#include "app/models/ModuleMgr.h"
#include "platform/Device.h"

namespace lantern {

std::string filterEmoji(const std::string& text) {
    const NativeLayer& native = device().native;
    return native.platform() == DevicePlatform::Android ? native.FilterEmoji(text) : text;
}

}  // namespace lantern
