/*
 * Passes sounds and music on to the stage and the audio engine, and reads the player's switches
 * from the settings.
 */
#include "app/util/view/sounds.h"

#include <string>

#include "app/controllers/Stage.h"
#include "app/models/ModuleMgr.h"
#include "base/Runtime.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "platform/Device.h"

namespace lantern {

namespace {

void playMusic(std::string_view file) {
    // The switch is read only when music is asked for; changing the setting does not by itself
    // stop or start anything.
    if (isSwitchedOn(musicSetting))
        engine().audio().playMusic(file);
    else
        stopBackgroundMusic();
}

}  // namespace

bool isSwitchedOn(std::string_view setting) {
    // A setting never stored counts as on, and any value other than "on" as off.
    return engine().runtime().settings.getString(setting, "on") == "on";
}

void playSoundDeffect(std::string_view key, bool loops) {
    stage().sounds().playEffect(key, loops);
}

void playSoundDeffect(int objectID) {
    playSoundDeffect(std::to_string(objectID));
}

void stopAllDeffect() {
    engine().audio().stopAllEffects();
}

void unloadEffectsOnPhone() {
    // Does nothing on platforms other than Android.
    if (device().native.platform() == DevicePlatform::Android) engine().audio().unloadAllEffects();
}

void playBackgroudMusic() {
    playMusic("backgroundmusic.mp3");
}

void playWorldBackgroudMusic() {
    playMusic("worldmapBgMusic.mp3");
}

void stopBackgroundMusic() {
    engine().audio().stopMusic();
}

}  // namespace lantern
