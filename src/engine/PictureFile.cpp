/*
 * Reads a picture's size from the first bytes of its file, choosing the form by signature, and
 * gives none for sizes that fitsAPicture refuses.
 */
#include "engine/PictureFile.h"

#include <cstdint>

#include "engine/Qoi.h"

namespace lantern {
namespace {

constexpr std::string_view pngSignature("\x89PNG\r\n\x1a\n", 8);
/// The signature, then the first chunk's length and type, then the width and the height.
constexpr std::string_view pngHeaderChunk("\0\0\0\x0dIHDR", 8);
// Eight bytes of signature and eight of chunk length and type come before the width; the height
// ends at byte 24.
constexpr std::size_t pngWidthAt = 16;
constexpr std::size_t pngHeaderBytes = 24;

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended over the higher ones. 00 00 02 80
    // gives 640.
    for (const char byte : bytes.substr(at, 4))
        number = number << 8 | std::uint8_t(byte);
    return number;
}

std::optional<Size> pngSize(std::string_view file) {
    if (file.size() < pngHeaderBytes ||
        file.substr(pngSignature.size(), pngHeaderChunk.size()) != pngHeaderChunk)
        return std::nullopt;
    const std::uint32_t width = bigEndianAt(file, pngWidthAt);
    const std::uint32_t height = bigEndianAt(file, pngWidthAt + 4);
    if (!fitsAPicture(width, height)) return std::nullopt;
    return Size(width, height);
}

}  // namespace

std::optional<Size> pictureSize(std::string_view file) {
    if (isQoi(file)) return qoiSize(file);
    if (file.starts_with(pngSignature)) return pngSize(file);
    return std::nullopt;
}

}  // namespace lantern
