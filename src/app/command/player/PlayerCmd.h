#pragma once

#include <string>

#include "app/constant/Language.h"
#include "app/constant/WholeDefine.h"

/// The requests about the player's own name, avatar, daily logins and phone.
namespace lantern::PlayerCmd {

void registerallpbfiles();
void sendPlayerProperty();
void sendChangeName(const std::string& name);
void sendSetIcon(int avatarID);
void sendGetDailyLoginData();
void sendLoginCheckIn(DailyLoginCate cate);
void sendGetPushData();
void sendSetPushData(PushType type, bool state);
void sendTokenStr(const std::string& token, int cate, LanguageType language, int type);
void sendDeviceType(int playerID, int deviceType);

}  // namespace lantern::PlayerCmd
