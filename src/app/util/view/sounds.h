#pragma once

#include <string_view>

#include "app/constant/Sound.h"

namespace lantern {

/// In place of a sound: none.
inline constexpr std::string_view silent;

/// The player's two switches, each "on", as at first, or "off".
inline constexpr std::string_view soundSetting = "sound_setting";
inline constexpr std::string_view musicSetting = "music_setting";
bool isSwitchedOn(std::string_view setting);

/// Plays one of `Sound`, or the voice of a building or hero.
void playSoundDeffect(std::string_view key, bool loops = false);
void playSoundDeffect(int objectID);
void stopAllDeffect();
/// On a phone, which keeps less: frees the effects loaded so far.
void unloadEffectsOnPhone();

/// The music of the city and of the world map. With the music switched off, these stop it.
void playBackgroudMusic();
void playWorldBackgroudMusic();
void stopBackgroundMusic();

}  // namespace lantern
