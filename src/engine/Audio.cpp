#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <future>
#include <optional>
#include <vector>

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
/// In seconds, how far apart the looks are: a device found silent at two looks in a row, with nothing started
/// between them, rests until the next sound.
constexpr double lookEvery = 5;
constexpr int fadeInMilliseconds = 30;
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
/// as it is woken; the decoded effects are kept across, as they stay in its format, and so is what was
/// paused: the music goes on where it was, a looping effect from its start.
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

    /// Opens the device again if it rests, with the volumes as they were, and takes up what it held, paused
    /// with `paused`. False if it cannot.
    bool wake(double musicVolume, double effectsVolume, bool paused) {
        if (open_) return true;
        settle();
        if (!openQuietly()) return false;
        Spec spec;
        Mix_QuerySpec(&spec.frequency, &spec.format, &spec.channels);
        // Effects were decoded for the device as it was; another one needs them decoded again.
        if (spec != spec_) effects_.clear();
        spec_ = spec;
        setVolumes(musicVolume, effectsVolume);
        takeUp(paused);
        return true;
    }

    /// Nothing plays: a paused sound counts as playing, as it is to go on.
    bool isSilent() const { return !open_ || (Mix_Playing(everyChannel) == 0 && Mix_PlayingMusic() == 0); }

    /// Closes the device, if it is silent or, with `paused`, all that sounds is paused. Closing waits for the
    /// device's last buffers to play out, a tenth of a second, so it is done aside while frames go on; the
    /// mixer is not touched until it is done. A short effect that was paused ends there.
    void rest(bool paused) {
        if (!open_ || (!paused && !isSilent())) return;
        hold();
        music_.reset();
        sounding_.fill({});
        open_ = false;
        closing_ = std::async(std::launch::async, Mix_CloseAudio);
    }

    /// Whether the device rests with something to take up when it wakes.
    bool holds() const { return !open_ && (heldMusic_ || !heldLoops_.empty()); }

    void setVolumes(double musicVolume, double effectsVolume) {
        if (!open_) return;
        Mix_VolumeMusic(toMixerVolume(musicVolume));
        Mix_Volume(everyChannel, toMixerVolume(effectsVolume));
    }

    /// From `position` seconds into it.
    void playMusic(const std::string& path, bool loops, double position = 0) {
        music_.reset();
        music_.reset(Mix_LoadMUS(path.c_str()));
        if (!music_) return logProblem("broken sound {}: {}", path, Mix_GetError());
        musicPath_ = path;
        musicLoops_ = loops;
        // Faded in from a place within it, so that it does not start with a click.
        if (position > 0)
            Mix_FadeInMusicPos(music_.get(), loops ? withoutEnd : 0, fadeInMilliseconds, position);
        else
            Mix_PlayMusic(music_.get(), loops ? withoutEnd : 0);
    }

    void stopMusic() {
        music_.reset();
        heldMusic_.reset();
    }

    /// Gives the effect the number `effect`, or the next one.
    int playEffect(const std::string& path, bool loops, int effect = 0) {
        const auto [loaded, isNew] = effects_.try_emplace(path, nullptr, Mix_FreeChunk);
        if (isNew) loaded->second.reset(Mix_LoadWAV(path.c_str()));
        if (!loaded->second) {
            if (isNew) logProblem("broken sound {}: {}", path, Mix_GetError());
            return 0;
        }
        const int channel = Mix_PlayChannel(everyChannel, loaded->second.get(), loops ? withoutEnd : 0);
        if (channel < 0) return 0;
        const Sounding sounding{effect ? effect : ++effectsPlayed_, path, loops};
        return (sounding_.at(std::size_t(channel)) = sounding).effect;
    }

    void stopEffect(int effect) {
        std::erase_if(heldLoops_, [&](const Sounding& held) { return held.effect == effect; });
        const auto found = std::ranges::find(sounding_, effect, &Sounding::effect);
        if (open_ && found != sounding_.end()) Mix_HaltChannel(int(found - sounding_.begin()));
    }

    void stopAllEffects() {
        if (open_) Mix_HaltChannel(everyChannel);
        sounding_.fill({});
        heldLoops_.clear();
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
    /// What an effect's channel plays.
    struct Sounding {
        int effect = 0;
        std::string path;
        bool loops = false;
    };
    struct HeldMusic {
        std::string path;
        bool loops = false;
        double position = 0;
    };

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

    /// Notes what is to go on when the device wakes.
    void hold() {
        if (music_ && Mix_PlayingMusic())
            heldMusic_ = {musicPath_, musicLoops_, std::max(0.0, Mix_GetMusicPosition(music_.get()))};
        for (int channel = 0; channel < channelCount; ++channel) {
            const Sounding& sounding = sounding_.at(std::size_t(channel));
            if (sounding.loops && Mix_Playing(channel)) heldLoops_.push_back(sounding);
        }
    }

    void takeUp(bool paused) {
        if (const auto music = std::exchange(heldMusic_, std::nullopt))
            playMusic(music->path, music->loops, music->position);
        for (const Sounding& held : std::exchange(heldLoops_, {}))
            playEffect(held.path, held.loops, held.effect);
        if (paused) pause();
    }

    bool openQuietly() {
        const QuietStandardError quiet;
        return open();
    }

    /// Waits until a device that rests is closed.
    void settle() {
        if (closing_.valid()) closing_.get();
    }

    SdlSubsystem audio_{SDL_INIT_AUDIO};
    bool open_ = false;
    Spec spec_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::string musicPath_;
    bool musicLoops_ = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects_;
    std::array<Sounding, channelCount> sounding_{};
    int effectsPlayed_ = 0;
    std::optional<HeldMusic> heldMusic_;
    std::vector<Sounding> heldLoops_;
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
    if (!mixer_->wake(musicVolume_, effectsVolume_, paused_)) return false;
    watchForRest();
    return true;
}

void Audio::watchForRest() {
    restLook_ = runtime_.timers.every(lookEvery, [this] {
        const bool silent = paused_ || mixer_->isSilent();
        if (silent && quietSinceLastLook_) return rest();
        quietSinceLastLook_ = silent;
    });
}

void Audio::rest() {
    restLook_.cancel();
    mixer_->rest(paused_);
}

void Audio::playMusic(std::string_view file, bool loops) {
    const std::string& path = locate(file);
    if (path.empty()) return stopMusic();
    music_ = file;
    if (!mixer_) return;
    mixer_->stopMusic();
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
    paused_ = true;
    if (mixer_) mixer_->pause();
}

void Audio::resume() {
    paused_ = false;
    if (!mixer_) return;
    if (mixer_->holds()) wake();
    mixer_->resume();
}

}  // namespace lantern
