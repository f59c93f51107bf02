#pragma once

#include <cstdint>
#include <optional>

#include "app/constant/WholeDefine.h"

namespace lantern {

using MailID = std::int64_t;

/// From MailMgr, once its store has changed. `REFRESHLIST` ends the loading; it names no mail, and neither
/// does the `CHANGE` that brings the server's count of new mail.
struct MailEvent {
    OperateType type;
    MailType mailType = MailType::ALL_MAIL;
    std::optional<MailID> mailID;
};

/// From MailMgr, when the server has answered a letter the player sent: taken, or refused with a tip.
struct MailSentEvent {
    bool accepted = false;
};

}  // namespace lantern
