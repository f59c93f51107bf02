#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/PictureFile.h"
#include "engine/Qoi.h"
#include "engine/Worker.h"

namespace lantern {
namespace {

constexpr auto pixelFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int bytesPerPixel = 4;

bool isSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

/// The software renderer lets the engine read the pixels of a texture that can be streamed, and copies them
/// as fast as any other; the graphics card keeps its own.
SDL_TextureAccess readableAccess(SDL_Renderer& renderer) {
    return isSoftware(renderer) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
}

/// The same pixels as a texture that the renderer drew on, on one that the engine can read, where the
/// software renderer draws; the texture as it is otherwise, if the engine can read it already, or if it
/// cannot be read back. The renderer goes on drawing where it did, within the same clip.
SdlPtr<SDL_Texture> readable(SDL_Renderer& renderer, SdlPtr<SDL_Texture> drawn) {
    if (!drawn || !isSoftware(renderer) || TexturePixels::canRead(*drawn)) return drawn;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(drawn.get(), nullptr, nullptr, &width, &height);
    const Size pixels(width, height);
    SdlPtr<SDL_Texture> copy(SDL_CreateTexture(&renderer, pixelFormat, SDL_TEXTUREACCESS_STREAMING,
                                               int(pixels.width), int(pixels.height)));
    void* target = nullptr;
    int pitch = 0;
    if (!copy || SDL_LockTexture(copy.get(), nullptr, &target, &pitch) != 0) return drawn;
    SDL_Texture* outerTarget = SDL_GetRenderTarget(&renderer);
    const bool clipped = SDL_RenderIsClipEnabled(&renderer);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(&renderer, &clip);
    SDL_SetRenderTarget(&renderer, drawn.get());
    const bool read = SDL_RenderReadPixels(&renderer, nullptr, pixelFormat, target, pitch) == 0;
    SDL_SetRenderTarget(&renderer, outerTarget);
    SDL_RenderSetClipRect(&renderer, clipped ? &clip : nullptr);
    SDL_UnlockTexture(copy.get());
    if (!read) return drawn;
    SDL_ScaleMode scaling = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(drawn.get(), &scaling);
    SDL_SetTextureScaleMode(copy.get(), scaling);
    return copy;
}

/// A part of `from`, smoothed to `pixels` on a texture of its own; the whole of it without a part.
SdlPtr<SDL_Texture> copyOf(SDL_Renderer& renderer, SDL_Texture& from, const SDL_Rect* part, Size pixels,
                           int flip = SDL_FLIP_NONE) {
    SdlPtr<SDL_Texture> copy(SDL_CreateTexture(&renderer, pixelFormat, SDL_TEXTUREACCESS_TARGET,
                                               int(pixels.width), int(pixels.height)));
    if (!copy) return nullptr;
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);

    SDL_Texture* outerTarget = SDL_GetRenderTarget(&renderer);
    SDL_SetRenderTarget(&renderer, copy.get());
    SDL_SetTextureColorMod(&from, 255, 255, 255);
    SDL_SetTextureAlphaMod(&from, 255);
    SDL_SetTextureBlendMode(&from, SDL_BLENDMODE_NONE);
    SDL_RenderCopyEx(&renderer, &from, part, nullptr, 0, nullptr, SDL_RendererFlip(flip));
    SDL_SetRenderTarget(&renderer, outerTarget);
    return copy;
}

/// A surface that lends a readable texture's pixels, for as long as `pixels` lives; null if it cannot.
SdlPtr<SDL_Surface> surfaceOver(const TexturePixels& pixels) {
    if (!pixels) return nullptr;
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(pixels.row(0)), pixels.width(), pixels.height(), 8 * bytesPerPixel,
        pixels.pitch() * bytesPerPixel, pixelFormat));
}

