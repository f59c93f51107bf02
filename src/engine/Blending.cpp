#include "engine/Blending.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace lantern::blending {
namespace {

constexpr std::uint32_t alphaMask = 0xff000000;

/// Each channel keeps its share of both, each share rounded down; the alpha channel blends as if the
/// source's were opaque.
std::uint32_t blended(std::uint32_t source, std::uint32_t target) {
    const std::uint32_t alpha = source >> 24;
    if (alpha == 0) return target;
    if (alpha == 255) return source;
    const std::uint32_t rest = 255 - alpha;
    const std::uint32_t opaque = source | alphaMask;
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t from = opaque >> shift & 0xff;
        const std::uint32_t under = target >> shift & 0xff;
        result |= ((from * alpha >> 8) + (under * rest >> 8)) << shift;
    }
    return result;
}

/// A source pixel seen through a tint and taken at its own alpha, each step rounded down, with that alpha.
struct Shaded {
    std::uint32_t r, g, b, a;
};

Shaded shaded(std::uint32_t source, Color tint) {
    const std::uint32_t alpha = (source >> 24) * tint.a / 255;
    const auto channel = [&](int shift, std::uint32_t share) {
        return (source >> shift & 0xff) * share / 255 * alpha / 255;
    };
    return {channel(16, tint.r), channel(8, tint.g), channel(0, tint.b), alpha};
}

std::uint32_t tinted(std::uint32_t source, std::uint32_t target, Color tint, bool targetHasAlpha) {
    const Shaded from = shaded(source, tint);
    const std::uint32_t rest = 255 - from.a;
    const auto channel = [&](std::uint32_t value, int shift) {
        return (value + rest * (target >> shift & 0xff) / 255) << shift;
    };
    std::uint32_t result = channel(from.r, 16) | channel(from.g, 8) | channel(from.b, 0);
    if (targetHasAlpha) result |= channel(from.a, 24);
    return result;
}

std::uint32_t added(std::uint32_t source, std::uint32_t target, Color tint, bool targetHasAlpha) {
    const Shaded from = shaded(source, tint);
    const auto channel = [&](std::uint32_t value, int shift) {
        return std::min<std::uint32_t>(255, (target >> shift & 0xff) + value) << shift;
    };
    const std::uint32_t alpha = targetHasAlpha ? target & alphaMask : 0;
    return alpha | channel(from.r, 16) | channel(from.g, 8) | channel(from.b, 0);
}

/// A colour over a pixel: the colour taken at its alpha and the pixel at the rest, each divided by 255 and
/// rounded down.
std::uint32_t filled(std::uint32_t target, Color color, bool targetHasAlpha) {
    const std::uint32_t rest = 255 - color.a;
    const auto channel = [&](std::uint32_t value, int shift) {
        return ((target >> shift & 0xff) * rest / 255 + value * color.a / 255) << shift;
    };
    std::uint32_t result = channel(color.r, 16) | channel(color.g, 8) | channel(color.b, 0);
    if (targetHasAlpha) result |= ((target >> 24) * rest / 255 + color.a) << 24;
    return result;
}

#if defined(__SSE2__)

/// The alpha of each of the two pixels in a register of 16-bit channels, in all four of its channels.
__m128i spreadAlpha(__m128i channels) {
    const __m128i low = _mm_shufflelo_epi16(channels, _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_shufflehi_epi16(low, _MM_SHUFFLE(3, 3, 3, 3));
}

/// The same for two pixels at a time: the source is opaque in its alpha channel here.
__m128i blendedPair(__m128i source, __m128i target, __m128i alpha) {
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    const __m128i from = _mm_srli_epi16(_mm_mullo_epi16(source, alpha), 8);
    const __m128i under = _mm_srli_epi16(_mm_mullo_epi16(target, rest), 8);
    return _mm_add_epi16(from, under);
}

/// Four pixels at a time. Where a source is clear the target stays, where it is opaque it replaces it.
__m128i blendedFour(__m128i source, __m128i target) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_or_si128(source, _mm_set1_epi32(int(alphaMask)));
    const __m128i lowSource = _mm_unpacklo_epi8(source, zero);
    const __m128i highSource = _mm_unpackhi_epi8(source, zero);
    const __m128i low =
        blendedPair(_mm_unpacklo_epi8(opaque, zero), _mm_unpacklo_epi8(target, zero), spreadAlpha(lowSource));
    const __m128i high = blendedPair(_mm_unpackhi_epi8(opaque, zero), _mm_unpackhi_epi8(target, zero),
                                     spreadAlpha(highSource));
    const __m128i mixed = _mm_packus_epi16(low, high);

    const __m128i alpha = _mm_srli_epi32(source, 24);
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    const __m128i full = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
    const __m128i kept = _mm_or_si128(_mm_and_si128(clear, target), _mm_and_si128(full, source));
    return _mm_or_si128(kept, _mm_andnot_si128(_mm_or_si128(clear, full), mixed));
}

