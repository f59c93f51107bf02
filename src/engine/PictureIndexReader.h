#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lantern {

/// The records of the index of pictures, read as the file streams by. The index is read at every start, and
/// building a document of its 6,000 records first took twice as long as the reading.
struct PictureIndex {
    struct Sheet {
        std::string file;
        bool opaque = false;
    };
    struct Picture {
        std::string sheet;
        std::array<double, 4> rect{};
        std::array<double, 2> size{};
        std::optional<std::array<double, 4>> insets;  ///< Left, top, right and bottom.
    };

    std::vector<std::pair<std::string, Sheet>> sheets;
    /// In the file's order; the captions of the language named follow all other pictures, whose names they
    /// may take over.
    std::vector<std::pair<std::string, Picture>> pictures;
};

/// Throws where the text is not JSON, or a record lacks what it must say.
PictureIndex readPictureIndex(std::string_view text, std::string_view language);

}  // namespace lantern