/// A part of `from` smoothed to `pixels` straight into a texture that the engine can read, as the software
/// renderer smooths a picture that it copies upright at another size: no texture is drawn on, read back and
/// freed. Null where `from` cannot be read, or the renderer draws otherwise.
SdlPtr<SDL_Texture> readableCopyOf(SDL_Renderer& renderer, SDL_Texture& from, const SDL_Rect* part,
                                   Size pixels) {
    if (!isSoftware(renderer) || !TexturePixels::canRead(from)) return nullptr;
    SdlPtr<SDL_Texture> copy(SDL_CreateTexture(&renderer, pixelFormat, SDL_TEXTUREACCESS_STREAMING,
                                               int(pixels.width), int(pixels.height)));
    if (!copy) return nullptr;
    bool smoothed = false;
    {
        const TexturePixels source(from);
        const TexturePixels target(*copy);
        const SdlPtr<SDL_Surface> sourceSurface = surfaceOver(source);
        const SdlPtr<SDL_Surface> targetSurface = surfaceOver(target);
        smoothed = sourceSurface && targetSurface &&
                   SDL_SoftStretchLinear(sourceSurface.get(), part, targetSurface.get(), nullptr) == 0;
    }
    if (!smoothed) return nullptr;
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
    return copy;
}

/// The same as `copyOf`, on a texture that the engine can read where it can be smoothed straight into one.
SdlPtr<SDL_Texture> smoothedCopyOf(SDL_Renderer& renderer, SDL_Texture& from, const SDL_Rect* part,
                                   Size pixels, int flip = SDL_FLIP_NONE) {
    if (flip == SDL_FLIP_NONE)
        if (SdlPtr<SDL_Texture> copy = readableCopyOf(renderer, from, part, pixels)) return copy;
    return copyOf(renderer, from, part, pixels, flip);
}

/// Whether every pixel of a texture that the renderer can draw on is opaque. Reads it back, so it is for
/// copies that are drawn many times. The renderer goes on drawing where it did, within the same clip.
bool isWhollyOpaque(SDL_Renderer& renderer, SDL_Texture& texture, Size pixels) {
    std::vector<std::uint32_t> argb(std::size_t(pixels.width * pixels.height));
    SDL_Texture* outerTarget = SDL_GetRenderTarget(&renderer);
    const bool clipped = SDL_RenderIsClipEnabled(&renderer);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(&renderer, &clip);
    SDL_SetRenderTarget(&renderer, &texture);
    const bool read = SDL_RenderReadPixels(&renderer, nullptr, pixelFormat, argb.data(),
                                           int(pixels.width) * bytesPerPixel) == 0;
    SDL_SetRenderTarget(&renderer, outerTarget);
    SDL_RenderSetClipRect(&renderer, clipped ? &clip : nullptr);
    return read && std::ranges::all_of(argb, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
}

bool isWhollyOpaque(const TexturePixels& pixels) {
    for (int y = 0; y < pixels.height(); ++y)
        if (!std::all_of(pixels.row(y), pixels.row(y) + pixels.width(),
                         [](std::uint32_t pixel) { return pixel >> 24 == 0xff; }))
            return false;
    return true;
}

/// Whether a decoded picture's pixels can go to a texture as they are, converted on the way: a file's own
/// colours, with no palette and no colour that stands for clear. Converting them first would make a second
/// copy of every picture, in fresh memory.
bool convertsOnUpload(const SDL_Surface& pixels) {
    return !SDL_ISPIXELFORMAT_INDEXED(pixels.format->format) &&
           !SDL_HasColorKey(const_cast<SDL_Surface*>(&pixels));
}

/// Gives a texture of the engine's format a surface's pixels, converting them on the way: straight into the
/// software renderer's own memory where it can be locked. False if they could not be given.
bool fill(SDL_Texture& texture, SDL_Surface& pixels) {
    const std::uint32_t format = pixels.format->format;
    void* target = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(&texture, nullptr, &target, &pitch) == 0) {
        const int converted = SDL_ConvertPixels(pixels.w, pixels.h, format, pixels.pixels, pixels.pitch,
                                                pixelFormat, target, pitch);
        SDL_UnlockTexture(&texture);
        return converted == 0;
    }
    if (format == pixelFormat) return SDL_UpdateTexture(&texture, nullptr, pixels.pixels, pixels.pitch) == 0;
    const SdlPtr<SDL_Surface> converted(SDL_ConvertSurfaceFormat(&pixels, pixelFormat, 0));
    return converted && SDL_UpdateTexture(&texture, nullptr, converted->pixels, converted->pitch) == 0;
}

/// The pixels of a picture file of any form that SDL_image knows, by its first bytes.
SdlPtr<SDL_Surface> decoded(std::string_view bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    return SdlPtr<SDL_Surface>(source ? IMG_Load_RW(source, 1) : nullptr);
}

