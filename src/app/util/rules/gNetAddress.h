#pragma once

#include <string>
#include <string_view>

/// The addresses of the web services. Hosts come from the settings, and every value is percent-encoded.
namespace lantern::gNetAddress {

std::string REQUEST_SERVERLIST(std::string_view accountID, std::string_view channel);
std::string DEFAULTSERVER(std::string_view accountID, int serverID, std::string_view signature);
std::string FEEDBACK_HTTP(int playerID);
std::string RECHARGE_HTTP();
std::string SEND_ERROR_HTTP();

/// The own code, entering another player's, and claiming a reward all go here; `data` says which. These
/// and the translation ask any host but this machine over TLS.
std::string REQUEST_SHARE_REWARD_LIST(std::string_view data);
std::string REQUEST_BUNDING_EMAIL(std::string_view data);
std::string REQUEST_INVITATION_CODE(std::string_view data);
/// Another player's words in `target`, on the host that `hostLabel` picks ("cn" or "com").
std::string REQUEST_GOOGLE_TRANSLATE_LINK(std::string_view hostLabel, std::string_view text,
                                          std::string_view target);

}  // namespace lantern::gNetAddress
