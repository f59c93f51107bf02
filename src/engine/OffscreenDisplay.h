#pragma once

#include <filesystem>

#include "engine/Color.h"
#include "engine/Display.h"
#include "engine/Sdl.h"

namespace lantern {

/// A display in memory, drawn on in software. It takes no memory until it is first drawn on.
class OffscreenDisplay : public Display {
public:
    explicit OffscreenDisplay(Size pixels) : size_(pixels) {}

    SDL_Renderer& renderer() override;
    Size frameSize() const override { return size_; }
    bool isLive() const override { return false; }

    /// What was last drawn, counted from the top left.
    Color pixel(int x, int y);
    [[nodiscard]] bool savePng(const std::filesystem::path& file);

private:
    Size size_;
    SdlPtr<SDL_Surface> surface_;
    SdlPtr<SDL_Renderer> renderer_;
};

}  // namespace lantern
