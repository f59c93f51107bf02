/*
 * Builds the device's parts in the order the class declares them, which matters: native is given
 * http, channel is found through native, and channelUrl takes channel.
 */
#include "platform/Device.h"

#include "base/Runtime.h"

namespace lantern {

Device::Device(Runtime& runtime, DesktopNative::Options options)
    : http(runtime),
      native(runtime, http, std::move(options)),
      cipher(runtime.deployment.get("cipher_key")),
      channel(getChannel(runtime, native)),
      channelUrl(channel, runtime.deployment) {}

void useOneWebHost(Deployment& deployment, const std::string& address) {
    // Other entries of the deployment keep their values.
    for (const char* key : {"UserCenterIP", "Domain", "update_host", "update_reserve_host",
                            "error_report_host", "support_host", "invitation_host", "translation_host",
                            "translation_host_cn", "payment_host", "payment_dispatch_host"})
        deployment.set(key, address);
}

}  // namespace lantern
