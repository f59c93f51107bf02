#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <future>

#include "base/Log.h"
#include "base/Runtime.h"
#include "engine/Sdl.h"

namespace lantern {
namespace {

constexpr int channelCount = 16;
/// The rate and channels that the game's sounds are made in, so that the device plays them as they are.
constexpr int soundRate = 22050;
constexpr int soundChannels = 1;
/// About 46 ms at that rate.
constexpr int bufferSamples = 1024;
/// In seconds: a device that has played nothing for this long rests until the next sound.
constexpr double restAfter = 5;
constexpr int everyChannel = -1;
constexpr int withoutEnd = -1;

int toMixerVolume(double volume) {
    return int(volume * MIX_MAX_VOLUME);
}

/// Sends standard error nowhere while it lives. The sound library writes its own complaints there when it
/// finds no device, which would reach the player's terminal; the game says it once, its own way.
class QuietStandardError {
public:
    QuietStandardError() : saved_((std::fflush(stderr), dup(STDERR_FILENO))) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

}  // namespace

/// The audio device and what has been decoded for it. The device closes while it rests and opens again
/// as it is woken; the decoded effects are kept across, as they stay in its format.
class Audio::Mixer {
public:
    Mixer() {
        if (!audio_.started() || !open()) return;
        Mix_QuerySpec(&spec_.frequency, &spec_.format, &spec_.channels);
    }

    ~Mixer() {
        settle();
        music_.reset();
        effects_.clear();
        if (open_) Mix_CloseAudio();
    }

    bool isOpen() const { return open_; }

    /// Opens the device again if it rests, with the volumes as they were. False if it cannot.
    bool wake(double musicVolume, double effectsVolume) {
        if (open_) return true;
        settle();
        const QuietStandardError quiet;
        if (!open()) return false;
        Spec spec;
        Mix_QuerySpec(&spec.frequency, &spec.format, &spec.channels);
        // Effects were decoded for the device as it was; another one needs them decoded again.
        if (spec != spec_) effects_.clear();
        spec_ = spec;
        setVolumes(musicVolume, effectsVolume);
        return true;
    }

    /// Nothing plays: a paused sound counts as playing, as it is to go on.
    bool isSilent() const { return !open_ || (Mix_Playing(everyChannel) == 0 && Mix_PlayingMusic() == 0); }

    /// Closes the device, if it is silent. Closing waits for the device's last buffers to play out, a tenth
    /// of a second, so it is done aside while frames go on; the mixer is not touched until it is done.
    void rest() {
        if (!open_ || !isSilent()) return;
        music_.reset();
        effectOnChannel_.fill(0);
        open_ = false;
        closing_ = std::async(std::launch::async, Mix_CloseAudio);
    }

    void setVolumes(double musicVolume, double effectsVolume) {
        if (!open_) return;
        Mix_VolumeMusic(toMixerVolume(musicVolume));
        Mix_Volume(everyChannel, toMixerVolume(effectsVolume));
    }

    void playMusic(const std::string& path, bool loops) {
        music_.reset();
        music_.reset(Mix_LoadMUS(path.c_str()));
        if (music_)
            Mix_PlayMusic(music_.get(), loops ? withoutEnd : 0);
        else
            logProblem("broken sound {}: {}", path, Mix_GetError());
    }

    void stopMusic() { music_.reset(); }

    int playEffect(const std::string& path, bool loops) {
        const auto [effect, isNew] = effects_.try_emplace(path, nullptr, Mix_FreeChunk);
        if (isNew) effect->second.reset(Mix_LoadWAV(path.c_str()));
        if (!effect->second) {
            if (isNew) logProblem("broken sound {}: {}", path, Mix_GetError());
            return 0;
        }
        const int channel = Mix_PlayChannel(everyChannel, effect->second.get(), loops ? withoutEnd : 0);
        return channel < 0 ? 0 : effectOnChannel_.at(std::size_t(channel)) = ++effectsPlayed_;
    }

    void stopEffect(int effect) {
        const auto found = std::ranges::find(effectOnChannel_, effect);
        if (open_ && found != effectOnChannel_.end()) Mix_HaltChannel(int(found - effectOnChannel_.begin()));
    }