/// Whether a file holds QOI, by its first bytes.
bool holdsQoi(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::array<char, 4> start{};
    return stream.read(start.data(), start.size()) && isQoi({start.data(), start.size()});
}

/// A surface of the engine's format, cleared; null if there is no room.
SdlPtr<SDL_Surface> surfaceOfSize(Size pixels) {
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormat(0, int(pixels.width), int(pixels.height),
                                                              8 * bytesPerPixel, pixelFormat));
}

/// The pixels of a QOI file that `qoiSize` takes, on a surface of their own. Null if there is no room.
SdlPtr<SDL_Surface> surfaceOfQoi(std::string_view qoi) {
    SdlPtr<SDL_Surface> surface = surfaceOfSize(*qoiSize(qoi));
    if (surface) decodeQoi(qoi, static_cast<std::uint32_t*>(surface->pixels), surface->pitch);
    return surface;
}

/// Decodes a QOI file straight into the software renderer's own memory where a texture can be locked, and
/// otherwise gives the texture a surface of its pixels. False if they could not be given.
bool fillFromQoi(SDL_Texture& texture, std::string_view qoi) {
    void* target = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(&texture, nullptr, &target, &pitch) == 0) {
        decodeQoi(qoi, static_cast<std::uint32_t*>(target), pitch);
        SDL_UnlockTexture(&texture);
        return true;
    }
    const SdlPtr<SDL_Surface> pixels = surfaceOfQoi(qoi);
    return pixels && SDL_UpdateTexture(&texture, nullptr, pixels->pixels, pixels->pitch) == 0;
}

}  // namespace

SdlPtr<SDL_Surface> makeSurface(Size pixels) {
    SdlPtr<SDL_Surface> surface = surfaceOfSize(pixels);
    if (!surface) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
    return surface;
}

TexturePixels::TexturePixels(SDL_Texture& texture) : texture_(texture) {
    if (!canRead(texture) || SDL_QueryTexture(&texture, nullptr, nullptr, &width_, &height_) != 0) return;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(&texture, nullptr, &pixels, &pitch) != 0) return;
    pixels_ = static_cast<const std::uint32_t*>(pixels);
    pitch_ = pitch / bytesPerPixel;
}

bool TexturePixels::canRead(SDL_Texture& texture) {
    std::uint32_t format = 0;
    int access = 0;
    return SDL_QueryTexture(&texture, &format, &access, nullptr, nullptr) == 0 &&
           access == SDL_TEXTUREACCESS_STREAMING && format == pixelFormat;
}

TexturePixels::~TexturePixels() {
    if (pixels_) SDL_UnlockTexture(&texture_);
}

ClearBlocks::ClearBlocks(const TexturePixels& pixels)
    : columns_((pixels.width() + side - 1) / side), rows_((pixels.height() + side - 1) / side) {
    std::vector<bool> inked(std::size_t(columns_ * rows_));
    for (int y = 0; y < pixels.height(); ++y) {
        const std::uint32_t* row = pixels.row(y);
        for (int x = 0; x < pixels.width(); ++x)
            if (row[x] >> 24 != 0) inked[std::size_t(y / side * columns_ + x / side)] = true;
    }
    clear_.assign(inked.size(), true);
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_; ++column) {
            if (!inked[std::size_t(row * columns_ + column)]) continue;
            for (int near = std::max(0, row - 1); near <= std::min(rows_ - 1, row + 1); ++near)
                for (int beside = std::max(0, column - 1); beside <= std::min(columns_ - 1, column + 1);
                     ++beside)
                    clear_[std::size_t(near * columns_ + beside)] = false;
        }
}

Color pixelOf(const SDL_Surface& surface, int x, int y) {
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return colors::clear;
    const std::uint32_t argb =
        static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / bytesPerPixel + x];
    return Color::hex(int(argb & 0xffffff)).withAlpha(int(argb >> 24));
}

Texture::Texture(std::filesystem::path file, bool opaque) : file_(std::move(file)), opaque_(opaque) {}

Texture::Texture(SdlPtr<SDL_Surface> pixels) : pixels_(std::move(pixels)), size_(pixels_->w, pixels_->h) {}

