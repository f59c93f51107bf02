#include <cstdint>
#include <stdexcept>
#include <vector>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/PictureFile.h"
#include "engine/Qoi.h"
#include "engine/Texture.h"
#include "tests/fuzz/targets/FuzzTarget.h"

namespace lantern {
namespace {

/// A picture file, as one comes in an update folder: its header is read, and it is decoded as the game
/// decodes it. Whatever it claims, no picture is made larger than the game draws, and none of another size
/// than its header gives.
class PicturesTarget : public FuzzTarget {
    static void require(bool holds, const char* claim) {
        if (!holds) throw std::logic_error(claim);
    }

    void run(std::string_view input) override {
        const LogCapture quiet;
        const std::optional<Size> header = pictureSize(input);
        require(!header || fitsAPicture(std::uint64_t(header->width), std::uint64_t(header->height)),
                "a header is taken only for a picture that the game draws");
        require(writeFile(file_, input), "the input can be written");
        Texture texture(file_, false);
        const Size decoded = texture.size();
        require(decoded.empty() || decoded == header, "a picture has the size that its header gives");
        if (decoded.empty() || !isQoi(input)) return;
        std::vector<std::uint32_t> pixels(std::size_t(decoded.width * decoded.height));
        decodeQoi(input, pixels.data(), int(decoded.width) * int(sizeof(std::uint32_t)));
    }

    std::vector<std::string> seeds() const override {
        const Path content = packagedContent();
        const std::string huge =
            std::string("qoif\0\0\x4e\x20\0\0\x4e\x20\4\0", 14) + std::string(7, '\0') + '\1';
        return {readFile(content / "pictures" / "drum_shade.png").value(),
                readFile(content / "spriteSheet" / "animation_images.sheet.qoi").value(), huge};
    }

    TemporaryFolder folder_;
    Path file_ = folder_.path() / "picture";
};

}  // namespace

std::unique_ptr<FuzzTarget> makePicturesTarget() {
    return std::make_unique<PicturesTarget>();
}

}  // namespace lantern
