/*
 * Declares the mailbox requests, which name either single mails by 64-bit ids or a whole tab by
 * its MailType.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/constant/WholeDefine.h"

/// Builds the requests of the mailbox.
namespace lantern::MailCmd {

void registerallpbfiles();

void sendReqMailList(int playerID, int start, int size, MailType etype, std::string_view version);
// One request can carry several receivers, so a mail to a group needs no loop.
void sendSendMail(const std::string& title, const std::string& content, MailType mailType,
                  MessageType messageType, int sender, const std::vector<int>& receivers);
void sendDelMail(int playerID, const std::vector<std::int64_t>& mailidlist);
// Takes no ids, unlike the deletion above: the type alone says what goes.
void sendDelAllMail(int playerID, MailType etype);
void sendMakeReadMail(int playerID, const std::vector<std::int64_t>& mailidlist);
void sendNewMailSize();
void sendGetItemMail(std::int64_t mailid);

}  // namespace lantern::MailCmd
