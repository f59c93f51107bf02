/*
 * Sends the player's requests through PlayerCmd and takes the answers in the handlers bound by the
 * constructor. The request methods change nothing here: state moves when a reply arrives, and
 * listeners are told after it is stored. Amounts, the avatar among them, are not held here but
 * read from ItemMgr at each call. Name changes are passed on to OtherMgr, which has its own copy
 * of the player's record. The last methods report the device and the role to the server and to the
 * native layer.
 */
#include "app/models/player/PlayerMgr.h"

#include <nlohmann/json.hpp>

#include "app/command/player/PlayerCmd.h"
#include "app/config/ItemLibClassify.h"
#include "app/config/general/PlayerLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/models/ViewEvents.h"
#include "app/models/city/CityMgr.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/item/ItemMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/util/rules/filterEmoji.h"
#include "app/util/rules/i18n.h"
#include "app/util/rules/platform.h"
#include "platform/Device.h"
#include "protocol/globalcmd/GameInit.h"
#include "protocol/globalcmd/Notity.h"

namespace lantern {
namespace {

/// The server has its notifications in three languages.
LanguageType notificationLanguage(Language language) {
    // Any language other than Chinese and Arabic falls back to English.
    if (language == Language::Chinese) return LanguageType::CHINESE;
    return language == Language::Arabic ? LanguageType::ARABIC : LanguageType::ENGLISH;
}

int deviceType(DevicePlatform platform) {
    switch (platform) {
        case DevicePlatform::Android: return 1;
        case DevicePlatform::IOS: return 2;
        default: return 0;
    }
}

// 0 when there is no current city.
int castleLevel() {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    return city ? city->GetBuildingLevel(Build_Cate::Build_Castle).lv : 0;
}

// The event carries only the category; listeners fetch the record with GetDailyLoginData.
void announce(const tutorial::DailyLoginInfoPB& record) {
    gViewEvent().dispatch(ViewEventEnum::event_dailylogindata_success{DailyLoginCate{record.id()}});
}

}  // namespace

// Reading and setting the push switches share one handler, so the state the server sends back is
// stored the same way in both cases.
PlayerMgr::PlayerMgr() {
    onReply(STC_PLAYER_PROPERTY_BACK, &PlayerMgr::onProperty);
    onReply(STC_PLAYER_NAME_CHANGE_BACK, &PlayerMgr::onNameChanged);
    onReply(STC_SET_PLAYER_ICON_BACK, &PlayerMgr::onIconSet);
    onReply(STC_GET_PUSHDATA_BACK, &PlayerMgr::onPushData);
    onReply(STC_SET_PUSHDATA_BACK, &PlayerMgr::onPushData);
    onReply(STC_REQUEST_DAILY_LOGIN_INFO_BACK, &PlayerMgr::onDailyLoginData);
    onReply(STC_DAILY_LOGIN_CHECK_IN_BACK, &PlayerMgr::onCheckIn);
    onReply(STC_LOGIN_DAYS, [this](const tutorial::SingleDataPB& notice) { slogindays_ = notice.value(); });
    onReply(STC_SEND_CITYCHANGE, [this](const NoBody&) { isExiled_ = true; });
    PlayerCmd::registerallpbfiles();
}

// Until new replies come, each push switch reads as off and each daily login as not yet checked
// in.
void PlayerMgr::Refresh() {
    pushData_.clear();
    dailyLoginData_.clear();
}

// The id is held both here and in global(), so it has to be changed through this method to keep
// the two equal.
void PlayerMgr::SetPayerid(int playerID) {
    playerid_ = playerID;
    global().playerid = playerID;
}

int PlayerMgr::GetIcon() const {
    // The amount of the ICON property is the avatar's id, not a quantity.
    return static_cast<int>(GetGoodsCount(objectCateID::ICON));
}

std::string PlayerMgr::GetIconPng() const {
    return lookup<PlayerLT>().GetIcon(GetIcon());
}

Amount PlayerMgr::GetGoodsCount(int objectID) const {
    // An item that is not held counts as 0. A stored 2.4 counts as 3, so ObjectEnough accepts a
    // price of 3.
    return ceilToAmount(sharedMgr<ItemMgr>().GetItem(objectID).value_or(0));
}

void PlayerMgr::dispatchIDEvent(IdPair id) {
    // An object that is its own category is a property. Its PrivateID is replaced with 0, so its
    // listeners are reached under one key whatever PrivateID came in.
    const bool isProperty = ItemLibClassify::GetCateIDOID(id.ObjectID) == id.ObjectID;
    dispatchObjectIDEvent({id.ObjectID, isProperty ? 0 : id.PrivateID});
}

void PlayerMgr::PlayerProperty() {
    PlayerCmd::sendPlayerProperty();
}

void PlayerMgr::onProperty(const tutorial::PlayInfoPB& reply) {
    name_ = filterEmoji(reply.name());
    gViewEvent().dispatch(ViewEventEnum::event_initnotice{"PlayerMgr"});
}

void PlayerMgr::ChangeName(const std::string& name) {
    PlayerCmd::sendChangeName(name);
}

void PlayerMgr::onNameChanged(const tutorial::NamePB& reply) {
    // Every refusal says why, a taken name as much as a missing card.
    if (reply.err() == Err_ChangeName_Item)
        ErrHandle::Handle(reply.err(), i18n("tip_error_lack_changename_card"));
    else if (reply.err() != Err_None)
        ErrHandle::Handle(reply.err());
    if (reply.err() != Err_None) return;

    // The name is taken from the reply, and both copies are updated before the notice and the
    // event, so a listener that reads GetName gets the new one.
    name_ = reply.namestr();
    sharedMgr<OtherMgr>().updatePlayerName(name_);
    presenter().setPopInfo(
        {.type = InfoType::ChangeName, .itemID = SpecialItem::PLAYER_CHANGE_NAME, .name = name_});
    dispatch(PlayerEvent{OperateType::CHANGE, name_});
}

void PlayerMgr::SetIcon(int avatarID) {
    PlayerCmd::sendSetIcon(avatarID);
}

void PlayerMgr::onIconSet(const tutorial::AvatarPB& reply) {
    // The avatar itself arrives as a change of the ICON property.
    if (reply.err() != Err_None) ErrHandle::Handle(reply.err());
}

void PlayerMgr::RequestDailyLoginData() {
    PlayerCmd::sendGetDailyLoginData();
}

void PlayerMgr::onDailyLoginData(const tutorial::DailyPB& reply) {
    // All are stored before the first is announced, since a listener of one may read another.
    for (const tutorial::DailyLoginInfoPB& record : reply.dailylogininfolist())
        dailyLoginData_[DailyLoginCate{record.id()}] = record;
    for (const tutorial::DailyLoginInfoPB& record : reply.dailylogininfolist())
        announce(record);
}

void PlayerMgr::RequestGetDailyLoginReward(DailyLoginCate cate) {
    PlayerCmd::sendLoginCheckIn(cate);
}

void PlayerMgr::onCheckIn(const tutorial::DailyLoginInfoPB& reply) {
    // A refused check-in leaves the stored record as it was.
    if (reply.err() != Err_None) return ErrHandle::Handle(reply.err());
    dailyLoginData_[DailyLoginCate{reply.id()}] = reply;
    announce(reply);
}

const tutorial::DailyLoginInfoPB& PlayerMgr::GetDailyLoginData(DailyLoginCate cate) {
    // operator[] adds an empty record for a category not yet received, which is why this method is
    // not const. CheckCanCheckIn is therefore true for such a category. The reference stays valid
    // until Refresh clears the map, and a later reply overwrites the record in place.
    tutorial::DailyLoginInfoPB& record = dailyLoginData_[cate];
    record.set_id(static_cast<int>(cate));
    return record;
}

void PlayerMgr::GetPsuhData() {
    PlayerCmd::sendGetPushData();
}

void PlayerMgr::SetPsuhData(PushType type, bool state) {
    PlayerCmd::sendSetPushData(type, state);
}

void PlayerMgr::onPushData(const tutorial::PushDataList& reply) {
    // Switches that the reply does not list keep their state. All listed ones are stored before
    // QueueLogic and the view are told.
    for (const tutorial::PushDataPB& pushSwitch : reply.pushdatalist())
        pushData_[PushType{pushSwitch.pushtype()}] = pushSwitch.state();
    QueueLogic::setPushData();
    gViewEvent().dispatch(ViewEventEnum::event_push_set_back{});
}

bool PlayerMgr::GetPushState(PushType type) const {
    const auto found = pushData_.find(type);
    // A switch the server has not reported counts as off.
    return found != pushData_.end() && found->second;
}

void PlayerMgr::SetToken() {
    const LanguageType language = notificationLanguage(gModuleMgr().tables().language());
    PlayerCmd::sendTokenStr(device().native.pushToken(), platform::getToken(), language, 0);
}

// Call this after SetPayerid; before that, playerid_ still holds NoPlayerYet.
void PlayerMgr::sendDeviceType() {
    PlayerCmd::sendDeviceType(playerid_, deviceType(device().native.platform()));
}

void PlayerMgr::sendExtendData() const {
    NativeLayer& native = device().native;
    if (native.platform() != DevicePlatform::Android) return;
    const ServerMgr& servers = sharedMgr<ServerMgr>();
    const int serverID = servers.GetCurrentServerID();
    // The braces build a JSON array, so the receiver tells the fields apart by position and their
    // order matters. The player id and castle level go as strings, the server id as a number.
    const nlohmann::json role{"loginGameRole", std::to_string(playerid_),
                              name_,           std::to_string(castleLevel()),
                              serverID,        servers.GetServerInfoByID(serverID).Name};
    // The replace handler puts a substitute character where a name holds invalid UTF-8; the
    // default handler would throw. The -1 keeps the text on one line.
    native.submitRoleData(role.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace lantern
