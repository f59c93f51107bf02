/*
 * Leaves the platform test to filtersEmoji, so the native filter is called on Android alone.
 */
#include "app/util/rules/filterEmoji.h"

#include "app/models/ModuleMgr.h"
#include "platform/Device.h"

namespace lantern {

std::string filterEmoji(const std::string& text) {
    return filtersEmoji() ? device().native.FilterEmoji(text) : text;
}

bool filtersEmoji() {
    return device().native.platform() == DevicePlatform::Android;
}

}  // namespace lantern
