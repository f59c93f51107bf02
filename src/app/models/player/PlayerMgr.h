#pragma once

#include <map>
#include <string>

#include "app/component/IDEvent.h"
#include "app/models/Manager.h"
#include "app/models/player/PlayerEvents.h"
#include "base/Numbers.h"
#include "protocol/IdPair.h"
#include "protocol/proto/DailyPB.pb.h"

namespace tutorial {
class AvatarPB;
class NamePB;
class PlayInfoPB;
class PushDataList;
}  // namespace tutorial

namespace lantern {

enum class MainCityViewType { kViewCity = 0, kViewMap = 1 };

/// The player who is logged in, and the one place to ask how much of anything the player has.
class PlayerMgr : public Manager, public IDEvent<GoodsEvent> {
public:
    PlayerMgr();
    /// Id, name, kingdom, the exile flag and the main view stay.
    void Refresh() override;

    void SetPayerid(int playerID);
    int GetPlayerid() const { return playerid_; }
    const std::string& GetName() const { return name_; }
    void SetKingdom(int kingdom) { kingdom_ = kingdom; }
    int GetKingdom() const { return kingdom_; }
    int GetIcon() const;
    std::string GetIconPng() const;

    /// Rounded up; 0 when there is none.
    Amount GetGoodsCount(int objectID) const;
    bool ObjectEnough(int objectID, Amount amount) const { return amount <= GetGoodsCount(objectID); }
    /// Tells the listeners of the object, then those of its category, that its amount has changed.
    void dispatchIDEvent(IdPair id);

    void PlayerProperty();
    void ChangeName(const std::string& name);
    void SetIcon(int avatarID);

    void RequestDailyLoginData();
    void RequestGetDailyLoginReward(DailyLoginCate cate);
    /// An empty record until the server's arrives.
    const tutorial::DailyLoginInfoPB& GetDailyLoginData(DailyLoginCate cate);
    bool CheckCanCheckIn(DailyLoginCate cate) { return !GetDailyLoginData(cate).checked(); }
    int GetSerialLoginDays() { return GetDailyLoginData(DailyLoginCate::DailyLogin_VIP).days(); }

    void GetPsuhData();
    /// The switch changes only when the server answers.
    void SetPsuhData(PushType type, bool state);
    bool GetPushState(PushType type) const;

    // What the phone reports once the main scene is up.
    void SetToken();
    void sendDeviceType();
    /// Tells the Android channel who is playing.
    void sendExtendData() const;

    bool GetExileState() const { return isExiled_; }
    /// Clears the flag, once the player has been told.
    void SetExileState() { isExiled_ = false; }

    void setMainCityViewType(MainCityViewType type) { mainViewType_ = type; }
    MainCityViewType getMainCityViewType() const { return mainViewType_; }

private:
    static constexpr int NoPlayerYet = 9999;

    void onProperty(const tutorial::PlayInfoPB& reply);
    void onNameChanged(const tutorial::NamePB& reply);
    void onIconSet(const tutorial::AvatarPB& reply);
    void onPushData(const tutorial::PushDataList& reply);
    void onDailyLoginData(const tutorial::DailyPB& reply);
    void onCheckIn(const tutorial::DailyLoginInfoPB& reply);

    int playerid_ = NoPlayerYet;
    std::string name_;
    int kingdom_ = 0;
    Amount slogindays_ = 0;
    std::map<PushType, bool> pushData_;
    std::map<DailyLoginCate, tutorial::DailyLoginInfoPB> dailyLoginData_;
    MainCityViewType mainViewType_ = MainCityViewType::kViewCity;
    bool isExiled_ = false;
};

}  // namespace lantern
