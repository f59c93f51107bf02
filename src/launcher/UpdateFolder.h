#pragma once

#include <optional>
#include <set>
#include <string>

#include "base/Files.h"
#include "base/TextMap.h"
#include "protocol/FileList.h"

namespace lantern {

/// Makes sure, at each start, that the update folder holds only what a signed file list vouches for: a file
/// it does not name, or whose size or digest differs, or a link, is removed, so that the packaged one is
/// used. A file is hashed once; later starts trust it while its size and time of change stay as they were.
class UpdateFolder {
public:
    struct Checked {
        /// The folder's list, if it is signed. Only then are any of its files kept.
        std::optional<FileList> list;
        /// Named by the list and found sound neither here nor among the packaged files.
        std::set<std::string> missing;
    };

    /// Size, time of change and digest of each file that was found sound, then its name, a line each.
    static constexpr const char* seenName = "checked";

    UpdateFolder(Path folder, Path content) : folder_(std::move(folder)), content_(std::move(content)) {}

    Checked check() const;

private:
    /// Removes what the list does not name, and any link, wherever it lies below the folder.
    void removeStrays(const std::set<std::string>& named) const;
    /// Removes each copy that differs from the list, and returns what is sound neither here nor packaged.
    std::set<std::string> keepSound(const FileList& list) const;
    bool isSound(const FileList::Entry& entry, TextMap& seen) const;

    Path folder_;
    Path content_;
};

}  // namespace lantern