    void stopAllEffects() {
        if (open_) Mix_HaltChannel(everyChannel);
        effectOnChannel_.fill(0);
    }

    void unloadEffects() {
        stopAllEffects();
        settle();
        effects_.clear();
    }

    void pause() {
        if (!open_) return;
        Mix_PauseMusic();
        Mix_Pause(everyChannel);
    }

    void resume() {
        if (!open_) return;
        Mix_ResumeMusic();
        Mix_Resume(everyChannel);
    }

private:
    struct Spec {
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        bool operator==(const Spec&) const = default;
    };

    bool open() {
        open_ = Mix_OpenAudio(soundRate, MIX_DEFAULT_FORMAT, soundChannels, bufferSamples) == 0;
        if (open_) Mix_AllocateChannels(channelCount);
        return open_;
    }

    /// Waits until a device that rests is closed.
    void settle() {
        if (closing_.valid()) closing_.get();
    }

    SdlSubsystem audio_{SDL_INIT_AUDIO};
    bool open_ = false;
    Spec spec_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects_;
    std::array<int, channelCount> effectOnChannel_{};
    int effectsPlayed_ = 0;
    std::future<void> closing_;
};

Audio::Audio(Runtime& runtime, bool audible) : runtime_(runtime) {
    if (!audible) return;
    std::string error;
    {
        const QuietStandardError quiet;
        mixer_ = std::make_unique<Mixer>();
        if (mixer_->isOpen()) {
            watchForRest();
            return;
        }
        error = SDL_GetError();
        mixer_.reset();
    }
    lacksDevice_ = true;
    logInfo("no audio device: {}", error);
}

Audio::~Audio() = default;

const std::string& Audio::locate(std::string_view file) {
    const auto [entry, isNew] = paths_.try_emplace(std::string(file));
    if (!isNew) return entry->second;

    if (const auto path = runtime_.files.find("sound" / Path(file).filename()))
        entry->second = path->string();
    else
        logProblem("missing sound {}", file);
    return entry->second;
}

bool Audio::isAwake() const {
    return mixer_ && mixer_->isOpen();
}

bool Audio::wake() {
    if (!mixer_) return false;
    quietSinceLastLook_ = false;
    if (isAwake()) return true;
    if (!mixer_->wake(musicVolume_, effectsVolume_)) return false;
    watchForRest();
    return true;
}

void Audio::watchForRest() {
    restLook_ = runtime_.timers.every(restAfter, [this] {
        const bool silent = mixer_->isSilent();
        if (silent && quietSinceLastLook_) return rest();
        quietSinceLastLook_ = silent;
    });
}

void Audio::rest() {
    restLook_.cancel();
    mixer_->rest();
}

void Audio::playMusic(std::string_view file, bool loops) {
    const std::string& path = locate(file);
    if (path.empty()) return stopMusic();
    music_ = file;
    if (wake()) mixer_->playMusic(path, loops);
}

void Audio::stopMusic() {
    music_.clear();
    if (mixer_) mixer_->stopMusic();
}

void Audio::setMusicVolume(double volume) {
    musicVolume_ = std::clamp(volume, 0.0, 1.0);
    if (mixer_) mixer_->setVolumes(musicVolume_, effectsVolume_);
}

int Audio::playEffect(std::string_view file, bool loops) {
    const std::string& path = locate(file);
    if (path.empty()) return 0;
    lastEffect_ = file;
    return wake() ? mixer_->playEffect(path, loops) : 0;
}

void Audio::stopEffect(int effect) {
    if (mixer_) mixer_->stopEffect(effect);
}

void Audio::stopAllEffects() {
    if (mixer_) mixer_->stopAllEffects();
}

void Audio::unloadAllEffects() {
    if (mixer_) mixer_->unloadEffects();
}

void Audio::setEffectsVolume(double volume) {
    effectsVolume_ = std::clamp(volume, 0.0, 1.0);
    if (mixer_) mixer_->setVolumes(musicVolume_, effectsVolume_);
}

void Audio::pause() {
    if (mixer_) mixer_->pause();
}

void Audio::resume() {
    if (mixer_) mixer_->resume();
}

}  // namespace lantern
