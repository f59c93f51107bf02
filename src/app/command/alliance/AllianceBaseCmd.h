#pragma once

#include <optional>
#include <string>

#include "protocol/Command.h"
#include "protocol/proto/AllianceBasePB.pb.h"

namespace lantern {

/// One request about membership or management. A value that is left out is not sent.
struct AllianceRequest {
    Command<tutorial::AllianceBasePB> operation;
    std::optional<int> cid;
    std::optional<int> pid;
    std::optional<int> aid;
    std::optional<std::string> name;
    std::optional<std::string> sign;
    std::optional<int> topUrl;
    std::optional<int> bottomUrl;
    std::optional<int> language;
    std::optional<std::string> introduction;
    std::optional<bool> isAutoJoin;
};

/// Builds the requests about membership and management, which all travel as one message.
namespace AllianceBaseCmd {

void registerallpbfiles();
void sendAllianceBasePB(const AllianceRequest& request);

}  // namespace AllianceBaseCmd

}  // namespace lantern
