#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lantern {

/// The mailbox.
struct MailRoute {};

/// Writing a personal mail to these players. The screen's title is "mail_tittle" without one.
struct MailSendRoute {
    std::optional<std::string> title{};
    std::vector<int> receivers{};
};

}  // namespace lantern
