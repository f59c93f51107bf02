#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Numbers.h"

namespace lantern {

/// The content version that the game is packaged with.
inline constexpr std::string_view gameVersion = "3.0.75";
/// The lowest app version code that may run this content.
inline constexpr int newBaseVersion = 7;

/// What one version of the content consists of: the file "flist".
struct FileList {
    struct Entry {
        std::string name;
        /// `fileDataMd5` of the file.
        std::string code;
        Amount size = 0;
    };

    std::string version;
    std::vector<std::string> dirPaths;
    std::vector<Entry> fileInfoList;
};

/// Reads `return { version = "1", dirPaths = { { name = "ui" } }, fileInfoList = { ... } }` as data.
/// No value if it does not parse, or if a name in it is absolute or leaves its folder.
std::optional<FileList> parseFileList(std::string_view text);

}  // namespace lantern
