#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "base/Log.h"
#include "base/Runtime.h"
#include "engine/Sdl.h"

namespace lantern {
namespace {

constexpr int channelCount = 16;
constexpr int bufferSamples = 1024;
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

/// The open audio device and what has been decoded for it.
class Audio::Mixer {
public:
    Mixer()
        : open_(audio_.started() &&
                Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0) {
        if (open_) Mix_AllocateChannels(channelCount);
    }

    ~Mixer() {
        music_.reset();
        effects_.clear();
        if (open_) Mix_CloseAudio();
    }

    bool isOpen() const { return open_; }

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

    void unloadEffects() {
        Mix_HaltChannel(everyChannel);
        effectOnChannel_.fill(0);
        effects_.clear();
    }

    void stopEffect(int effect) {
        const auto found = std::ranges::find(effectOnChannel_, effect);
        if (found != effectOnChannel_.end()) Mix_HaltChannel(int(found - effectOnChannel_.begin()));
    }

private:
    SdlSubsystem audio_{SDL_INIT_AUDIO};
    bool open_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects_;
    std::array<int, channelCount> effectOnChannel_{};
    int effectsPlayed_ = 0;
};

Audio::Audio(Runtime& runtime, bool audible) : runtime_(runtime) {
    if (!audible) return;
    std::string error;
    {
        const QuietStandardError quiet;
        mixer_ = std::make_unique<Mixer>();
        if (mixer_->isOpen()) return;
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

void Audio::playMusic(std::string_view file, bool loops) {
    const std::string& path = locate(file);
    if (path.empty()) return stopMusic();
    music_ = file;
    if (mixer_) mixer_->playMusic(path, loops);
}

void Audio::stopMusic() {
    music_.clear();
    if (mixer_) mixer_->stopMusic();
}

void Audio::setMusicVolume(double volume) {
    musicVolume_ = std::clamp(volume, 0.0, 1.0);
    if (mixer_) Mix_VolumeMusic(toMixerVolume(musicVolume_));
}

int Audio::playEffect(std::string_view file, bool loops) {
    const std::string& path = locate(file);
    if (path.empty()) return 0;
    lastEffect_ = file;
    return mixer_ ? mixer_->playEffect(path, loops) : 0;
}

void Audio::stopEffect(int effect) {
    if (mixer_) mixer_->stopEffect(effect);
}

void Audio::stopAllEffects() {
    if (mixer_) Mix_HaltChannel(everyChannel);
}

void Audio::unloadAllEffects() {
    if (mixer_) mixer_->unloadEffects();
}

void Audio::setEffectsVolume(double volume) {
    effectsVolume_ = std::clamp(volume, 0.0, 1.0);
    if (mixer_) Mix_Volume(everyChannel, toMixerVolume(effectsVolume_));
}

void Audio::pause() {
    if (!mixer_) return;
    Mix_PauseMusic();
    Mix_Pause(everyChannel);
}

void Audio::resume() {
    if (!mixer_) return;
    Mix_ResumeMusic();
    Mix_Resume(everyChannel);
}

}  // namespace lantern
