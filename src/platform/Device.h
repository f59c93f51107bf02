#pragma once

#include <string>

#include "platform/Channel.h"
#include "platform/DesktopNative.h"
#include "platform/Http.h"
#include "protocol/Cipher.h"

namespace lantern {

/// The world outside the game, apart from the game socket: the web, the phone and the build's channel.
/// The launcher and the game share one; a restart makes a new one.
class Device {
public:
    Device(Runtime& runtime, DesktopNative::Options options);

    Http http;
    DesktopNative native;
    const RC4Encrypt cipher;
    const std::string channel;
    ChannelUrl channelUrl;
};

/// Sends every web request to one server, "host:port", as when the sandbox stands in for them all.
void useOneWebHost(Deployment& deployment, const std::string& address);

}  // namespace lantern
