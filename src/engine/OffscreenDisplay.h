#pragma once

#include <filesystem>
#include <vector>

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
    SDL_Surface* framePixels() override;
    bool isLive() const override { return false; }
    bool keepsFrame() const override { return surface_ != nullptr; }
    /// Whether the engine may paint on the frame's pixels itself, as on a window. Without them the renderer
    /// paints all, which is what the engine's own painting must look like.
    void offerPixels(bool offered) { pixelsOffered_ = offered; }

    /// What was last drawn, counted from the top left.
    Color pixel(int x, int y);
    [[nodiscard]] bool savePng(const std::filesystem::path& file);
    /// A copy of what was last drawn.
    SdlPtr<SDL_Surface> copyPixels();
    /// The pixels that differ from such a copy: how many, and the box around them, from the top left.
    struct Difference {
        int count = 0;
        Rect box;
    };
    Difference differenceFrom(const SDL_Surface& copy);
    /// The parts of the last frame that was shown in part, in pixels from the top left; none after a whole
    /// one.
    const std::vector<Rect>& lastShown() const { return lastShown_; }

protected:
    void show(std::span<const Rect> changed) override;

private:
    Size size_;
    SdlPtr<SDL_Surface> surface_;
    SdlPtr<SDL_Renderer> renderer_;
    std::vector<Rect> lastShown_;
    bool pixelsOffered_ = true;
};

}  // namespace lantern
