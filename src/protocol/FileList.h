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
        /// `sha256` of the file, which the signature vouches for.
        std::string digest;
        Amount size = 0;
    };

    std::string version;
    std::vector<std::string> dirPaths;
    std::vector<Entry> fileInfoList;
    /// Over `signedText` of the rest, by the publisher's private key.
    std::string signature;
};

/// Reads `return { version = "1", dirPaths = { { name = "ui" } }, fileInfoList = { ... } }` as data.
/// No value if it does not parse, or if a name in it is absolute or leaves its folder.
std::optional<FileList> parseFileList(std::string_view text);
/// In the notation that `parseFileList` reads.
std::string fileListText(const FileList& list);

/// What the signature covers: everything else, one line a value, so that spacing and order of keys do not
/// count.
std::string signedText(const FileList& list);
bool isSignedBy(const FileList& list, std::string_view publicKey);
/// What the publisher signs of a package that no list names, such as the launcher's: its name and digest.
std::string packageSignedText(std::string_view name, std::string_view bytes);
bool isPackageSignedBy(std::string_view name, std::string_view bytes, std::string_view signature,
                       std::string_view publicKey);
/// The file that the entry describes, by size and digest.
bool describes(const FileList::Entry& entry, std::string_view bytes);

}  // namespace lantern
