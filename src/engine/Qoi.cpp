#include "engine/Qoi.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "engine/PictureFile.h"

namespace lantern {
namespace {

constexpr std::size_t headerBytes = 14;
constexpr std::string_view end("\0\0\0\0\0\0\0\1", 8);

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const char byte : bytes)
        number = number << 8 | std::uint8_t(byte);
    return number;
}

std::uint32_t argbOf(int alpha, int red, int green, int blue) {
    return std::uint32_t(alpha & 0xff) << 24 | std::uint32_t(red & 0xff) << 16 |
           std::uint32_t(green & 0xff) << 8 | std::uint32_t(blue & 0xff);
}

/// Where a pixel is kept in the table of those seen before.
std::size_t hashOf(std::uint32_t argb) {
    return ((argb >> 16 & 0xff) * 3 + (argb >> 8 & 0xff) * 5 + (argb & 0xff) * 7 + (argb >> 24) * 11) % 64;
}

/// Reads the chunks in order, each as a pixel and how often it comes in a row. Past the last chunk it gives
/// the last pixel again, as the format's own decoder does.
class Chunks {
public:
    explicit Chunks(std::string_view file)
        : bytes_(reinterpret_cast<const std::uint8_t*>(file.data())),
          at_(headerBytes),
          last_(file.size() - end.size()) {}

    /// The next pixel, and how many of it come next, at most `most`.
    std::pair<std::uint32_t, int> next(int most) {
        if (run_ == 0) {
            if (at_ < last_)
                read();
            else
                run_ = most;
        }
        const int count = std::min(run_, most);
        run_ -= count;
        return {pixel_, count};
    }

private:
    void read() {
        // The end's eight bytes follow the last chunk, so a chunk's own bytes never lie past the file.
        const std::uint8_t* chunk = bytes_ + at_;
        const int tag = chunk[0];
        run_ = 1;
        if (tag == 0xfe) {
            pixel_ = argbOf(int(pixel_ >> 24), chunk[1], chunk[2], chunk[3]);
            at_ += 4;
        } else if (tag == 0xff) {
            pixel_ = argbOf(chunk[4], chunk[1], chunk[2], chunk[3]);
            at_ += 5;
        } else if (tag < 0x40) {
            pixel_ = seen_[std::size_t(tag)];
            at_ += 1;
        } else if (tag < 0x80) {
            pixel_ = withDifference(tag >> 4 & 3, tag >> 2 & 3, tag & 3, 2);
            at_ += 1;
        } else if (tag < 0xc0) {
            const int green = (tag & 0x3f) - 32;
            pixel_ = withDifference(green + (chunk[1] >> 4), green + 8, green + (chunk[1] & 0x0f), 8);
            at_ += 2;
        } else {
            run_ = (tag & 0x3f) + 1;
            at_ += 1;
        }
        seen_[hashOf(pixel_)] = pixel_;
    }

    /// The pixel before, each of its colours changed by its difference less `bias`.
    std::uint32_t withDifference(int red, int green, int blue, int bias) const {
        return argbOf(int(pixel_ >> 24), int(pixel_ >> 16 & 0xff) + red - bias,
                      int(pixel_ >> 8 & 0xff) + green - bias, int(pixel_ & 0xff) + blue - bias);
    }

    const std::uint8_t* bytes_;
    std::size_t at_;
    std::size_t last_;
    int run_ = 0;
    std::uint32_t pixel_ = 0xff000000;
    std::array<std::uint32_t, 64> seen_{};
};

}  // namespace

bool isQoi(std::string_view file) {
    return file.starts_with("qoif");
}

std::optional<Size> qoiSize(std::string_view file) {
    if (!isQoi(file) || file.size() < headerBytes + end.size() || !file.ends_with(end)) return std::nullopt;
    const std::uint32_t width = bigEndian(file.substr(4, 4));
    const std::uint32_t height = bigEndian(file.substr(8, 4));
    const int channels = file[12];
    const int colorSpace = file[13];
    if (!fitsAPicture(width, height)) return std::nullopt;
    if ((channels != 3 && channels != 4) || (colorSpace != 0 && colorSpace != 1)) return std::nullopt;
    return Size(width, height);
}

void decodeQoi(std::string_view file, std::uint32_t* pixels, int pitch) {
    const std::optional<Size> size = qoiSize(file);
    if (!size) return;
    Chunks chunks(file);
    const int width = int(size->width);
    const int height = int(size->height);
    auto* row = reinterpret_cast<std::uint8_t*>(pixels);
    for (int y = 0; y < height; ++y, row += pitch) {
        auto* pixel = reinterpret_cast<std::uint32_t*>(row);
        for (int x = 0; x < width;) {
            const auto [argb, count] = chunks.next(width - x);
            std::fill_n(pixel + x, count, argb);
            x += count;
        }
    }
}

}  // namespace lantern
