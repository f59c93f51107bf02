#pragma once

namespace lantern {

/// The mailbox.
struct MailRoute {};

}  // namespace lantern
