#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Subscription.h"

namespace lantern {

class Runtime;

/// One piece of music and any number of short effects, by file name. Volumes run from 0 to 1.
///
/// With no audio device everything works the same, silently, and a missing file is still reported. A device
/// that has played nothing for five to ten seconds, or only what is paused, is closed, so that it costs
/// nothing, and opens again for the next sound or as it resumes.
class Audio {
public:
    /// Without `audible`, no device is opened.
    Audio(Runtime& runtime, bool audible);
    ~Audio();

    void playMusic(std::string_view file, bool loops = true);
    void stopMusic();
    /// The file that plays or is paused; empty when there is none.
    const std::string& music() const { return music_; }
    double musicVolume() const { return musicVolume_; }
    void setMusicVolume(double volume);

    /// Gives a number to stop the effect by; 0 if it does not sound.
    int playEffect(std::string_view file, bool loops = false);
    void stopEffect(int effect);
    void stopAllEffects();
    /// Stops every effect and frees the loaded ones, which are read again when next played.
    void unloadAllEffects();
    /// The file of the latest effect.
    const std::string& lastEffect() const { return lastEffect_; }
    double effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(double volume);

    /// Whether it looked for an audio device and found none, so that it is silent.
    bool lacksDevice() const { return lacksDevice_; }

    /// Holds music and effects, as when the app is in the background.
    void pause();
    void resume();

    /// Whether the device is open: it is from the start, and closes while silent.
    bool isAwake() const;

private:
    class Mixer;

    /// The file's path; empty, with one report, if it is missing.
    const std::string& locate(std::string_view file);
    /// Opens the device again if it rests; false when silent for good.
    bool wake();
    /// Looks at times whether the device has played nothing since the last look, and then closes it.
    void watchForRest();
    void rest();

    Runtime& runtime_;
    std::map<std::string, std::string, std::less<>> paths_;
    std::unique_ptr<Mixer> mixer_;  ///< Null when silent.
    std::string music_;
    std::string lastEffect_;
    double musicVolume_ = 1;
    double effectsVolume_ = 1;
    bool lacksDevice_ = false;
    bool paused_ = false;
    bool quietSinceLastLook_ = false;
    Subscription restLook_;
};

}  // namespace lantern
