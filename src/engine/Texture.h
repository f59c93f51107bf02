#pragma once

#include <cstddef>
#include <filesystem>
#include <future>
#include <span>
#include <string>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Sdl.h"

namespace lantern {

/// A clear surface of the one pixel format that the engine uses: 32-bit ARGB with straight alpha.
SdlPtr<SDL_Surface> makeSurface(Size pixels);
/// Clear outside the surface.
Color pixelOf(const SDL_Surface& surface, int x, int y);

/// Pixels to draw from. Those of a file are decoded when first needed, and can be freed and come back.
class Texture {
public:
    Texture(std::filesystem::path file, bool opaque);
    explicit Texture(SdlPtr<SDL_Surface> pixels);

    bool isOpaque() const { return opaque_; }
    /// In pixels; decodes the file. Empty if it is broken.
    Size size();
    /// Null if the file is broken, which is reported once.
    SDL_Texture* upload(SDL_Renderer& renderer);

    void decode();
    void decodeInBackground();
    bool isDecoding() const;
    void freePixels();
    std::size_t bytes() const;

    /// The lowest alpha among these pixels. Slow once the texture has been drawn: the file is decoded again.
    int leastAlpha(std::span<const Vec2> fromTopLeft);

private:
    struct Decoded {
        SdlPtr<SDL_Surface> pixels;
        std::string error;
    };

    static Decoded read(const std::filesystem::path& file);

    std::filesystem::path file_;
    std::future<Decoded> decoding_;
    SdlPtr<SDL_Surface> pixels_;
    SdlPtr<SDL_Texture> uploaded_;
    Size size_;
    bool opaque_ = false;
    bool broken_ = false;
};

}  // namespace lantern