/// The same eight pixels at a time, where the processor can.
__attribute__((target("avx2"))) __m256i spreadAlphaWide(__m256i channels) {
    const __m256i low = _mm256_shufflelo_epi16(channels, _MM_SHUFFLE(3, 3, 3, 3));
    return _mm256_shufflehi_epi16(low, _MM_SHUFFLE(3, 3, 3, 3));
}

__attribute__((target("avx2"))) __m256i blendedPairs(__m256i source, __m256i target, __m256i alpha) {
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    const __m256i from = _mm256_srli_epi16(_mm256_mullo_epi16(source, alpha), 8);
    const __m256i under = _mm256_srli_epi16(_mm256_mullo_epi16(target, rest), 8);
    return _mm256_add_epi16(from, under);
}

__attribute__((target("avx2"))) __m256i blendedEight(__m256i source, __m256i target, __m256i alpha) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i opaque = _mm256_or_si256(source, _mm256_set1_epi32(int(alphaMask)));
    const __m256i low = blendedPairs(_mm256_unpacklo_epi8(opaque, zero), _mm256_unpacklo_epi8(target, zero),
                                     spreadAlphaWide(_mm256_unpacklo_epi8(source, zero)));
    const __m256i high = blendedPairs(_mm256_unpackhi_epi8(opaque, zero), _mm256_unpackhi_epi8(target, zero),
                                      spreadAlphaWide(_mm256_unpackhi_epi8(source, zero)));
    const __m256i mixed = _mm256_packus_epi16(low, high);
    const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
    const __m256i full = _mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(255));
    const __m256i kept = _mm256_or_si256(_mm256_and_si256(clear, target), _mm256_and_si256(full, source));
    return _mm256_or_si256(kept, _mm256_andnot_si256(_mm256_or_si256(clear, full), mixed));
}

/// Empties the upper halves of the wide registers as a wide loop ends. Left in use, they make every narrower
/// step after them wait on them, in the rest of the row and in all the code that follows, which took three
/// times as long as the blend itself; the release build's optimisation does not empty them by itself.
__attribute__((target("avx2"))) void leaveWideRegisters() {
    _mm256_zeroupper();
}

/// Blends as many pixels as it can eight at a time, and tells how many.
__attribute__((target("avx2"))) int blendRowWide(const std::uint32_t* source, std::uint32_t* target,
                                                 int count) {
    int done = 0;
    for (; done + 8 <= count; done += 8) {
        const __m256i from = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + done));
        const __m256i alpha = _mm256_srli_epi32(from, 24);
        const int clear = _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, _mm256_setzero_si256()));
        if (clear == -1) continue;
        auto* to = reinterpret_cast<__m256i*>(target + done);
        const int full = _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(255)));
        _mm256_storeu_si256(to, full == -1 ? from : blendedEight(from, _mm256_loadu_si256(to), alpha));
    }
    leaveWideRegisters();
    return done;
}

/// x / 255 rounded down, for x up to 255 * 255, sixteen channels at a time.
__attribute__((target("avx2"))) __m256i dividedBy255Wide(__m256i value) {
    const __m256i rounded =
        _mm256_add_epi16(_mm256_add_epi16(value, _mm256_set1_epi16(1)), _mm256_srli_epi16(value, 8));
    return _mm256_srli_epi16(rounded, 8);
}

