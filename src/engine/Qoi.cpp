#include "engine/Qoi.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace lantern {
namespace {

constexpr std::size_t headerBytes = 14;
constexpr std::string_view end("\0\0\0\0\0\0\0\1", 8);
/// As many as the format allows.
constexpr std::uint64_t mostPixels = 400'000'000;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const char byte : bytes)
        number = number << 8 | std::uint8_t(byte);
    return number;
}

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    std::uint32_t argb() const { return std::uint32_t(a) << 24 | r << 16 | g << 8 | b; }
    int hash() const { return (r * 3 + g * 5 + b * 7 + a * 11) % 64; }
};

/// Reads the chunks in order, each as a pixel and how often it comes in a row. Past the last chunk it gives
/// the last pixel again, as the format's own decoder does; a file that ends as the format ends has a chunk
/// for every pixel.
class Chunks {
public:
    explicit Chunks(std::string_view file)
        : bytes_(reinterpret_cast<const std::uint8_t*>(file.data())),
          at_(headerBytes),
          last_(file.size() - end.size()) {
        seen_.fill({0, 0, 0, 0});
    }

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
        return {argb_, count};
    }

private:
    void read() {
        // The end's eight bytes follow the last chunk, so a chunk's own bytes never lie past the file.
        const int tag = bytes_[at_++];
        run_ = 1;
        if (tag == 0xfe) {
            pixel_.r = bytes_[at_];
            pixel_.g = bytes_[at_ + 1];
            pixel_.b = bytes_[at_ + 2];
            at_ += 3;
        } else if (tag == 0xff) {
            pixel_ = {bytes_[at_], bytes_[at_ + 1], bytes_[at_ + 2], bytes_[at_ + 3]};
            at_ += 4;
        } else {
            readSmall(tag);
        }
        seen_[std::size_t(pixel_.hash())] = pixel_;
        argb_ = pixel_.argb();
    }

    void readSmall(int tag) {
        switch (tag >> 6) {
            case 0: pixel_ = seen_[std::size_t(tag)]; break;
            case 1:
                pixel_.r = std::uint8_t(pixel_.r + (tag >> 4 & 3) - 2);
                pixel_.g = std::uint8_t(pixel_.g + (tag >> 2 & 3) - 2);
                pixel_.b = std::uint8_t(pixel_.b + (tag & 3) - 2);
                break;
            case 2: {
                const int green = (tag & 0x3f) - 32;
                const int second = bytes_[at_++];
                pixel_.r = std::uint8_t(pixel_.r + green - 8 + (second >> 4));
                pixel_.g = std::uint8_t(pixel_.g + green);
                pixel_.b = std::uint8_t(pixel_.b + green - 8 + (second & 0x0f));
                break;
            }
            default: run_ = (tag & 0x3f) + 1;
        }
    }

    const std::uint8_t* bytes_;
    std::size_t at_;
    std::size_t last_;
    int run_ = 0;
    Pixel pixel_;
    std::uint32_t argb_ = Pixel().argb();
    std::array<Pixel, 64> seen_;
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
    if (width == 0 || height == 0 || std::uint64_t(width) * height >= mostPixels) return std::nullopt;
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
