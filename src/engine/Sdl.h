#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace lantern {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

/// Owns an SDL object without needing SDL's headers.
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Keeps one of SDL's subsystems running while it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(unsigned flag);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool started() const { return started_; }

private:
    unsigned flag_;
    bool started_;
};

}  // namespace lantern
