#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Signal.h"
#include "engine/Display.h"
#include "engine/RendererKind.h"
#include "engine/Sdl.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace lantern {

class Engine;

/// The desktop's window, standing in for a phone's screen: the left mouse button is a finger and Esc is the
/// back key. It can be resized, and uses every pixel of a dense screen.
///
/// It keeps each frame, so that the next need draw only what changed: the software renderer draws on the
/// window's own pixels and sends only the changed parts to the desktop, and the graphics card draws on a
/// texture that is laid on the window.
class Window : public Display {
public:
    /// Without a size, it takes the design size, or less if the desktop is smaller. Without a renderer, it
    /// takes the graphics card unless that draws in software. Throws if it cannot open.
    Window(const std::string& title, std::optional<Size> size, std::optional<RendererKind> renderer = {});

    SDL_Renderer& renderer() override { return *renderer_; }
    Size frameSize() const override;
    SDL_Surface* framePixels() override;
    bool isLive() const override { return true; }
    bool keepsFrame() const override;
    std::uint32_t pixelFormat() const override;
    void startFrame() override;
    RendererKind rendererKind() const { return software_ ? RendererKind::Software : RendererKind::Gpu; }
    void startTextInput(const Rect& field, Size screenSize) override;
    void stopTextInput() override;

    /// Hands the engine the input since the last frame. Mouse motion comes as one move.
    void pumpEvents(Engine& engine);
    /// Shows a link in the desktop's browser.
    static void openLink(const std::string& url);

    /// Tells, with true, that the window was minimised or hidden, and with false that it is back.
    Signal<bool> hiddenChanged;

protected:
    void show(std::span<const Rect> changed) override;

private:
    void makeRenderer(std::optional<RendererKind> kind);
    void makeSoftwareRenderer();
    void handle(const SDL_Event& event, Engine& engine);
    void handleKey(const SDL_KeyboardEvent& key, Engine& engine) const;
    void handleWindowEvent(int event);
    void flushMotion(Engine& engine);
    void setHidden(bool hidden);
    /// From screen points to the window's own coordinates, which on a dense screen are not pixels.
    Transform screenToWindow(Size screenSize) const;
    Vec2 toScreen(int x, int y, const Engine& engine) const;

    SdlSubsystem video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> renderer_;
    SdlPtr<SDL_Texture> frame_;  ///< What the graphics card drew last.
    Size shownSize_;             ///< The frame size of the last frame shown.
    bool software_ = false;
    bool exposed_ = false;  ///< Whether the desktop lost what the window showed.
    std::optional<Vec2> pendingMotion_;
    bool composing_ = false;
    bool hidden_ = false;
};

}  // namespace lantern
