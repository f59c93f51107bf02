/*
 * Sends the requests about the player's own account. Reads such as the properties, the daily
 * logins and the push settings go out as bare command codes, while changes fill a small message
 * first. Enum values are sent as their integers.
 */
#include "app/command/player/PlayerCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/GameInit.h"
#include "protocol/globalcmd/Notity.h"

namespace lantern::PlayerCmd {

void registerallpbfiles() {
    registerpbformodule("Player");
}

void sendPlayerProperty() {
    send(CTS_PLAYER_PROPERTY);
}

void sendChangeName(const std::string& name) {
    tutorial::NamePB request;
    request.set_namestr(name);
    send(CTS_PLAYER_NAME_CHANGE, request);
}

void sendSetIcon(int avatarID) {
    tutorial::AvatarPB request;
    request.set_avatarid(avatarID);
    send(CTS_SET_PLAYER_ICON, request);
}

void sendGetDailyLoginData() {
    send(CTS_REQUEST_DAILY_LOGIN_INFO);
}

// The kind of check-in travels in the message's id field.
void sendLoginCheckIn(DailyLoginCate cate) {
    tutorial::DailyLoginInfoPB request;
    request.set_id(static_cast<int>(cate));
    send(CTS_DAILY_LOGIN_CHECK_IN, request);
}

void sendGetPushData() {
    send(CTS_GET_PUSHDATA);
}

// Holds one push type and its state, so changing several switches takes several calls.
void sendSetPushData(PushType type, bool state) {
    tutorial::PushDataPB request;
    request.set_pushtype(static_cast<int>(type));
    request.set_state(state);
    send(CTS_SET_PUSHDATA, request);
}

// Both cate and type are plain integers, so the compiler does not notice when they are swapped.
void sendTokenStr(const std::string& token, int cate, LanguageType language, int type) {
    tutorial::TokenPB request;
    request.set_tokenstr(token);
    request.set_cate(cate);
    request.set_language(static_cast<int>(language));
    request.set_type(type);
    send(CTS_SAVE_TOKEN, request);
}

// Uses the general key and value message: player 42 with device type 2 is sent as key 42, value 2.
void sendDeviceType(int playerID, int deviceType) {
    tutorial::SingleDataPB request;
    request.set_key(playerID);
    request.set_value(deviceType);
    send(CTS_SAVE_GAMETYPE, request);
}

}  // namespace lantern::PlayerCmd
