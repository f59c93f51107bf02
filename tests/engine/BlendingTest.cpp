#include <SDL.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Blending.h"
#include "engine/Sdl.h"

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace lantern {
namespace {

constexpr int alphas = 256;
constexpr int grounds = 64;

/// A spread of colours over every channel, with the given alpha.
std::uint32_t colourOf(int index, std::uint32_t alpha) {
    const std::uint32_t mixed = std::uint32_t(index) * 2654435761u;
    return alpha << 24 | (mixed >> 8 & 0xffffff);
}

/// Grounds: opaque, clear and translucent, of every kind of colour.
std::uint32_t groundOf(int row, bool hasAlpha) {
    const std::uint32_t alpha = std::uint32_t(row % 4 == 0 ? 255 : row % 4 == 1 ? 0 : row * 37 % 256);
    const std::uint32_t extremes[] = {0x000000, 0xffffff, 0xff00ff, 0x00ff00};
    const std::uint32_t colour =
        row < 8 ? extremes[row / 2] : std::uint32_t(row) * 40503u * 2246822519u >> 8 & 0xffffff;
    return (hasAlpha || row % 2 ? alpha << 24 : 0) | colour;
}

/// A frame of `grounds` rows of the software renderer's own, in one of the two formats it draws on.
struct Frame {
    explicit Frame(std::uint32_t format)
        : pixels(SDL_CreateRGBSurfaceWithFormat(0, alphas, grounds, 32, format)),
          renderer(SDL_CreateSoftwareRenderer(pixels.get())),
          hasAlpha(format == SDL_PIXELFORMAT_ARGB8888) {
        for (int row = 0; row < grounds; ++row)
            for (int column = 0; column < alphas; ++column)
                at(pixels.get(), column, row) = groundOf(row, hasAlpha);
    }

    static std::uint32_t& at(SDL_Surface* surface, int x, int y) {
        return static_cast<std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
    std::uint32_t* row(int y) { return &at(pixels.get(), 0, y); }

    /// What the renderer drew, and the same rows painted by the engine's loops.
    void expectSame(const std::vector<std::uint32_t>& ours, const char* what) {
        SDL_RenderFlush(renderer.get());
        int differing = 0;
        for (int y = 0; y < grounds; ++y)
            for (int x = 0; x < alphas; ++x)
                if (row(y)[x] != ours[std::size_t(y * alphas + x)] && differing++ < 5)
                    ADD_FAILURE() << what << " at alpha " << x << " over " << std::hex
                                  << groundOf(y, hasAlpha) << ": the renderer " << row(y)[x] << ", ours "
                                  << ours[std::size_t(y * alphas + x)];
        EXPECT_EQ(differing, 0) << what;
    }

    /// Has the renderer copy a picture as large as the frame over it.
    void copy(const std::vector<std::uint32_t>& picture, SDL_BlendMode blend, Color tint = colors::white) {
        const SdlPtr<SDL_Texture> texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                            SDL_TEXTUREACCESS_STATIC, alphas, grounds));
        SDL_UpdateTexture(texture.get(), nullptr, picture.data(), alphas * 4);
        SDL_SetTextureBlendMode(texture.get(), blend);
        SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture.get(), tint.a);
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    }

    /// The grounds with the picture painted over them by a loop of the engine's, in two runs of each row
    /// of odd lengths and starts, so that the pixels beside those taken several at a time are painted one
    /// by one.
    template <class PaintRow>
    std::vector<std::uint32_t> paintedOver(const std::vector<std::uint32_t>& picture,
                                           PaintRow paintRow) const {
        std::vector<std::uint32_t> ours = grounds_();
        for (int y = 0; y < grounds; ++y) {
            const int split = y % 7;
            for (const auto& [start, count] : {std::pair{0, split}, std::pair{split, alphas - split}}) {
                const std::size_t first = std::size_t(y * alphas + start);
                paintRow(&picture[first], &ours[first], count);
            }
        }
        return ours;
    }

    std::vector<std::uint32_t> grounds_() const {
        std::vector<std::uint32_t> copy;
        for (int y = 0; y < grounds; ++y)
            for (int x = 0; x < alphas; ++x)
                copy.push_back(groundOf(y, hasAlpha));
        return copy;
    }

    SdlPtr<SDL_Surface> pixels;
    SdlPtr<SDL_Renderer> renderer;
    bool hasAlpha;
};

class Blending : public testing::TestWithParam<std::uint32_t> {};

INSTANTIATE_TEST_SUITE_P(Formats, Blending,
                         testing::Values(SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888));

