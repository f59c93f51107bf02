#include "engine/Window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/Keyboard.h"

namespace lantern {
namespace {

constexpr double shareOfDesktop = 0.92;  // Leaves room for the title bar.
constexpr double commonDesktopHeight = 1080;
constexpr Size smallestWindow{240, 360};

[[noreturn]] void failToOpen() {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

std::optional<SDL_Rect> usableDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return std::nullopt;
    return desktop;
}

/// How much of itself a window of this size may keep on the desktop, leaving room for the title bar.
double shareThatFits(const SDL_Rect& desktop, Size size) {
    return shareOfDesktop * std::min(desktop.w / size.width, desktop.h / size.height);
}

/// The design size, smaller on a small desktop and larger on a very large one.
Size startingSize() {
    const auto desktop = usableDesktop();
    if (!desktop) return designSize;
    const double fits = shareThatFits(*desktop, designSize);
    const double wanted = std::max(1.0, std::floor(2 * desktop->h / commonDesktopHeight) / 2);
    const double half = std::floor(designSize.width * std::min(fits, wanted) / 2);
    return {2 * half, 3 * half};
}

/// A size that was asked for, shrunk as the starting size is where the desktop cannot hold it.
Size fittedSize(Size wanted) {
    const auto desktop = usableDesktop();
    const double fits = desktop ? shareThatFits(*desktop, wanted) : 1;
    if (fits >= 1) return wanted;
    return {std::floor(wanted.width * fits), std::floor(wanted.height * fits)};
}

bool isSdlsOwn(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(&renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
}

/// Whether a renderer of the graphics card draws through a software OpenGL, such as Mesa's llvmpipe.
bool runsOnProcessor(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
        return false;

    // The renderer's context is current, so OpenGL can name what it runs on.
    constexpr unsigned glRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(glRenderer)) : nullptr;
    if (!name) return false;
    const std::string_view device(name);
    return std::ranges::any_of(
        std::array<std::string_view, 4>{"llvmpipe", "softpipe", "Software Rasterizer", "SWR"},
        [&](std::string_view software) { return device.find(software) != std::string_view::npos; });
}

/// Whether the system has a graphics device that OpenGL could draw on. Without one, an OpenGL context could
/// only draw in software, and making one to find that out loads and starts a whole compiler (Mesa's llvmpipe
/// keeps some 60 MB and a thread for every core) only to let it go again. Elsewhere than on Linux, where
/// devices are not named so, it is asked of the renderer as before.
bool mayHaveGraphicsDevice() {
#ifdef __linux__
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored))
        if (entry.path().filename().string().starts_with("card")) return true;
    return std::filesystem::exists("/dev/nvidia0", ignored);
#else
    return true;
#endif
}

std::optional<EditKey> editKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_UP: return EditKey::Up;
        case SDLK_DOWN: return EditKey::Down;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Return;
        default: return std::nullopt;
    }
}

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

std::string clipboardText() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}  // namespace

Window::Window(const std::string& title, std::optional<Size> size, std::optional<RendererKind> renderer)
    : video_(SDL_INIT_VIDEO) {
    if (!video_.started()) failToOpen();
    // With no desktop SDL falls back on a window that nobody can see.
    if (SDL_GetCurrentVideoDriver() == std::string("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("cannot open a window: there is no desktop to show it on");

    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_EnableScreenSaver();

    // A window that nobody sees keeps the size it was given, whatever its pretended desktop holds.
    const bool unseen = SDL_GetCurrentVideoDriver() == std::string("offscreen");
    const Size wanted = size ? (unseen ? *size : fittedSize(*size)) : startingSize();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   int(wanted.width), int(wanted.height),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) failToOpen();
    SDL_SetWindowMinimumSize(window_.get(), int(smallestWindow.width), int(smallestWindow.height));
    makeRenderer(renderer);
    SDL_StopTextInput();
}

void Window::makeRenderer(std::optional<RendererKind> kind) {
    if (kind == RendererKind::Software) return makeSoftwareRenderer();
    if (!kind && !mayHaveGraphicsDevice()) {
        logInfo("there is no graphics card, so SDL's own renderer draws");
        return makeSoftwareRenderer();
    }
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) failToOpen();
    software_ = isSdlsOwn(*renderer_);
    if (kind || software_ || !runsOnProcessor(*renderer_)) return;

    logInfo("the graphics card draws in software, so SDL's own renderer draws instead");
    renderer_.reset();
    makeSoftwareRenderer();
}

void Window::makeSoftwareRenderer() {
    // SDL would show the window's pixels through the graphics card, which costs more than drawing them where
    // that card is a program; the desktop's own way takes only the parts that changed.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) failToOpen();
    software_ = true;
}

Size Window::frameSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {std::max(1, width), std::max(1, height)};
}

