/*
 * Plays sound effects by key, dropping an immediate repeat.
 */
#include "app/util/view/SoundPlayer.h"

#include "app/util/view/sounds.h"
#include "base/Runtime.h"
#include "engine/Audio.h"
#include "engine/Engine.h"

namespace lantern {

void SoundPlayer::playEffect(std::string_view key, bool loops) {
    const std::int64_t second = engine().runtime().clock.seconds();
    if (key == lastKey_ && second == lastSecond_) return;
    // Noted before the setting is checked, so a muted request counts too. Only the latest key is
    // kept: A, B, A within one second plays A twice.
    lastKey_ = key;
    lastSecond_ = second;
    if (!key.empty() && isSwitchedOn(soundSetting)) engine().audio().playEffect(lastKey_ + ".mp3", loops);
}

}  // namespace lantern