TEST_P(Blending, PicturesLaidOverAGroundMatchTheRendererInEveryAlpha) {
    for (const bool opaque : {false, true}) {
        Frame frame(GetParam());
        // Each row of the picture has every alpha, each pixel in a colour of its own, but every fifth,
        // which is clear and opaque by turns of eight pixels, as a picture's edges are; an opaque picture's
        // pixels are all opaque.
        const auto alphaAt = [&](int x, int y) {
            if (opaque) return 255u;
            if (y % 5 == 4) return x / 8 % 2 ? 255u : 0u;
            return std::uint32_t(x);
        };
        std::vector<std::uint32_t> picture;
        for (int y = 0; y < grounds; ++y)
            for (int x = 0; x < alphas; ++x)
                picture.push_back(colourOf(y * alphas + x, alphaAt(x, y)));
        frame.copy(picture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const auto ours =
            frame.paintedOver(picture, [&](const std::uint32_t* from, std::uint32_t* to, int count) {
                if (opaque)
                    blending::copyRow(from, to, count, frame.hasAlpha);
                else
                    blending::blendRow(from, to, count);
            });
        frame.expectSame(ours, opaque ? "an opaque copy" : "a blended copy");
    }
}

TEST_P(Blending, PicturesSeenThroughATintOrAddedAsLightMatchTheRenderer) {
    struct Case {
        Color tint;
        bool additive;
    };
    const Case cases[] = {
        {{255, 255, 255, 128}, false}, {{200, 100, 50}, false},
        {{10, 250, 128, 77}, false},   {{255, 255, 255, 254}, false},
        {{0, 0, 0, 200}, false},       {{255, 255, 255, 1}, false},
        {colors::white, true},         {{255, 255, 255, 128}, true},
        {{10, 250, 128, 77}, true},    {{0, 0, 0}, true},
    };
    for (const Case& shown : cases) {
        Frame frame(GetParam());
        std::vector<std::uint32_t> picture;
        for (int y = 0; y < grounds; ++y)
            for (int x = 0; x < alphas; ++x)
                picture.push_back(colourOf(y * alphas + x, std::uint32_t(x)));
        frame.copy(picture, shown.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, shown.tint);
        const auto ours =
            frame.paintedOver(picture, [&](const std::uint32_t* from, std::uint32_t* to, int count) {
                if (shown.additive)
                    blending::addRow(from, to, count, shown.tint, frame.hasAlpha);
                else
                    blending::blendTintedRow(from, to, count, shown.tint, frame.hasAlpha);
            });
        const Color tint = shown.tint;
        frame.expectSame(ours, fmt::format("{} through {},{},{},{}", shown.additive ? "light" : "a copy",
                                           tint.r, tint.g, tint.b, tint.a)
                                   .c_str());
    }
}

TEST_P(Blending, ColourFillsMatchTheRendererInEveryAlpha) {
    for (const bool opaque : {false, true}) {
        Frame frame(GetParam());
        std::vector<std::uint32_t> ours = frame.grounds_();
        SDL_SetRenderDrawBlendMode(frame.renderer.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // A column for each alpha, in a colour of its own, drawn the way the canvas fills.
        for (int x = 0; x < alphas; ++x) {
            const std::uint32_t argb = colourOf(x, std::uint32_t(x));
            const Color colour(int(argb >> 16 & 0xff), int(argb >> 8 & 0xff), int(argb & 0xff), x);
            SDL_SetRenderDrawColor(frame.renderer.get(), colour.r, colour.g, colour.b, colour.a);
            const SDL_Rect column{x, 0, 1, grounds};
            SDL_RenderFillRect(frame.renderer.get(), &column);
            for (int y = 0; y < grounds; ++y)
                if (opaque)
                    blending::fillRow(&ours[std::size_t(y * alphas + x)], 1, colour, frame.hasAlpha);
                else
                    blending::blendFillRow(&ours[std::size_t(y * alphas + x)], 1, colour, frame.hasAlpha);
        }
        frame.expectSame(ours, opaque ? "an opaque fill" : "a blended fill");
    }
}

TEST_P(Blending, AFillOfSeveralPixelsAtATimeMatchesOneByOne) {
    // One alpha at a time over a whole row, so that the loops that take several pixels at once are checked.
    for (int alpha = 0; alpha < alphas; ++alpha) {
        Frame frame(GetParam());
        const std::uint32_t argb = colourOf(alpha * 3 + 1, std::uint32_t(alpha));
        const Color colour(int(argb >> 16 & 0xff), int(argb >> 8 & 0xff), int(argb & 0xff), alpha);
        SDL_SetRenderDrawBlendMode(frame.renderer.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(frame.renderer.get(), colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRect(frame.renderer.get(), nullptr);
        std::vector<std::uint32_t> ours = frame.grounds_();
        for (int y = 0; y < grounds; ++y)
            blending::blendFillRow(&ours[std::size_t(y * alphas)], alphas, colour, frame.hasAlpha);
        frame.expectSame(ours, "a row filled at once");
        if (HasFailure()) return;
    }
}

/// Whether the upper halves of the wide registers hold anything, as the processor tracks it; empty where it
/// cannot tell.
std::optional<bool> wideRegistersInUse() {
#if defined(__x86_64__)
    unsigned int eax = 0;
    unsigned int ebx = 0;
    unsigned int ecx = 0;
    unsigned int edx = 0;
    constexpr unsigned int readsStateInUse = 1u << 2;
    if (!__builtin_cpu_supports("avx2") || !__get_cpuid_count(0xd, 1, &eax, &ebx, &ecx, &edx) ||
        !(eax & readsStateInUse))
        return std::nullopt;
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    constexpr std::uint32_t upperHalves = 1u << 2;
    return (low & upperHalves) != 0;
#else
    return std::nullopt;
#endif
}

/// The loops that take eight pixels at a time leave the upper halves of the registers empty as they end. Left
/// in use, they made every narrower step after them, in the rest of the row and elsewhere, wait on them, and
/// a row of a walker's width blended three times slower.
TEST(WideBlending, LeavesTheRegistersAsTheNarrowerStepsAfterItNeedThem) {
    std::vector<std::uint32_t> source(44, 0x80ff8040);
    std::vector<std::uint32_t> target(44, 0xff102030);
    const std::vector<std::pair<const char*, std::function<void()>>> rows{
        {"a blended row", [&] { blending::blendRow(source.data(), target.data(), int(target.size())); }},
        {"a blended fill",
         [&] { blending::blendFillRow(target.data(), int(target.size()), Color(10, 20, 30, 128), true); }},
    };
    for (const auto& [what, paint] : rows) {
        paint();
        const std::optional<bool> inUse = wideRegistersInUse();
        if (!inUse) GTEST_SKIP() << "the processor does not tell";
        EXPECT_FALSE(*inUse) << what;
    }
}

}  // namespace
}  // namespace lantern
