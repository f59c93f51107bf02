#pragma once

#include "app/constant/WholeDefine.h"
#include "app/controllers/general/SimpleControllerBase.h"

namespace lantern {

class Settings;

/// Music and sound, kept on the phone, and the three pushes, kept by the server. A push switch turns only
/// when the server has answered; on Android the pushes are not offered.
class SettingController : public SimpleControllerBase {
public:
    SettingController() : SimpleControllerBase("xuan_xiang.json") {}

private:
    void viewDidLoad() override;

    void toggleMusic();
    void toggleSound();
    void togglePush(PushType type);
    void showPushes();
    void showSwitch(std::string_view name, bool on);
    Settings& settings() const;
};

}  // namespace lantern
