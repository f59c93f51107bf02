/*
 * Draws and flips the switches for music, sound and pushes. Music and sound are strings in the
 * local settings, so a tap writes and redraws them at once. The pushes live in PlayerMgr: a tap
 * only hands it the opposite state, and the pictures follow when event_push_set_back arrives.
 */
#include "app/controllers/player/SettingController.h"

#include "app/models/ModuleMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/sounds.h"
#include "base/Runtime.h"
#include "base/Settings.h"
#include "engine/Engine.h"
#include "framework/ui/UIPushButton.h"
#include "platform/Device.h"

namespace lantern {
namespace {

// These words are stored as they stand, so a new spelling would not match what a phone already
// holds.
constexpr std::string_view on = "on";
constexpr std::string_view off = "off";

// Drawing and click binding both walk the table of these pairs, so a further push needs one row
// there and a button of that name in the layout.
struct PushSwitch {
    std::string_view button;
    PushType type;
};

constexpr PushSwitch pushSwitches[] = {{"btn_build_push", PushType::PushBuildFinish},
                                       {"btn_tec_push", PushType::PushTechnologyFinish},
                                       {"btn_atk_push", PushType::PushEnemyAttack}};

}  // namespace

void SettingController::viewDidLoad() {
    setTitle(i18n("setting_title"));
    // Hiding the panel is all that changes on Android: the push buttons are still looked up, drawn
    // and bound, so the layout must keep them.
    widget<Node>("panl_push").setVisible(device().native.platform() != DevicePlatform::Android);

    // Both keys exist after the first visit, as the sound helpers read them.
    for (const std::string_view key : {musicSetting, soundSetting})
        settings().setString(key, settings().getString(key, on));
    showSwitch("btn_music", isSwitchedOn(musicSetting));
    showSwitch("btn_sound", isSwitchedOn(soundSetting));
    showPushes();

    onClick(button("btn_music"), [this] { toggleMusic(); });
    onClick(button("btn_sound"), [this] { toggleSound(); });
    for (const PushSwitch& push : pushSwitches)
        onClick(button(push.button), [this, type = push.type] { togglePush(type); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_push_set_back&) { showPushes(); });
}

void SettingController::toggleMusic() {
    if (isSwitchedOn(musicSetting)) {
        stopBackgroundMusic();
        settings().setString(musicSetting, off);
        return showSwitch("btn_music", false);
    }
    // Stored before the music starts, because the sound helpers read this key.
    settings().setString(musicSetting, on);
    showSwitch("btn_music", true);
    // The city has its own tune; any other view gets the world's.
    if (sharedMgr<PlayerMgr>().getMainCityViewType() == MainCityViewType::kViewCity)
        playBackgroudMusic();
    else
        playWorldBackgroudMusic();
}

void SettingController::toggleSound() {
    // Read before the write, since afterwards isSwitchedOn would already give the new state and
    // the picture would be wrong.
    const bool wasOn = isSwitchedOn(soundSetting);
    settings().setString(soundSetting, wasOn ? off : on);
    showSwitch("btn_sound", !wasOn);
}

void SettingController::togglePush(PushType type) {
    PlayerMgr& player = sharedMgr<PlayerMgr>();
    player.SetPsuhData(type, !player.GetPushState(type));
}

void SettingController::showPushes() {
    for (const PushSwitch& push : pushSwitches)
        showSwitch(push.button, sharedMgr<PlayerMgr>().GetPushState(push.type));
}

void SettingController::showSwitch(std::string_view name, bool isOn) {
    const std::string_view picture = isOn ? "switch_on.png" : "switch_off.png";
    UIPushButton& toggle = button(name);
    // All three states get the same picture, or a pressed or disabled button could still show the
    // former position.
    for (const auto state : {UIButton::State::Normal, UIButton::State::Pressed, UIButton::State::Disabled})
        toggle.setButtonImage(state, picture);
}

Settings& SettingController::settings() const {
    return engine().runtime().settings;
}

}  // namespace lantern