/// Lays a colour over as many pixels as it can eight at a time, and tells how many: `added` is the
/// colour's share of each channel and `rest` what is left of the pixel's, `kept` the bits that the target
/// keeps.
__attribute__((target("avx2"))) int blendFillRowWide(std::uint32_t* target, int count, __m128i added,
                                                     __m128i rest, __m128i kept) {
    const __m256i addedWide = _mm256_broadcastsi128_si256(added);
    const __m256i restWide = _mm256_broadcastsi128_si256(rest);
    const __m256i keptWide = _mm256_broadcastsi128_si256(kept);
    const __m256i zero = _mm256_setzero_si256();
    int done = 0;
    for (; done + 8 <= count; done += 8) {
        auto* to = reinterpret_cast<__m256i*>(target + done);
        const __m256i under = _mm256_loadu_si256(to);
        const __m256i low = _mm256_mullo_epi16(_mm256_unpacklo_epi8(under, zero), restWide);
        const __m256i high = _mm256_mullo_epi16(_mm256_unpackhi_epi8(under, zero), restWide);
        const __m256i mixed = _mm256_packus_epi16(_mm256_add_epi16(dividedBy255Wide(low), addedWide),
                                                  _mm256_add_epi16(dividedBy255Wide(high), addedWide));
        _mm256_storeu_si256(to, _mm256_and_si256(mixed, keptWide));
    }
    leaveWideRegisters();
    return done;
}

bool hasWideRegisters() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

/// x / 255 rounded down, for x up to 255 * 255.
__m128i dividedBy255(__m128i value) {
    const __m128i rounded = _mm_add_epi16(_mm_add_epi16(value, _mm_set1_epi16(1)), _mm_srli_epi16(value, 8));
    return _mm_srli_epi16(rounded, 8);
}

/// Two pixels' channels seen through a tint and taken at their alpha, with that alpha in its own channel.
__m128i shadedPair(__m128i source, __m128i tint) {
    const __m128i seen = dividedBy255(_mm_mullo_epi16(source, tint));
    const __m128i alpha = spreadAlpha(seen);
    const __m128i taken = dividedBy255(_mm_mullo_epi16(seen, alpha));
    const __m128i colour = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    return _mm_or_si128(_mm_and_si128(colour, taken), _mm_andnot_si128(colour, seen));
}

__m128i tintOf(Color tint) {
    return _mm_setr_epi16(tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r, tint.a);
}

/// Clears the alpha of a target that keeps none.
__m128i keptOf(bool targetHasAlpha) {
    return _mm_set1_epi32(int(targetHasAlpha ? 0xffffffff : ~alphaMask));
}

#endif

}  // namespace

void blendTintedRow(const std::uint32_t* source, std::uint32_t* target, int count, Color tint,
                    bool targetHasAlpha) {
    int done = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i shares = tintOf(tint);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i kept = keptOf(targetHasAlpha);
    const auto pair = [&](__m128i from, __m128i under) {
        const __m128i seen = shadedPair(from, shares);
        const __m128i rest = _mm_sub_epi16(full, spreadAlpha(seen));
        return _mm_add_epi16(seen, dividedBy255(_mm_mullo_epi16(rest, under)));
    };
    for (; done + 4 <= count; done += 4) {
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + done));
        auto* to = reinterpret_cast<__m128i*>(target + done);
        const __m128i under = _mm_loadu_si128(to);
        const __m128i low = pair(_mm_unpacklo_epi8(from, zero), _mm_unpacklo_epi8(under, zero));
        const __m128i high = pair(_mm_unpackhi_epi8(from, zero), _mm_unpackhi_epi8(under, zero));
        _mm_storeu_si128(to, _mm_and_si128(_mm_packus_epi16(low, high), kept));
    }
#endif
    for (; done < count; ++done)
        target[done] = tinted(source[done], target[done], tint, targetHasAlpha);
}