Texture::Decoded Texture::read(const std::filesystem::path& file) {
    std::optional<std::string> bytes = readFile(file);
    if (!bytes) return {nullptr, "the file cannot be read"};
    if (!pictureSize(*bytes))
        return {nullptr,
                fmt::format("it is no PNG or QOI file of at most {} pixels a side, or it is cut short",
                            LongestPictureSide)};
    if (isQoi(*bytes)) return {.qoi = std::move(*bytes)};
    SdlPtr<SDL_Surface> pixels(decoded(*bytes));
    if (pixels && !convertsOnUpload(*pixels))
        pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), pixelFormat, 0));
    if (!pixels) return {nullptr, SDL_GetError()};
    return {std::move(pixels)};
}

void Texture::decode() {
    if (isDecoded() || uploaded_ || broken_) return;
    Decoded decoded = decoding_.valid() ? decoding_.get() : read(file_);
    pixels_ = std::move(decoded.pixels);
    qoi_ = std::move(decoded.qoi);
    broken_ = !isDecoded();
    if (broken_)
        logProblem("broken picture {}: {}", file_.string(), decoded.error);
    else
        size_ = pixels_ ? Size(pixels_->w, pixels_->h) : *qoiSize(qoi_);
}

bool Texture::isDecoded() const {
    return pixels_ || !qoi_.empty();
}

void Texture::decodeInBackground(Worker& worker) {
    // A QOI file is read as it is decoded, into the texture as it is uploaded. Read here, the files of all
    // the sheets that a screen loads would lie together in the decoding thread's heap, which keeps what is
    // freed.
    if (isDecoded() || uploaded_ || broken_ || decoding_.valid() || holdsQoi(file_)) return;
    decoding_ = worker.run([file = file_] {
        Decoded decoded = read(file);
        // SDL keeps an error text for each thread, and frees it by itself only for threads of its own.
        SDL_TLSCleanup();
        return decoded;
    });
}

