#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

class Deployment;
class NativeLayer;
class Runtime;

/// The products that the server's offers name. A channel may sell them under ids of its own.
inline constexpr std::array<std::string_view, 5> BaseProducts{
    "vum.arab.usd4.99", "vum.arab.usd9.99", "vum.arab.usd19.99", "vum.arab.usd49.99", "vum.arab.usd99.99"};

/// The store that this build was published through; the default for any unknown one, and on a desktop.
std::string getChannel(const Runtime& runtime, const NativeLayer& native);

/// Where a channel's updates and pages are.
struct ChannelUrl {
    ChannelUrl(const std::string& channel, const Deployment& deployment);

    /// False if there is no other address to turn to.
    bool switchToReserve();

    /// The page that offers a newer app; may be empty.
    std::string downloadUrl;
    std::string updateUrl;
    std::string updateUrl_reserve;
    std::string versionUrl;
    std::string versionUrl_reserve;
    std::string fbshareUrl;
    /// The n-th stands for the n-th of BaseProducts.
    std::vector<std::string> rechargePrice;
};

}  // namespace lantern