void addRow(const std::uint32_t* source, std::uint32_t* target, int count, Color tint, bool targetHasAlpha) {
    int done = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i shares = tintOf(tint);
    const __m128i colour = _mm_set1_epi32(int(~alphaMask));
    const __m128i kept = keptOf(targetHasAlpha);
    for (; done + 4 <= count; done += 4) {
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + done));
        auto* to = reinterpret_cast<__m128i*>(target + done);
        const __m128i low = shadedPair(_mm_unpacklo_epi8(from, zero), shares);
        const __m128i high = shadedPair(_mm_unpackhi_epi8(from, zero), shares);
        const __m128i light = _mm_and_si128(_mm_packus_epi16(low, high), colour);
        _mm_storeu_si128(to, _mm_and_si128(_mm_adds_epu8(_mm_loadu_si128(to), light), kept));
    }
#endif
    for (; done < count; ++done)
        target[done] = added(source[done], target[done], tint, targetHasAlpha);
}

void blendRow(const std::uint32_t* source, std::uint32_t* target, int count) {
    int done = 0;
#if defined(__SSE2__)
    if (hasWideRegisters()) done = blendRowWide(source, target, count);
    for (; done + 4 <= count; done += 4) {
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + done));
        const __m128i alpha = _mm_srli_epi32(from, 24);
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128()));
        if (clear == 0xffff) continue;
        auto* to = reinterpret_cast<__m128i*>(target + done);
        const int full = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255)));
        _mm_storeu_si128(to, full == 0xffff ? from : blendedFour(from, _mm_loadu_si128(to)));
    }
#endif
    for (; done < count; ++done)
        target[done] = blended(source[done], target[done]);
}

void copyRow(const std::uint32_t* source, std::uint32_t* target, int count, bool targetHasAlpha) {
    if (targetHasAlpha) {
        std::memcpy(target, source, std::size_t(count) * sizeof(std::uint32_t));
        return;
    }
    int done = 0;
#if defined(__SSE2__)
    const __m128i colour = _mm_set1_epi32(int(~alphaMask));
    for (; done + 4 <= count; done += 4) {
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + done));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + done), _mm_and_si128(from, colour));
    }
#endif
    for (; done < count; ++done)
        target[done] = source[done] & ~alphaMask;
}

void fillRow(std::uint32_t* target, int count, Color color, bool targetHasAlpha) {
    const std::uint32_t alpha = targetHasAlpha ? std::uint32_t(color.a) << 24 : 0;
    std::fill_n(target, count, alpha | std::uint32_t(color.r) << 16 | std::uint32_t(color.g) << 8 | color.b);
}

void blendFillRow(std::uint32_t* target, int count, Color color, bool targetHasAlpha) {
    int done = 0;
#if defined(__SSE2__)
    const std::uint32_t keptAlpha = targetHasAlpha ? alphaMask : 0;
    const auto share = [&](int value) { return short(value * color.a / 255); };
    const __m128i added =
        _mm_setr_epi16(share(color.b), share(color.g), share(color.r), short(targetHasAlpha ? color.a : 0),
                       share(color.b), share(color.g), share(color.r), short(targetHasAlpha ? color.a : 0));
    const __m128i rest = _mm_set1_epi16(short(255 - color.a));
    const __m128i zero = _mm_setzero_si128();
    const __m128i kept = _mm_set1_epi32(int(keptAlpha | ~alphaMask));
    if (hasWideRegisters()) done = blendFillRowWide(target, count, added, rest, kept);
    for (; done + 4 <= count; done += 4) {
        auto* to = reinterpret_cast<__m128i*>(target + done);
        const __m128i under = _mm_loadu_si128(to);
        const __m128i low = _mm_mullo_epi16(_mm_unpacklo_epi8(under, zero), rest);
        const __m128i high = _mm_mullo_epi16(_mm_unpackhi_epi8(under, zero), rest);
        const __m128i mixed = _mm_packus_epi16(_mm_add_epi16(dividedBy255(low), added),
                                               _mm_add_epi16(dividedBy255(high), added));
        _mm_storeu_si128(to, _mm_and_si128(mixed, kept));
    }
#endif
    for (; done < count; ++done)
        target[done] = filled(target[done], color, targetHasAlpha);
}

}  // namespace lantern::blending