bool Texture::isDecoding() const {
    return decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

Size Texture::size() {
    if (size_.empty()) decode();
    return size_;
}

SDL_Texture* Texture::upload(SDL_Renderer& renderer) {
    decode();
    if (uploaded_ || broken_) return uploaded_.get();

    const auto pixels = std::move(pixels_);
    const std::string qoi = std::move(qoi_);
    qoi_.clear();
    uploaded_.reset(SDL_CreateTexture(&renderer, pixelFormat, readableAccess(renderer), int(size_.width),
                                      int(size_.height)));
    const bool filled = uploaded_ && (pixels ? fill(*uploaded_, *pixels) : fillFromQoi(*uploaded_, qoi));
    if (!filled) uploaded_.reset();
    broken_ = !uploaded_;
    if (broken_) {
        logProblem("cannot draw picture {}: {}", file_.string(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(uploaded_.get(), SDL_ScaleModeLinear);
    return uploaded_.get();
}

SDL_Texture* Texture::reduced(SDL_Renderer& renderer, const Rect& part, int halvings) {
    const SDL_Rect source{int(part.x), int(part.y), int(part.width), int(part.height)};
    const auto [entry, isNew] = reduced_.try_emplace({source.x, source.y, source.w, source.h, halvings});
    // Making the larger copies may rehash the map, which keeps its entries in place.
    SdlPtr<SDL_Texture>& copy = entry->second;
    if (!isNew) return copy.get();

    SDL_Texture* larger = halvings > 1 ? reduced(renderer, part, halvings - 1) : uploaded_.get();
    if (!larger) return nullptr;
    copy = smoothedCopyOf(renderer, *larger, halvings > 1 ? nullptr : &source,
                          {source.w >> halvings, source.h >> halvings});
    return copy.get();
}

SDL_Texture* Texture::keptReduction(const Rect& part, int halvings) const {
    const auto found = reduced_.find({int(part.x), int(part.y), int(part.width), int(part.height), halvings});
    return found == reduced_.end() ? nullptr : found->second.get();
}

SDL_Texture* Texture::resized(SDL_Renderer& renderer, const Rect& part, Size pixels) {
    if (SDL_Texture* kept = keptResize(part, pixels)) return kept;
    const SDL_Rect source{int(part.x), int(part.y), int(part.width), int(part.height)};
    Resized& entry = resized_[{source.x, source.y, source.w, source.h}];
    entry = {};
    if (!uploaded_) return nullptr;
    entry.pixels = readable(renderer, smoothedCopyOf(renderer, *uploaded_, &source, pixels));
    if (!entry.pixels) return nullptr;
    SDL_SetTextureScaleMode(entry.pixels.get(), SDL_ScaleModeNearest);
    if (const TexturePixels copied(*entry.pixels); copied) entry.clear = ClearBlocks(copied);
    return entry.pixels.get();
}

SDL_Texture* Texture::keptResize(const Rect& part, Size pixels) const {
    const auto found = resized_.find({int(part.x), int(part.y), int(part.width), int(part.height)});
    if (found == resized_.end() || !found->second.pixels) return nullptr;
    SDL_Texture* copy = found->second.pixels.get();
    int width = 0;
    int height = 0;
    SDL_QueryTexture(copy, nullptr, nullptr, &width, &height);
    return width == int(pixels.width) && height == int(pixels.height) ? copy : nullptr;
}

const ClearBlocks* Texture::clearBlocksOf(SDL_Texture& copy) const {
    for (const auto& [part, resized] : resized_)
        if (resized.pixels.get() == &copy) return &resized.clear;
    return nullptr;
}

namespace {

std::array<std::intptr_t, 8> stretchKey(SDL_Texture& from, const Rect& part, Size pixels, int flip = 0) {
    return {reinterpret_cast<std::intptr_t>(&from),
            std::intptr_t(part.x),
            std::intptr_t(part.y),
            std::intptr_t(part.width),
            std::intptr_t(part.height),
            std::intptr_t(pixels.width),
            std::intptr_t(pixels.height),
            flip};
}

/// More turns than a swinging picture takes, or one that repeats after a few, far fewer than one that spins.
constexpr std::size_t mostTurns = 32;
/// Turns, and stretches of frames painted whole, asked for once that are remembered, to be made ahead if
/// they come back.
constexpr std::size_t mostAsked = 2 * mostTurns;
/// A picture that moves by parts of a pixel is drawn a pixel wider or higher now and then; one that keeps
/// changing its size, as while the city zooms, keeps only its latest few.
constexpr std::size_t mostSizes = 4;
/// Small pictures that grow and shrink, such as sparks and the icons that pulse, keep every size they pass
/// through, up to these. A larger one, such as a tile of the world map while it zooms, keeps its few: it
/// would hold many more pixels for each size, and there are hundreds of them.
constexpr std::intptr_t smallPartPixels = 128 * 128;
constexpr std::size_t mostSmallSizes = 32;
constexpr std::intptr_t smallSizesPixels = 256 * 256;

std::array<std::intptr_t, 5> turnedPartKey(SDL_Texture& from, const TurnedCopy& copy) {
    const std::array<std::intptr_t, 8> key = stretchKey(from, copy.part, {});
    return {key[0], key[1], key[2], key[3], key[4]};
}

/// The turn's middle lies at the middle of the size it is drawn at, so a part of a pixel of that counts.
std::array<std::intptr_t, 10> turnKey(SDL_Texture& from, const TurnedCopy& copy) {
    std::array<std::intptr_t, 10> key{};
    std::ranges::copy(turnedPartKey(from, copy), key.begin());
    key[5] = std::bit_cast<std::intptr_t>(copy.placed.width);
    key[6] = std::bit_cast<std::intptr_t>(copy.placed.height);
    key[7] = copy.step;
    key[8] = std::bit_cast<std::intptr_t>(copy.stepDegrees);
    key[9] = copy.mirrored;
    return key;
}

bool isExpired(FrameStamp drawn, FrameStamp now) {
    // Kept while they are drawn in every whole frame, and otherwise for some seconds of frames that are
    // drawn in part, in which most pictures are not drawn at all.
    constexpr int framesKept = 600;
    return drawn.whole + 1 < now.whole || drawn.drawn + framesKept < now.drawn;
}

}  // namespace

SDL_Texture* Texture::keptStretch(SDL_Texture& from, const Rect& part, Size pixels, FrameStamp stamp,
                                  int flip) {
    const auto found = stretched_.find(stretchKey(from, part, pixels, flip));
    if (found == stretched_.end()) return nullptr;
    found->second.lastDrawn = stamp;
    lastStretch_ = &found->second;
    return found->second.pixels.get();
}

SDL_Texture* Texture::stretched(SDL_Renderer& renderer, SDL_Texture& from, const Rect& part, Size pixels,
                                FrameStamp stamp, int flip) {
    if (SDL_Texture* kept = keptStretch(from, part, pixels, stamp, flip)) return kept;
    const std::array<std::intptr_t, 8> key = stretchKey(from, part, pixels, flip);
    for (auto entry = stretched_.begin(); entry != stretched_.end();)
        if (isExpired(entry->second.lastDrawn, stamp))
            dropStretch(entry++);
        else
            ++entry;
    makeRoomForSize(key);

    const SDL_Rect source{int(part.x), int(part.y), int(part.width), int(part.height)};
    SdlPtr<SDL_Texture> copy = smoothedCopyOf(renderer, from, &source, pixels, flip);
    if (!copy) return nullptr;
    lastStretch_ = &stretched_.emplace(key, Stretched{std::move(copy), stamp}).first->second;
    return lastStretch_->pixels.get();
}

bool Texture::isOpaqueStretch(SDL_Renderer& renderer, SDL_Texture& copy, Size pixels) {
    Stretched* look = lastStretch_ && lastStretch_->pixels.get() == &copy ? lastStretch_ : nullptr;
    if (!look) {
        const auto found = std::ranges::find_if(
            stretched_, [&](const auto& entry) { return entry.second.pixels.get() == &copy; });
        if (found == stretched_.end()) return false;
        look = &found->second;
    }
    // One drawn only once, as while the city zooms, is not worth reading back.
    if (++look->draws == 2) {
        const TexturePixels readable(copy);
        look->opaque = readable ? isWhollyOpaque(readable) : isWhollyOpaque(renderer, copy, pixels);
    }
    return look->opaque;
}

SDL_Texture* Texture::readableCopy(SDL_Renderer& renderer, SDL_Texture& copy) {
    const auto isCopy = [&](const auto& entry) { return entry.second.pixels.get() == &copy; };
    if (const auto found = std::ranges::find_if(stretched_, isCopy); found != stretched_.end()) {
        found->second.pixels = readable(renderer, std::move(found->second.pixels));
        return found->second.pixels.get();
    }
    if (const auto found = std::ranges::find_if(turned_, isCopy); found != turned_.end()) {
        found->second.pixels = readable(renderer, std::move(found->second.pixels));
        return found->second.pixels.get();
    }
    return &copy;
}

void Texture::dropStretch(decltype(stretched_)::iterator entry) {
    if (&entry->second == lastStretch_) lastStretch_ = nullptr;
    stretched_.erase(entry);
}

bool Texture::stretchesAhead(SDL_Texture& from, const Rect& part, Size pixels, int flip) {
    return stretchesAsked_.noteAsked(stretchKey(from, part, pixels, flip));
}

bool Texture::stretchesAheadInPlace(SDL_Texture& from, const Rect& part, Size pixels, int flip, Vec2 place) {
    // A whole frame asks for every picture it scales, which may be many of one sheet.
    constexpr std::size_t mostStillAsked = 8 * mostAsked;
    if (stillStretchesAsked_.size() >= mostStillAsked) stillStretchesAsked_.clear();
    std::array<std::intptr_t, 10> key{};
    std::ranges::copy(stretchKey(from, part, pixels, flip), key.begin());
    key[8] = std::intptr_t(place.x);
    key[9] = std::intptr_t(place.y);
    return !stillStretchesAsked_.insert(key).second;
}

/// Drops the copies of the part that `key` names, mirrored as it is, that were drawn longest ago, till there
/// is room for the size it names. A walker walks either way, and each way keeps its own few sizes.
void Texture::makeRoomForSize(const std::array<std::intptr_t, 8>& key) {
    const auto isOfPart = [&](const auto& entry) {
        return std::equal(key.begin(), key.begin() + 5, entry.first.begin()) && entry.first[7] == key[7];
    };
    const auto hasRoom = [&] {
        std::size_t sizes = 0;
        std::intptr_t pixels = key[5] * key[6];
        for (const auto& entry : stretched_) {
            if (!isOfPart(entry)) continue;
            ++sizes;
            pixels += entry.first[5] * entry.first[6];
        }
        const bool small = key[3] * key[4] <= smallPartPixels;
        return sizes < mostSizes || (small && sizes < mostSmallSizes && pixels <= smallSizesPixels);
    };
    while (!hasRoom()) {
        auto oldest = stretched_.end();
        for (auto entry = stretched_.begin(); entry != stretched_.end(); ++entry)
            if (isOfPart(*entry) && (oldest == stretched_.end() ||
                                     entry->second.lastDrawn.drawn < oldest->second.lastDrawn.drawn))
                oldest = entry;
        dropStretch(oldest);
    }
}

bool Texture::turnsAhead(SDL_Texture& from, const TurnedCopy& copy) {
    const std::array<std::intptr_t, 5> part = turnedPartKey(from, copy);
    Turns& turns = turns_[part];
    if (turns.free) return false;
    if (turns.asked.size() >= mostAsked) turns.asked.clear();
    if (turns.asked.insert(turnKey(from, copy)).second) return false;

    const auto isOfPart = [&](const auto& entry) {
        return std::ranges::equal(part, entry.first | std::views::take(5));
    };
    if (std::ranges::count_if(turned_, isOfPart) < std::ptrdiff_t(mostTurns)) return true;
    std::erase_if(turned_, isOfPart);
    turns.asked.clear();
    turns.free = true;
    return false;
}

SDL_Texture* Texture::keptTurn(SDL_Texture& from, const TurnedCopy& copy, FrameStamp stamp) {
    const auto found = turned_.find(turnKey(from, copy));
    if (found == turned_.end()) return nullptr;
    found->second.lastDrawn = stamp;
    return found->second.pixels.get();
}

SDL_Texture* Texture::turned(SDL_Renderer& renderer, SDL_Texture& from, const TurnedCopy& copy,
                             FrameStamp stamp) {
    if (SDL_Texture* kept = keptTurn(from, copy, stamp)) return kept;
    std::erase_if(turned_, [&](const auto& entry) { return isExpired(entry.second.lastDrawn, stamp); });
    SdlPtr<SDL_Texture> pixels(SDL_CreateTexture(&renderer, pixelFormat, SDL_TEXTUREACCESS_TARGET,
                                                 int(copy.size.width), int(copy.size.height)));
    if (!pixels) return nullptr;
    SDL_Texture* outerTarget = SDL_GetRenderTarget(&renderer);
    SDL_SetRenderTarget(&renderer, pixels.get());
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 0);
    SDL_RenderClear(&renderer);
    SDL_SetTextureColorMod(&from, 255, 255, 255);
    SDL_SetTextureAlphaMod(&from, 255);
    SDL_SetTextureBlendMode(&from, SDL_BLENDMODE_NONE);
    const SDL_Rect source{int(copy.part.x), int(copy.part.y), int(copy.part.width), int(copy.part.height)};
    const SDL_FRect placed{float(copy.placed.x), float(copy.placed.y), float(copy.placed.width),
                           float(copy.placed.height)};
    SDL_RenderCopyExF(&renderer, &from, &source, &placed, copy.degrees(), nullptr,
                      copy.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    SDL_SetRenderTarget(&renderer, outerTarget);
    return turned_.emplace(turnKey(from, copy), Stretched{std::move(pixels), stamp})
        .first->second.pixels.get();
}

void Texture::freePixels() {
    turned_.clear();
    turns_.clear();
    stretched_.clear();
    lastStretch_ = nullptr;
    reduced_.clear();
    resized_.clear();
    decoding_ = {};
    pixels_.reset();
    qoi_.clear();
    qoi_.shrink_to_fit();
    uploaded_.reset();
}

std::size_t Texture::bytes() const {
    return isDecoded() || uploaded_ ? std::size_t(size_.width * size_.height) * bytesPerPixel : 0;
}

int Texture::leastAlpha(std::span<const Vec2> fromTopLeft) {
    decode();
    const Decoded reread = uploaded_ ? read(file_) : Decoded();
    const std::string& qoi = uploaded_ ? reread.qoi : qoi_;
    const SdlPtr<SDL_Surface> fromQoi = qoi.empty() ? nullptr : surfaceOfQoi(qoi);
    SDL_Surface* pixels = fromQoi ? fromQoi.get() : uploaded_ ? reread.pixels.get() : pixels_.get();
    if (!pixels) return 0;
    SdlPtr<SDL_Surface> converted;
    if (pixels->format->format != pixelFormat) {
        converted.reset(SDL_ConvertSurfaceFormat(pixels, pixelFormat, 0));
        if (!converted) return 0;
        pixels = converted.get();
    }
    int least = 255;
    for (const Vec2 point : fromTopLeft)
        least = std::min<int>(least, pixelOf(*pixels, int(point.x), int(point.y)).a);
    return least;
}

}  // namespace lantern