SDL_Surface* Window::framePixels() {
    // The software renderer draws on the window's own pixels when it draws on the frame.
    return software_ ? SDL_GetWindowSurface(window_.get()) : nullptr;
}

bool Window::keepsFrame() const {
    return !exposed_ && frameSize() == shownSize_ && (software_ || frame_);
}

std::uint32_t Window::pixelFormat() const {
    // The software renderer draws on the window's own pixels; the graphics card on a texture of the engine's.
    return software_ ? SDL_GetWindowPixelFormat(window_.get()) : Display::pixelFormat();
}

void Window::startFrame() {
    if (software_) return;
    const Size size = frameSize();
    int width = 0;
    int height = 0;
    if (frame_) SDL_QueryTexture(frame_.get(), nullptr, nullptr, &width, &height);
    if (!frame_ || width != int(size.width) || height != int(size.height)) {
        frame_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       int(size.width), int(size.height)));
        if (frame_) SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
    }
    SDL_SetRenderTarget(renderer_.get(), frame_.get());
}

void Window::show(std::span<const Rect> changed) {
    shownSize_ = frameSize();
    exposed_ = false;
    if (!software_) {
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        if (frame_) SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_.get());
        return;
    }
    // The software renderer draws on the window's own pixels; only the changed parts need to be sent.
    SDL_RenderFlush(renderer_.get());
    std::vector<SDL_Rect> parts;
    for (const Rect& part : changed)
        parts.push_back({int(part.x), int(part.y), int(part.width), int(part.height)});
    if (parts.empty())
        SDL_UpdateWindowSurface(window_.get());
    else
        SDL_UpdateWindowSurfaceRects(window_.get(), parts.data(), int(parts.size()));
}

void Window::startTextInput(const Rect& field, Size screenSize) {
    const Rect box = screenToWindow(screenSize).apply(field);
    const SDL_Rect place{int(box.x), int(box.y), int(box.width), int(box.height)};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void Window::stopTextInput() {
    composing_ = false;
    SDL_StopTextInput();
}

void Window::openLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logWarning("cannot open the browser: {}", SDL_GetError());
}

void Window::pumpEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type != SDL_MOUSEMOTION) flushMotion(engine);
        handle(event, engine);
    }
    flushMotion(engine);
}

void Window::handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT: engine.quit(); break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
        case SDL_KEYDOWN: handleKey(event.key, engine); break;
        case SDL_MOUSEMOTION: pendingMotion_ = toScreen(event.motion.x, event.motion.y, engine); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                engine.input().touchDown(toScreen(event.button.x, event.button.y, engine));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                engine.input().touchUp(toScreen(event.button.x, event.button.y, engine));
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.preciseY != 0)
                engine.input().wheel(toScreen(event.wheel.mouseX, event.wheel.mouseY, engine),
                                     event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT:
            composing_ = false;
            engine.keyboard().type(event.text.text);
            break;
        case SDL_TEXTEDITING:
            composing_ = event.edit.text[0] != '\0';
            engine.keyboard().compose(event.edit.text);
            break;
        default: break;
    }
}

void Window::handleKey(const SDL_KeyboardEvent& key, Engine& engine) const {
    if (composing_) return;  // The keys belong to the input method.
    if (key.keysym.sym == SDLK_ESCAPE && !key.repeat) engine.input().pressKey(Key::Back);
    if (key.keysym.sym == SDLK_APPLICATION && !key.repeat) engine.input().pressKey(Key::Menu);
    if (isPaste(key.keysym)) engine.keyboard().type(clipboardText());
    if (const auto edit = editKeyOf(key.keysym.sym)) engine.keyboard().press(*edit);
}

void Window::handleWindowEvent(int event) {
    // The keys going to another window take nothing from the mouse: the desktop tells of it a moment late,
    // often between a click's press and lift, and the lift still comes here. A hidden window ends the touch.
    switch (event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: setHidden(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: setHidden(false); break;
        default: break;
    }
}

void Window::flushMotion(Engine& engine) {
    if (const auto point = std::exchange(pendingMotion_, std::nullopt)) engine.input().touchMove(*point);
}

void Window::setHidden(bool hidden) {
    if (std::exchange(hidden_, hidden) != hidden) hiddenChanged.emit(hidden);
}

Transform Window::screenToWindow(Size screenSize) const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    const double unitsPerPixel = width / frameSize().width;
    const Rect area = areaFor(screenSize);
    const double scale = unitsPerPixel * area.width / screenSize.width;
    return Transform::placing(Vec2(area.x, area.top()) * unitsPerPixel, {scale, -scale});
}

Vec2 Window::toScreen(int x, int y, const Engine& engine) const {
    return screenToWindow(engine.screenSize()).inverse().apply(Vec2(x, y));
}

}  // namespace lantern
