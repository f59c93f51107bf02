/*
 * Builds the addresses of the web services as text; nothing is sent from here. Most join a host
 * setting to a path and query: `on` writes plain http, while `privatelyOn` picks the scheme by the
 * host. Text from callers goes through `percentEncode` first, so that an "&" or "=" within it
 * cannot begin another parameter.
 */
#include "app/util/rules/gNetAddress.h"

#include <fmt/core.h>

#include "app/models/ModuleMgr.h"
#include "base/Runtime.h"
#include "platform/Http.h"

namespace lantern::gNetAddress {
namespace {

// The path is put straight after the host, so it must bring its own leading slash.
std::string on(std::string_view hostSetting, std::string_view path) {
    return fmt::format("http://{}{}", runtime().deployment.get(hostSetting), path);
}

// Only the start is compared, so that a port may follow, as in "localhost:8080". An IPv6 host
// matches in its brackets only.
bool isLoopback(std::string_view host) {
    return host.starts_with("127.") || host.starts_with("localhost") || host.starts_with("[::1]");
}

/// For what may not cross the network in the clear: only this machine is asked without TLS.
std::string privatelyOn(std::string_view hostSetting, std::string_view path) {
    // Read once, so that the host that is judged is also the one that is written.
    const std::string host = runtime().deployment.get(hostSetting);
    return fmt::format("{}://{}{}", isLoopback(host) ? "http" : "https", host, path);
}

}  // namespace

std::string REQUEST_SERVERLIST(std::string_view accountID, std::string_view channel) {
    return on("UserCenterIP", fmt::format("/ServerList?cmd=0x1001&action=0x01&appID={}&openID={}&plattype={}",
                                          NortaAppID, percentEncode(accountID), percentEncode(channel)));
}

// Shares its path and command with `REQUEST_SERVERLIST`; the action, 0x03 against 0x01, tells the
// two requests apart.
std::string DEFAULTSERVER(std::string_view accountID, int serverID, std::string_view signature) {
    return on("UserCenterIP",
              fmt::format("/ServerList?cmd=0x1001&action=0x03&appID={}&openID={}&szID={}&nss={}", NortaAppID,
                          percentEncode(accountID), serverID, percentEncode(signature)));
}

std::string FEEDBACK_HTTP(int playerID) {
    return on("support_host", fmt::format("/support/upload/tickets.php?v=809&id={}", playerID));
}

// The host is `global().DN` as it stands at the call, not a deployment setting as for the others.
std::string RECHARGE_HTTP() {
    return fmt::format("http://{}/webapi/verifyIAPReceipt.php", global().DN);
}

std::string SEND_ERROR_HTTP() {
    return on("error_report_host", "/support/upload/getbug.php");
}

std::string REQUEST_SHARE_REWARD_LIST(std::string_view data) {
    return privatelyOn("Domain", "/webapi/getcode.php?data=" + percentEncode(data));
}

std::string REQUEST_BUNDING_EMAIL(std::string_view data) {
    return privatelyOn("Domain", "/webapi/getbind.php?data=" + percentEncode(data));
}

std::string REQUEST_INVITATION_CODE(std::string_view data) {
    return privatelyOn("invitation_host", "/webapi/awardkey.php?data=" + percentEncode(data));
}

/// Letters and lines never cross the network in the clear.
std::string REQUEST_GOOGLE_TRANSLATE_LINK(std::string_view hostLabel, std::string_view text,
                                          std::string_view target) {
    // Any label other than "cn", an empty one included, leads to the general host.
    return privatelyOn(hostLabel == "cn" ? "translation_host_cn" : "translation_host",
                       fmt::format("/translate_a/t?client=te&text={}&hl=zh-CN&sl=auto&tl={}&multires=1&otf=1"
                                   "&ssel=0&tsel=0&uptl=ru&sc=1&ie=UTF-8&oe=UTF-8",
                                   percentEncode(text), percentEncode(target)));
}

}  // namespace lantern::gNetAddress
